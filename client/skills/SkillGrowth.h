// The skill growth screens as the skill bar, its buttons and the HUD's unlock popups reach
// them: the star-up screen, the breakthrough overview, the quick-switch bar's fold button and
// the specialization levels of the two weapons that the breakthrough keeps.
// The breakthrough overview and the specialization levels live in Breakthrough.h.
// Least form: the star-up screen is not built (it never opens, so closing does nothing) and
// the fold button's press only logs a line.
#pragma once

#include <cstdint>
#include <functional>

#include "client/skills/Breakthrough.h"
#include "engine/node/Node.h"

namespace client {

// Opens the star-up screen and returns its root for PushUI; onClose runs after the closing
// that follows. Null while it is not built.
engine::Node* UI_Skill_LVUP(std::function<void()> onClose = nullptr);
// Closes the star-up screen; nothing while it is closed.
void CloseUI_Skill_LVUP();
// Acts as a tap on the fold button of the quick-switch bar.
void g_press_btn_KJFS_50330();

}  // namespace client
