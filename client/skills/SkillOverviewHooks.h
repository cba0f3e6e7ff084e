// What the breakthrough overview, the breakthrough dialogs and the skill overview tabs ask of
// the rest of the client: the function unlocks, the bag, the item cells and the material
// sources, the wing, pet and formation screens and skill lists, and the growth screens' close
// hook. The HUD, which may reach all of them, installs the answers when it registers; until
// then every function counts as open, the bag is empty, no screen opens and the lists are
// empty.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/node/Node.h"

namespace client {

// One entry of the wing-skill and the formation-skill lists.
struct Skill_List_Entry {
    std::string Name;       // the skill row's SkillNameID
    int64_t level = 0;      // 0: not gained
    int64_t iconID = 0;     // the skill row's Skillssmalliconnumber
    std::string DescID;     // rich-text markup
    std::string Condition;  // what gains it, for a level-0 entry
    int64_t skillID = 0;    // formation entries
};

struct SkillOverviewHooks {
    // Whether a function of the unlock table is open; its lock message when it is not.
    std::function<bool(int function)> functionLearned = [](int) { return true; };
    // The bag count of an item template, its name, and a cell showing it whose tap shows the
    // item tip.
    std::function<int64_t(int64_t templateId)> bagCount = [](int64_t) { return 0; };
    std::function<std::string(int64_t templateId)> itemName = [](int64_t) { return std::string(); };
    std::function<engine::Ref<engine::Node>(int64_t templateId)> itemCell =
        [](int64_t) { return engine::Ref<engine::Node>(); };
    // The source dialog of a resource kind; onClose runs when the player follows a source.
    std::function<void(int kind, std::function<void()> onClose)> resourceSources =
        [](int, std::function<void()>) {};
    // The wing, pet and formation screens, opened and pushed (each shows its lock message
    // while locked).
    std::function<void()> openWingMain = [] {};
    std::function<void()> openPetMain = [] {};
    std::function<void()> openDeployMain = [] {};
    // The pet manager's wing-skill list and the formation manager's formation-skill list.
    std::function<std::vector<Skill_List_Entry>()> wingSkillList = [] {
        return std::vector<Skill_List_Entry>();
    };
    std::function<std::vector<Skill_List_Entry>()> deploySkillList = [] {
        return std::vector<Skill_List_Entry>();
    };
    // The operating events' hook that growth screens call when they close.
    std::function<void()> updateOpenServiceActivity = [] {};
};

SkillOverviewHooks& skillOverviewHooks();

}  // namespace client
