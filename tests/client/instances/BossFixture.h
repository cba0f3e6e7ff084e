// A fresh client for the boss screens: the shipped boss, wasteland, monster, map, item and
// message tables, the layouts of the boss list, its dialogs, the boss-room panel, the wasteland
// screens, the tower, the item cell and the question box, the animation table, a main role, and the boss
// reminders the HUD is told.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "about_logic_2.pb.h"
#include "client/effects/FrameTables.h"
#include "client/frame/DataTables.h"
#include "client/frame/FrameRedraw.h"
#include "client/frame/Layout.h"
#include "client/instances/FieldBoss.h"
#include "client/instances/InstanceScreens.h"
#include "client/instances/MarsTower.h"
#include "client/instances/MarsTowerRewards.h"
#include "client/instances/Wasteland.h"
#include "client/items/ItemBase.h"
#include "client/items/ItemStore.h"
#include "client/kit/SysMsg.h"
#include "client/support/NodeText.h"
#include "client/support/ScreenDataFixture.h"
#include "client/world/Actors.h"
#include "engine/ui/Text.h"
#include "native/GameDirector.h"

namespace testsupport {

// Loads the tables and layouts the boss screens read, starts the game scene and adds a level 60
// main role. Tests then play the server: boss builds an entry, and reply or update hands entries
// to the message callback and runs the marked redraws, so the screens can be read straight after.
// HUD reminders go to a recording hook, and the real hooks are put back in TearDown before the
// director and the base fixture are reset.
class BossFixture : public ScreenDataFixture {
protected:
    BossFixture() : ScreenDataFixture("field_boss.json", 4) {}

    void SetUp() override {
        ScreenDataFixture::SetUp();
        for (const char* file : {"confirm_once.json", "item_cell.json", "wasteland.json", "war_god_tower.json",
                                 "war_god_tower_fight.json", "war_god_tower_rewards.json", "daohu.json",
                                 "fuben_trips.json"})
            client::loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/" + file);
        native::GameDirector::getInstance().run_game_scene();
        client::loadEffectAniTable();
        // The four declare calls come before the load loop, which loads these tables by name
        // together with three others.
        client::declareBossTable();
        client::declareYZTable();
        client::declareMarsTowerTable();
        client::declareMarsTowerRankTable();
        for (const char* table : {client::kBossTable, client::kYZTable, client::kMarsTowerTable, client::kRankAwardTable,
                                  "mydb_DailyActivity_tbl", "wx2_mydb_monster_tbl", "mydb_mapinfo_tbl"})
            client::loadDataTable(table);
        client::loadItemBaseTable();
        client::loadSysMsgTable();
        // Copied before the hook is replaced. The new one captures this fixture, so it must not
        // stay installed after the test, when the fixture no longer exists.
        saved_ = client::bossHudHooks();
        client::bossHudHooks().keyEventTips = [this](int kind, int64_t id, bool on, int64_t type) {
            reminders.emplace_back(kind, id, on, type);
        };
        client::Actor_Data me;
        me.Name = "我";
        me.Attribute->Level = 60;
        client::Player_AddPlayer(client::playerActorKey(5), me, true);
    }
    void TearDown() override {
        client::bossHudHooks() = saved_;
        native::GameDirector::getInstance().reset();
        ScreenDataFixture::TearDown();
    }

    // A boss has 1000 HP only when live is exactly 1, and 0 otherwise. Hour and minute are written
    // only if given, so an entry without a respawn time leaves these fields unset rather than at
    // 0, which would read as midnight.
    static netData::stBossManage boss(int id, int live, std::optional<int> hour = {},
                                      std::optional<int> minute = {}) {
        netData::stBossManage b;
        b.set_dwmonid(id);
        b.set_boislive(live);
        b.set_dwcurhp(live == 1 ? 1000 : 0);
        if (hour) b.set_btfreshhour(*hour);
        if (minute) b.set_btfreshmin(*minute);
        return b;
    }
    // Sends one whole list through the 2/25 callback. The callback only marks what has to be
    // redrawn, so without the second call the nodes would still show the former state.
    static void reply(std::initializer_list<netData::stBossManage> entries) {
        netData::stQueryGetBossInfoRet ret;
        for (const auto& e : entries) *ret.add_bossinfos() = e;
        client::CallBack_2_25(ret);
        client::runMarkedRedraws();  // the frame's redraws, as after a read
    }
    // Feeds a single changed entry through 2/27, for a change after the list has arrived.
    static void update(const netData::stBossManage& entry) {
        netData::stSendCurBoosRoomInfo msg;
        *msg.mutable_bossdata() = entry;
        client::CallBack_2_27(msg);
        client::runMarkedRedraws();
    }
    // Every call creates a separate item under the next free id, from 80001 up, so two calls with
    // the same template give two stacks. Item_Create returns a reference, so location and count
    // are set on the created item itself.
    void holdInBag(int64_t templateId, int64_t count) {
        client::Item_Data& item = client::Item_Create(nextItem_++, templateId);
        item.btLocation = 3;
        item.dwCount = count;
    }
    // Every shown text of the labels under a node, in tree order.
    static std::string texts(const engine::Node* node) { return testsupport::shownTextUnder(node); }
    static engine::Node* under(engine::Node* root, int tag) { return client::FindWidByTagEx(root, tag); }
    // Reads the queue without emptying it, so the ids of earlier steps in the same test are still
    // included.
    static std::vector<int> shown() {
        std::vector<int> out;
        for (const auto& m : client::sysMsgQueue(2)) out.push_back(m.nMsgId);
        return out;
    }

    // One entry for each call of the hook, in call order: kind, id, on or off, type.
    std::vector<std::tuple<int, int64_t, bool, int64_t>> reminders;

private:
    client::BossHudHooks saved_;
    int64_t nextItem_ = 80001;
};

}  // namespace testsupport
