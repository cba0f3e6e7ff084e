// Whether the main role may attack an actor, by its kind and the main role's PK mode (0 peace,
// 1 good and evil, 2 team, 3 clan, 4 all), and the same answer with the system message that
// tells the player why a chosen target is refused.
//
//     if (g_palyer_relation(key)) ...            // auto-fight, area targeting, HP bars
//     if (!g_palyer_relation_WithInfo(key)) return;   // a cast at a chosen target
//
// A pet (a monster naming its owner in MasterName) follows the rule of its owner, the first
// actor of that name other than the pet itself; an owner out of sight, or an owner that is a
// pet itself, counts as absent and the pet as an ordinary monster. The search so never loops.
#pragma once

#include <cstdint>

#include "client/effects/ActorKey.h"

namespace client {

// The PK modes of the main role (btPKModel).
inline constexpr int64_t kPKModePeace = 0;
inline constexpr int64_t kPKModeEvil = 1;
inline constexpr int64_t kPKModeTeam = 2;
inline constexpr int64_t kPKModeClan = 3;
inline constexpr int64_t kPKModeAll = 4;
// Players below this level are never hostile; a PK value from this on makes a red name.
inline constexpr int64_t kHostileLevel = 60;
inline constexpr int64_t kRedNamePKValue = 200;

// False for the main role itself, NPCs, drops and keys without actor; for a monster false when
// its kind is 6 (friendly), a pet following its owner, other monsters true; for a player false
// below level 60, true in mode 4, in mode 1 when red (PK value 200 or more) or grey-named, in
// mode 3 when the two clans differ or both are none, false otherwise. No side effects.
bool g_palyer_relation(const ActorKey& key);

// The same rule with messages: the main role 200038, an NPC 200041, a player below level 60
// 200044, the same clan in mode 3 200050, any other refused player 200028, any other kind of
// actor 200038. Friendly monsters count as hostile here. A key without actor: false, silent.
bool g_palyer_relation_WithInfo(const ActorKey& key);

// A scan of many actors against the rule (a target search) opens a scan first and closes it
// after: while it is open the actor table must not change, and each pet's owner is found in
// one index of the table's names, built on the first pet, instead of a walk of the table.
// Scans do not nest; the answers are those of the rule as above.
void relationScan(bool open);

}  // namespace client
