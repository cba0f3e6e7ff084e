// What a granted quest teleport does once the role has landed: the pending touch action of the
// tracker rows (MissionItem.h) is looked at every 0.5 s and clicks the NPC next to the role,
// starts the quest fight of the touched entry, or starts the treasure dig.
//
//     setTouchIndex(1); setTouchNpcOrMonster(TouchClickNpc);
//     startQuestArrival();      // after 2-68 code 0: clicks the NPC within one cell
//
// The check ends by itself once the action is used (-1). It also ends when a new walk starts
// (the quest route number changes) or a newer teleport lands, and the click of action 1 gives
// up after 20 checks without an NPC in reach (the action then becomes -1), so that nothing is
// clicked or fought long after the player moved on. The same holds for the 2.5 s map check of
// Mission_bFight and for the delayed clicks these checks ask for.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "client/quests/QuestCalls.h"
#include "engine/node/Ref.h"
#include "engine/ui/ImageView.h"

namespace client {

inline constexpr double kArrivalCheckSeconds = 0.5;
inline constexpr int kArrivalClickChecks = 20;
inline constexpr double kFightMapCheckSeconds = 2.5;

// Starts the 0.5 s check of the pending touch action (ending any older check).
void startQuestArrival();
// Whether an arrival check or a Mission_bFight map check is still waiting.
bool questArrivalWaiting();

// Clicks, as arrived, every NPC within one cell of the main role in both directions, and sets
// the pending action to -1 for each. None: nothing changes.
void Mission_FlyTouchNpc();
// Starts the quest fight of the touched entry (kind: its quest kind): after 0.5 s when mapId is
// the current map, else at the first 2.5 s check that finds the role there.
void Mission_bFight(int64_t mapId, int64_t kind);

// No check running (the module's load).
void resetQuestArrival();

}  // namespace client
