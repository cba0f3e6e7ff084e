// Starting, queueing and stopping walks: the state checks, the straight walk up to a wall, the
// single waypoint of server-moved actors, stopping short of an NPC, the action entries, the
// move lock and the move marker.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/activities/ActivityCalls.h"
#include "client/activities/ActivityScreens.h"
#include "client/activities/TreasureDig.h"
#include "client/effects/FrameTables.h"
#include "client/frame/DataTables.h"
#include "client/quests/MissionTrack.h"
#include "client/skills/SkillBar.h"
#include "client/support/WalkWorldFixture.h"
#include "client/world/ActorPass.h"
#include "client/world/Actors.h"
#include "client/world/GameScene.h"
#include "client/world/HudHooks.h"
#include "client/world/Movement.h"
#include "engine/platform/Random.h"
#include "engine/ui/Layout.h"

using namespace client;

namespace {

const ActorKey kRole = playerActorKey(70301);

class MovementTest : public testsupport::WalkWorldFixture {
protected:
    MovementTest() : WalkWorldFixture(kRole) {}
    void SetUp() override {
        WalkWorldFixture::SetUp();
        ASSERT_TRUE(loadEffectAniTable());
    }
    // This is the live stack, not a copy, so it changes with each call and frame. The next cell to
    // walk is at the back and the end of the walk at the front.
    static const WayStack& stack() { return *Player_GetPlayers(kRole)->A_Star; }
};

// The role begins on (10, 40), so the twelve free cells of the walk are x 11 to 22. The first is
// taken off the stack at once as the step target, which leaves the eleven from 12 to 22.
TEST_F(MovementTest, TheStraightWalkStopsBeforeTheFirstBlockedCellAndBeginsItsFirstStep) {
    // Row 40 of 1004 is free from x 4 to 22 and blocked from 23 on.
    Player_RunTo(kRole, 30, 40, false, false);
    EXPECT_EQ(*role()->TagLogicPos, (MapCell{11, 40})) << "the first step is begun";
    ASSERT_EQ(stack().size(), 11u);
    EXPECT_EQ(stack().front(), (MapCell{22, 40})) << "the last free cell before the wall";
    EXPECT_EQ(stack().back(), (MapCell{12, 40}));
    EXPECT_EQ(moves(), (std::vector<MapCell>{{11, 40}}));
    EXPECT_EQ(role()->ActionLevel, 6);
    EXPECT_EQ(role()->FaceTo, 2);
    EXPECT_EQ(role()->MoveAction, 1);

    // A diagonal goal goes diagonal first; toward the own cell nothing is planned.
    Player_RunTo(kRole, 13, 37, false, false);
    // Planning starts from the logic cell, still (10, 40) because no frame has run, so three
    // diagonal steps reach (13, 37) and replace the earlier path.
    EXPECT_EQ(stack(), (WayStack{{13, 37}, {12, 38}})) << "(11, 39) was the first step";
    EXPECT_EQ(role()->FaceTo, 1);
    Player_SetPos(kRole, 10, 40);
    role()->FaceTo = 4;
    Player_RunTo(kRole, 10, 40, false, false);
    EXPECT_TRUE(stack().empty());
    EXPECT_EQ(role()->FaceTo, 2) << "the facing of (0, 0) is right";
}

TEST_F(MovementTest, AnActorThatCannotActIsLeftAloneUnlessForced) {
    struct Case {
        int actionLevel, stun, limit;
    };
    // Level 7 is what Player_StopMove leaves a standing role with, so the last two cases put the
    // refusal down to the stun or the move limit alone.
    for (const Case& c : {Case{5, 0, 0}, Case{1, 0, 0}, Case{7, 1, 0}, Case{7, 0, 1}}) {
        SCOPED_TRACE(c.actionLevel * 100 + c.stun * 10 + c.limit);
        Player_SetPos(kRole, 10, 40);
        role()->ActionLevel = c.actionLevel;
        role()->Stun = c.stun;
        role()->LimiteMove = c.limit;
        role()->MoveAction = 0;
        Player_RunTo(kRole, 14, 40, false, true);
        EXPECT_TRUE(stack().empty());
        EXPECT_EQ(role()->MoveAction, 0);
        Player_RunTo(kRole, 14, 40, true, true);
        EXPECT_FALSE(stack().empty()) << "force skips the checks";
        EXPECT_EQ(role()->MoveAction, 0) << "and leaves MoveAction";
    }
}

TEST_F(MovementTest, AServerMovedActorGetsOneWaypointWithARowOffsetAndWalksToIt) {
    const ActorKey other = put("Player-8", 12, 40, kActorPlayer);
    Player_GetPlayers(other)->RunSpeed = 6;
    engine::randomSource().seed(3);
    Player_RunTo(other, 15, 41, false, false);
    const Actor_Data* a = Player_GetPlayers(other);
    EXPECT_TRUE(a->A_Star->empty()) << "the waypoint became the target at once";
    EXPECT_EQ(*a->TagLogicPos, (MapCell{15, 41}));
    const double r = waypointRowOffset(other);
    EXPECT_GE(r, -0.245);
    EXPECT_LE(r, 0.25);
    frames(120);
    EXPECT_EQ(a->MoveAction, 0);
    EXPECT_EQ(*a->LogicPos, (MapCell{15, 41}));
    EXPECT_DOUBLE_EQ(a->PointPos->x, 15 * 64 + 32.0);
    // Cells are 64 units wide and high, with the centre at 32. Only the row is shifted: y lies
    // between (41 - 0.245) * 64 + 32 = 2640.32 and (41 + 0.25) * 64 + 32 = 2672, inside row 41,
    // which covers 2624 up to 2688. An offset past half a cell would put the actor in a
    // neighbouring row.
    EXPECT_DOUBLE_EQ(a->PointPos->y, (41 + r) * 64 + 32.0);
    EXPECT_EQ(static_cast<int64_t>(std::floor(a->PointPos->y / 64)), 41) << "still its cell";
    EXPECT_TRUE(moves().empty()) << "only the main role reports its cells";
}

TEST_F(MovementTest, PassingAndStoppingShortEndsTheWalkNextToTheNpc) {
    put("NPC-5", 14, 40, kActorNPC);
    // The last two flags ask for passing and stopping short. The full path would be x 11 to 14;
    // without the NPC's cell it ends on 13.
    Player_RunTo(kRole, 14, 40, false, true, true, true);
    ASSERT_FALSE(stack().empty());
    EXPECT_EQ(stack().front(), (MapCell{13, 40})) << "the NPC's own cell is dropped";
    Player_Action_List(kRole, kArrivalAction);
    frames(120);
    EXPECT_EQ(*role()->LogicPos, (MapCell{13, 40}));
    EXPECT_TRUE(AstarOrNot);
}

TEST_F(MovementTest, ActionsQueueAtTheBottomAndMinusThreeRemovesTheBottom) {
    *role()->A_Star = {{3, 3}, {2, 2}, {1, 1}};
    Player_Action_List(kRole, -3);
    EXPECT_EQ(stack(), (WayStack{{2, 2}, {1, 1}}));
    Player_Action_List(kRole, kArrivalAction);
    Player_Action_List(kRole, kCastAction, 1201);
    Player_Action_List(kRole, kAutoFightAction, 2);
    // An action shares the stack with the cells: its code stands in x and its parameter in y, and
    // without a parameter the code is repeated. Each new one goes in at the front, so the actions
    // run in the order they were queued: arrival, cast, auto-fight.
    EXPECT_EQ(stack(), (WayStack{{kAutoFightAction, 2}, {kCastAction, 1201},
                                 {kArrivalAction, kArrivalAction}, {2, 2}, {1, 1}}));
    role()->A_Star->clear();
    Player_Action_List(kRole, -3);
    EXPECT_TRUE(stack().empty());
}

TEST_F(MovementTest, AfterThePathTheRoleFacesItsTargetThenCastsThenFightsThenDigs) {
    const ActorKey target = put("Monster-9", 10, 37, kActorMonster);
    Player_RunTo(kRole, 12, 40, false, true);
    Player_Action_List_Face(kRole, target);
    Player_Action_List(kRole, kCastAction, 1201);
    Player_Action_List(kRole, kAutoFightAction, 5);
    Player_Action_List(kRole, kDigAction);
    setbTransOtherMap(true);
    frames(90);
    EXPECT_EQ(*role()->LogicPos, (MapCell{12, 40}));
    // The facing is worked out at the end of the walk: from the start (10, 40) the monster is
    // straight up, but from (12, 40) it is 2 columns left and 3 rows up, which gives 7.
    EXPECT_EQ(role()->FaceTo, 7) << "up-left, toward the monster";
    EXPECT_EQ(usedSkills(), (std::vector<int64_t>{1201}));
    EXPECT_EQ(missionAutoFightCalls(), (std::vector<MissionAutoFightCall>{{1, 5}}))
        << "the quest fight of the queued kind";
    EXPECT_FALSE(getbTransOtherMap());
    EXPECT_EQ(log.count("the dig is not asked for"), 1) << "the dig request, without a map in the bag";
    EXPECT_TRUE(stack().empty());
}

TEST_F(MovementTest, RunByWayEndsTheWalkAndStopMoveStandsTheRole) {
    Player_RunTo(kRole, 14, 40, false, true);
    AstarOrNot = true;
    Player_RunByWay(kRole, 0);
    EXPECT_TRUE(stack().empty());
    EXPECT_EQ(role()->MoveAction, 1) << "a way of 0 only clears the stack";
    // -1 goes further than 0: it also stands the role and clears AstarOrNot, which was set above
    // for this check.
    Player_RunByWay(kRole, -1);
    EXPECT_FALSE(AstarOrNot);
    EXPECT_EQ(role()->MoveAction, 0);

    Player_RunTo(kRole, 14, 40, false, true);
    *role()->RunDir = {1, 0};
    Player_StopMove();
    EXPECT_TRUE(stack().empty());
    EXPECT_EQ(*role()->RunDir, (MapPoint{0, 0}));
    EXPECT_EQ(role()->ActionLevel, 7);
    EXPECT_FALSE(role()->RunLock) << "no lock without seconds";
}

TEST_F(MovementTest, TheMoveLockLastsUntilTheLatestDeadlineAsked) {
    Player_StopMove(kRole, 0.5);
    EXPECT_TRUE(role()->RunLock);
    frames(12, 1.0f / 60);  // 0.2 s
    // Asked at 0.2 s, this moves the deadline from 0.5 s to 5.2 s.
    Player_StopMove(kRole, 5);
    frames(30, 0.1f);  // 3.2 s
    EXPECT_TRUE(role()->RunLock) << "the shorter first lock does not end the longer one";
    // Asked at 3.2 s, this would end at 3.3 s. That is earlier than 5.2 s, so the later deadline
    // stays and the lock ends between the checks at 3.2 s and 5.7 s.
    Player_StopMove(kRole, 0.1);
    frames(25, 0.1f);  // 5.7 s
    EXPECT_FALSE(role()->RunLock);
}

TEST_F(MovementTest, TheMoveMarkerShowsOnTheSkillBarWhileTheRoleWalks) {
    engine::Ref<engine::Layout> bar = engine::Layout::create();
    engine::Ref<engine::Layout> anchor = engine::Layout::create();
    anchor->setTag(26092);
    anchor->setContentSize({100, 40});
    anchor->setPosition(300, 200);
    bar->addChild(anchor.get());
    setMainSkillNode(bar.get());

    bool autoFight = true;
    worldHudHooks().isAutoFight = [&autoFight] { return autoFight; };
    Player_RunTo(kRole, 14, 40, false, true);
    EXPECT_FALSE(bar->getChildByTag(kMoveMarkerTag)) << "not while auto-fight runs";

    autoFight = false;
    setFindWaBaoRoad(true);
    Player_RunTo(kRole, 14, 40, false, true);
    engine::Node* marker = bar->getChildByTag(kMoveMarkerTag);
    ASSERT_TRUE(marker);
    EXPECT_EQ(marker->getLocalZOrder(), 10001);
    // The place comes from the anchor: x is 300 plus half its width of 100, y is 22 below its 200.
    EXPECT_EQ(marker->getPosition(), (engine::Vec2{350, 178}));
    EXPECT_FALSE(getFindWaBaoRoad()) << "the treasure marker clears the flag";

    frames(120);
    EXPECT_FALSE(bar->getChildByTag(kMoveMarkerTag)) << "the arrival removes it";
    // The setter got a raw pointer and the layout belongs to this test, so the global is reset
    // before bar goes out of scope.
    setMainSkillNode(nullptr);
}

}  // namespace
