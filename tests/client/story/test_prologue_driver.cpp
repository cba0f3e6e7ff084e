// The prologue's driver: the start or resume on arrival, the HUD buttons it takes and gives
// back, the step protocol and its services.
#include <algorithm>
#include <vector>

#include "StoryFixture.h"
#include "client/hud/HudTags.h"
#include "client/story/RewardScreen.h"
#include "client/story/StoryScreens.h"
#include "client/world/GameScene.h"
#include "engine/ui/Widget.h"

using namespace client;
using testsupport::StoryFixture;

namespace {

// Helpers that look at the prologue from outside: messages go in through the capturing socket, and
// the result is read from the map's children, the actor table and the HUD widgets.
class PrologueDriverTest : public StoryFixture {
protected:
    static void feed90(testsupport::CapturingSocket& socket, int step) {
        netData::stNewPlotStep msg;
        msg.set_step(step);
        socket.feed(make_cmd(9, 90), msg);
    }
    // Looks for eight tags above each of three bases, such as 777701 to 777708, so a complete
    // stage gives 24. Without a map the result is 0.
    static int fires() {
        engine::Node* map = game_Map_Return();
        int n = 0;
        for (int base : {777700, 778800, 779900}) {
            for (int i = 1; i <= 8; ++i) n += map && map->getChildByTag(base + i) != nullptr;
        }
        return n;
    }
    // Twelve keys above each of two bases, such as Monster-444001 to Monster-444012, so 24 again
    // when all are present.
    static int battleMonsters() {
        int n = 0;
        for (int base : {444000, 555000}) {
            for (int i = 1; i <= 12; ++i) {
                n += Player_GetPlayers(ActorKey("Monster-" + std::to_string(base + i))) != nullptr;
            }
        }
        return n;
    }
    // The hidden widgets of the arrival, and those whose touch goes off.
    static std::vector<engine::Node*> hidden() {
        std::vector<engine::Node*> out{barWidget(26092)};
        for (int tag : {41663, 12397, 62325, 7929, 49742, 30573, 43791, 44519}) {
            out.push_back(hud(tag));
        }
        return out;
    }
    // An entry is null when the node is missing or is no widget; expectHudTaken() asserts on that
    // before using it.
    static std::vector<engine::Widget*> locked() {
        return {dynamic_cast<engine::Widget*>(hud(3556)),
                dynamic_cast<engine::Widget*>(hud(64832)->getChildByTag(100)),
                dynamic_cast<engine::Widget*>(hud(62831)->getChildByTag(101))};
    }
    // Checks both groups in one direction: taken means hidden and untouchable, given back means
    // visible and touchable. A failed ASSERT leaves only this helper, and the calling test runs
    // on.
    void expectHudTaken(bool taken) {
        const std::vector<engine::Node*> nodes = hidden();
        for (size_t i = 0; i < nodes.size(); ++i) {
            engine::Node* n = nodes[i];
            ASSERT_TRUE(n) << "hidden widget " << i;
            EXPECT_EQ(n->isVisible(), !taken) << n->getTag();
        }
        for (engine::Widget* w : locked()) {
            ASSERT_TRUE(w);
            EXPECT_EQ(w->isTouchEnabled(), !taken) << w->getTag();
        }
    }
};

// One saved step and what the arrival must make of it. An empty step means that no 9/90 comes
// before the arrival, and stage tells whether the fires and battle monsters are set up.
struct StartCase {
    std::optional<int> step;
    int scene;
    bool resume1, resume2, stage;
};

class PrologueStartTest : public PrologueDriverTest,
                          public ::testing::WithParamInterface<StartCase> {};

TEST_P(PrologueStartTest, TheSavedStepPicksTheSceneOnceTheLoadingScreenHasClosed) {
    const StartCase& c = GetParam();
    // The step has to be fed before entering, as it is used when the loading screen closes. One
    // that comes after the start has no effect, as the next test shows.
    if (c.step) feed90(socket, *c.step);
    enterWithHead(kPrologueMap);
    EXPECT_EQ(scene(), 0) << "nothing before the loading screen has closed";
    settle();
    EXPECT_EQ(scene(), c.scene);
    EXPECT_EQ(prologue().resume1, c.resume1);
    EXPECT_EQ(prologue().resume2, c.resume2);
    EXPECT_EQ(fires(), c.stage ? 24 : 0);
    EXPECT_EQ(battleMonsters(), c.stage ? 24 : 0);
    EXPECT_EQ(Player_GetPlayers()->FLY_ID, 600);
    expectHudTaken(true);
}

// Steps 1 and 2 resume at scenes 6 and 9, each with its own flag and without the stage. No step, 0
// and 3 all begin at scene 1 with the stage set up.
INSTANTIATE_TEST_SUITE_P(Steps, PrologueStartTest,
                         ::testing::Values(StartCase{std::nullopt, 1, false, false, true},
                                           StartCase{0, 1, false, false, true},
                                           StartCase{1, 6, true, false, false},
                                           StartCase{2, 9, false, true, false},
                                           StartCase{3, 1, false, false, true}));

TEST_F(PrologueDriverTest, ASecondArrivalOnlyHidesTheButtonsAgainAndA9_90LaterChangesNothing) {
    arrive();
    ASSERT_EQ(scene(), 1);
    expectHudTaken(true);
    // On a first arrival step 2 would lead to scene 9. Here the prologue is already running, so
    // scene 4, set by hand, must survive.
    feed90(socket, 2);
    prologue().scene = 4;
    // Shown again by hand, so that the last check proves the second arrival hid it anew.
    hud(30573)->setVisible(true);
    CG_start();
    settle();
    EXPECT_EQ(scene(), 4) << "no scene starts again";
    EXPECT_EQ(timersNamed("checkMapLoad"), 0);
    EXPECT_FALSE(hud(30573)->isVisible());
}

TEST_F(PrologueDriverTest, TheMoveTo1004GivesTheHudBackAndClearsTheMapPieces) {
    arrive();
    expectHudTaken(true);
    // Puts the scene in its most restricted state, with the blocker up, the HUD hidden and an
    // extra map piece, so that the move has each of these to undo.
    setTouchBlocker(true);
    setHudVisible(false);
    engine::Ref<engine::Node> cloud = engine::Node::create();
    game_Map_Return()->addChild(cloud.get(), 0, 25252525);
    ASSERT_TRUE(GameScene_SetMap(1004));
    EXPECT_TRUE(getPlayerHeadNode()->isVisible());
    expectHudTaken(false);
    EXPECT_EQ(fires(), 0);
    EXPECT_FALSE(prologue().touchBlocker);
    EXPECT_EQ(game_Map_Return()->getChildByTag(25252525), nullptr);
}

// The counterpart of the move to 1004: on 1001 the buttons stay hidden even after everything has
// settled.
TEST_F(PrologueDriverTest, LeavingForAnotherMapKeepsTheButtonsHidden) {
    arrive();
    ASSERT_TRUE(GameScene_SetMap(1001));
    settle();
    for (engine::Node* n : hidden()) EXPECT_FALSE(n->isVisible()) << n->getTag();
}

TEST_F(PrologueDriverTest, A9_92GoesOnBySaveAndCode) {
    arrive();
    struct Case {
        int record, code, items;
        bool screen;
        int sceneAfter;
        int sent93;
    };
    // Code 1 opens the reward screen and goes on when it closes; code 2 goes on at once without a
    // screen; code 0 does nothing, even with items. Save 1 leads to scene 6, save 2 to scene 9,
    // save 3 sends 9/93 and keeps the scene, and save 0 leads nowhere.
    const Case cases[] = {
        {1, 1, 3, true, 6, 0},  {2, 1, 2, true, 9, 0},  {3, 1, 1, true, 1, 1},
        {1, 2, 0, false, 6, 0}, {1, 0, 3, false, 1, 0}, {0, 1, 3, true, 1, 0},
        {0, 2, 0, false, 1, 0},
    };
    for (const Case& c : cases) {
        const std::string label = std::to_string(c.record) + "/" + std::to_string(c.code);
        // Scene and socket are reset each round, so a result cannot be left over from the case
        // before.
        prologue().scene = 1;
        socket.clear();
        setRecord(c.record);
        feed92(c.code, c.items);
        ASSERT_EQ(GetVisibleUI_GameBackStoryAward().has_value(), c.screen) << label;
        if (c.screen) {
            EXPECT_EQ(scene(), 1) << label << ": waits for the screen";
            CloseUI_GameBackStoryAward();
        }
        EXPECT_EQ(scene(), c.sceneAfter) << label;
        EXPECT_EQ(socket.count(make_cmd(9, 93)), c.sent93) << label;
    }
}

TEST_F(PrologueDriverTest, A9_92WhileTheRewardScreenIsOpenIsDropped) {
    arrive();
    setRecord(1);
    feed92(1, 1);
    // The save is 3 by the time the screen closes, yet scene 6 follows and no 9/93 is sent. What
    // happens on closing is thus settled by the save at the message that opened the screen.
    setRecord(3);
    feed92(1, 2);
    CloseUI_GameBackStoryAward();
    EXPECT_EQ(scene(), 6);
    EXPECT_EQ(socket.count(make_cmd(9, 93)), 0);
    EXPECT_FALSE(GetVisibleUI_GameBackStoryAward());
}

TEST_F(PrologueDriverTest, ASavePointSends9_91WithItsStep) {
    arrive();
    savePoint(2);
    EXPECT_EQ(prologue().record, 2);
    EXPECT_EQ(socket.last<netData::stNotifySavePlotStep>(make_cmd(9, 91)).step(), 2);
}

TEST_F(PrologueDriverTest, ADelayedCallComesOnceTheScaledTimeHasPassedStrictly) {
    int calls = 0;
    // An empty function is allowed: its timer runs its full time and ends without calling
    // anything.
    delayRunFunc(0.5, nullptr);
    delayRunFunc(0.5, [&] { ++calls; }, 2);
    // Adds 10 where the other call adds 1, so the sum tells which of them has run: 10 after the
    // first frame, 11 once both have.
    delayRunFunc(0, [&] { calls += 10; });
    EXPECT_EQ(timersNamed("delayRunFunc"), 3);
    frames(1, 0.1f);
    EXPECT_EQ(calls, 10) << "0 s: the first frame";
    frames(1, 0.1f);
    EXPECT_EQ(calls, 10) << "0.4 of 0.5 at speed 2";
    // At speed 2 each frame of 0.1 s counts as 0.2, so the third reaches 0.6 and is the first one
    // past 0.5.
    frames(1, 0.1f);
    EXPECT_EQ(calls, 11);
    frames(2, 0.1f);
    EXPECT_EQ(timersNamed("delayRunFunc"), 1) << "0.5 is not past 0.5";
    frames(1, 0.1f);
    EXPECT_EQ(timersNamed("delayRunFunc"), 0);
    EXPECT_EQ(calls, 11);
}

TEST_F(PrologueDriverTest, AHideSlotKeepsItsElementHiddenUntilReleasedOrTheMapChanges) {
    arrive();
    // Slots count from 0: slot 3 is the fourth skill button and slot 0 the main skill node. Each
    // slot has its own timer, named hideSkill plus the slot number.
    startHideSlot(3);
    frames(1);
    engine::Node* button4 = barWidget(kSkillButton4Tag);
    ASSERT_TRUE(button4);
    EXPECT_FALSE(button4->isVisible());
    button4->setVisible(true);
    frames(1);
    EXPECT_FALSE(button4->isVisible()) << "hidden again every frame";
    deleteTimerForJuqing(3);
    EXPECT_TRUE(button4->isVisible());
    EXPECT_EQ(timersNamed("hideSkill3"), 0);
    // Hidden by hand with no timer left, to show that a release makes the element visible whether
    // or not the slot was running.
    button4->setVisible(false);
    deleteTimerForJuqing(3);
    EXPECT_TRUE(button4->isVisible()) << "no timer: only shown";

    startHideSlot(0);
    frames(1);
    EXPECT_FALSE(getMainSkillNode()->isVisible());
    ASSERT_TRUE(GameScene_SetMap(1001));
    // The timer finds out about the map change when it next runs, so frames are needed before it
    // is gone.
    frames(2);
    EXPECT_EQ(timersNamed("hideSkill0"), 0) << "ends off the story map, element left hidden";
}

TEST_F(PrologueDriverTest, TheTemporaryLooksFollowTheSex) {
    arrive();
    Actor_Data& me = *Player_GetPlayers();
    // The sex is read when the looks are put on, so it must be set before the call; the second
    // call replaces the first set completely.
    me.sex = 0;
    changePlayerClothes();
    EXPECT_EQ(std::vector<int64_t>({me.WuQi_Ani_ID, me.YiFu_Ani_ID, me.L_ChiBang_Ani_ID,
                                    me.R_ChiBang_Ani_ID}),
              std::vector<int64_t>({61017, 202022, 921307, 922307}));
    me.sex = 1;
    changePlayerClothes();
    EXPECT_EQ(std::vector<int64_t>({me.WuQi_Ani_ID, me.YiFu_Ani_ID, me.L_ChiBang_Ani_ID,
                                    me.R_ChiBang_Ani_ID}),
              std::vector<int64_t>({60017, 201022, 911307, 912307}));
    EXPECT_EQ(me.L_ChiBang_ShaderMode, 9);
    EXPECT_EQ(me.R_ChiBang_ShaderMode, 9);
    EXPECT_EQ(me.FLY_ID, 600);
}

TEST_F(PrologueDriverTest, TheTouchBlockerIsOneLayerOnTopThatSwallowsTouches) {
    prologue().started = true;  // no opening screen over the HUD
    arrive();
    setHudVisible(true);
    int taps = 0;
    engine::Node* bag = hud(hudtag::kBag);
    bag->setVisible(true);
    // One tap reports several touch phases; counting phase 2 alone gives one count per tap.
    dynamic_cast<engine::Widget*>(bag)->addTouchEventListener([&](engine::Widget*, int phase) {
        taps += phase == 2;
    });
    tap(hudtag::kBag);
    ASSERT_EQ(taps, 1);
    setTouchBlocker(true);
    // Holding a reference keeps the layer alive after its removal, so its parent can still be
    // asked for below. It also lets the second call be checked for reusing the same layer.
    engine::Ref<engine::Node> blocker = prologue().touchBlocker;
    setTouchBlocker(true);
    EXPECT_EQ(prologue().touchBlocker.get(), blocker.get());
    tap(hudtag::kBag);
    EXPECT_EQ(taps, 1);
    setTouchBlocker(false);
    EXPECT_EQ(blocker->getParent(), nullptr);
    tap(hudtag::kBag);
    EXPECT_EQ(taps, 2);
}

TEST_F(PrologueDriverTest, OnlyTheStoryMapIsTheStoryMap) {
    arrive();
    EXPECT_TRUE(IsInJuQingFuBen());
    ASSERT_TRUE(GameScene_SetMap(1001));
    EXPECT_FALSE(IsInJuQingFuBen());
}

}  // namespace
