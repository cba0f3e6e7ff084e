// A client with the arena's layouts, tables and messages and a main role in a game scene.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "about_activities.pb.h"
#include "client/duels/ArenaBout.h"
#include "client/duels/ArenaMain.h"
#include "client/duels/ArenaSide.h"
#include "client/effects/FrameTables.h"
#include "client/frame/Binding.h"
#include "client/frame/DataTables.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenStack.h"
#include "client/kit/SysMsg.h"
#include "client/support/NodeText.h"
#include "client/duels/DuelsFixture.h"
#include "client/support/TapWidget.h"
#include "client/world/Actors.h"
#include "native/GameDirector.h"

namespace testsupport {

// Prepares a client in which the arena's screens can be opened and fed with server messages. SetUp
// runs the base first, then loads the tables, binds the handlers and adds the main role. A test
// then opens the main screen with openMain and feeds replies through the socket, with feedRecord
// or messages of its own. The role is shared client state, which tests change through me() before
// a reply that reads it.
class ArenaFixture : public DuelsFixture {
protected:
    ArenaFixture()
        : DuelsFixture("arena.json", 16,
                       {59001, 59002, 59003, 59004, 59005, 59006, 59007, 61001, 61002, 380002, 937030}) {}
    void SetUp() override {
        DuelsFixture::SetUp();
        for (const char* t : {client::kArenaGradeTable, client::kArenaRewardTable, client::kArenaModelTable,
                              client::kDayActivityTable, "mydb_VipConfig_tbl", "mydb_item_base_tbl"}) {
            client::loadDataTable(t);
        }
        // A message fed to the socket reaches its handler through these bindings, so they must
        // stand before a test feeds a reply.
        client::bindMsg(28, 63, client::CallBack_28_63);
        client::bindMsg(28, 69, client::CallBack_28_69);
        client::bindMsg(28, 70, client::CallBack_28_70);
        client::bindMsg(28, 71, client::CallBack_28_71);
        client::bindMsg(28, 144, client::CallBack_28_144);
        client::bindMsg(28, 146, client::CallBack_28_146);
        client::bindMsg(28, 165, client::CallBack_28_165);
        client::Actor_Data role;
        role.Name = "云中客";
        role.viplvl = 1;
        role.yb = 100;
        // A merit of 50 lies in the first grade of the sample table; tests of other grades change
        // it before they feed a record.
        role.dwARBattlePoint = 50;
        role.YiFu_Ani_ID = 201002;
        role.WuQi_Ani_ID = 60003;
        client::Player_AddPlayer(client::playerActorKey(1), role, true);
    }

    static client::Actor_Data& me() { return *client::Player_GetPlayers(); }
    engine::Node* openMain() {
        engine::Node* root = client::UI_LeiTai_Main();
        EXPECT_TRUE(root);
        client::PushUI(root);
        frames(1);
        return root;
    }
    static std::string text(engine::Node* root, int tag) { return textUnder(client::FindWidByTag(root, tag)); }
    static bool shownUnder(engine::Node* root, int tag) {
        engine::Node* n = client::FindWidByTag(root, tag);
        return n && n->isVisible();
    }
    // With the defaults and VIP 1, which gives 10 fights a day, the fights left come to 10 + 3 - 2
    // = 11.
    void feedRecord(int rank, int used = 2, int bought = 3, int point = 80) {
        netData::stQueryARRankInfo_Ret r;
        r.set_myrank(rank);
        r.set_usedtime(used);
        r.set_buyedtime(bought);
        r.set_conwintime(4);
        r.set_allarpoint(point);
        socket.feed(client::make_cmd(28, 69), r);
        frames(1);  // the screen draws the record at the frame
    }
};

}  // namespace testsupport
