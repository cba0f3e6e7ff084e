// The clan fixture with the clan-boss layouts, the boss, monster, item and animation tables,
// the treasure manager (for the inspiration buff's status rows), every clan-boss reply bound as
// the route table binds it, and the server clock set by hour, minute and second.
#pragma once

#include <memory>

#include "ClanFixture.h"
#include "about_equip.pb.h"
#include "about_logic_2.pb.h"
#include "client/clan/ClanBossData.h"
#include "client/clan/ClanScreens.h"
#include "client/clan/JiaZuBFBoss.h"
#include "client/clan/JiaZuBoss.h"
#include "client/clan/JiaZuInspire.h"
#include "client/clan/JiaZuMain.h"
#include "client/clan/JiaZuSelBoss.h"
#include "client/effects/FrameTables.h"
#include "client/frame/TimeManager.h"
#include "client/items/ItemBase.h"
#include "client/treasure/WuXingData.h"
#include "client/world/Actors.h"

namespace clantest {

class ClanBossFixture : public ClanFixture {
protected:
    void SetUp() override {
        ClanFixture::SetUp();
        const std::string dir = std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/";
        ASSERT_EQ(client::loadLayoutFile(dir + "clan_boss.json"), 14);
        client::loadDataTable(client::kClanBossItemTable);
        client::loadDataTable(client::kMonsterTable);
        ASSERT_TRUE(client::loadItemBaseTable());
        ASSERT_TRUE(client::loadEffectAniTable());
        client::WuXingDataManage = std::make_shared<client::CWuXingData>();
        using namespace client;
        bindMsg(2, 7, CallBack_2_7);
        bindMsg(6, 52, CallBack_6_52);
        bindMsg(6, 54, CallBack_6_54);
        bindMsg(6, 58, CallBack_6_58);
        bindMsg(6, 59, CallBack_6_59);
        bindMsg(6, 61, CallBack_6_61);
        bindMsg(6, 62, CallBack_6_62);
        bindMsg(6, 64, CallBack_6_64);
        bindMsg(6, 67, CallBack_6_67);
        setServerTime(20, 0, 0);
    }
    void TearDown() override {
        client::WuXingDataManage.reset();
        ClanFixture::TearDown();
    }

    // The server clock at that time of day (UTC+8) on some day.
    static void setServerTime(int hour, int minute, int second) {
        const int64_t day = 20000;
        client::TimeManager.SynServerTimeSeconds(day * 86400 + ((hour + 16) % 24) * 3600 + minute * 60 + second);
    }
    // A 6-29 for a clan of the level with the boss fields, fed; the main window opens on it.
    void feedBossRecord(int level, int bossid = 0, int bossexp = 0, int statuslev = 0, int power = 4,
                        int64_t activeness = 400) {
        auto msg = record(power, level);
        msg.mutable_clandb()->set_bossid(bossid);
        msg.mutable_clandb()->set_bossexp(bossexp);
        msg.mutable_clandb()->set_statuslev(statuslev);
        msg.set_dwnowexp64(static_cast<uint64_t>(activeness));
        feedRecord(msg);
        frames(1);
    }
    // The boss tab in the open main window, after its first watcher frame.
    engine::Node* bossTab() {
        client::JiaZu_Main_CurDisplay(client::JIAZU_CATEGORY.Boss);
        frames(1);
        return client::getJiaZuBossNode();
    }
};

}  // namespace clantest
