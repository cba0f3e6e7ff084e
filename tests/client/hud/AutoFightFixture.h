// Auto-fight's tests: a world on map 2006 (players may attack there) with the main role on cell
// (20, 20), the shipped skill, medicine, shop and message rows, a bag of 100 cells, the
// visible screen 960 x 640 and the bar's skills as the test lists them.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "about_package.pb.h"
#include "client/frame/DataTables.h"
#include "client/frame/ScreenBuilder.h"
#include "client/hud/AutoFight.h"
#include "client/hud/AutoState.h"
#include "client/hud/PlayerRelation.h"
#include "client/items/ItemBase.h"
#include "client/items/ItemStore.h"
#include "client/items/ItemDefs.h"
#include "client/items/PackageInfo.h"
#include "client/kit/SysMsg.h"
#include "client/skills/SkillTable.h"
#include "client/support/MapTablesFixture.h"
#include "client/world/Actors.h"
#include "client/world/World.h"

namespace testsupport {

class AutoFightFixture : public MapTablesFixture {
protected:
    static inline const client::ActorKey kRole = client::playerActorKey(70043);

    void SetUp() override {
        MapTablesFixture::SetUp();
        for (const char* t : {client::kSkillTable, "mydb_Medicine_tbl", "mydb_Shop_tbl"})
            client::loadDataTable(t);
        client::loadDataTable("mydb_mapinfo_tbl");
        ASSERT_TRUE(client::loadItemBaseTable());
        ASSERT_TRUE(client::loadSysMsgTable());
        // A short repeat window keeps the messages in the recent list the tests read.
        for (int id : {client::kPausedMsg, client::kResumedMsg, client::kNoPotionMoneyMsg,
                       client::kOutOfMpDrinkMsg, client::kOutOfMpMsg}) {
            ASSERT_TRUE(client::editSysMsgRow(id));
            client::editSysMsgRow(id)->frequency = 0.01;
        }
        client::visibleSize = engine::Size(960, 640);
        ASSERT_TRUE(client::createWorld(2006, 20, 20, kRole));
        netData::stCretPackCellCountS bag;
        bag.set_btbagtype(client::g_PackageType.Bag);
        bag.set_btbagcount(100);
        client::CallBack_3_19(bag);
        role().Attribute->Level = 40;
        role().Attribute->HP = role().Attribute->HPMax = 1000;
        role().Attribute->MP = role().Attribute->MPMax = 500;
        role().btPKModel = client::kPKModeAll;
        installBar();
    }

    // The bar's slots are the test's list `bar`.
    void installBar() {
        client::setAutoFightBarSkills([this] {
            std::vector<client::Actor_Skill_Data*> out;
            for (client::Actor_Skill_Data& s : bar) out.push_back(&s);
            return out;
        });
    }

    static client::Actor_Data& role() { return *client::Player_GetPlayers(); }
    static client::Actor_Data& monster(int64_t tmpId, client::CellPos cell) {
        const client::ActorKey key = "Monster-" + std::to_string(tmpId);
        client::Player_Create(key, 0, cell);
        client::Actor_Data& m = *client::Player_GetPlayers(key);
        m.Attribute->HP = 100;
        return m;
    }
    // A potion stack in the bag.
    static void carry(int64_t id, int64_t templateId, int64_t count = 5) {
        client::Item_Data& item = client::Item_Create(id, templateId);
        item.btLocation = client::LOC.BAG;
        item.dwCount = count;
    }
    static std::vector<int> shown() {
        std::vector<int> ids;
        for (const auto& m : client::sysMsgRecentList()) ids.push_back(m._nMsgId);
        return ids;
    }
    static void ticks(int n) {
        for (int i = 0; i < n; ++i) client::autoFightTick(client::kAutoFightTick);
    }
    // Where the role is walking to: the bottom of its way, else the cell it steps onto.
    static client::CellPos walkGoal() {
        const auto& way = *role().A_Star;
        return way.empty() ? *role().TagLogicPos : way.front();
    }

    std::vector<client::Actor_Skill_Data> bar;
};

}  // namespace testsupport
