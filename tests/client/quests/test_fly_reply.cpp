// The teleport reply: a granted teleport stops the main role and auto-fight and uses up the
// list marker; a refused area flight walks to the revive cell of the selected map once; the
// other refusals show their messages, and the level and map refusals stay quiet on the mission
// maps.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "about_logic_1.pb.h"
#include "client/hud/AutoFight.h"
#include "client/kit/SysMsg.h"
#include "client/quests/FlyReply.h"
#include "client/quests/FlyTo.h"
#include "client/support/MapTablesFixture.h"
#include "client/world/Actors.h"
#include "client/world/GameScene.h"
#include "client/world/MapLoad.h"
#include "client/world/Movement.h"
#include "native/GameDirector.h"

using namespace client;

namespace {

// The map the role stands on, also the default target of a reply. It must match the 1004 row and
// the map loaded in SetUp.
constexpr int kHere = 1004;

// Fixture with a running game scene, hand-written message and map rows and a main role on a loaded
// map, so that a reply can really start a walk. The director is reset both before and after a
// test, so no scene is carried over.
class FlyReplyTest : public testsupport::MapTablesFixture {
protected:
    void SetUp() override {
        MapTablesFixture::SetUp();
        native::GameDirector::getInstance().reset();
        native::GameDirector::getInstance().create_game_scene();
        native::GameDirector::getInstance().run_game_scene();
        // The rows are joined by hand into one JSON object; a comma goes before each row but the
        // first, when the text is still the lone brace.
        std::string rows = "{";
        for (int id : {380140, 4002, 4003, 4004, 4005, 4007, 4008}) {
            // A repeat window, so that the shown message stays in the recent list.
            rows += (rows.size() > 1 ? "," : "") + std::string("\"") + std::to_string(id) +
                    "\": {\"CONTENT\": \"m\", \"ENUM_TIPS_TYPE\": 5, \"ENUM_TIPS_POS\": 2, "
                    "\"frequency\": 1}";
        }
        // This text takes a map name and a level, in that order, so it is kept apart from the
        // plain ones.
        rows += R"(,"18007": {"CONTENT": "%s需要%d级", "ENUM_TIPS_TYPE": 5, "ENUM_TIPS_POS": 2,
                              "frequency": 1}})";
        // Seven plain rows and the one with arguments make 8; fewer would mean a row was not read.
        ASSERT_EQ(loadSysMsgText(rows, "test"), 8);
        // Only 1004 has a revive cell, at 12,40. 9103 has a row without one, and 2310 is the
        // mission map on which the level and map refusals are silent.
        addMapRows(R"({"1004": {"MapName": "此地", "MapFileName": 1004, "ResurPointX": 12,
                                "ResurPointY": 40},
                       "9103": {"MapName": "无点", "MapFileName": 1004},
                       "2310": {"MapName": "副本", "MapFileName": 1004}})");
        ASSERT_TRUE(Map_LoadMapInfo(1004));
        GameScene_SetNowMapID(kHere);
        Actor_Data role;
        role.Name = "我";
        // Two cells from the revive cell in the same row, so a walk there has a real way to go.
        role.LogicPos->x = 10;
        role.LogicPos->y = 40;
        Player_AddPlayer(key, role, true);
        resetFlyTo();
        resetSysMsg();
    }
    void TearDown() override {
        resetFlyTo();
        resetAutoFight();
        native::GameDirector::getInstance().reset();
        MapTablesFixture::TearDown();
    }
    static void reply(int code, int dst = kHere, int needLevel = 0) {
        netData::stQueryFlyMoveRet ret;
        ret.set_code(code);
        ret.set_dstmapid(dst);
        ret.set_dwneedlevel(needLevel);
        CallBack_2_68(ret);
    }
    // The id of the latest message, or nothing if none was shown since the last resetSysMsg().
    static std::optional<int> shown() {
        const auto& recent = sysMsgRecentList();
        if (recent.empty()) return std::nullopt;
        return recent.back()._nMsgId;
    }
    WayStack& stack() { return Player_AStar(key); }

    const ActorKey key = playerActorKey(5);
};

TEST_F(FlyReplyTest, AGrantedTeleportStopsTheRoleAndAutoFightAndUsesUpTheMarker) {
    // A path set by hand, so that the role has something to stop.
    stack() = {MapCell{12, 40}};
    AutoFight();
    ASSERT_TRUE(GetIsAutoFight());
    Mission_Change = true;
    reply(0);
    EXPECT_TRUE(stack().empty());
    EXPECT_FALSE(GetIsAutoFight());
    EXPECT_FALSE(Mission_Change);
    EXPECT_EQ(shown(), std::nullopt);
}

TEST_F(FlyReplyTest, ARefusedAreaFlightWalksToTheSelectedMapsReviveCellOnce) {
    // Codes 1 and 9 are handled alike. The path and the messages are emptied for each, so that 9
    // cannot pass on what 1 left behind.
    for (int code : {1, 9}) {
        SCOPED_TRACE(code);
        stack().clear();
        resetSysMsg();
        setMapFly(1);
        setMapSelectedID(kHere);
        reply(code);
        EXPECT_EQ(shown(), 380140);
        EXPECT_EQ(getMapFly(), -1);
        ASSERT_GE(stack().size(), 2U);
        // The path is used from its back: the cell at index 1 comes before the arrival at index 0.
        EXPECT_EQ(stack()[1], (MapCell{12, 40})) << "the revive cell, then the arrival";
        stack().clear();
        reply(code);
        EXPECT_TRUE(stack().empty()) << "the flag is used up: no second walk";
    }
}

TEST_F(FlyReplyTest, ASelectedMapWithoutAReviveCellWalksNowhere) {
    // 9103 has a row but no revive cell, 4242 has no row at all. In both cases the flag is still
    // used up, though no walk starts.
    for (int map : {9103, 4242}) {
        setMapFly(1);
        setMapSelectedID(map);
        reply(1);
        EXPECT_EQ(getMapFly(), -1);
        EXPECT_TRUE(stack().empty()) << map;
    }
}

TEST_F(FlyReplyTest, RefusalsShowTheirMessages) {
    struct Case {
        int code;
        int dst;
        std::optional<int> message;
    } cases[] = {
        {2, kHere, 4002}, {3, kHere, 4003}, {4, kHere, 4004},        {5, kHere, 4005},
        {8, kHere, 4008}, {7, kHere, 4007}, {7, 2310, std::nullopt}, {6, 2310, std::nullopt},
        {6, kHere, 18007}, {10, kHere, std::nullopt},
    };
    // Set once, ahead of all ten replies, so that the check at the end proves that none of them
    // changed it.
    setMapFly(1);
    for (const Case& c : cases) {
        // Without this a silent refusal would still find the message of the case before it.
        resetSysMsg();
        reply(c.code, c.dst, 40);
        EXPECT_EQ(shown(), c.message) << c.code << " on " << c.dst;
    }
    resetSysMsg();
    reply(6, kHere, 40);
    ASSERT_FALSE(sysMsgRecentList().empty());
    // The name is that of the reply's target map, 1004, and 40 is the level the reply asks for.
    EXPECT_EQ(sysMsgRecentList().back()._sMsg, "此地需要40级");
    EXPECT_EQ(getMapFly(), 1) << "no refusal but 1 and 9 touches the flag";
}

}  // namespace
