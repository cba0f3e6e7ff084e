// The skill screens that the HUD's unlock popups open, and the quick-switch bar's fold button.
// Least form: the skill breakthrough overview and the star-up screen are not built yet, so
// they open nothing and take no on-close; the fold button's press only logs a line.
#pragma once

#include <functional>

#include "engine/node/Node.h"

namespace client {

// The skill breakthrough overview; onClose runs when it closes.
engine::Node* UI_new_All_Skill_1(std::function<void()> onClose);
// The skill star-up screen; nothing when open; onClose runs when it closes.
engine::Node* UI_Skill_LVUP(std::function<void()> onClose);
// Acts as a tap on the fold button of the quick-switch bar.
void g_press_btn_KJFS_50330();

}  // namespace client
