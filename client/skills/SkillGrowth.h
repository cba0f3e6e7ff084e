// The skill growth screens as the skill bar, its buttons and the HUD's unlock popups reach
// them: the star-up screen, the breakthrough overview, the quick-switch bar's fold button
// (QuickSwitch.h) and the specialization levels of the two weapons that the breakthrough keeps.
// Least form: the star-up screen and the overview are not built (they never open, so closing
// does nothing) and both specialization levels are 1.
#pragma once

#include <cstdint>
#include <functional>

#include "client/skills/QuickSwitch.h"
#include "engine/node/Node.h"

namespace client {

// Opens the star-up screen and returns its root for PushUI; onClose runs after the closing
// that follows. Null while it is not built.
engine::Node* UI_Skill_LVUP(std::function<void()> onClose = nullptr);
// Closes the star-up screen; nothing while it is closed.
void CloseUI_Skill_LVUP();
// The skill breakthrough overview; onClose runs when it closes. Null while it is not built.
engine::Node* UI_new_All_Skill_1(std::function<void()> onClose);
// The sword's and the staff's specialization levels.
int64_t getSwordLevel();
int64_t getStaffLevel();

}  // namespace client
