// The route request of map-position links: its refusals, the places it does not take, the
// walk, the teleport question of a call for help with its yuanbao check and 2-105, and the
// reply's refusal.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "about_logic_4.pb.h"
#include "client/frame/Binding.h"
#include "client/frame/Commands.h"
#include "client/frame/Layout.h"
#include "client/frame/Registry.h"
#include "client/kit/SysMsg.h"
#include "client/support/CapturingSocket.h"
#include "client/support/MapTablesFixture.h"
#include "client/support/TapWidget.h"
#include "client/world/Actors.h"
#include "client/world/GameScene.h"
#include "client/world/MapLoad.h"
#include "client/world/Movement.h"
#include "client/world/PlayerMsg.h"
#include "client/world/TeleportConfirm.h"
#include "client/world/WaySearch.h"
#include "native/GameDirector.h"

using namespace client;

namespace {

constexpr int kClanHelpMove = make_cmd(2, 105);

// The main role stands on cell (10, 40) of map 1004 at level 30. A request's outcome is read in
// three places: the role's way stack for a walk, the recent system messages for a refusal, and the
// socket for a teleport.
class WaySearchTest : public testsupport::MapTablesFixture {
protected:
    void SetUp() override {
        MapTablesFixture::SetUp();
        native::GameDirector::getInstance().reset();
        native::GameDirector::getInstance().create_game_scene();
        native::GameDirector::getInstance().run_game_scene();
        std::string rows = "{";
        // rows starts as "{", so its size is 1 for the first id and no comma goes in front of it.
        // The five ids give the five rows the load must report.
        for (int id : {380164, 380165, 380166, 380167, 100003}) {
            // A repeat window, so that the shown message stays in the recent list.
            rows += (rows.size() > 1 ? "," : "") + std::string("\"") + std::to_string(id) +
                    "\": {\"CONTENT\": \"m\", \"ENUM_TIPS_TYPE\": 5, \"ENUM_TIPS_POS\": 2, "
                    "\"frequency\": 1}";
        }
        ASSERT_EQ(loadSysMsgText(rows + "}", "test"), 5);
        // Both maps borrow the file of 1004 and differ in their rows: 9100 forbids auto-walk, and
        // 9101 asks for level 60, above the role's 30.
        addMapRows(R"({"9100": {"MapName": "禁", "MapFileName": 1004, "Pathfinding": 0},
                       "9101": {"MapName": "高", "MapFileName": 1004, "Recommendedgrade": 60}})");
        ASSERT_TRUE(Map_LoadMapInfo(1004));
        ASSERT_EQ(loadLayoutFile(std::string(CLIENT_SOURCE_DIR) +
                                 "/res/layout/main/teleport_confirm.json"),
                  1);
        GameScene_SetNowMapID(1004);
        Actor_Data role;
        role.Name = "我";
        role.Attribute->Level = 30;
        role.LogicPos->x = 10;
        role.LogicPos->y = 40;
        Player_AddPlayer(key, role, true);
    }
    void TearDown() override {
        native::GameDirector::getInstance().reset();
        MapTablesFixture::TearDown();
    }
    // Returns the id of the newest message, or nothing when none was shown, so a test can compare
    // silence and a message in the same way.
    static std::optional<int> shown() {
        const auto& recent = sysMsgRecentList();
        if (recent.empty()) return std::nullopt;
        return recent.back()._nMsgId;
    }
    // The front of the stack is its bottom, the step taken last; the destination cell lies near
    // the front, not at the back.
    const WayStack& stack() { return Player_AStar(key); }
    // A touch on a button of the open teleport question.
    static void choose(int tag) { testsupport::tapWidget(Chronosphere_Root(), tag); }

    const ActorKey key = playerActorKey(5);
    testsupport::CapturingSocket socket;
};

TEST_F(WaySearchTest, RefusesWithItsMessagesAndIgnoresPlacesThatDoNotRead) {
    // An empty message means that the request is dropped in silence, unlike the first three rows,
    // which name the message to show.
    struct Case {
        const char* name;
        std::optional<std::string> map, x, y, who;
        std::optional<int> message;
    } cases[] = {
        {"the main role's own place", "1004", "12", "40", "我", 380164},
        {"a map above the level", "9101", "12", "40", std::nullopt, 380167},
        {"a map without auto-walk", "9100", "12", "40", std::nullopt, 380165},
        {"a map that is no number", "10x4", "12", "40", std::nullopt, std::nullopt},
        {"a map without a row", "4242", "12", "40", std::nullopt, std::nullopt},
        {"a cell that is no whole number", "1004", "12.5", "40", std::nullopt, std::nullopt},
        {"only one coordinate", "1004", "12", std::nullopt, std::nullopt, std::nullopt},
        {"a cell past the map's header", "1004", "114", "40", std::nullopt, std::nullopt},
        {"a cell left of the map", "1004", "-1", "40", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        // Without the reset, a silent case would still find the message of the case before.
        resetSysMsg();
        Map_WaySearch(c.map, c.x, c.y, c.who);
        EXPECT_EQ(shown(), c.message) << c.name;
        EXPECT_TRUE(stack().empty()) << c.name;
    }
}

TEST_F(WaySearchTest, WalksAtOnceWithoutAMode) {
    // The name is not the main role's own, so the "own place" refusal does not apply.
    Map_WaySearch("1004", "12", "40", "别人");
    ASSERT_FALSE(stack().empty());
    EXPECT_EQ(stack().front().x, kArrivalAction) << "the walk ends with the arrival action";
    // The destination lies just above the arrival action and is therefore reached right before it.
    EXPECT_EQ(stack()[1], (MapCell{12, 40}));
    EXPECT_FALSE(GetVisibleUI_Chronosphere());
}

TEST_F(WaySearchTest, AHelpCallAsksAndTeleportsForTwentyYuanbao) {
    // Exactly the price: 20 must be enough, and the next test takes 19 as the edge below.
    setMainRoleYuanbao(20);
    Map_WaySearch("1004", "12", "40", "别人", "help");
    ASSERT_TRUE(GetVisibleUI_Chronosphere());
    EXPECT_EQ(Chronosphere_Text(), kHelpQuestion);
    EXPECT_TRUE(stack().empty()) << "nothing walks before the choice";
    choose(kChronosphereTeleportTag);
    const auto sent = socket.last<netData::stClanHelpMove>(kClanHelpMove);
    EXPECT_EQ(sent.dwmapid(), 1004);
    EXPECT_EQ(sent.swx(), 12);
    EXPECT_EQ(sent.swy(), 40);
    // A protobuf field that was never set also reads as its default, so the value alone would not
    // show that the code was sent.
    EXPECT_TRUE(sent.has_errorcode());
    EXPECT_EQ(sent.errorcode(), 0);
    // A teleport must not start a walk as well.
    EXPECT_TRUE(stack().empty());
    EXPECT_FALSE(GetVisibleUI_Chronosphere()) << "the choice closes the dialog";
}

TEST_F(WaySearchTest, NineteenYuanbaoWalkInsteadAndAnotherModeAsksWithoutText) {
    setMainRoleYuanbao(19);
    Map_WaySearch("1004", "12", "40", "别人", "help");
    // The question is asked with 19 too; the yuanbao are checked only once the teleport is chosen,
    // and the role then walks with message 380166 shown.
    choose(kChronosphereTeleportTag);
    EXPECT_EQ(socket.count(kClanHelpMove), 0);
    EXPECT_EQ(shown(), 380166);
    EXPECT_FALSE(stack().empty());

    // The first walk's cells are removed, otherwise the last expectation would hold without a new
    // walk.
    Player_AStar(key).clear();
    Map_WaySearch("1004", "12", "40", "别人", "other");
    EXPECT_EQ(Chronosphere_Text(), "");
    choose(kChronosphereOtherTag);
    EXPECT_FALSE(stack().empty()) << "the walk choice walks";
}

TEST_F(WaySearchTest, TheReplyShowsARefusalByItsCode) {
    // The handler is looked up by name, so its module has to be defined and loaded before bindMsg;
    // the replies then pass through the socket like real ones.
    defineMapModule();
    ASSERT_TRUE(require(kMapModule));
    bindMsg(2, 105, findHandler("CallBack_2_105"));
    netData::stClanHelpMove reply;
    reply.set_errorcode(0);
    // Code 0 means success and shows nothing.
    socket.feed(kClanHelpMove, reply);
    EXPECT_EQ(shown(), std::nullopt);
    reply.set_errorcode(3);
    // Code 3 shows message 100003, one of the rows loaded in SetUp.
    socket.feed(kClanHelpMove, reply);
    EXPECT_EQ(shown(), 100003);
}

}  // namespace
