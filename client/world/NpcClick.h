// The click on an NPC: what a tap near an actor, the arrival of a walk next to NPCs or the end
// of a quest auto-walk does with the NPC. After the distance rules both actors turn to each
// other; then the NPC's table row decides: a function NPC opens its feature or sends its
// request, a beast-hunt NPC opens its dialog, a memoir quest NPC opens the quest dialog, and
// any other NPC is asked for its own dialog with 4-40 stToNpcVisit.
#pragma once

#include <cstdint>

#include "client/effects/ActorKey.h"

namespace client {

// The sky-tower floors, whose NPCs of models kSkyTowerFirstModel..kSkyTowerLastModel do nothing.
inline constexpr int kSkyTowerMaps[] = {7114, 7214, 7314, 7414, 7514};
inline constexpr int64_t kSkyTowerFirstModel = 52023;
inline constexpr int64_t kSkyTowerLastModel = 52042;
// Farthest an NPC may be (cells, straight line), and without force (cells, Manhattan).
inline constexpr double kNpcClickReach = 3;
inline constexpr int64_t kNpcClickNearReach = 2;
// Function codes of mydb_npcgen_tbl.functions.
inline constexpr int64_t kNpcStatue = 10;
inline constexpr int64_t kNpcTournament = 66;
// The statue's vacant name, and the timer that shows a statue's player.
inline constexpr const char* kVacantStatue = "虚位以待";
inline constexpr double kStatueDetailDelay = 0.5;
inline constexpr double kTournamentGateSeconds = 1;
// The NPC of the daily bounty loop: the quests' ring and its marks, the bag's and the menus'
// jumps to it.
inline constexpr int64_t kBountyNpc = 51076;
inline constexpr int kRankingDuelFunction = 15;

// Acts on the NPC; arrived (force) lifts the near-distance rule.
void NPC_ClickEvent(const ActorKey& actor, bool arrived);
// How many clicks were made since the last reset, whatever they did.
int npcClickOffers();
void resetNpcClick();

}  // namespace client
