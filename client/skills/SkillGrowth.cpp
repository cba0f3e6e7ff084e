#include "client/skills/SkillGrowth.h"

#include "engine/core/Log.h"

namespace client {

engine::Node* UI_Skill_LVUP(std::function<void()>) {
    engine::logDebug("skills", "UI_Skill_LVUP: the star-up screen is not built");
    return nullptr;
}

void CloseUI_Skill_LVUP() {}

void g_press_btn_KJFS_50330() { engine::logDebug("skills", "g_press_btn_KJFS_50330"); }

}  // namespace client
