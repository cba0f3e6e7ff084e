// The new copies' lobby screens: the copy list and room screen layouts with the popups they
// open, the shipped copy, item, help and message rows (made-up rows where a test needs a
// placeholder shown), a main role "我" of level 30 and fight score 5000, and the handlers bound.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "about_activities_4.pb.h"
#include "client/copies/NewCopyList.h"
#include "client/copies/NewRoomScreen.h"
#include "client/frame/Binding.h"
#include "client/frame/CodePage.h"
#include "client/frame/FrameServices.h"
#include "client/frame/Layout.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenStack.h"
#include "client/instances/InstanceData.h"
#include "client/items/ItemBase.h"
#include "client/kit/SysMsg.h"
#include "client/support/NodeText.h"
#include "client/support/ScreenDataFixture.h"
#include "client/world/Actors.h"
#include "client/world/MapInfo.h"
#include "engine/ui/ImageView.h"
#include "native/GameDirector.h"

namespace testsupport {

// Builds one room member. The name goes through Return_ASC because the messages carry names in
// that encoding, and map 1006 is the one map SetUp() gives a name. The default score differs from
// the main role's 5000, so a mix-up shows.
inline netData::stPlayerInfo newMember(const std::string& name, bool leader, int sex = 0, int score = 4321) {
    netData::stPlayerInfo m;
    m.set_isroommaster(leader);
    m.set_szname(client::Return_ASC(name));
    m.set_fightscore(score);
    m.set_sex(sex);
    m.set_mapid(1006);
    return m;
}

// Takes the members by value and copies them into the record, so the caller's list stays as it
// was. The score belongs to the room and is not worked out from its members.
inline netData::stMulRoomInfo newRoom(int index, int copy, int score, std::vector<netData::stPlayerInfo> members,
                                      int status = 0) {
    netData::stMulRoomInfo r;
    r.set_index(index);
    r.set_copyid(copy);
    r.set_fightscore(score);
    r.set_status(status);
    for (auto& m : members) *r.add_members() = m;
    return r;
}

// Base for tests of the copy list and room screens. Tests feed messages and read the results from
// the screens or, through lastMsg() and lastMsgText(), from the recent message list.
class NewCopiesFixture : public ScreenDataFixture {
protected:
    NewCopiesFixture() : ScreenDataFixture("new_copies.json", 6) {}
    // The base has to come first, since the tables, layouts and bindings below build on what it
    // prepares.
    void SetUp() override {
        ScreenDataFixture::SetUp();
        for (const char* file : {"fuben_trips.json", "item_cell.json", "daohu.json", "copies_condition.json"})
            client::loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/" + file);
        native::GameDirector::getInstance().run_game_scene();
        // The table is declared before it is loaded.
        client::declareInstanceTable();
        client::loadDataTable(client::kInstanceTable);
        ASSERT_TRUE(client::loadItemBaseTable());
        ASSERT_GT(client::loadMapInfoText(R"({"1006": {"MapName": "主城"}})", "test"), 0);
        // Rows with a repeat window, so that the shown ids stay in the recent list.
        std::string rows = "{";
        for (int id : {120000, 120002, 171001, 172002, 173000, 173002, 174003, 174005, 176001, 176004}) {
            const bool named = id == 120000 || id == 176004;
            // The comma is left out while rows holds just the opening brace. Id 171001 becomes the
            // row "171001" with content "r171001", while the ids with %s or %d contents let a test
            // see that the arguments were filled in.
            rows += (rows.size() > 1 ? "," : "") + std::string("\"") + std::to_string(id) + "\": {\"CONTENT\": \"" +
                    (id == 174003 ? "进入%s需要%d级" : named ? "行%s" : "r" + std::to_string(id)) +
                    "\", \"ENUM_TIPS_TYPE\": 5, \"frequency\": 1}";
        }
        // One row for each of the ten ids in the list above; adding an id there means changing
        // this number too.
        ASSERT_EQ(client::loadSysMsgText(rows + "}", "test"), 10);
        client::Actor_Data role;
        role.Name = "我";
        role.Attribute->Level = 30;
        role.Attribute->FightScore = 5000;
        client::Player_AddPlayer(client::playerActorKey(5), role, true);
        // Must give the same name as the role added above, or code comparing names would not find
        // the main role among the members.
        client::frameServices().mainRoleName = [] { return std::optional<std::string>("我"); };
        client::bindMsg(28, 190, client::CallBack_28_190);
        client::bindMsg(28, 191, client::CallBack_28_191);
        client::bindMsg(28, 197, client::CallBack_28_197);
        client::bindMsg(28, 193, client::CallBack_28_193);
        client::bindMsg(28, 194, client::CallBack_28_194);
        client::bindMsg(28, 195, client::CallBack_28_195);
        client::bindMsg(28, 199, client::CallBack_28_199);
    }
    // The game scene goes before the base cleans up, the reverse of the order in SetUp().
    void TearDown() override {
        native::GameDirector::getInstance().reset();
        ScreenDataFixture::TearDown();
    }
    // Rounds to whole frames and adds one, so that a timer of exactly that length has fired: 0.5 s
    // runs 31 frames.
    void seconds(double s) { frames(static_cast<int>(s * 60 + 0.5) + 1, 1.0f / 60); }
    static std::optional<int> lastMsg() {
        const auto& recent = client::sysMsgRecentList();
        if (recent.empty()) return std::nullopt;
        return recent.back()._nMsgId;
    }
    // Empty both when no message is listed and when the last one has no text; lastMsg() tells the
    // two apart.
    static std::string lastMsgText() {
        const auto& recent = client::sysMsgRecentList();
        return recent.empty() ? std::string() : recent.back()._sMsg.value_or("");
    }
    // A room record 28-195 naming the members.
    void roomRecord(const netData::stMulRoomInfo& room) {
        netData::stUpdataoneMulRoom msg;
        *msg.mutable_info() = room;
        socket.feed(client::make_cmd(28, 195), msg);
        frames(1);
    }
};

}  // namespace testsupport
