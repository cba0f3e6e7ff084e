#include "client/skills/SkillGrowth.h"

#include "engine/core/Log.h"

namespace client {

engine::Node* UI_Skill_LVUP(std::function<void()>) {
    engine::logDebug("skills", "UI_Skill_LVUP: the star-up screen is not built");
    return nullptr;
}

void CloseUI_Skill_LVUP() {}
int64_t getSwordLevel() { return 1; }
int64_t getStaffLevel() { return 1; }

}  // namespace client
