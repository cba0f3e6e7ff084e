// The quest modules' reach into the world: the quest marks the messages take off NPCs in view.
#pragma once

#include <cstdint>
#include <initializer_list>

namespace client {

// Quest marks over NPCs (child tags of the actor's node).
inline constexpr int kQuestRingMark = 23;       // main-line or bounty mark
inline constexpr int kQuestAvailableMark = 100;
inline constexpr int kQuestHandInMark = 101;
inline constexpr int kQuestRunningMark = 102;

// Takes the mark off every NPC of the template in view.
void removeNpcMarks(int64_t templateId, int mark);
// The first NPC of the template in view that carries one of the marks (looked for in the
// order given) loses that one mark; false when none carries any.
bool removeFirstNpcMark(int64_t templateId, std::initializer_list<int> marks);

}  // namespace client
