// The knock-away of killed monsters (its two speeds, the fade and the deletion, one timer per
// victim) and the dash, which takes its steps per frame whatever the frame time.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "client/support/MapTablesFixture.h"
#include "client/world/ActorMove.h"
#include "client/world/Actors.h"
#include "client/world/GameScene.h"
#include "client/world/World.h"
#include "engine/platform/Random.h"

using namespace client;

namespace {

// Starts the two forced moves, the knock-away and the dash, in a small world and checks positions
// after counted frames. The main role stands at (10, 40) and the monster four cells to its right
// in the same row, so pushes run along x only. The knock-away is measured in units of 0.016 s, the
// dash in frames.
const ActorKey kRole = playerActorKey(70303);

// A seed whose first draw of 1 to 100 is above 70 (slow) or not.
uint64_t seedFor(bool slow) {
    // Tries seeds in turn until one gives the wanted speed.
    for (uint64_t s = 1;; ++s) {
        engine::randomSource().seed(s);
        if ((engine::randomSource().uniformInt(1, 100) > 70) == slow) {
            // Seeded again because the probe used up the first draw, which the knock-away has to
            // get.
            engine::randomSource().seed(s);
            return s;
        }
    }
}

class ActorMoveTest : public testsupport::MapTablesFixture {
protected:
    void SetUp() override {
        MapTablesFixture::SetUp();
        ASSERT_TRUE(createWorld(1004, 10, 40, kRole));
        Player_Create("Monster-1", 40001, CellPos{14, 40});
        Player_SetPos(std::nullopt, 10, 40);
        Player_SetPos(ActorKey("Monster-1"), 14, 40);
        Player_GetPlayers("Monster-1")->MoveAction = 0;
        role()->MoveAction = 0;
    }
    static Actor_Data* role() { return Player_GetPlayers(kRole); }
    // Looked up anew on each call, since the knock-away deletes the actor; null once it is gone.
    static Actor_Data* victim() { return Player_GetPlayers("Monster-1"); }
};

TEST_F(ActorMoveTest, TheKnockAwayPushesNinetyPixelsFadesAndDeletes) {
    struct Case {
        bool slow;
        double units;  // frame units of 0.016 s for the 90 pixels
    };
    for (const Case& c : {Case{false, 7.5}, Case{true, 30}}) {
        SCOPED_TRACE(c.slow);
        // The first round ends with the victim deleted, so the second needs a new one.
        if (!victim()) {
            Player_Create("Monster-1", 40001, CellPos{14, 40});
            Player_SetPos(ActorKey("Monster-1"), 14, 40);
            victim()->MoveAction = 0;
        }
        const double x0 = victim()->PointPos->x;
        // Seeded right before the push, so that creating the victim cannot use up the draw.
        seedFor(c.slow);
        Player_PUSH_PULL(ActorKey("Monster-1"), std::nullopt);
        ASSERT_TRUE(knockAwayRunning("Monster-1"));
        Player_PUSH_PULL(ActorKey("Monster-1"), std::nullopt);  // ignored while it runs
        // Steps are whole: the fast push needs 90 / 12 = 7.5 units, so it takes 8 frames and ends
        // at 96 pixels. The slow one takes 30 frames of 3 and ends at exactly 90.
        const int n = static_cast<int>(std::ceil(c.units));
        frames(n, 0.016f);
        EXPECT_NEAR(victim()->PointPos->x - x0, (c.slow ? 3 : 12) * n, 1e-3)
            << "straight away from the killer on its left";
        const double pushedTo = victim()->PointPos->x;
        frames(28, 0.016f);
        EXPECT_EQ(victim()->OpValue, 255) << "the pause before the fade";
        EXPECT_EQ(victim()->PointPos->x, pushedTo);
        frames(60, 0.016f);
        EXPECT_LT(victim()->OpValue, 255);
        EXPECT_GT(victim()->OpValue, 0);
        // Brings the count since the push to 28 + 60 + 80 = 168 units, past the deletion.
        frames(80, 0.016f);
        EXPECT_FALSE(victim()) << "gone about 158 units after the push";
        EXPECT_FALSE(knockAwayRunning("Monster-1"));
    }
}

TEST_F(ActorMoveTest, AMissingActorOrASiegeGateVictimIsNotPushed) {
    Player_PUSH_PULL(ActorKey("Monster-404"), std::nullopt);
    EXPECT_FALSE(knockAwayRunning("Monster-404"));
    GameScene_SetNowMapID(8800);
    victim()->TableModelID = 3102;
    Player_PUSH_PULL(ActorKey("Monster-1"), std::nullopt);
    // No frame has run, so the deletion happens inside the call itself.
    EXPECT_FALSE(victim()) << "deleted at once";
    EXPECT_FALSE(knockAwayRunning("Monster-1"));
}

TEST_F(ActorMoveTest, DeletingTheVictimStopsItsTimer) {
    Player_PUSH_PULL(ActorKey("Monster-1"), std::nullopt);
    Player_Delete(ActorKey("Monster-1"));
    EXPECT_FALSE(knockAwayRunning("Monster-1"));
    Player_Create("Monster-1", 40001, CellPos{14, 40});
    Player_SetPos(ActorKey("Monster-1"), 14, 40);
    // The new actor has the old key, so a leftover timer would find it. 300 frames outlast even a
    // slow push and its fade, about 30 + 158.
    frames(300, 0.016f);
    EXPECT_TRUE(victim()) << "no orphaned fade deletes the new actor";
}

TEST_F(ActorMoveTest, TheDashTakesTwentyPixelsAFrameWhateverTheFrameTime) {
    // 100 pixels straight to the corner of (12, 40): 5 frames.
    for (float dt : {1.0f / 60, 0.1f}) {
        SCOPED_TRACE(dt);
        // Puts the role back on its starting cell, as the previous round left it on (12, 40).
        Player_SetPos(std::nullopt, 10, 40);
        *role()->PointPos = {668, 2560};
        Player_PUSH(std::nullopt, 12, 40);
        ASSERT_TRUE(dashRunning(kRole));
        Player_PUSH(std::nullopt, 20, 40);  // ignored while it runs
        frames(4, dt);
        EXPECT_TRUE(dashRunning(kRole));
        EXPECT_DOUBLE_EQ(role()->PointPos->x, 668 + 80);
        frames(1, dt);
        EXPECT_FALSE(dashRunning(kRole));
        EXPECT_EQ(*role()->LogicPos, (MapCell{12, 40})) << "placed on the cell at the end";
        // The dash itself ends at the corner, x = 768; the final placement moves the actor on to
        // the cell's centre at 800.
        EXPECT_EQ(role()->PointPos->x, 12 * 64 + 32);
    }
    Player_SetPos(std::nullopt, 10, 40);
    Player_PUSH(std::nullopt, 12, 40);
    Player_PUSH_Del(kRole);
    // Twice the 5 frames the 96 pixels from 672 to 768 would take, so a dash still running would
    // have finished.
    frames(10);
    EXPECT_NE(role()->PointPos->x, 12 * 64 + 32) << "a stopped dash does not place the actor";
}

}  // namespace
