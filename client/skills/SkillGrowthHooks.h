// What the skill growth screens ask of the HUD and of the breakthrough dialogs: the function
// unlocks and the HUD's red-dot flags (the HUD installs them when it registers) and the sword
// and staff breakthrough dialogs (the breakthrough installs them). Unset, no function is
// locked, no red dot is asked for and no dialog opens.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/node/Node.h"

namespace client {

struct SkillGrowthHooks {
    // The system message of a locked function (entry id of Lock_Function_List), or nothing
    // while it is open.
    std::function<std::optional<int>(int function)> lockedMessage = [](int) {
        return std::optional<int>();
    };
    // The HUD's red-dot flag "技能升星": read, and cleared by the first star-up press.
    std::function<bool()> starUpTip = [] { return false; };
    std::function<void()> clearStarUpTip = [] {};
};

SkillGrowthHooks& skillGrowthHooks();

}  // namespace client
