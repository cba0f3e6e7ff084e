// The scene choice, the progress screen with its path, chests, pages and refill line, the
// fight-or-flee dialog and the fight HUD.
#include <gtest/gtest.h>

#include <cmath>

#include "client/effects/Particles.h"
#include "client/effects/ShaderRegistry.h"
#include "engine/platform/Random.h"
#include "client/instances/InstanceCalls.h"
#include "client/pets/PetDataManage.h"
#include "client/realm/DreamlandFixture.h"
#include "client/realm/RealmScreens.h"
#include "client/frame/ScreenStack.h"
#include "engine/ui/ScrollView.h"

namespace {

using namespace testsupport;
using client::make_cmd;

constexpr const char* kChoice = "幻境01";
constexpr const char* kProgress = "幻境02";
constexpr const char* kPath = "幻境03";
constexpr const char* kDialog = "逃跑提示";
constexpr const char* kHud = "境界界面06";

class DreamlandScreensTest : public DreamlandFixture {
protected:
    void openProgress(int scene, int level, int times, int eventId, int64_t next = 0) {
        // The reply is stored before the screen is requested, because UI_Dreamland picks the
        // progress screen or the scene choice from the stored state. It returns null while either
        // is open, so callers must close the old screen first.
        info(scene, level, times, eventId, next);
        client::PushUI(client::UI_Dreamland());
        ASSERT_TRUE(rootOf(kProgress));
    }
    engine::Node* node(int i) const { return in(kPath, 57310 + i); }
    // Locks and figures are children hung under a node when the page is drawn. A missing node
    // reads as unlocked and without a figure, so negative checks alone do not prove that the node
    // exists.
    bool locked(int i) const {
        engine::Node* n = node(i);
        return n && n->getChildByTag(57343) != nullptr;
    }
    bool hasFigure(int i) const {
        engine::Node* n = node(i);
        return n && n->getChildByTag(57342) != nullptr;
    }
    float scrollX() const {
        auto* list = dynamic_cast<engine::ScrollView*>(in(kProgress, 57240));
        // The fallback 1 matches neither scroll position the tests expect, 0 and -810, so a
        // missing scroll view fails the comparison.
        return list ? list->getInnerContainerPosition().x : 1;
    }
};

TEST_F(DreamlandScreensTest, TheDoorOpensTheChoiceTheProgressScreenOrNothing) {
    // Levels 82 and 83 lie on either side of the limit: the feature opens at 83.
    role(82);
    EXPECT_EQ(client::UI_Dreamland(), nullptr) << "below the opening level";
    role(83).nRealmLvl = 3;
    engine::Node* choice = client::UI_Dreamland();
    ASSERT_NE(choice, nullptr);
    client::PushUI(choice);
    // The same call returns null for two reasons, a level too low and a screen already up. The
    // choice is therefore closed before the next reply is tried.
    EXPECT_EQ(client::UI_Dreamland(), nullptr) << "the choice is open";
    client::CloseUI_Dreamland();
    info(2, 5, 20, 21);
    client::PushUI(client::UI_Dreamland());
    EXPECT_TRUE(rootOf(kProgress));
    EXPECT_EQ(client::UI_Dreamland(), nullptr) << "the progress screen is open";
}

TEST_F(DreamlandScreensTest, TheRealmLevelOpensOrLocksEachScene) {
    client::PushUI(client::UI_Dreamland());  // realm 3: scenes 1 to 3 open
    for (int place = 1; place <= 6; ++place) {
        SCOPED_TRACE(place);
        // A scene is open when its number is not above the role's realm, so realm 3 gives 1 to 3.
        // The lock, the tint, the invitation text and the particle child must all agree with that
        // one rule.
        const bool open = place <= 3;
        EXPECT_EQ(visibleIn(kChoice, 57120 + place), !open);
        const engine::Color3B tint = in(kChoice, 57110 + place)->getColor();
        EXPECT_EQ(tint.r, open ? 255 : 100);
        EXPECT_EQ(textIn(kChoice, 57130 + place).find("点击开始历险") != std::string::npos, open);
        EXPECT_EQ(in(kChoice, 57110 + place)->getChildByTag(57140) != nullptr, open);
    }
    // Scene 4's realm name is read at index 5, one above the scene number.
    EXPECT_EQ(textIn(kChoice, 57134), client::g_PetLingXiuString[5] + "开启");
}

TEST_F(DreamlandScreensTest, AnOpenScenesParticlesTurnAndDrawToTheCentre) {
    // Two separate random sources are seeded, the engine's and the particles', so that each run
    // sees the same particles.
    engine::randomSource().seed(57);
    client::seedParticleRandom(57);
    client::PushUI(client::UI_Dreamland());
    engine::Node* emitter = in(kChoice, 57111)->getChildByTag(57140);
    ASSERT_NE(emitter, nullptr);
    EXPECT_FLOAT_EQ(emitter->getScale(), 0.2f);
    frames(10);
    // Ten frames of -0.25 degrees make -2.5. The tolerance of 0.3 covers one frame more or less.
    EXPECT_NEAR(emitter->getRotation(), -2.5f, 0.3f) << "-0.25 degrees a frame";
    ASSERT_FALSE(emitter->getChildren().empty());
    for (const auto& particle : emitter->getChildren()) {
        EXPECT_GE(particle->getScale(), 0.1f);
        EXPECT_LE(particle->getScale(), 0.5f);
        const engine::Vec2 at = particle->getPosition();
        // Particle positions are relative to the emitter, so the hypotenuse is the distance from
        // its centre. The limit leaves one pixel for rounding.
        EXPECT_LE(std::hypot(at.x, at.y), 326) << "drawn in from at most 325 px";
    }
}

TEST_F(DreamlandScreensTest, ALockedSceneNamesItsRealmAndAnOpenOneIsConfirmedAndChosen) {
    client::PushUI(client::UI_Dreamland());
    tapNode(in(kChoice, 57114));
    EXPECT_EQ(shownText(380204), "境界达到" + client::g_PetLingXiuString[5] + "后开启该幻境");
    // A locked scene only shows the hint: no question is opened and nothing is sent.
    EXPECT_EQ(client::fuBenTripsCount(), 0);
    EXPECT_TRUE(socket.sent().empty());

    tapNode(in(kChoice, 57112));
    ASSERT_TRUE(client::lastFuBenTrips());
    EXPECT_NE(client::lastFuBenTrips()->text.find("是否立刻开始幻境“幽冥古洞”的历险？"), std::string::npos);
    ASSERT_TRUE(client::fuBenTripsPress(true));
    // The query goes out only after the question is answered with yes. The screens change at once,
    // without a server reply.
    EXPECT_EQ(socket.last<netData::stQueryFanstasyChoose>(make_cmd(2, 114)).nsceneid(), 2);
    EXPECT_TRUE(rootOf(kProgress)) << "before the answer";
    EXPECT_FALSE(rootOf(kChoice));
}

TEST_F(DreamlandScreensTest, TheRefillLineCountsDownToTheNextAttempt) {
    const int64_t now = engine::clock().epochSeconds();
    openProgress(1, 3, 29, 13, now + 3725);
    frames(61);
    clock.advance(0);
    // 3725 s is 01:02:05. The 61 frames last just over one second, so the countdown has fired once
    // and shows 01:02:04.
    EXPECT_NE(textIn(kProgress, 57212).find("01:02:04后增加1次挑战次数"), std::string::npos)
        << textIn(kProgress, 57212);
    EXPECT_EQ(textIn(kProgress, 57211), "29/30");
    // Frames of 0.4 s fire the 1 s countdown five times in 6 s: six seconds off.
    frames(15, 0.4f);
    // With 0.4 s frames a 1 s timer fires at 1.2 s, on every third frame. Taking one second off
    // per firing would show 01:01:59, so the line must follow the time that really passed.
    EXPECT_NE(textIn(kProgress, 57212).find("01:01:58后增加1次挑战次数"), std::string::npos)
        << textIn(kProgress, 57212);
    // At the cap of 30 and above it the line shows the full text, even though a next refill time
    // is still given.
    for (int times : {30, 31}) {
        info(1, 3, times, 13, now + 3725);
        EXPECT_EQ(textIn(kProgress, 57212), "自动增长历险次数已达上限") << times;
    }
}

TEST_F(DreamlandScreensTest, TheChestsShowTheirStatesAndTheirTapsClaimOrPreview) {
    // The current level does not count as passed, so level 30 means 29 passed, one short of what
    // the third chest needs. Chest tags count from 57221, so 57223 is index 2 in the query.
    openProgress(1, 30, 20, 11);  // 29 passed
    tapNode(in(kProgress, 57223));
    EXPECT_EQ(socket.last<netData::stQueryChestBoxReward>(make_cmd(2, 144)).nindex(), 2)
        << "before any 2-143 the server decides";
    socket.clear();
    // A zero flag has two meanings, told apart by the passed count. With 29 passed the chest is
    // not reached and a tap previews it; with 30 passed it is already claimed and a tap does
    // nothing.
    chests({0, 0, 0, 0, 0});
    tapNode(in(kProgress, 57223));
    EXPECT_TRUE(rootOf("幻境07")) << "not reached: the preview";
    EXPECT_EQ(socket.count(make_cmd(2, 144)), 0);
    client::CloseUI_DreamRewardView();

    info(1, 31, 20, 11);  // 30 passed: claimed
    chests({0, 0, 0, 0, 0});
    tapNode(in(kProgress, 57223));
    EXPECT_FALSE(rootOf("幻境07"));
    EXPECT_TRUE(socket.sent().empty());

    chests({0, 0, 1, 0, 0});
    frames(30);  // phase 15: shaking
    // The phase grows by a half each frame, so 30 frames give 15. The sine takes radians: 15 x
    // sin(15) is about 9.75 degrees, checked to within 1.
    EXPECT_NEAR(in(kProgress, 57223)->getRotation(), 15 * std::sin(15.0), 1) << "a claimable chest shakes";
    frames(30);  // phase 30: the still part of its cycle
    EXPECT_FLOAT_EQ(in(kProgress, 57223)->getRotation(), 0);
    // Chest 57222 has a zero flag and must not move while its neighbour shakes.
    EXPECT_FLOAT_EQ(in(kProgress, 57222)->getRotation(), 0);
    tapNode(in(kProgress, 57223));
    EXPECT_EQ(socket.last<netData::stQueryChestBoxReward>(make_cmd(2, 144)).nindex(), 2);
}

TEST_F(DreamlandScreensTest, ThePreviewShowsItsPairsAndClosesOnATapOutside) {
    client::PushUI(client::UI_DreamRewardView(1, 0));
    ASSERT_TRUE(rootOf("幻境07"));
    EXPECT_TRUE(client::dreamlandCellOf(in("幻境07", 57811)));
    EXPECT_TRUE(client::dreamlandCellOf(in("幻境07", 57812)));
    // This chest holds two pairs, so the third cell is hidden rather than left empty.
    EXPECT_FALSE(visibleIn("幻境07", 57813));
    tapNode(in("幻境07", 57801));
    EXPECT_TRUE(rootOf("幻境07")) << "a tap on the panel keeps it";
    // This point lies outside the panel; the tap before it hit the panel and had to leave the
    // preview open.
    engine::input().tap({900, 600});
    EXPECT_FALSE(rootOf("幻境07"));
}

TEST_F(DreamlandScreensTest, PagesDrawTheirNodesAndTheButtonsFollow) {
    // A page holds ten nodes: level 23 gives page (23 - 1) / 10 + 1 = 3 and node (23 - 1) % 10 + 1
    // = 3. Later nodes on that page are locked.
    openProgress(1, 23, 20, 31);  // page 3, node 3
    EXPECT_TRUE(hasFigure(3));
    EXPECT_FALSE(locked(3));
    EXPECT_TRUE(locked(4));
    tapNode(in(kProgress, 57203));
    tapNode(in(kProgress, 57203));
    EXPECT_EQ(model().section, 1);
    EXPECT_EQ(textIn(kProgress, 57205), "1/5");
    EXPECT_FALSE(touchable(kProgress, 57203)) << "page 1: no previous page";
    // Page 1 lies wholly below level 23. Its nodes are passed, so they have no lock, no figure and
    // take no touch; only the current node can be tapped.
    for (int i = 1; i <= 10; ++i) {
        EXPECT_FALSE(locked(i)) << i;
        EXPECT_FALSE(hasFigure(i)) << i;
        EXPECT_FALSE(touchable(kPath, 57310 + i)) << i;
    }
    // Three steps lead from page 1 to page 4, levels 31 to 40, all beyond the current level and so
    // locked.
    for (int step = 0; step < 3; ++step) tapNode(in(kProgress, 57204));
    EXPECT_EQ(model().section, 4);
    for (int i = 1; i <= 10; ++i) EXPECT_TRUE(locked(i)) << i;
    tapNode(in(kProgress, 57204));
    EXPECT_FALSE(touchable(kProgress, 57204)) << "page 5: no next page";
    // Coming back to page 3 must draw the figure and restore the touch that the other pages
    // removed.
    for (int step = 0; step < 2; ++step) tapNode(in(kProgress, 57203));
    EXPECT_EQ(model().section, 3);
    EXPECT_TRUE(hasFigure(3));
    EXPECT_TRUE(touchable(kPath, 57313));
}

TEST_F(DreamlandScreensTest, ThePathScrollsToItsEndPastTheFifthNode) {
    // Level 15 is node 5 of page 2, the last one that leaves the path at its start. Level 16 is
    // node 6 and moves it to the end at -810.
    openProgress(1, 15, 20, 11);
    frames(30);
    EXPECT_FLOAT_EQ(scrollX(), 0);
    EXPECT_FALSE(visibleIn(kProgress, 57231));
    EXPECT_TRUE(visibleIn(kProgress, 57232));
    // The screen stays open; a new reply alone must redraw the node and start the scroll.
    info(1, 16, 20, 11);
    frames(30);
    EXPECT_FLOAT_EQ(scrollX(), -810);
    EXPECT_TRUE(visibleIn(kProgress, 57231));
    EXPECT_FALSE(visibleIn(kProgress, 57232));
    // The background keeps half the content's speed; the shown arrow swings to the right.
    engine::Node* back = in(kProgress, 57240)->getChildren().empty()
                             ? nullptr
                             : client::FindWidByTagEx(in(kProgress, 57240), 57241);
    ASSERT_NE(back, nullptr);
    // The background sits inside the content that moved by -810. Shifting it by +405 within that
    // content leaves it 405 px to the left on screen, half the distance.
    EXPECT_FLOAT_EQ(back->getPositionX(), 405);
    constexpr float kHome = 75;  // the layout's place
    const float before = in(kProgress, 57231)->getPositionX();
    frames(9);
    const float after = in(kProgress, 57231)->getPositionX();
    EXPECT_NE(after, before);
    // The swing goes only one way, from the layout's place at 75 to at most 85.
    EXPECT_GE(after, kHome);
    EXPECT_LE(after, kHome + 10);
    info(1, 14, 20, 11);  // back to the start: the left arrow stops at its place
    frames(30);
    EXPECT_FALSE(visibleIn(kProgress, 57231));
    // A hidden arrow must return to exactly 75 and not stay where its swing was cut off; otherwise
    // the next swing would start from a shifted place.
    EXPECT_FLOAT_EQ(in(kProgress, 57231)->getPositionX(), kHome);
}

TEST_F(DreamlandScreensTest, AllLevelsPassedBreathesAndStopsThePages) {
    // Event 0 at level 50 means that the last level is passed too, so the count is 50 and not 49.
    // With no current node left, paging and scrolling are turned off.
    openProgress(1, 50, 20, 0);
    EXPECT_EQ(model().passedCount, 50);
    EXPECT_TRUE(visibleIn(kProgress, 57250));
    EXPECT_FALSE(touchable(kProgress, 57203));
    EXPECT_FALSE(touchable(kProgress, 57204));
    EXPECT_FALSE(touchable(kProgress, 57240));
    frames(30);
    // The breathing changes the colour, so the red channel is read at two moments half a second
    // apart and must differ.
    const uint8_t first = in(kProgress, 57250)->getColor().r;
    frames(30);
    EXPECT_NE(in(kProgress, 57250)->getColor().r, first);
}

TEST_F(DreamlandScreensTest, ClosingSetsThePassedCountToZeroAndReopeningShowsTheCurrentPage) {
    // Level 27 is node 7 of page 3. Paging on to 4 before closing shows that reopening goes by the
    // stored level, not by the page last viewed.
    openProgress(1, 27, 20, 31);
    tapNode(in(kProgress, 57204));
    client::CloseUI_DreamlandHurdles();
    EXPECT_EQ(model().passedCount, 0);
    client::PushUI(client::UI_Dreamland());
    EXPECT_EQ(model().section, 3);
    EXPECT_TRUE(hasFigure(7));
    frames(30);
    EXPECT_FLOAT_EQ(scrollX(), -810) << "the path scrolls to its node as it opens";
}

TEST_F(DreamlandScreensTest, TheCurrentNodesTapTakesUpItsEvent) {
    struct Case {
        int eventId;
        bool dialog;
        std::vector<int> sent;
    };
    // Event 12 asks first through the dialog, 33 sends 2-139 at once, and 0, 15 and 105 do
    // nothing. In each case the progress screen stays.
    for (const Case& c : {Case{12, true, {}}, Case{33, false, {make_cmd(2, 139)}},
                         Case{0, false, {}}, Case{15, false, {}}, Case{105, false, {}}}) {
        SCOPED_TRACE(c.eventId);
        openProgress(1, 2, 20, c.eventId);
        // Whatever opening the screen sent is dropped, so the command list holds only what the tap
        // caused.
        socket.clear();
        tapNode(node(2));
        EXPECT_EQ(rootOf(kDialog) != nullptr, c.dialog);
        EXPECT_EQ(socket.commands(), c.sent);
        EXPECT_TRUE(rootOf(kProgress));
        // Both screens are closed in each round because the next openProgress needs UI_Dreamland
        // to return a new screen.
        client::CloseUI_DreamlandRunAway();
        client::CloseUI_DreamlandHurdles();
    }
    // With no attempts left, the event that opened the dialog above now gives only message 138003.
    openProgress(1, 2, 0, 12);
    socket.clear();
    tapNode(node(2));
    EXPECT_EQ(shown(), std::vector<int>{138003});
    EXPECT_FALSE(rootOf(kDialog));
    EXPECT_TRUE(socket.sent().empty());
}

TEST_F(DreamlandScreensTest, TheDialogFightsFleesOrOnlyCloses) {
    openProgress(1, 4, 20, 24);
    tapNode(node(4));
    EXPECT_NE(textIn(kDialog, 57501).find("巨大妖兽"), std::string::npos);
    // 57504 just closes the dialog. The node can be tapped again afterwards because nothing was
    // sent and the event is unchanged.
    tapNode(in(kDialog, 57504));
    EXPECT_FALSE(rootOf(kDialog));
    EXPECT_TRUE(socket.sent().empty());

    tapNode(node(4));
    // Fleeing needs a second confirmation before 2-136 goes out, while the fight button below
    // sends 2-139 at once.
    tapNode(in(kDialog, 57503));
    ASSERT_TRUE(client::lastFuBenTrips());
    EXPECT_NE(client::lastFuBenTrips()->text.find("逃跑可跳过本次历险"), std::string::npos);
    client::fuBenTripsPress(true);
    EXPECT_EQ(socket.commands(), std::vector<int>{make_cmd(2, 136)});
    EXPECT_TRUE(rootOf(kProgress)) << "flight keeps the screen";

    socket.clear();
    tapNode(node(4));
    tapNode(in(kDialog, 57502));
    EXPECT_EQ(socket.commands(), std::vector<int>{make_cmd(2, 139)});
    EXPECT_FALSE(rootOf(kProgress));
    // The path is a layout of its own, so it is checked apart from the progress screen that holds
    // it.
    EXPECT_FALSE(rootOf(kPath));
}

TEST_F(DreamlandScreensTest, TheFightHudCountsDownAndAsksBeforeAnEarlyLeave) {
    client::GameScene_SetNowMapID(5101);
    // The second value of the reply opens the HUD with 1 and removes it with 0, as the end of this
    // test shows.
    enterReply(0, 1);
    ASSERT_TRUE(rootOf(kHud));
    EXPECT_EQ(textIn(kHud, 64002), "");
    frames(61);
    // The fight lasts 300 s; 61 frames take off one second, leaving 299, or 04:59.
    EXPECT_EQ(textIn(kHud, 64005), "04:59");
    // 300 more seconds pass with 299 left, so the clock runs past its end and must stay at zero
    // rather than turn negative.
    for (int i = 0; i < 300; ++i) frames(60);
    EXPECT_EQ(textIn(kHud, 64005), "00:00");
    EXPECT_EQ(client::dreamlandFubenSecondsLeft(), 0);

    // The time is up but the fight is not won, so leaving still asks. Command 7-51 is sent after
    // the yes and not before.
    tapNode(in(kHud, 64001));
    ASSERT_TRUE(client::lastFuBenTrips());
    EXPECT_TRUE(socket.sent().empty());
    client::fuBenTripsPress(true);
    EXPECT_EQ(socket.commands(), std::vector<int>{make_cmd(7, 51)});
    EXPECT_TRUE(rootOf(kHud)) << "the HUD stays until the map changes";

    client::CloseUI_DreamlandFuben();
    enterReply(0, 1);
    // Closing and entering again starts the full 300 s anew; the earlier zero is not kept.
    EXPECT_EQ(client::dreamlandFubenSecondsLeft(), 300);
    enterReply(0, 0);
    EXPECT_FALSE(rootOf(kHud));
}

TEST_F(DreamlandScreensTest, AWonFightsPopupPassesTheHudAndPointsAtItsLeaveButton) {
    client::GameScene_SetNowMapID(5102);
    info(1, 6, 20, 22);
    enterReply(0, 1);
    // The rewards arrive while the HUD is up and mark the fight as passed. That flag brings the
    // pointer and later lets the leave button skip its question.
    rewards(22, {{kDew, 2}}, 300);
    EXPECT_TRUE(client::dreamlandFubenPassed());
    engine::Node* leave = in(kHud, 64001);
    ASSERT_NE(leave, nullptr);
    // The pointer is a sibling of the leave button, hung under the same parent, so it is not found
    // among the button's own children.
    engine::Node* pointer = leave->getParent()->getChildByTag(57407);
    ASSERT_NE(pointer, nullptr);
    EXPECT_FLOAT_EQ(pointer->getRotation(), 90);
    const float x0 = pointer->getPositionX();
    frames(10);
    // It is turned by 90 degrees and sways sideways, so ten frames must change its x.
    EXPECT_NE(pointer->getPositionX(), x0);
    tapNode(in("幻境04", 57604));
    // The popup's tap may have sent something; clearing here leaves only the leave command to
    // compare.
    socket.clear();
    tapNode(leave);
    EXPECT_EQ(socket.commands(), std::vector<int>{make_cmd(7, 51)}) << "no question once passed";
    EXPECT_TRUE(rootOf(kProgress)) << "leaving opens the progress screen";
}

}  // namespace

namespace {

// Deriving gives this suite the helpers above; GoogleTest does not run the base fixture's tests a
// second time.
class DreamlandFigureTest : public DreamlandScreensTest {};

TEST_F(DreamlandFigureTest, TheWeaponsOutlineFollowsItsShaderMode) {
    // The shaders are set up before the first figure is built, since the checks compare the
    // weapon's program with those that ShaderControl returns.
    client::FUN_Shader_Admin_Init();
    struct Case {
        int mode;
        std::optional<client::ShaderKey> key;
    };
    for (const Case& c : {Case{3, client::ShaderKey::MB_Blue}, Case{7, client::ShaderKey::MB_Green},
                          Case{0, std::nullopt}, Case{11, std::nullopt}}) {
        SCOPED_TRACE(c.mode);
        // The mode is set before the screen opens, because the figure gets its outline while node
        // 4 is drawn.
        client::Player_GetPlayers()->WuQi_ShaderMode = c.mode;
        ASSERT_NO_FATAL_FAILURE(openProgress(1, 4, 20, 14));
        ASSERT_NE(node(4), nullptr);
        engine::Node* figure = node(4)->getChildByTag(57342);
        ASSERT_NE(figure, nullptr);
        // The size check guards the index below: the weapon is the second child, after the suit,
        // and the outline is worn by its frame sprite.
        ASSERT_GE(figure->getChildren().size(), 4u) << "suit, weapon and the two hands";
        engine::Node* weapon = figure->getChildren()[1]->getChildByTag(1);  // its frame sprite
        ASSERT_NE(weapon, nullptr);
        const auto& worn = weapon->getShaderProgram();
        for (client::ShaderKey outline : {client::ShaderKey::MB_Red, client::ShaderKey::MB_Green,
                                          client::ShaderKey::MB_Blue}) {
            // An empty optional equals no key. So modes 0 and 11 must match none of the three
            // outlines, while 3 matches blue alone and 7 green alone.
            EXPECT_EQ(worn == client::ShaderControl(outline), c.key == outline);
        }
        client::CloseUI_DreamlandHurdles();
    }
}

}  // namespace
