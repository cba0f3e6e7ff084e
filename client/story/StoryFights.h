// The prologue's own fights, which the client resolves without a server. On the story map
// every cast the world plays comes to useSkillInJuQingFuBen, which rolls its hits, lays fire
// walls, blinks the role and keeps the cooldowns; the monster-AI tick drives the monsters and
// the pet, regenerates the main role and burns monsters standing on fire.
// Casts in offline mode go to USESKILL_SINGLE, the offline resolution (OfflineFights.h).
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "client/effects/ActorKey.h"
#include "client/frame/DataTables.h"

namespace client {

struct StoryCast {
    std::optional<ActorKey> caster;
    std::optional<int64_t> skill;
    std::optional<ActorKey> target;
    int64_t x = -1, y = -1;
    int facing = 0;
    bool offline = false;  // USESKILL_SINGLE; else useSkillInJuQingFuBen
};

// Resolves one cast while offline mode is on (OfflineFights.cpp).
void USESKILL_SINGLE(const std::optional<ActorKey>& caster, std::optional<int64_t> skill,
                     const std::optional<ActorKey>& target, int64_t x, int64_t y, int facing);
// Resolves one cast of the skill row on the story map.
void useSkillInJuQingFuBen(const std::optional<ActorKey>& caster, std::optional<int64_t> skill,
                           const std::optional<ActorKey>& target, int64_t x, int64_t y,
                           int facing);
const std::vector<StoryCast>& storyCasts();
void recordStoryCast(StoryCast cast);
// Charges a cast of the skill over the main role's skill list, whoever cast it: the cooldown
// restarts, the mana drops without a lower bound, the bar refreshes, a bond skill shows on
// its button.
void chargeStoryCast(int64_t skillId, const DataRow* row);

// Lays a fire wall around the cell in the pattern of the main role's facing.
void OrderOfMakeFire(int64_t x, int64_t y);
// Starts one more monster-AI tick (every 0.5 s until the first tick off the story map).
void startMonsterAiTick();
// One tick of it, at once; false off the story map.
bool monsterAiTickOnce();
// One pulse of the bond skill: its hits on the monsters within 8 cells of the target, one
// every 0.01 s; nothing when the target is gone.
void bondPulse(const ActorKey& target, std::optional<int64_t> row);

// One burning tile, keyed x + 100 y.
struct BurningTile {
    int ticks = 0;
    int effect = 0;
    int64_t x = 0, y = 0;
};
const std::map<int64_t, BurningTile>& burningTiles();
double empowerCounter();

// The pet and the boss of the prologue.
inline constexpr const char* kProloguePet = "Monster-999";
inline constexpr const char* kPrologueBoss = "Monster-1";

void resetStoryFights();

}  // namespace client
