/*
 * Fills the hook table of the skill overview with answers from the item store, the pet and
 * treasure managers and the screen stack. The wing and formation lists go through one template
 * that turns each manager's own entry type into Skill_List_Entry. The managers and the item table
 * are consulted when a hook is called, not at installation, so the answers follow their current
 * state.
 */
#include "client/hud/SkillOverviewWiring.h"

#include <algorithm>
#include <string>
#include <utility>

#include "client/events/EventScreens.h"
#include "client/frame/ScreenStack.h"
#include "client/hud/FunctionMenu.h"
#include "client/items/BagCell.h"
#include "client/items/BagInfoCell.h"
#include "client/items/ItemBase.h"
#include "client/items/ItemStore.h"
#include "client/pets/PetDataManage.h"
#include "client/pets/PetScreens.h"
#include "client/skills/SkillHooks.h"
#include "client/treasure/DeployInfo.h"
#include "client/treasure/TreasureCalls.h"
#include "engine/core/Log.h"

namespace client {
namespace {

// The overview's entries of a manager's skill list (the wings' or the formations').
template <class Entry>
std::vector<Skill_List_Entry> overviewEntries(const std::vector<Entry>& entries) {
    // Works for any entry type that has these six members under the same names; the manager's
    // order is kept, and an empty list stays empty.
    std::vector<Skill_List_Entry> list;
    for (const Entry& e : entries) {
        list.push_back(Skill_List_Entry{.Name = e.Name,
                                        .level = e.level,
                                        .iconID = e.iconID,
                                        .DescID = e.DescID,
                                        .Condition = e.Condition,
                                        .skillID = e.skillID});
    }
    return list;
}

// The wings of the pet manager, owned at their step or not owned.
std::vector<Skill_List_Entry> wingSkills() {
    // Without a pet manager the overview gets an empty list instead of a null access.
    if (!PetDataManage) return {};
    return overviewEntries(PetDataManage->getAllWingSkillList());
}

}  // namespace

void installSkillOverviewHooks() {
    SkillOverviewHooks& hooks = skillOverviewHooks();
    hooks.functionLearned = functionLearned;
    hooks.updateOpenServiceActivity = g_UpdateOpenService_Activity;
    hooks.bagCount = Item_GetItemNumByModelID;
    hooks.itemName = [](int64_t id) {
        const Item_Base_Data* item = findItemBase(id);
        // An id without item data yields an empty name, so the caller needs no null check.
        return item ? item->szName : std::string();
    };
    hooks.itemCell = [](int64_t id) {
        engine::Ref<CBagCell> cell = CBagCell::create();
        cell->setItem(id);
        cell->setTouchEvent();
        // The second Ref is built from the raw pointer while the local one still holds the cell,
        // so the cell has an owner throughout the return.
        return engine::Ref<engine::Node>(cell.get());
    };
    hooks.resourceSources = [](int kind, std::function<void()> onClose) {
        g_resourceEnterJumper(kind, std::move(onClose));
    };
    hooks.openWingMain = [] { PushUI(UI_WingMain(std::nullopt, nullptr)); };
    hooks.openPetMain = [] { PushUI(UI_PetMain(std::nullopt, nullptr)); };
    hooks.openDeployMain = [] { PushUI(UI_DeployMain(nullptr)); };
    hooks.wingSkillList = wingSkills;
    hooks.deploySkillList = [] {
        // The type is spelled out because a lambda without a declared return type needs the same
        // type from both returns; a bare {} would not compile.
        if (!DeployInfoManage) return std::vector<Skill_List_Entry>();
        return overviewEntries(DeployInfoManage->getAllDeploSkillList());
    };
}

}  // namespace client
