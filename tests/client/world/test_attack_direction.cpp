// The direction finder: the eight strike areas as turns of one pattern, the choice among them,
// and the enemies it counts among the actors in view.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "client/hud/PlayerRelation.h"
#include "client/support/FrameFixture.h"
#include "client/world/Actors.h"
#include "client/world/AttackDirection.h"
#include "client/world/HudHooks.h"

using namespace client;

namespace {

using Offsets = std::set<std::pair<int, int>>;

Offsets areaOf(int facing) {
    Offsets out;
    for (const CellOffset& o : attackArea(facing)) out.insert({o.dx, o.dy});
    return out;
}

TEST(AttackArea, EachAreaIsTheOneTwoFacingsBeforeTurnedAQuarterClockwise) {
    // Up, then up-right, as the table gives them; the rest follow by turning.
    EXPECT_EQ(areaOf(0), (Offsets{{0, 0}, {0, -1}, {-1, -1}, {1, -1}, {0, -2}, {-1, -2}}));
    EXPECT_EQ(areaOf(1), (Offsets{{0, 0}, {1, -1}, {0, -1}, {1, 0}, {1, -2}, {2, -1}, {0, -2}}));
    for (int f = 2; f < 8; ++f) {
        Offsets turned;
        // A quarter turn clockwise with rows growing downward: (dx, dy) → (−dy, dx).
        for (auto [dx, dy] : areaOf(f - 2)) turned.insert({-dy, dx});
        EXPECT_EQ(areaOf(f), turned) << "facing " << f;
        EXPECT_EQ(attackArea(f).front().dx, 0);
        EXPECT_EQ(attackArea(f).front().dy, 0) << "the own cell first";
    }
    EXPECT_TRUE(attackArea(8).empty());
    EXPECT_TRUE(attackArea(-1).empty());
}

TEST(AttackDirection, TheOwnFacingFirstThenTheFirstAreaWithAnEnemy) {
    const MapCell at{10, 10};
    const struct {
        int facing;
        std::vector<std::pair<int, int>> enemies;  // offsets from the main role
        int expected;
    } cases[] = {
        {2, {{1, 0}}, 2},
        {2, {{0, -1}}, 0},            // areas 0 and 1 hold it; 0 comes first
        {6, {{2, 0}}, 2},             // area 3 holds it too
        {4, {{-1, 2}}, 5},            // beside the line only counter-clockwise
        {4, {{1, 2}}, 4},
        {6, {{1, 2}, {-2, 0}}, 6},    // the own area wins over earlier ones
        {5, {{0, 0}}, 5},             // on the own cell: every area holds it
        {7, {{3, 0}, {0, 3}}, 7},     // out of reach: the facing kept
        {3, {}, 3},
        {9, {}, 4},                   // a facing out of range counts as down
        {-1, {{1, 0}}, 1},            // ... whose area lacks (1, 0); up-right has it
    };
    for (const auto& c : cases) {
        std::vector<MapCell> enemies;
        for (auto [dx, dy] : c.enemies) enemies.push_back({at.x + dx, at.y + dy});
        EXPECT_EQ(findAttackFacing(c.facing, at, enemies), c.expected) << "facing " << c.facing;
    }
}

class AttackDirectionInView : public testsupport::FrameFixture {
protected:
    static void place(const ActorKey& key, int x, int y, bool mainRole = false) {
        Actor_Data actor;
        *actor.PointPos = {x * 64 + 32.0, y * 64 + 32.0};
        Player_AddPlayer(key, actor, mainRole);
    }
};

TEST_F(AttackDirectionInView, OnlyAttackableActorsAroundTheMainRoleCount) {
    const WorldHudHooks installed = worldHudHooks();
    worldHudHooks().playerRelation = WorldHudHooks().playerRelation;
    EXPECT_EQ(Player_FindAbleWayToAttack_Normal(3), 3) << "no main role";
    place(playerActorKey(1), 10, 10, true);
    place(playerActorKey(2), 11, 10);  // a player: not attackable here
    place(ActorKey("NPC-3"), 10, 11);
    EXPECT_EQ(Player_FindAbleWayToAttack_Normal(6), 6) << "the HUD's rule not installed: none";

    worldHudHooks().playerRelation = g_palyer_relation;
    EXPECT_EQ(Player_FindAbleWayToAttack_Normal(6), 6) << "neither the player nor the NPC";
    place(ActorKey("Monster-4"), 10, 9);
    EXPECT_EQ(Player_FindAbleWayToAttack_Normal(6), 0);
    place(ActorKey("Monster-5"), 9, 10);
    EXPECT_EQ(Player_FindAbleWayToAttack_Normal(6), 6);
    Player_RemoveAll();
    worldHudHooks() = installed;
}

}  // namespace
