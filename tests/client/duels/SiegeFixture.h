// A client with the siege's layouts and messages, a main role in a clan and a game scene.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "about_fight_2.pb.h"
#include "about_logic_1.pb.h"
#include "client/duels/SiegeFight.h"
#include "client/duels/SiegeMain.h"
#include "client/duels/SiegeRewards.h"
#include "client/effects/FrameTables.h"
#include "client/frame/Binding.h"
#include "client/frame/CodePage.h"
#include "client/frame/DataTables.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenStack.h"
#include "client/kit/SysMsg.h"
#include "client/support/NodeText.h"
#include "client/duels/DuelsFixture.h"
#include "client/frame/Layout.h"
#include "client/world/Actors.h"
#include "native/GameDirector.h"

namespace testsupport {

// Sets up a client for the siege screens with a clan member as the main role and the time zone
// fixed to UTC+8. The zone is set before the base SetUp and removed after the base TearDown, so
// the whole client life between them runs in it. Tests build moments with at() and pass them to
// holder(), which feeds the 7-37 reply that SetUp has bound and runs a frame.
class SiegeFixture : public DuelsFixture {
protected:
    SiegeFixture() : DuelsFixture("siege.json", 11, {380069, 73000, 73001, 73002}) {}
    void SetUp() override {
        setenv("TZ", "Asia/Shanghai", 1);
        DuelsFixture::SetUp();
        client::loadDataTable("mydb_item_base_tbl");
        // The clan's confirmation the quit asks through.
        client::loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/clan_info_screens.json");
        client::bindMsg(7, 37, client::CallBack_7_37);
        client::bindMsg(7, 39, client::CallBack_7_39);
        client::bindMsg(7, 40, client::CallBack_7_40);
        client::bindMsg(7, 42, client::CallBack_7_42);
        client::bindMsg(7, 43, client::CallBack_7_43);
        client::bindMsg(7, 48, client::CallBack_7_48);
        client::bindMsg(7, 50, client::CallBack_7_50);
        client::bindMsg(2, 41, client::CallBack_2_41);
        client::Actor_Data role;
        role.Name = "云中客";
        role.TmpId = 1;
        role.ClanName = "青云";
        client::Player_AddPlayer(client::playerActorKey(1), role, true);
    }
    void TearDown() override {
        DuelsFixture::TearDown();
        unsetenv("TZ");
    }

    static client::Actor_Data& me() { return *client::Player_GetPlayers(); }
    // Local (UTC+8) time of a day in 2027 at an hour and minute.
    static int64_t at(int month, int day, int hour, int minute = 0) {
        // The fields follow the C calendar: years count from 1900, so 127 is 2027, and months from
        // 0, so March is 2. With -1 the library works out daylight saving itself. mktime reads the
        // fields in the TZ zone, so the result depends on SetUp's setting.
        std::tm t{};
        t.tm_year = 127;
        t.tm_mon = month - 1;
        t.tm_mday = day;
        t.tm_hour = hour;
        t.tm_min = minute;
        t.tm_isdst = -1;
        return static_cast<int64_t>(mktime(&t));
    }
    void holder(int64_t nextOpen, const std::string& clan = "青云", int officers = 0) {
        netData::stOpenCityMasterUIRet m;
        m.set_first(1);
        m.set_canrecive(1);
        // 30 hours is more than a day, and the owning time below is 3 days and 100 seconds, so
        // neither is a whole number of days.
        m.set_jointime(30 * 3600);
        m.set_owntime(3 * 86400 + 100);
        // The field has 32 bits; a 2027 time is about 1.8 billion and fits under the limit of
        // 2147483647.
        m.set_nextopentime(static_cast<int32_t>(nextOpen));
        m.set_prizegold(500);
        m.set_openserday(6);
        m.set_clanname(client::Return_ASC(clan));
        m.set_dwcityjointime(899);
        // The list has eight jobs, so officers may be 8 at most. With 3 the reply carries jobs 4,
        // 3, 2, sexes 0, 1, 0 and the names 官1 to 官3.
        const int jobs[] = {4, 3, 2, 2, 2, 2, 2, 1};
        for (int i = 0; i < officers; ++i) {
            auto* o = m.add_infos();
            o->set_clanjob(jobs[i]);
            o->set_sex(i % 2);
            o->set_name(client::Return_ASC("官" + std::to_string(i + 1)));
        }
        socket.feed(client::make_cmd(7, 37), m);
        frames(1);
    }
};

}  // namespace testsupport
