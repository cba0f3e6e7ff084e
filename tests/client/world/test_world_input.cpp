// The input on the world: the tap's cell and point, walking and selecting by taps with the
// tap marker, the auto-fight pause, and the joystick's reach, clamp, 8-way direction, step,
// release report, cancel, removal during a hold and fade, all by touches on the real widgets.
#include <gtest/gtest.h>

#include <vector>

#include "about_logic_1.pb.h"
#include "client/effects/FrameTables.h"
#include "client/effects/SceneEffects.h"
#include "client/frame/Commands.h"
#include "client/frame/Timer.h"
#include "client/skills/SkillBar.h"
#include "client/support/MapTablesFixture.h"
#include "client/support/WalkWorldFixture.h"
#include "client/world/Actors.h"
#include "client/world/ControlPin.h"
#include "client/world/GameScene.h"
#include "client/world/HudHooks.h"
#include "client/world/Movement.h"
#include "client/world/NpcClick.h"
#include "client/world/TapInput.h"
#include "client/world/TapOffset.h"
#include "client/world/World.h"
#include "engine/input/Input.h"
#include "native/GameDirector.h"

using namespace client;

namespace {

const ActorKey kRole = playerActorKey(70001);
// The map offset the tap tests draw with: cell row 40 of 1004 on the screen.
const engine::Vec2 kOffset{0, -2240};
// A touch (engine coordinates) on cell (12, 40) and its tap point in map pixels.
const engine::Vec2 kTapOn12x40{778, 320};
// x is 778 with no map shift. y is 640 - 320 + 2240 = 2560, plus 7 px that the tap point lies
// further down, which makes 2567. The cell is 778 / 64 = 12 and (2560 + 32) / 64 = 40, both
// rounded down.
const engine::Vec2 kTapPoint12x40{778, 2567};

// Puts the world of map 1004 into a running scene, shifted so that row 40 is on the screen, and
// drives it by engine touches. Walks show in the way stack, reports to the server in the socket,
// and each pause or resume of auto-fight in autoFight.
class WorldInputTest : public testsupport::MapTablesFixture {
protected:
    void SetUp() override {
        MapTablesFixture::SetUp();
        // The hooks are shared by the whole program and the one set below captures this, so
        // TearDown has to put the old ones back before the fixture is gone.
        saved_ = worldHudHooks();
        worldHudHooks().interruptAutoAttack = [this](bool paused) { autoFight.push_back(paused); };
        native::GameDirector::getInstance().reset();
        native::GameDirector::getInstance().create_game_scene();
        native::GameDirector::getInstance().run_game_scene();
        engine::Node* layer = createWorld(1004, 10, 40, kRole);
        ASSERT_TRUE(layer);
        // The world layer has to hang in the running scene before the map is placed and touches
        // are sent.
        native::GameDirector::getInstance().get_game_scene()->setBackGroup(layer);
        GameScene_PlaceMapNode(kOffset, 0);
    }
    void TearDown() override {
        worldHudHooks() = saved_;
        native::GameDirector::getInstance().reset();
        MapTablesFixture::TearDown();
    }
    // The point is the middle of the 64 px cell: (12, 40) gives (800, 2592). Picking an actor
    // measures from there, so cell and point must agree.
    static void put(const ActorKey& key, int x, int y) {
        Actor_Data a;
        *a.LogicPos = {x, y};
        *a.PointPos = {x * 64 + 32.0, y * 64 + 32.0};
        Player_AddPlayer(key, a);
    }
    static void touch(engine::Vec2 at) { engine::input().tap(at); }
    static const WayStack& stack() { return Player_AStar(kRole); }
    // The sent 2-30 cells.
    std::vector<MapCell> moves() const { return testsupport::sentMoveCells(socket); }

    std::vector<bool> autoFight;
    WorldHudHooks saved_;
};

TEST_F(WorldInputTest, TheTapTakesTheCellBelowTheFingerAndThePointWithTheTapOffset) {
    // Values other than zero show that the offset moves only the point: x gets 3 more and y 2
    // less, while the cells stay as they would be without it.
    SetOffSet(3, -2);
    struct Case {
        engine::Vec2 touch, offset;
        int64_t cx, cy;
        engine::Vec2 point;
    } cases[] = {
        {{778, 320}, kOffset, 12, 40, {781, 2565}},
        // 32 px below the finger: the touch at y 600 of a 640 screen lies on row 1.
        {{10, 600}, {0, 0}, 0, 1, {13, 45}},
        {{-1, 700}, {0, 0}, -1, -1, {2, -55}},
        {{100, 320}, {-200, 64}, 4, 4, {303, 261}},
    };
    for (const Case& c : cases) {
        // Map x is the touch minus the map offset; map y is 640 minus the touch minus the offset,
        // since the engine counts up and the map down. In the last row x is 100 + 200 = 300, cell
        // 4, and y is 320 - 64 = 256. In the third row y is -60 + 32 = -28, and rounding down
        // gives row -1 where cutting off the fraction would give 0.
        const TapPlace p = tapPlace(c.touch, c.offset, 640);
        EXPECT_EQ(p.cx, c.cx) << c.touch.x << "," << c.touch.y;
        EXPECT_EQ(p.cy, c.cy) << c.touch.x << "," << c.touch.y;
        EXPECT_EQ(p.point, c.point) << c.touch.x << "," << c.touch.y;
    }
}

TEST_F(WorldInputTest, ATapOnOpenGroundWalksThereUnderASortedMarker) {
    // Loaded because this test also looks for the animation under the marker; the other tests ask
    // only whether a marker is there and at which level.
    ASSERT_TRUE(loadEffectAniTable());
    touch(kTapOn12x40);
    ASSERT_FALSE(stack().empty());
    // On open ground the destination is the bottom entry, with no arrival action below it.
    EXPECT_EQ(stack().front(), (MapCell{12, 40}));
    const SceneEffectPtr marker = Effect_GetStatic(1);
    ASSERT_TRUE(marker);
    EXPECT_EQ(marker->Level, kTapMarkerSortedLevel);
    EXPECT_EQ(marker->PointPos, kTapPoint12x40);
    EXPECT_EQ(marker->showTimes, 2);
    EXPECT_TRUE(marker->autoTrans);
    EXPECT_EQ(marker->Sender->getChildrenCount(), 1u) << "the bomb animation";
    EXPECT_TRUE(autoFight.empty()) << "no actor near: auto-fight goes on";
}

TEST_F(WorldInputTest, ATapOnTheJoystickSpotDoesNothing) {
    // This test creates no joystick itself: the spot is kept free of taps by its position.
    touch({160, 250});
    EXPECT_TRUE(stack().empty());
    EXPECT_FALSE(Effect_GetStatic(1));
}

TEST_F(WorldInputTest, ATapNextToAnNpcWalksQueuesTheTalkAndPutsTheMarkerOnTop) {
    const ActorKey npc("NPC-7");
    // One cell off diagonally, so an actor is found next to the tapped cell and not only on it.
    put(npc, 13, 41);
    touch(kTapOn12x40);
    ASSERT_GE(stack().size(), 2u);
    EXPECT_EQ(stack().front(), (MapCell{kArrivalAction, kArrivalAction}))
        << "the talk waits at the bottom";
    // The walk goes to the tapped cell, not to the NPC's own cell (13, 41).
    EXPECT_EQ(stack()[1], (MapCell{12, 40}));
    ASSERT_TRUE(Effect_GetStatic(1));
    EXPECT_EQ(Effect_GetStatic(1)->Level, kTapMarkerTopLevel);
    EXPECT_EQ(npcClickOffers(), 1);
    EXPECT_EQ(GetNowSelectedTar(), npc);
    EXPECT_TRUE(firstTouchNpcID().has_value());
    EXPECT_EQ(autoFight, (std::vector<bool>{true, true}));
}

TEST_F(WorldInputTest, TheNearestActorIsPickedTheFirstMetOnATieAndFarOnesAreLeftOut) {
    // Its middle (736, 2592) is about 49 px from the tap point (778, 2567); that of cell (12, 40)
    // is about 33 px away.
    put("Monster-2", 11, 40);  // met first, but farther from the tap point
    put("Monster-3", 12, 40);
    put("Monster-5", 12, 40);  // as near as Monster-3, met after it
    put("Monster-4", 14, 40);  // two cells off
    put("Drop-6", 12, 40);     // not a player, NPC or monster
    touch(kTapOn12x40);
    EXPECT_EQ(GetNowSelectedTar(), ActorKey("Monster-3"));
    // Monster-2, Monster-3 and Monster-5 are offered; Monster-4 is too far off and Drop-6 is of
    // the wrong kind.
    EXPECT_EQ(npcClickOffers(), 3);
    EXPECT_TRUE(stack().empty()) << "a monster is selected, not walked to";
    EXPECT_FALSE(Effect_GetStatic(1));
    EXPECT_FALSE(firstTouchNpcID().has_value());
}

TEST_F(WorldInputTest, TappingTheSelectedTargetAgainWalksToItOnlyWithForceMove) {
    put("Monster-3", 12, 40);
    // The first tap only selects the monster; the taps after it meet a target that is already
    // selected.
    touch(kTapOn12x40);
    ASSERT_TRUE(stack().empty());
    game_SetForceMove(false);
    touch(kTapOn12x40);
    EXPECT_TRUE(stack().empty());
    game_SetForceMove(true);
    touch(kTapOn12x40);
    ASSERT_FALSE(stack().empty());
    EXPECT_EQ(stack().front(), (MapCell{12, 40}));
    EXPECT_FALSE(Effect_GetStatic(1)) << "no marker for the force move";
}

TEST_F(WorldInputTest, AutoFightResumesTwoSecondsAfterTheLastPauseUnlessTheJoystickIsHeld) {
    setUnFightMode();
    frames(60);
    setUnFightMode();
    // 150 frames have passed since the first pause but only 90 since the second. At 60 frames a
    // second the wait is 120, so a timer that did not restart would have resumed by now.
    frames(90);
    EXPECT_EQ(autoFight, (std::vector<bool>{true, true}));
    frames(40);
    EXPECT_EQ(autoFight, (std::vector<bool>{true, true, false}));

    ASSERT_TRUE(createControlPin());
    const engine::Vec2 c = controlPinCentre();
    engine::input().touchBegan(1, c);
    frames(3);  // the step pauses auto-fight
    // The finger stays down for longer than the wait, so its end falls into the hold.
    frames(130);
    EXPECT_EQ(autoFight.back(), true) << "held at the end of the wait: still paused";
    engine::input().touchEnded(1, c);
}

TEST_F(WorldInputTest, TheJoystickTakesEightDirectionsInMapCoordinates) {
    struct Case {
        engine::Vec2 d, dir;
    } cases[] = {
        {{10, 10}, {0.7071f, -0.7071f}},     // 45 degrees up-right
        {{3.64f, 10}, {0, -1}},              // 20 degrees right of up
        {{10, 0}, {1, 0}},                   // straight right
        {{0, 0}, {1, 0}},                    // the centre
        {{-10, 0}, {-1, 0}},
        {{0, -10}, {0, 1}},                  // down
        {{-10, -10}, {-0.7071f, 0.7071f}},
        {{-10, 5}, {-1, 0}},                 // ratio 2: left, not the diagonal
    };
    for (const Case& c : cases) {
        // Up on the screen is positive for the touch but negative in the map, so y changes its
        // sign. (-10, 5) lies 26.6 degrees above straight left, nearer to the diagonal, and still
        // gives left: rounding the angle to the nearest 45 degrees would break that row.
        EXPECT_EQ(joystickDirection(c.d), c.dir) << c.d.x << "," << c.d.y;
    }
}

TEST_F(WorldInputTest, AHoldSetsTheDirectionAfterAStepAndClampsTheKnob) {
    ASSERT_TRUE(createControlPin());
    const engine::Vec2 c = controlPinCentre();
    engine::input().touchBegan(1, {c.x + 100, c.y});  // 100 px out: accepted
    EXPECT_TRUE(Get_game_PushBar());
    EXPECT_EQ(mainRoleRunDir(), (engine::Vec2{0, 0})) << "the step waits 0.05 s";
    frames(4);
    EXPECT_EQ(mainRoleRunDir(), (engine::Vec2{1, 0}));
    // The finger is 100 px out but the knob stops at 80: the reach for starting a hold is larger
    // than the knob's way.
    EXPECT_EQ(controlPinKnob()->getPosition(), (engine::Vec2{c.x + 80, c.y}));
    // Moves in between are sampled by one step.
    engine::input().touchMoved(1, {c.x, c.y + 30});
    engine::input().touchMoved(1, {c.x, c.y + 40});
    // Only the last position counts at the step. At 40 px the knob is inside its limit and sits
    // right under the finger.
    frames(4);
    EXPECT_EQ(mainRoleRunDir(), (engine::Vec2{0, -1}));
    EXPECT_EQ(controlPinKnob()->getPosition(), (engine::Vec2{c.x, c.y + 40}));

    // The role walked on (its cell changed without a report of its own).
    *Player_GetPlayers(kRole)->LogicPos = {15, 42};
    // Letting go clears the direction and recentres the knob at once, without waiting for the next
    // step.
    engine::input().touchEnded(1, {c.x, c.y + 40});
    EXPECT_FALSE(Get_game_PushBar());
    EXPECT_EQ(mainRoleRunDir(), (engine::Vec2{0, 0}));
    EXPECT_EQ(controlPinKnob()->getPosition(), c);
    // The placement at world creation reported its cell; the release reports the new one.
    EXPECT_EQ(moves(), (std::vector<MapCell>{{10, 40}, {15, 42}})) << "the release reports the cell";
}

TEST_F(WorldInputTest, ATouchOutOfReachOrOnADisabledJoystickIsATapOnTheMap) {
    ASSERT_TRUE(createControlPin());
    const engine::Vec2 c = controlPinCentre();
    // 100 px out was still taken as a hold; 121 is past the reach.
    engine::input().touchBegan(1, {c.x + 121, c.y});
    EXPECT_FALSE(Get_game_PushBar());
    engine::input().touchEnded(1, {c.x + 121, c.y});

    setPushBarEnabled(false);
    touch(kTapOn12x40);
    EXPECT_FALSE(Get_game_PushBar());
    EXPECT_FALSE(stack().empty()) << "the same touch walked the role";
}

TEST_F(WorldInputTest, ATapWhileTheJoystickIsHeldDoesNotWalk) {
    ASSERT_TRUE(createControlPin());
    const engine::Vec2 c = controlPinCentre();
    engine::input().touchBegan(1, c);
    ASSERT_TRUE(Get_game_PushBar());
    // A second finger, with its own touch id, while the first still holds the joystick.
    engine::input().tap(kTapOn12x40, 2);
    EXPECT_TRUE(stack().empty());
    EXPECT_FALSE(Effect_GetStatic(1));
    engine::input().touchEnded(1, c);
}

TEST_F(WorldInputTest, ACancelledTouchAndTheJoysticksRemovalEndTheHold) {
    ASSERT_TRUE(createControlPin());
    const engine::Vec2 c = controlPinCentre();
    engine::input().touchBegan(1, {c.x, c.y + 50});
    frames(4);
    ASSERT_EQ(mainRoleRunDir(), (engine::Vec2{0, -1}));
    // A cancel has to clear the hold as a release does, or the role would run on with no finger
    // down. The one move counted below is the report from the world's creation.
    engine::input().touchCancelled(1, {c.x, c.y + 50});
    EXPECT_FALSE(Get_game_PushBar());
    EXPECT_EQ(mainRoleRunDir(), (engine::Vec2{0, 0}));
    EXPECT_EQ(moves().size(), 1u);

    engine::input().touchBegan(1, {c.x + 50, c.y});
    // Removed before any frame has run, so the step that the touch started is still waiting.
    deleteControlPin();
    EXPECT_FALSE(controlPin());
    EXPECT_FALSE(Get_game_PushBar());
    // Longer than the 0.05 s wait: a step that survived the removal would set the direction to the
    // right here.
    frames(6);
    EXPECT_EQ(mainRoleRunDir(), (engine::Vec2{0, 0})) << "the pending step went with it";
    // The finger lifts after its joystick is gone, which must neither fail nor send a report.
    engine::input().touchEnded(1, {c.x + 50, c.y});
    EXPECT_EQ(moves().size(), 1u);
}

TEST_F(WorldInputTest, TheJoystickFadesTenAFrameToItsTargetAndBackWhileHeld) {
    ASSERT_TRUE(createControlPin());
    // The first frame takes 10 off the full 255.
    frames(1);
    EXPECT_EQ(controlPinOpacity(), 245);
    // Far more frames than the fade needs, so this also shows that it stops at the idle value and
    // does not run past it.
    frames(30);
    EXPECT_EQ(controlPinOpacity(), kControlPinIdleOpacity);
    EXPECT_EQ(controlPinKnob()->getOpacity(), kControlPinIdleOpacity);
    const engine::Vec2 c = controlPinCentre();
    engine::input().touchBegan(1, c);
    frames(2);
    // Two frames of 10 up from the idle value, which is therefore 64; one frame after the release
    // it is back down to 74.
    EXPECT_EQ(controlPinOpacity(), 84);
    engine::input().touchEnded(1, c);
    frames(1);
    EXPECT_EQ(controlPinOpacity(), 74);
}

TEST_F(WorldInputTest, TheDirectionHintNeedsAJoystickAndTheFirstTouchRemovesIt) {
    // With no joystick the request is dropped and not kept for later, so the hint has to be asked
    // for again once one exists.
    g_ShowDirectionTips(true);
    EXPECT_FALSE(directionTips());
    ASSERT_TRUE(createControlPin());
    g_ShowDirectionTips(true);
    ASSERT_TRUE(directionTips());
    const engine::Vec2 c = controlPinCentre();
    engine::input().touchBegan(1, c);
    // The hint goes when the finger comes down, not when it lifts.
    EXPECT_FALSE(directionTips());
    engine::input().touchEnded(1, c);
}

}  // namespace
