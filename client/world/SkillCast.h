// Casting on actors: a skill's action, sound, cast effects, name banner and flying projectile
// played on its caster. The skill bar plays the main role's own casts right after asking the
// server; the combat messages play those of other actors.
//
//     Player_UseSkill("Monster-7", FindSkillIndexByIDandLevel(43001, 1), "Player-1", -1, -1, 4);
//
// Each caster walks through a skill's actions in turn: a counter per caster and skill row,
// kept for the whole run, picks the action and the effect of each cast.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "client/effects/ActorKey.h"

namespace client {

// The action level of an action word of SkillsactionID ("fight_gongji" 2, ...); any other word
// is 7, with a log line.
int skillActionLevel(const std::string& word);

// Plays a cast by the caster (nothing: the main role) of the skill row (nothing: plays
// nothing) at the target (may be absent) and cell (x, y) (-1 when none), facing 0..7.
void Player_UseSkill(const std::optional<ActorKey>& caster, std::optional<int64_t> skill,
                     const std::optional<ActorKey>& target, int64_t x, int64_t y, int facing);

// The projectile's step in map pixels per frame.
inline constexpr double kSlowProjectileStep = 10;
inline constexpr double kProjectileStep = 15;
inline constexpr const char* kSlowProjectile = "43002_fly";
inline constexpr const char* kPoisonProjectile = "43118_fly";
// The banner of the skill's name over the main role.
inline constexpr int kSkillBannerOrder = 10000;
// The banner's node name (the plates share its order).
inline constexpr const char* kSkillBannerName = "skill banner";

// The projectiles in flight: their scene effect ids (tests).
std::vector<int> flyingProjectiles();
// The action counters forgotten (tests; the run keeps them).
void resetSkillCast();

}  // namespace client
