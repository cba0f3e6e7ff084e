// What the two local resolvers (the prologue's fights and the offline resolution) share: one
// pending hit, the draws, the distances between actors, the effect a hit shows, the timers that
// land hits later, and the ageing of burning tiles. Each resolver keeps its own rules and
// numbers.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "client/effects/ActorKey.h"
#include "client/frame/DataTables.h"
#include "client/story/StoryFights.h"
#include "client/world/Actors.h"

namespace client {

// One pending application of damage.
struct StoryHit {
    ActorKey target;
    bool critical = false;
    // The cast's primary target or a burn; false for splash and area targets.
    bool primary = true;
    double amount = 0;
    // The mydb_skill_tbl row key of the cast, which selects the effects shown.
    std::optional<int64_t> row;
    // Who the number comes from; the resolver's default when absent.
    std::optional<ActorKey> source = std::nullopt;
};

// A uniform whole number from 1 to 100, and the same as a share of 1.
int64_t storyDraw();
double storyDrawShare();

double storyCellDistance(const Actor_Data& a, const Actor_Data& b);
double storyPixelDistance(const Actor_Data& a, const Actor_Data& b);

// The effect a hit of the row shows: a primary hit the row's hit effect, a splash hit its
// splash effect when it has one, else its hit effect; empty for none ("0").
std::string storyHitEffect(const DataRow* row, bool primary);

// What a resolver's hit applier does besides the common steps.
struct StoryHitRules {
    // The HP bar is redrawn as soon as the HP drops.
    bool refreshBar = false;
    // The effect is played with the hit's source as attacker, else with the main role.
    bool effectFromSource = false;
    // Told of each actor other than the main role that the hit brings to 0 HP.
    std::function<void(const ActorKey&)> onKill = nullptr;
};
// Applies one hit from the source: dropped on the companion "Monster-999", on a vanished
// actor or one without HP; the HP drops by the amount and stops at 0, where any actor but the
// main role turns to the main role, dies, is redrawn and knocked back, while the main role
// keeps 1; then the hit's effect and its number.
void applyStoryHit(const StoryHit& hit, const ActorKey& source, const StoryHitRules& rules);

// All the hits at once, after a delay.
void landStoryHits(double seconds, std::vector<StoryHit> hits,
                   std::function<void(const StoryHit&)> apply, const std::string& comment);
// One hit per run, every period, the first one period after the call; an empty list ends the
// timer at its first run.
void landStoryHitsOneEvery(double period, std::vector<StoryHit> hits,
                           std::function<void(const StoryHit&)> apply, const std::string& comment);

// Every tile loses one tick; a tile that reaches 0 goes with its effect.
void ageBurningTiles(std::map<int64_t, BurningTile>& tiles);

}  // namespace client
