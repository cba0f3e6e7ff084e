#include "client/hud/SkillGrowthWiring.h"

#include "client/hud/FunctionMenu.h"
#include "client/skills/SkillGrowthHooks.h"

namespace client {
namespace {

constexpr const char* kStarUpTip = "技能升星";

}  // namespace

void installSkillGrowthHooks() {
    SkillGrowthHooks& hooks = skillGrowthHooks();
    hooks.lockedMessage = [](int function) -> std::optional<int> {
        auto it = Lock_Function_List().find(function);
        if (it == Lock_Function_List().end() || it->second.Learned) return std::nullopt;
        return it->second.msg;
    };
    hooks.starUpTip = [] {
        auto it = Function_Tips_Show_Group().find(kStarUpTip);
        return it != Function_Tips_Show_Group().end() && it->second;
    };
    hooks.clearStarUpTip = [] { Function_Tips_Show_Group()[kStarUpTip] = false; };
}

}  // namespace client
