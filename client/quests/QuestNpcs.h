// The quest messages' reach into the world: the main role's level, the quest marks they take
// off NPCs in view, and the NPC standing beside the main role that a handed-in ring clicks to
// ask for the next one.
#pragma once

#include <cstdint>
#include <initializer_list>

namespace client {

// Quest marks over NPCs (child tags of the actor's node).
inline constexpr int kQuestRingMark = 23;       // main-line or bounty mark
inline constexpr int kQuestAvailableMark = 100;
inline constexpr int kQuestHandInMark = 101;
inline constexpr int kQuestRunningMark = 102;

// The main role's level; 0 before the main role exists.
int64_t questRoleLevel();

// Takes the mark off every NPC of the template in view.
void removeNpcMarks(int64_t templateId, int mark);
// The first NPC of the template in view that carries one of the marks (looked for in the
// order given) loses that one mark; false when none carries any.
bool removeFirstNpcMark(int64_t templateId, std::initializer_list<int> marks);

// Clicks every NPC within one cell of the main role in both directions, as a tap would, and
// clears the pending touch kind for each; nothing when none stands that close.
// Least form: the quest arrival module's Mission_FlyTouchNpc is not built yet; this is the
// click the ring hand-ins need of it.
void questClickNpcsBeside();
// Runs questClickNpcsBeside once, 3 s later when mapId is not the current map, else 0.5 s.
// Least form: the flagged form of the quest arrival module's Mission_ClickNpc.
void questClickNpcAfterFly(int64_t mapId);

}  // namespace client
