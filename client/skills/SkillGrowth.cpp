#include "client/skills/SkillGrowth.h"

#include "engine/core/Log.h"

namespace client {

engine::Node* UI_Skill_LVUP(std::function<void()>) {
    engine::logDebug("skills", "UI_Skill_LVUP: the star-up screen is not built");
    return nullptr;
}

void CloseUI_Skill_LVUP() {}

engine::Node* UI_new_All_Skill_1(std::function<void()>) {
    engine::logDebug("skills", "UI_new_All_Skill_1: the breakthrough overview is not built");
    return nullptr;
}

int64_t getSwordLevel() { return 1; }
int64_t getStaffLevel() { return 1; }

}  // namespace client
