// The new copies' fight HUD: the texts and time, the start on a Botting map, the steps away
// from near monsters, the walk along the road once the drops are picked up, the direction
// arrow, the boss-skill warning, the end with its stamps, auto-exit and reward popup, and the
// exit question; the reward popup's cells, header, countdown and claim.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <tuple>
#include <vector>

#include "about_activities_4.pb.h"
#include "client/copies/CopyHud.h"
#include "client/copies/CopyScreens.h"
#include "client/copies/NewCopies.h"
#include "client/copies/NewCopyHud.h"
#include "client/copies/NewMultiReward.h"
#include "client/frame/Binding.h"
#include "client/frame/CodePage.h"
#include "client/frame/Colors.h"
#include "client/frame/FrameServices.h"
#include "client/frame/Layout.h"
#include "client/frame/NumberText.h"
#include "client/kit/Tools.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenStack.h"
#include "client/instances/InstanceCalls.h"
#include "client/instances/InstanceData.h"
#include "client/items/ItemBase.h"
#include "client/kit/SysMsg.h"
#include "client/support/NodeText.h"
#include "client/support/PngHeader.h"
#include "client/support/ScreenDataFixture.h"
#include "client/world/GameScene.h"
#include "client/world/MapInfo.h"
#include "client/world/World.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "native/GameDirector.h"

namespace {

using namespace client;
using testsupport::textUnder;

// Tags of the HUD's widgets, looked up through w() and text() in the HUD that is open at that
// moment.
constexpr int kTimeText = 61051, kWaveText = 61052, kMonstersText = 61053, kExit = 61054, kWarning = 61055,
              kAutoExitText = 61057;
constexpr float kFrame = 1.0f / 60;
const int k7_51 = make_cmd(7, 51);
// onMap creates the world with this key, which makes this actor the role that Player_GetPlayers()
// returns when called without one.
const ActorKey kRole = playerActorKey(5);

// Builds the 28-201 message. The HUD shows count minus dead as the monsters left: waveInfo(2, 3,
// 4, 10, 120) is wave 2 of 3 with 6 left and 120 seconds to go.
netData::stMultiplayerCopyInfo waveInfo(int now, int max, int dead, int count, int secs = 600) {
    netData::stMultiplayerCopyInfo w;
    w.set_wavenow(now);
    w.set_wavemax(max);
    w.set_deadcount(dead);
    w.set_maxcount(count);
    w.set_secsleft(secs);
    return w;
}

// Runs the HUD against a real map switch and world, while auto-fight and drops are plain flags
// behind copyHudHooks. Tests set the flags to play the game's part and read them back to see what
// the HUD asked for.
class NewCopyHudTest : public testsupport::ScreenDataFixture {
protected:
    NewCopyHudTest() : ScreenDataFixture("new_copies.json", 6) {}
    void SetUp() override {
        ScreenDataFixture::SetUp();
        for (const char* file : {"fuben_trips.json", "story_award.json", "item_cell.json"})
            loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/" + file);
        native::GameDirector::getInstance().run_game_scene();
        // The reward popup's row is checked against x = 480, half of this width.
        visibleSize = engine::Size(960, 640);
        // 6601: Botting 1, road (30,20) (36,26) (44,30); its story row points at the same cells.
        // 6602: no Botting, its third coordinate 0. 6611: a single road point.
        writeTable("mydb_mapinfo_tbl", R"({
            "6601": {"MapName": "a", "MapFileName": 1004, "nSpecialMark": 27, "Botting": 1, "Theroadpoint": "30,20:36,26:44,30"},
            "6602": {"MapName": "b", "MapFileName": 1004, "nSpecialMark": 27, "Theroadpoint": "30,20:36,26:44,30"},
            "6611": {"MapName": "c", "MapFileName": 1004, "nSpecialMark": 27, "Theroadpoint": "40,20"},
            "1004": {"MapName": "d", "MapFileName": 1004, "nSpecialMark": 0}})");
        // Two rows name 6601. Row 5 must win over row 9 as the lower id, so the arrow never aims
        // at (1, 1).
        writeTable("mydb_Juqing_tbl", R"({
            "5": {"InstanceId": 6601, "Coordinate1": "30,20", "Coordinate2": "36,26", "Coordinate3": "44,30"},
            "9": {"InstanceId": 6601, "Coordinate1": "1,1"},
            "7": {"InstanceId": 6602, "Coordinate1": "30,20", "Coordinate2": "36,26", "Coordinate3": "0"}})");
        declareInstanceTable();
        // The prizes cover the cases of the reward popup: three items, five items for four cells,
        // and "0" for no prize at all.
        writeTable(kInstanceTable, R"({
            "6601": {"InsName": "甲", "FirstPrize": "908001,2:908002,1:908003,1"},
            "6602": {"InsName": "乙", "FirstPrize": "908001,1:908002,1:908003,1:908005,1:908006,1"},
            "6611": {"InsName": "丙", "FirstPrize": "0"}})");
        ASSERT_TRUE(loadItemBaseTable());
        ASSERT_TRUE(loadMapInfoTable());
        ASSERT_EQ(loadSysMsgText(R"({"174000": {"CONTENT": "x", "ENUM_TIPS_TYPE": 5, "frequency": 1}})", "test"), 1);
        // The end message's rows are matched with this name to find the player's own one.
        frameServices().mainRoleName = [] { return std::optional<std::string>("我"); };
        frameServices().nowMapId = [] { return GameScene_GetNowMapID(); };
        // The lambdas capture this fixture, so TearDown must clear them before the object goes
        // away, or a later call would reach a destroyed test.
        copyHudHooks() = {.isAutoFight = [this] { return autoFight; },
                          .toggleAutoFight = [this] { autoFight = !autoFight; },
                          .stopAutoFight = [this] { autoFight = false; },
                          .autoFightWide = [this] {
                              autoFight = true;
                              ++wideStarts;
                          },
                          .canGetDropItem = [this] { return dropsLeft; },
                          .openSettings = [] {}};
        bindMsg(28, 201, CallBack_28_201);
        bindMsg(28, 202, CallBack_28_202);
        bindMsg(28, 221, CallBack_28_221);
        writePng("res/img/Ani/direction.png");
    }
    void TearDown() override {
        copyHudHooks() = {};
        native::GameDirector::getInstance().reset();
        ScreenDataFixture::TearDown();
    }
    void writePng(const std::string& path) { testsupport::writePngHeader(update_ / path, 32, 48); }
    // The role on (x, y) of a map; the map switch opens the HUD on a kind-27 map.
    void onMap(int map, int64_t x = 20, int64_t y = 20) {
        // The world is made once per test, on the plain map 1004; later calls just move the role
        // and switch the map.
        if (!worldLayer()) {
            ASSERT_TRUE(createWorld(1004, 20, 20, kRole));
            role().Attribute->HP = 1000;
            role().Name = "我";
        }
        *role().LogicPos = *role().TagLogicPos = {x, y};
        *role().PointPos = {x * 64 + 32.0, y * 64 + 32.0};
        // Drops any walk planned on the previous map, so that walkGoal() reports what the HUD
        // plans after the switch.
        role().A_Star->clear();
        // The position is written both before and after the switch, so the role stands on (x, y)
        // whatever the switch does to it. PointPos is the middle of a 64-pixel cell: cell 20 gives
        // 20 * 64 + 32 = 1312.
        ASSERT_TRUE(GameScene_SetMap(map));
        *role().LogicPos = *role().TagLogicPos = {x, y};
        *role().PointPos = {x * 64 + 32.0, y * 64 + 32.0};
        frames(1);
    }
    static Actor_Data& role() { return *Player_GetPlayers(); }
    // The arrow hangs on the role's own node, not on the HUD, so it has to be removed separately.
    // Null here means removed; a hidden arrow is still found.
    static engine::Node* arrow() { return role().Sender->getChildByTag(kDirectionArrowTag); }
    // Adds a living monster and returns the actor looked up by its key, since the local one ends
    // with the function. A test that wants two at once must give the second its own key.
    static Actor_Data& monsterAt(int64_t x, int64_t y, const std::string& key = "Monster-77") {
        Actor_Data monster;
        monster.Type = 3;
        monster.Attribute->HP = 100;
        *monster.LogicPos = *monster.TagLogicPos = {x, y};
        *monster.PointPos = {x * 64 + 32.0, y * 64 + 32.0};
        Player_AddPlayer(ActorKey(key), monster);
        return *Player_GetPlayers(ActorKey(key));
    }
    // The last cell of the role's planned walk, none without a walk.
    static std::optional<CellPos> walkGoal() {
        if (role().A_Star->empty()) return std::nullopt;
        // The path is stored goal first, so the front is where the walk ends.
        return role().A_Star->front();
    }
    // One frame more than the rounded time, to land just past a timer: 0.2 s runs 13 frames and 1
    // s runs 61.
    void seconds(double s) { frames(static_cast<int>(s * 60 + 0.5) + 1, kFrame); }
    static engine::Node* w(int tag) { return FindWidByTag(getNewMultiFightNode(), tag); }
    static std::string text(int tag) { return textUnder(w(tag)); }

    // State behind the hooks. wideStarts counts the calls to autoFightWide, which tells a single
    // start from repeated ones; the flag alone could not. dropsLeft is the answer canGetDropItem
    // gives.
    bool autoFight = false;
    bool dropsLeft = false;
    int wideStarts = 0;
};

TEST_F(NewCopyHudTest, OpensWithItsTextsStartsAutoFightOnABottingMapAndCloseResetsTheRun) {
    onMap(1004);
    // A quest arrow is put on the role before the HUD opens, to check that the HUD hides it and
    // gives it back on closing.
    engine::Ref<engine::Sprite> quest = engine::Sprite::create();
    quest->setTag(kQuestArrowTag);
    role().Sender->addChild(quest.get());
    onMap(6601);
    ASSERT_NE(getNewMultiFightNode(), nullptr) << "the map switch opened it";
    EXPECT_EQ(UI_NewMultiFuBen_Fight(1000), nullptr) << "nothing while open";
    EXPECT_EQ(text(kWaveText), "0/0");
    EXPECT_EQ(text(kMonstersText), "0");
    EXPECT_EQ(text(kTimeText), Return_BigTime_All(1000));
    EXPECT_FALSE(quest->isVisible());
    ASSERT_NE(arrow(), nullptr);
    EXPECT_FLOAT_EQ(arrow()->getPositionY(), 30);
    EXPECT_FLOAT_EQ(arrow()->getAnchorPoint().y, 0.26f);
    EXPECT_EQ(newCopyHudState().road.size(), 3u);
    seconds(0.2);
    EXPECT_TRUE(autoFight) << "Botting 1 starts it within 0.2 s";
    EXPECT_EQ(wideStarts, 1);
    seconds(1);
    // The frame in onMap, the 0.2 s and this second add up to about 1.25 s, so the clock has lost
    // one second.
    EXPECT_EQ(text(kTimeText), Return_BigTime_All(999));
    SetVisibleUI_NewMultiFuBen_Fight(false);
    EXPECT_EQ(GetVisibleUI_NewMultiFuBen_Fight(), false);
    SetVisibleUI_NewMultiFuBen_Fight(true);

    socket.feed(make_cmd(28, 201), waveInfo(2, 3, 4, 10, 120));
    EXPECT_EQ(text(kWaveText), "2/3");
    EXPECT_EQ(text(kMonstersText), "6");
    EXPECT_EQ(text(kTimeText), Return_BigTime_All(120)) << "the time restarts";
    EXPECT_EQ(newCopyHudState().monstersLeft, 6);
    // Counts at the ends of the server's numbers: what is left holds at the ends of its own.
    constexpr int kMax = std::numeric_limits<int32_t>::max(),
                  kMin = std::numeric_limits<int32_t>::min();
    // The difference is held to the 32-bit range instead of wrapping. Max minus min, and max minus
    // -1, both stop at the maximum, min minus max stops at the minimum, and equal counts give 0.
    for (auto [dead, count, left] : std::vector<std::tuple<int, int, int>>{{kMin, kMax, kMax},
                                                                           {-1, kMax, kMax},
                                                                           {kMax, kMin, kMin},
                                                                           {kMax, kMax, 0},
                                                                           {4, 10, 6}}) {
        socket.feed(make_cmd(28, 201), waveInfo(2, 3, dead, count, 120));
        EXPECT_EQ(newCopyHudState().monstersLeft, left) << dead << " of " << count;
        EXPECT_EQ(text(kMonstersText), std::to_string(left)) << dead << " of " << count;
    }

    // Closing undoes what opening did to the role and puts the run's state back. monstersLeft
    // becomes -1, which differs from the 0 of a cleared wave, so the next copy does not start as
    // if its monsters were dead.
    CloseUI_NewMultiFuBen_Fight();
    EXPECT_EQ(getNewMultiFightNode(), nullptr);
    EXPECT_TRUE(quest->isVisible());
    EXPECT_EQ(arrow(), nullptr);
    EXPECT_FALSE(autoFight) << "the close stops auto-fight at once";
    EXPECT_EQ(newCopyHudState().wave, 1);
    EXPECT_EQ(newCopyHudState().waveCount, 0);
    EXPECT_EQ(newCopyHudState().monstersLeft, -1);
    socket.feed(make_cmd(28, 201), waveInfo(3, 3, 0, 10));
    EXPECT_EQ(newCopyHudState().wave, 1) << "28-201 changes nothing while closed";
}

TEST_F(NewCopyHudTest, NearMonstersMakeTheRoleStepAwayAndFightFarOnesAreIgnored) {
    onMap(6602, 10, 40);
    // Five cells off on both axes counts as near. The role steps three cells the opposite way on
    // each axis, from (10, 40) to (7, 37), and auto-fight starts.
    monsterAt(15, 45);
    seconds(1);
    EXPECT_EQ(walkGoal(), (CellPos{7, 37})) << "three cells away on both axes";
    EXPECT_TRUE(autoFight);
    EXPECT_EQ(wideStarts, 1);

    Player_Delete(ActorKey("Monster-77"));
    autoFight = false;
    role().A_Star->clear();
    // Placed relative to the role's present cell, because the step before may have moved it.
    monsterAt(role().LogicPos->x + 10, role().LogicPos->y);
    seconds(1);
    EXPECT_FALSE(autoFight) << "ten cells along one axis is not near";

    role().A_Star->clear();
    // Same column, five cells off: near enough to fight, but with no difference in x there is no
    // step to plan. Monster-77 stays in the world, hence the new key.
    monsterAt(role().LogicPos->x, role().LogicPos->y + 5, "Monster-78");
    seconds(1);
    EXPECT_TRUE(autoFight);
    EXPECT_EQ(walkGoal(), std::nullopt) << "no step from a monster on the role's column";

    autoFight = false;
    // With the mark off the HUD must leave the role alone, although Monster-78 is still near. Two
    // seconds is twice what the earlier starts were given.
    setbNewFuBenSpecialMark(false);
    seconds(2);
    EXPECT_FALSE(autoFight) << "the player took over";
}

TEST_F(NewCopyHudTest, AfterTheFightTheRoleGathersDropsThenWalksToTheWavesRoadPoint) {
    onMap(6602, 10, 40);
    // Wave 2 with all ten monsters left, while none stands in the world near the role. That
    // combination lets the HUD go on to the road point.
    socket.feed(make_cmd(28, 201), waveInfo(2, 3, 0, 10));
    autoFight = true;
    dropsLeft = true;
    seconds(1);
    // walkArmed goes false once the wait for drops begins, so the wait is not started a second
    // time on top of the first.
    EXPECT_FALSE(newCopyHudState().walkArmed) << "the wait started";
    seconds(1);
    EXPECT_TRUE(autoFight) << "drops are still gathered";
    EXPECT_EQ(walkGoal(), std::nullopt);
    dropsLeft = false;
    // One frame after the drops are gone the wait ends: auto-fight is turned off and the walk
    // planned towards the wave's road point.
    frames(1);
    EXPECT_FALSE(autoFight);
    EXPECT_EQ(newCopyHudState().walkTarget, (CellPos{36, 26})) << "road point 2 for wave 2";
    EXPECT_TRUE(walkGoal().has_value());
    // Emptying the path acts out a walk that did not take; the HUD must ask for it again within
    // 0.8 s.
    role().A_Star->clear();
    seconds(0.8);
    EXPECT_TRUE(walkGoal().has_value()) << "the walk is asked once more";

    // No monster left: no target.
    socket.feed(make_cmd(28, 201), waveInfo(2, 3, 10, 10));
    role().A_Star->clear();
    autoFight = true;
    setbTemp(true);
    seconds(1);
    frames(1);
    // Auto-fight still ends, but with 10 of 10 dead neither target nor walk is set, even though
    // wave 2 has a road point.
    EXPECT_FALSE(autoFight);
    EXPECT_EQ(newCopyHudState().walkTarget, std::nullopt);
    EXPECT_EQ(walkGoal(), std::nullopt);
}

TEST_F(NewCopyHudTest, ADropWaitEndsWithoutActingOnceTheHudHasClosed) {
    onMap(6602, 10, 40);
    autoFight = true;
    dropsLeft = true;
    seconds(1);
    // Switching to a map that is not of kind 27 closes the HUD while its wait for drops is still
    // pending.
    onMap(1004, 10, 40);
    EXPECT_EQ(getNewMultiFightNode(), nullptr);
    // Set after the switch, because the close turns auto-fight off itself. With no drops left, a
    // wait that outlived the HUD would now clear the flag and plan a walk, and the checks below
    // would catch both.
    autoFight = true;
    dropsLeft = false;
    role().A_Star->clear();
    seconds(1);
    EXPECT_TRUE(autoFight) << "the next map's auto-fight is left alone";
    EXPECT_EQ(walkGoal(), std::nullopt);
}

TEST_F(NewCopyHudTest, TheArrowPointsAtTheWavesSpotHidesNearItAndGoesWithTheLastWaveOrACoordinateZero) {
    onMap(6601, 10, 40);
    frames(4);
    ASSERT_NE(arrow(), nullptr);
    EXPECT_TRUE(arrow()->isVisible()) << "(30, 20) of the lowest story row is far";
    const float toFirst = arrow()->getRotation();
    // Wave 2 moves the target from (30, 20) to (36, 26), so the same role cell must give another
    // angle.
    socket.feed(make_cmd(28, 201), waveInfo(2, 3, 0, 10));
    frames(4);
    EXPECT_NE(arrow()->getRotation(), toFirst);
    *role().LogicPos = {34, 24};
    // From (34, 24) to (36, 26) is two cells on each axis, about 2.8 in a straight line, so inside
    // the limit of four. The arrow is hidden but kept.
    frames(4);
    EXPECT_FALSE(arrow()->isVisible()) << "within four cells of (36, 26)";
    // Wave 3 of 3 with 10 of 10 dead: nothing is left to point at, so the arrow is removed and not
    // just hidden.
    socket.feed(make_cmd(28, 201), waveInfo(3, 3, 10, 10));
    frames(4);
    EXPECT_EQ(arrow(), nullptr) << "the last wave is cleared";
    CloseUI_NewMultiFuBen_Fight();

    onMap(6602, 10, 40);
    frames(4);
    ASSERT_NE(arrow(), nullptr);
    // Wave 3 of 5 with monsters left is neither the last wave nor cleared, so the removal can come
    // just from the third coordinate being "0".
    socket.feed(make_cmd(28, 201), waveInfo(3, 5, 0, 10));
    frames(4);
    EXPECT_EQ(arrow(), nullptr) << "coordinate 0 removes it for the copy";
}

TEST_F(NewCopyHudTest, ArrowHelpersTurnAndHideTheNodeAndIgnoreAbsentArguments) {
    onMap(1004, 10, 10);
    *role().PointPos = {640, 640};
    engine::Ref<engine::Sprite> node = engine::Sprite::create();
    // The target cell is turned into pixels by 64 without the half cell: (20, 10) becomes (1280,
    // 640). From the role at (640, 640) that is the line (640, 0), whose angle plus 90 is the
    // rotation.
    g_Arrow_Direction(node.get(), 20, 10);
    EXPECT_FLOAT_EQ(node->getRotation(), static_cast<float>(Math_GetLineDgr({640, 0}) + 90));
    // With a coordinate missing the node keeps its last rotation.
    g_Arrow_Direction(node.get(), std::nullopt, 3);
    EXPECT_FLOAT_EQ(node->getRotation(), static_cast<float>(Math_GetLineDgr({640, 0}) + 90));
    // The 3-4-5 triangle puts the distance exactly on the limit of 5, which still hides the node.
    // With 4.1 it is about 5.08 and the node shows again.
    g_Target_Length(node.get(), 0, 0, 3, 4, 5);
    EXPECT_FALSE(node->isVisible());
    g_Target_Length(node.get(), 0, 0, 3, 4.1, 5);
    EXPECT_TRUE(node->isVisible());
    // Distance 0 would hide the node under a limit of 5; without a limit its visibility is left as
    // it was.
    g_Target_Length(node.get(), 0, 0, 0, 0, std::nullopt);
    EXPECT_TRUE(node->isVisible());
}

TEST_F(NewCopyHudTest, BossSkillsShowTheirWarningImageShrinkingAndHiddenSixSecondsLater) {
    struct Case {
        int copy, skill;
        std::optional<int> image;
    };
    // The image depends on copy and skill together: 800179 gives image 6 in copy 6621 and none in
    // 6641, and 800181 gives image 1 in 6641 and none in 6651.
    for (const Case& c : {Case{6601, 800177, 2}, Case{6602, 800178, 2}, Case{6601, 2098, 3}, Case{6612, 800190, 7},
                          Case{6621, 800182, 4}, Case{6621, 800179, 6}, Case{6632, 800191, 5}, Case{6641, 800181, 1},
                          Case{6641, 800179, std::nullopt}, Case{6651, 800181, std::nullopt}}) {
        EXPECT_EQ(bossSkillWarningImage(c.copy, c.skill), c.image) << c.copy << " " << c.skill;
    }
    onMap(6602);
    netData::stMulCopyBossSkillNotice notice;
    // The notice names 6621 while the HUD is open on 6602. The image follows the notice's copy, so
    // the file ends in 6.
    notice.set_ncopyid(6621);
    notice.set_nskillid(800179);
    socket.feed(make_cmd(28, 221), notice);
    auto* image = dynamic_cast<engine::ImageView*>(w(kWarning));
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(image->isVisible());
    EXPECT_EQ(image->getFile(), "res/UIEditor/zerarurezudare/duoren/ZH_35_6.png");
    EXPECT_FLOAT_EQ(image->getScale(), 5);
    seconds(0.2);
    EXPECT_FLOAT_EQ(image->getScale(), 1);
    // About 5.2 s have passed since the notice, so the image is still up; the next 1.5 s take it
    // to about 6.7 s, beyond the six.
    seconds(5);
    EXPECT_TRUE(image->isVisible());
    seconds(1.5);
    EXPECT_FALSE(image->isVisible());
}

TEST_F(NewCopyHudTest, TheEndStampsThenLeavesOnceAfterThirtySecondsAndOpensTheRewardForTheOwnRow) {
    onMap(6602);
    netData::stSendMulCopyReward end;
    end.set_ncopyid(6601);
    auto* other = end.add_baginfos();
    other->set_szname(Return_ASC("旁人"));
    other->set_bhastimes(false);
    auto* mine = end.add_baginfos();
    mine->set_szname(Return_ASC("我"));
    mine->set_bhastimes(true);
    mine->set_bbagfull(false);
    // A second row with the player's name but no reward left. Taking the last match instead of the
    // first would keep the popup shut.
    auto* again = end.add_baginfos();
    again->set_szname(Return_ASC("我"));
    again->set_bhastimes(false);
    // Forgets what opening the map sent, so the counts of 7-51 below start from zero.
    socket.clear();
    socket.feed(make_cmd(28, 202), end);
    // Just under 2 s in frames, about 1.92, and the following 0.2 s brings it to about 2.13, so
    // the popup's delay is held between the two.
    seconds(1.9);
    EXPECT_EQ(getNewMultiRewardNode(), nullptr);
    seconds(0.2);
    EXPECT_NE(getNewMultiRewardNode(), nullptr) << "2 s later, for the first own row";
    EXPECT_TRUE(w(kAutoExitText)->isVisible()) << "the stamps have ended";
    EXPECT_NE(text(kAutoExitText).find("秒后自动退出"), std::string::npos);
    seconds(31);
    EXPECT_EQ(socket.count(k7_51), 1);
    EXPECT_FALSE(w(kAutoExitText)->isVisible());
    // More time after the exit shows that the countdown does not fire again.
    seconds(3);
    EXPECT_EQ(socket.count(k7_51), 1);

    // No reward left, or the HUD closed: the popup follows the own row alone.
    CloseUI_UI_NewMulti_Reward();
    CloseUI_NewMultiFuBen_Fight();
    // mine still points into end, so changing it changes the message that is fed next. With
    // bhastimes false on both own rows no popup may open.
    mine->set_bhastimes(false);
    socket.feed(make_cmd(28, 202), end);
    seconds(3);
    EXPECT_EQ(getNewMultiRewardNode(), nullptr);
    mine->set_bhastimes(true);
    socket.feed(make_cmd(28, 202), end);
    seconds(3);
    EXPECT_NE(getNewMultiRewardNode(), nullptr) << "also while the HUD is closed";
}

TEST_F(NewCopyHudTest, TheExitQuestionLeavesAndCloses) {
    onMap(6602);
    socket.clear();
    tap(w(kExit));
    // The exit button sends nothing yet; it puts up the question, and the leave message goes out
    // on its confirm. The HUD closes with that confirm and does not wait for a map switch.
    ASSERT_TRUE(lastFuBenTrips());
    EXPECT_EQ(lastFuBenTrips()->text, "</F1,23,246-208-162-255,noneF/>确定要退出副本吗？");
    ASSERT_TRUE(fuBenTripsPress(true));
    EXPECT_EQ(socket.count(k7_51), 1);
    EXPECT_EQ(getNewMultiFightNode(), nullptr);
}

TEST(NewMultiRewardPlacement, CellCentresSitOnARowCentredOnTheDesignMiddle) {
    // Neighbouring centres are 102 apart, the width of 82 plus 20. An odd count has its middle
    // cell on 480; with an even count the left cell of the middle pair sits half a width before
    // it, at 480 - 41 = 439.
    EXPECT_EQ(newMultiRewardCentres(1, 82), (std::vector<double>{480}));
    EXPECT_EQ(newMultiRewardCentres(2, 82), (std::vector<double>{439, 541}));
    EXPECT_EQ(newMultiRewardCentres(3, 82), (std::vector<double>{378, 480, 582}));
    EXPECT_EQ(newMultiRewardCentres(4, 82), (std::vector<double>{337, 439, 541, 643}));
    EXPECT_TRUE(newMultiRewardCentres(0, 82).empty());
}

// Reuses the HUD fixture for its tables, layouts and scene, but opens the popup directly, with no
// world and no HUD.
class NewMultiRewardTest : public NewCopyHudTest {
protected:
    // Cells are counted from 1, so their tags run from 11 to 14.
    static engine::Node* cell(int k) { return FindWidByTag(getNewMultiRewardNode(), 10 + k); }
    static std::string rewardText(int tag) { return textUnder(FindWidByTag(getNewMultiRewardNode(), tag)); }
    static int shownCells() {
        int n = 0;
        for (int k = 1; k <= 4; ++k) n += cell(k)->isVisible();
        return n;
    }
    void open(bool full, int copy) {
        engine::Node* root = UI_UI_NewMulti_Reward(full, copy);
        // A failed ASSERT leaves this helper alone and not the calling test, which would carry on
        // without a popup.
        ASSERT_NE(root, nullptr);
        PushUI(root);
        frames(1);
    }
};

TEST_F(NewMultiRewardTest, ThreeRewardsAroundTheMiddleClaimedByThemselvesAfterTwentySeconds) {
    open(false, 6601);
    EXPECT_EQ(UI_UI_NewMulti_Reward(false, 6601), nullptr);
    EXPECT_EQ(rewardText(43315), "副本通关,您获得了以下奖励");
    EXPECT_EQ(rewardText(43316), "20秒后自动领取");
    EXPECT_EQ(shownCells(), 3);
    EXPECT_FLOAT_EQ(cell(1)->getPositionY(), cell(3)->getPositionY());
    EXPECT_EQ(newMultiRewardIcons(), (std::vector<int>{18001, 18002, 18003}));
    ASSERT_EQ(newMultiRewardPoints().size(), 3u);
    socket.clear();
    seconds(1);
    EXPECT_EQ(rewardText(43316), "19秒后自动领取");
    // Measured in world space after a second, when the zoom has ended, since the cell's own
    // position does not include the scale of its parents.
    EXPECT_FLOAT_EQ(cell(2)->convertToWorldSpaceAR({0, 0}).x, 480) << "the middle cell on the design middle, zoomed in";
    // Brings the time since opening to about 19.5 s, still before the claim; the second that
    // follows goes past 20.
    seconds(18.5);
    EXPECT_NE(getNewMultiRewardNode(), nullptr);
    seconds(1);
    EXPECT_EQ(getNewMultiRewardNode(), nullptr) << "claimed 20 s after opening";
    EXPECT_TRUE(socket.sent().empty()) << "the claim sends nothing";
    EXPECT_TRUE(newMultiRewardIcons().empty());
}

TEST_F(NewMultiRewardTest, AFullBagSaysTheMailboxAndShowsTheFirstFourOfMore) {
    // 6602 has five prizes and the popup four cells, so the fifth is not shown.
    open(true, 6602);
    EXPECT_EQ(rewardText(43315), "您的背包已满,以下奖励将发送至邮箱");
    EXPECT_EQ(shownCells(), 4);
    // Claiming by hand closes the popup at once. With a full bag it also posts the header's text
    // as a system message, so the player still sees where the items went.
    tap(FindWidByTag(getNewMultiRewardNode(), 54755));
    EXPECT_EQ(getNewMultiRewardNode(), nullptr);
    const auto& recent = sysMsgRecentList();
    ASSERT_FALSE(recent.empty());
    EXPECT_EQ(recent.back()._nMsgId, kRewardFullBagMsg);
    EXPECT_EQ(recent.back()._sMsg.value_or(""), "您的背包已满,以下奖励将发送至邮箱");

    open(false, 6611);
    EXPECT_EQ(shownCells(), 0) << "a FirstPrize of 0 gives no cells";
}

}  // namespace
