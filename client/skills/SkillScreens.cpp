/*
 * Both openers return null and drop the callback without running it, so callers must cope with
 * null.
 */
#include "client/skills/SkillScreens.h"

#include "engine/core/Log.h"

namespace client {

engine::Node* UI_new_All_Skill_1(std::function<void()>) { return nullptr; }

engine::Node* UI_Skill_LVUP(std::function<void()>) { return nullptr; }

void g_press_btn_KJFS_50330() { engine::logDebug("skills", "g_press_btn_KJFS_50330"); }

}  // namespace client
