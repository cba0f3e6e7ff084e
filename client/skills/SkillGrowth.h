// The skill growth screens as the skill bar and its buttons reach them: the star-up screen and
// the specialization levels of the two weapons that the breakthrough keeps.
// Least form: the star-up screen is not built (it never opens, so closing it does nothing) and
// both specialization levels are 1.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/node/Node.h"

namespace client {

// Opens the star-up screen and returns its root for PushUI; onClose runs after the closing
// that follows. Null while it is not built.
engine::Node* UI_Skill_LVUP(std::function<void()> onClose = nullptr);
// Closes the star-up screen; nothing while it is closed.
void CloseUI_Skill_LVUP();
// The sword's and the staff's specialization levels.
int64_t getSwordLevel();
int64_t getStaffLevel();

}  // namespace client
