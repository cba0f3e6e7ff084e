// The tracker rows' module: the pending arrival action of the next quest teleport, the tracked
// row it applies to, and the small functions the quest screens share.
// Least form: the rows themselves are not drawn yet; Find_MapCategory only logs the screen it
// would open.
#pragma once

#include <cstdint>

#include "client/quests/MissionTrack.h"

namespace client {

// What the next successful quest teleport does on arrival.
enum TouchAction : int64_t {
    TouchNone = -1,
    TouchClickNpc = 1,   // click the NPC standing at the target
    TouchQuestFight = 2, // start the quest fight of the touched entry
    TouchDig = 3         // send the treasure dig (set by the treasure-map screen)
};
int64_t getTouchNpcOrMonster();
void setTouchNpcOrMonster(int64_t action);
// The tracked row (counted from 1, as the tracker numbers its rows) the pending action applies
// to; -1 at load.
int64_t getTouchIndex();
void setTouchIndex(int64_t row);
// Sets the pending action for a teleport to the entry's target: click the NPC when the entry
// talks or its count is reached, else fight; a branch entry leaves it unchanged.
void Fun_TouchNpcOrMonter(const Mission_Track_Data& entry);
// Opens the screen serving a special-map quest by the map's special mark (3: the instance hub
// on its sky-tower page; 38: the personal-instance entry, for an even map id on id - 1 in hard
// mode); other maps nothing.
void Find_MapCategory(int64_t mapId);

// As the module loads: no pending action, no touched row.
void resetMissionItem();

}  // namespace client
