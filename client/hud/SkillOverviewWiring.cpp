#include "client/hud/SkillOverviewWiring.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "client/events/OpenService.h"
#include "client/frame/DataTables.h"
#include "client/frame/ScreenStack.h"
#include "client/hud/FunctionMenu.h"
#include "client/items/BagCell.h"
#include "client/items/BagInfoCell.h"
#include "client/items/ItemBase.h"
#include "client/items/ItemStore.h"
#include "client/pets/PetDataManage.h"
#include "client/pets/PetScreens.h"
#include "client/skills/SkillOverviewHooks.h"
#include "client/skills/SkillTable.h"
#include "client/treasure/DeployInfo.h"
#include "client/treasure/TreasureScreens.h"
#include "engine/core/Log.h"

namespace client {
namespace {

constexpr const char* kTag = "hud";

// The skill of a pet-table or formation row: a number, or a number in brackets.
std::optional<int64_t> skillOfRow(const DataRow& row) {
    if (!row.has("SkillID")) return std::nullopt;
    std::string text = row.text("SkillID");
    if (text.empty()) return row.integer("SkillID");
    if (text.front() == '[' && text.back() == ']') text = text.substr(1, text.size() - 2);
    try {
        return std::stoll(text);
    } catch (const std::exception&) {
        engine::logWarn(kTag, "SkillID \"", row.text("SkillID"), "\" is no skill id");
        return std::nullopt;
    }
}

// A list entry of a skill at a level: the level-1 row with level 0 and the condition when
// not gained; nothing (a log line) when the skill has no row at that level.
std::optional<Skill_List_Entry> skillEntry(int64_t skill, int64_t level, const std::string& condition) {
    const DataRow* row = FindSkillByIDandLevel(skill, level > 0 ? level : 1);
    if (!row) {
        engine::logWarn(kTag, "skill ", skill, " has no row at level ", level,
                        "; it is left out of the overview");
        return std::nullopt;
    }
    return Skill_List_Entry{.Name = row->text("SkillNameID"),
                            .level = level,
                            .iconID = row->integer("Skillssmalliconnumber"),
                            .DescID = row->text("DescID"),
                            .Condition = level > 0 ? "已获取该技能" : condition,
                            .skillID = skill};
}

// The wings of the pet manager, owned at their step or not owned.
std::vector<Skill_List_Entry> wingSkills() {
    std::vector<Skill_List_Entry> list;
    if (!PetDataManage) return list;
    for (const WingSkillEntry& e : PetDataManage->getAllWingSkillList()) {
        list.push_back(Skill_List_Entry{.Name = e.Name,
                                        .level = e.level,
                                        .iconID = e.iconID,
                                        .DescID = e.DescID,
                                        .Condition = e.Condition,
                                        .skillID = e.skillID});
    }
    return list;
}

// The formations of the formation manager in id order, at their levels.
std::vector<Skill_List_Entry> formationSkills() {
    std::vector<Skill_List_Entry> list;
    const DataTable* table = findDataTable("mydb_ZFaConfig");
    if (!DeployInfoManage || !table) return list;
    std::vector<CDeployInfo::Entry> formations = DeployInfoManage->list();
    std::sort(formations.begin(), formations.end(),
              [](const auto& a, const auto& b) { return a.id < b.id; });
    for (const CDeployInfo::Entry& f : formations) {
        const DataRow* row = table->row(f.id);
        const std::optional<int64_t> skill = row ? skillOfRow(*row) : std::nullopt;
        if (!skill) continue;
        if (auto e = skillEntry(*skill, f.level, "激活阵法" + row->text("Name"))) list.push_back(*e);
    }
    return list;
}

}  // namespace

void installSkillOverviewHooks() {
    SkillOverviewHooks& hooks = skillOverviewHooks();
    hooks.functionLearned = functionLearned;
    hooks.updateOpenServiceActivity = g_UpdateOpenService_Activity;
    hooks.bagCount = Item_GetItemNumByModelID;
    hooks.itemName = [](int64_t id) {
        const Item_Base_Data* item = findItemBase(id);
        return item ? item->szName : std::string();
    };
    hooks.itemCell = [](int64_t id) {
        engine::Ref<CBagCell> cell = CBagCell::create();
        cell->setItem(id);
        cell->setTouchEvent();
        return engine::Ref<engine::Node>(cell.get());
    };
    hooks.resourceSources = [](int kind, std::function<void()> onClose) {
        g_resourceEnterJumper(kind, std::move(onClose));
    };
    hooks.openWingMain = [] { PushUI(UI_WingMain(std::nullopt, nullptr)); };
    hooks.openPetMain = [] { PushUI(UI_PetMain(std::nullopt, nullptr)); };
    hooks.openDeployMain = [] { PushUI(UI_DeployMain(nullptr)); };
    hooks.wingSkillList = wingSkills;
    hooks.deploySkillList = formationSkills;
}

}  // namespace client
