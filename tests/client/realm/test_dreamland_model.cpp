// The dreamland's model and replies: the progress update of 2-138, the refill time, the
// result codes, the chests of 2-143, the clone look of 2-137, the card screen's deferral.
#include <gtest/gtest.h>

#include "client/realm/DreamlandFixture.h"
#include "client/realm/DreamlandMsg.h"
#include "client/realm/RealmHooks.h"
#include "client/realm/RealmScreens.h"
#include "client/hud/Revive.h"
#include "client/skills/SkillHooks.h"
#include "client/frame/CodePage.h"
#include "client/world/PlayerUpdate.h"

namespace {

using namespace testsupport;
using client::make_cmd;

class DreamlandModelTest : public DreamlandFixture {};

TEST_F(DreamlandModelTest, AProgressUpdateSetsSceneLevelPageNodeAndPassedCount) {
    // The helper sends the level as 3 x 100 + 12 = 312. Level 12 is the second node of the second
    // page of ten, and the eleven levels before it count as passed.
    info(3, 12, 20, 32);
    EXPECT_EQ(model().sceneID, 3);
    EXPECT_EQ(model().selectLevel, 12);
    EXPECT_EQ(model().nowSection, 2);
    EXPECT_EQ(model().section, 2);
    EXPECT_EQ(model().passedCount, 11);
    EXPECT_EQ(model().leftTimes, 20);
    EXPECT_EQ(model().eventID, 32);
    EXPECT_EQ(client::dreamlandEventKind(model().eventID), 2);
    EXPECT_EQ(client::dreamlandPathState().node, 2);
    EXPECT_EQ(client::dreamlandPathState().scene, 3);
    EXPECT_EQ(client::dreamlandPathState().eventId, 32);
}

TEST_F(DreamlandModelTest, EventZeroSetsThePassedCountOnlyAtTheEnds) {
    struct Case {
        int level, expected;
    };
    for (const Case c : {Case{1, 0}, Case{50, 50}, Case{20, 7}}) {
        // Puts the count at 7 before each case, so a value left over from the case before cannot
        // pass for a result.
        info(1, 8, 20, 11);  // 7 passed
        // With event 0 the level alone does not tell whether it was passed. Level 1 gives 0 and
        // level 50 gives all 50, but level 20 leaves the earlier 7 and does not become 19.
        info(1, c.level, 20, 0);
        EXPECT_EQ(model().passedCount, c.expected) << "level " << c.level;
    }
}

TEST_F(DreamlandModelTest, TheNextAttemptIsTheServersTimeWhenAheadElseHalfAnHourOn) {
    const int64_t now = engine::clock().epochSeconds();
    struct Case {
        int64_t next, point;
    };
    // A time equal to now is not ahead, so it falls back to now + 1800 like 0 and a past time do.
    // nextAddTimes is the distance to the chosen point: 1800 or 3725 seconds.
    for (const Case c : {Case{0, now + 1800}, Case{now - 5, now + 1800}, Case{now, now + 1800},
                         Case{now + 3725, now + 3725}}) {
        info(1, 3, 20, 13, c.next);
        EXPECT_EQ(model().timePoint, c.point) << c.next;
        EXPECT_EQ(model().nextAddTimes, c.point - now) << c.next;
    }
}

TEST_F(DreamlandModelTest, TheNodeStaysOnTheTenNodeTableWhateverLevelArrives) {
    struct Case {
        int level, page, node;
    };
    // Pages and nodes count from 1, so level 10 closes page 1 and level 11 opens page 2. Level -3
    // of scene 2 travels as 197 and must be read against the scene's 200: taken as 97 it would
    // give page 10, not 0. The node wraps round to 7, so it stays within 1 to 10.
    for (const Case c : {Case{10, 1, 10}, Case{11, 2, 1}, Case{0, 0, 10}, Case{-3, 0, 7}, Case{57, 6, 7}}) {
        info(2, c.level, 20, 21);
        EXPECT_EQ(model().nowSection, c.page) << c.level;
        EXPECT_EQ(client::dreamlandPathState().node, c.node) << c.level;
    }
}

TEST_F(DreamlandModelTest, TenAttemptsAskForTheHudsTips) {
    auto asked = std::make_shared<int>(0);
    // The hook is shared by the whole program, so the installed one is saved and put back at the
    // end. The checks between are EXPECTs, which do not leave the test on failure, so the restore
    // is reached. The counter is shared with the lambda by value and does not depend on this
    // scope.
    const std::function<void()> installed = client::realmHooks().checkIfOpenDreamlandTips;
    client::realmHooks().checkIfOpenDreamlandTips = [asked] { ++*asked; };
    info(1, 3, 9, 13);
    EXPECT_EQ(*asked, 0);
    info(1, 3, 10, 13);
    EXPECT_EQ(*asked, 1);
    client::realmHooks().checkIfOpenDreamlandTips = installed;
}

TEST_F(DreamlandModelTest, TheHudInstallsItsDreamlandHooks) {
    // The client of these tests is wired as the program is.
    info(1, 3, 17, 13);
    EXPECT_EQ(client::skillButtonHooks().dreamlandLeftTimes(), 17);
    // The fixture starts on map 1001, which is outside the dreamland; the same hook answers true
    // once the map is 5102.
    EXPECT_FALSE(client::revivePlaces().dreamland());
    client::GameScene_SetNowMapID(5102);
    EXPECT_TRUE(client::revivePlaces().dreamland());
    // The progress reply above chose scene 1, and that choice decides which screen the door opens.
    client::skillButtonHooks().openDreamland();
    EXPECT_TRUE(rootOf("幻境02")) << "with a scene chosen the door opens the progress screen";
}

TEST_F(DreamlandModelTest, ResultCodesShowTheirMessages) {
    {
        netData::stQueryFanstasyChoose m;
        m.set_nerrorcode(2);
        socket.feed(make_cmd(2, 114), m);
    }
    {
        netData::stQueryFlopReward m;
        // A card reward sent by mail shows its own message, 380203, ahead of the one for its code,
        // 136001.
        m.set_bymail(true);
        m.set_nerrorcode(1);
        socket.feed(make_cmd(2, 132), m);
    }
    {
        netData::stQueryFantasyFlee m;
        m.set_nerrorcode(3);
        socket.feed(make_cmd(2, 136), m);
    }
    enterReply(3, 1);
    {
        netData::stQueryChestBoxReward m;
        m.set_nerrorcode(1);
        socket.feed(make_cmd(2, 144), m);
    }
    {
        netData::stQueryFanstasyChoose ok;
        socket.feed(make_cmd(2, 114), ok);
    }
    // Each reply adds its code to a base of its own: choosing with 2 gives 135002, fleeing with 3
    // gives 137003, entering with 3 gives 138003. Five refusals make six messages because the
    // mailed reward shows two, and the choice with code 0 adds none.
    EXPECT_EQ(shown(), (std::vector<int>{135002, 380203, 136001, 137003, 138003, 139001}));
    EXPECT_FALSE(client::GetVisibleUI_DreamlandFuben()) << "a refused entry opens no fight HUD";
}

TEST_F(DreamlandModelTest, TheChestsAreTheFiveListed) {
    // Seven states arrive and the last two are dropped. The shorter list after it replaces the
    // whole vector, so a reader cannot count on five entries.
    chests({1, 0, 2, 0, 0, 1, 1});
    EXPECT_EQ(model().chestStates, (std::vector<int>{1, 0, 2, 0, 0}));
    chests({0, 1});
    EXPECT_EQ(model().chestStates, (std::vector<int>{0, 1}));
}

TEST_F(DreamlandModelTest, RewardPreviewPairsThatDoNotReadAreLeftOut) {
    using P = std::vector<std::pair<int64_t, int64_t>>;
    EXPECT_EQ(client::parseRewardPreview("957001,5;16000124,1"), (P{{957001, 5}, {16000124, 1}}));
    // Dropped in turn: no count, an id that is not a number, an empty count, an empty piece and a
    // piece with three fields. One bad pair does not stop the pairs after it.
    EXPECT_EQ(client::parseRewardPreview("957001;x,2;3,;957002,2;;4,5,6"), (P{{957002, 2}}));
    EXPECT_EQ(client::parseRewardPreview(""), P{});
    // The chest index counts from 0, so 4 is chest 5 of scene 1, row 105, with its six pairs.
    EXPECT_EQ(client::dreamlandChestPreview(1, 4).size(), 6u);
    EXPECT_EQ(client::dreamlandChestPreview(9, 0), P{}) << "no row";
}

TEST_F(DreamlandModelTest, CloneNamesLoseTheirBracketedPrefix) {
    struct Case {
        const char* name;
        int map;
        const char* shown;
    };
    // The name is the piece after the first closing bracket, up to the next one if there is one:
    // "[甲]王五]尾" gives 王五. The prefix 虚弱的 depends on the map, but the bracketed part goes on map
    // 8002 too.
    for (const Case c : {Case{"[一区]张三", 5101, "虚弱的张三"}, Case{"李四", 5102, "虚弱的李四"},
                         Case{"[甲]王五]尾", 5101, "虚弱的王五"}, Case{"[一区]张三", 8002, "张三"}}) {
        EXPECT_EQ(client::dreamlandCloneName(c.name, c.map), c.shown) << c.name;
    }
}

TEST_F(DreamlandModelTest, AClonesLookDressesTheMonsterOnTheMapOrWaitsForIt) {
    client::GameScene_SetNowMapID(5101);
    client::Actor_Data monster;
    monster.TableModelID = 41033;
    monster.Name = "守卫";
    // The look finds its monster by TableModelID, not by actor key, so 41033 here must match
    // nmonsterid below.
    client::Player_AddPlayer(client::ActorKey("Monster-7"), monster);
    netData::stFantasyChangeExterior look;
    look.set_nmonsterid(41033);
    look.set_szname(client::Return_ASC("[三区]剑客"));
    look.set_nsex(0);
    look.set_nlev(60);
    socket.feed(make_cmd(2, 137), look);
    const client::Actor_Data* a = client::Player_GetPlayers(client::ActorKey("Monster-7"));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Name, "虚弱的剑客");
    EXPECT_EQ(a->YiFu_Ani_ID, 202002);
    EXPECT_EQ(a->WuQi_Ani_ID, 61005);
    ASSERT_TRUE(client::getReadyChangeInfo());
    // The stored look keeps the name as received, brackets included, and stays stored after
    // dressing the monster; the shown name is made when the look is applied.
    EXPECT_EQ(client::getReadyChangeInfo()->name, "[三区]剑客");

    // No actor on the map has model 41054, so this look can only be stored.
    look.set_nmonsterid(41054);
    look.set_nsex(1);
    look.set_nlev(999);  // no look row: suit and weapon stay
    socket.feed(make_cmd(2, 137), look);
    EXPECT_EQ(client::getReadyChangeInfo()->id, 41054) << "the later look replaces the earlier";
    client::g_setBaseDataNil();
    EXPECT_FALSE(client::getReadyChangeInfo());
}

TEST_F(DreamlandModelTest, ACardRecordWaitsForTheRewardPopupsClose) {
    rewards(12, {{kDew, 3}}, 100);
    EXPECT_TRUE(client::dreamlandFlipDeferred());
    ASSERT_TRUE(rootOf("幻境04"));
    cards({{kDew, 1, 0}});
    // Both records come while the reward popup is open, and one is kept: the later takes the place
    // of the earlier, cards and all, so place 0 is empty when the screen opens.
    cards({{kCasket, 1, 1}, {kDew, 2, 3}}, 1);
    EXPECT_FALSE(rootOf("幻境05")) << "the card screen waits";
    rewards(105, {{kCrystal, 1}});
    EXPECT_EQ(textIn("幻境04", 57601).find("打开宝箱"), std::string::npos)
        << "a second 2-157 does not replace the open popup";
    tapNode(in("幻境04", 57604));
    EXPECT_FALSE(rootOf("幻境04"));
    ASSERT_TRUE(rootOf("幻境05")) << "the close opens the card screen";
    EXPECT_FALSE(client::dreamlandFlipDeferred());
    EXPECT_TRUE(client::dreamlandCellOf(in("幻境05", 57722))) << "the later record: place 1";
    EXPECT_FALSE(client::dreamlandCellOf(in("幻境05", 57721)));
    // Closing the card screen turns the deferral back on and drops the stored record, so the old
    // cards cannot come up after the next popup.
    client::CloseUI_DreamlandReward();
    EXPECT_TRUE(client::dreamlandFlipDeferred());
    EXPECT_FALSE(client::dreamlandStoredCards());
    cards({{kDew, 1, 4}});
    EXPECT_FALSE(rootOf("幻境05")) << "after the card screen, a record waits for the next popup";
    EXPECT_TRUE(client::dreamlandStoredCards());
}

TEST_F(DreamlandModelTest, ACardRecordOutsideTheFivePlacesIsLeftOut) {
    // No reward popup came first, so this record opens the card screen at once. The places are
    // checked card by card: 5 and -1 are logged and left out, while the card for place 2 still
    // lands on tag 57723, which is 57721 + 2.
    cards({{kDew, 1, 5}, {kCasket, 2, -1}, {kCrystal, 1, 2}});
    ASSERT_TRUE(rootOf("幻境05"));
    EXPECT_TRUE(client::dreamlandCellOf(in("幻境05", 57723)));
    EXPECT_GT(log.count("outside 0 to 4"), 0);
}

}  // namespace
