/*
 * Connects the skill growth screens to the function menu's lock message and its table of tips.
 */
#include "client/hud/SkillGrowthWiring.h"

#include "client/hud/FunctionMenu.h"
#include "client/skills/SkillHooks.h"

namespace client {
namespace {

constexpr const char* kStarUpTip = "技能升星";

}  // namespace

void installSkillGrowthHooks() {
    SkillGrowthHooks& hooks = skillGrowthHooks();
    hooks.lockedMessage = lockedFunctionMsg;
    hooks.starUpTip = [] {
        // Looks up with find, since operator[] would add an entry just by asking; a missing one
        // means no tip.
        auto it = Function_Tips_Show_Group().find(kStarUpTip);
        return it != Function_Tips_Show_Group().end() && it->second;
    };
    hooks.clearStarUpTip = [] { Function_Tips_Show_Group()[kStarUpTip] = false; };
}

}  // namespace client
