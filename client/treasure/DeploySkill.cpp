// The battle-skill setup screen: a row per formation with its skill, description and the set,
// take-off or not-active button, and the three slots of the skills set for battle, locked at
// opening by the player's level.
#include <string>
#include <vector>

#include "client/effects/NodeLooks.h"
#include "client/frame/Colors.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/kit/ListViewPlus.h"
#include "client/kit/SysMsg.h"
#include "client/kit/TouchHelpers.h"
#include "client/skills/SkillCalls.h"
#include "client/skills/SkillTable.h"
#include "client/treasure/DeployLayout.h"
#include "client/treasure/DeployMsg.h"
#include "client/treasure/DeployParts.h"
#include "client/treasure/DeployScreens.h"
#include "client/treasure/TreasureRefresh.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

constexpr const char* kTag = "treasure";
constexpr int kSlotCount = 3;
constexpr const char* kIconName = "skillIcon";
constexpr engine::Color3B kNotActiveTint{200, 200, 200};

// Built on first use and shared by every function here. Whether the screen is open is asked of
// this slot, so no separate flag exists to fall out of step with it.
ScreenSlot& page() {
    static ScreenSlot slot(kDeploySetupLayout, deploySlotOptions(kDeploySetupLayout));
    return slot;
}

// Holds the three slot cells from buildSlots until the screen closes or is reset. Position k in
// the vector is battle slot k counted from 0, and a cell whose layout failed to load still keeps
// its place, so the indexes stay aligned.
struct SetupState {
    std::vector<std::shared_ptr<CDeployCell1>> slots;
};

SetupState& state() {
    static SetupState s;
    static ReleaseHook hook([] { s.slots.clear(); });
    return s;
}

// Returns null both for a slot that was not built and for a cell without a root, so callers may
// pass any k.
engine::Node* slotPart(size_t k, int tag) {
    const SetupState& s = state();
    if (k >= s.slots.size() || !s.slots[k]->root()) return nullptr;
    return FindWidByTag(s.slots[k]->root(), tag, kDeploySlotLayout);
}

void setSlotName(size_t k, const std::string& text) {
    deployRich(slotPart(k, kDeploySlotName), deployRun(g_rich_color.PaleGold, text, 20), "居中", 150);
}

// Rebuilds the cells from nothing, each first shown as empty and then locked if the role's level
// is too low. refreshSlots later fills them but does not look at the level again, so the locks
// reflect the level at opening.
void buildSlots() {
    SetupState& s = state();
    s.slots.clear();
    engine::Node* panel = page().need(kDeploySetupSlots);
    const int64_t level = deployRoleLevel();
    for (size_t k = 0; k < kSlotCount; ++k) {
        std::shared_ptr<CDeployCell1> cell = CDeployCell1::create();
        s.slots.push_back(cell);
        if (!cell->root()) continue;
        cell->setInfoEmpty();
        if (panel) {
            const engine::Size box = panel->getContentSize();
            const engine::Size size = cell->root()->getContentSize();
            const float gap = size.width + 20;
            // Centres the row on the middle cell, k = 1, with 20 between cells. In a panel 600
            // wide with cells 100 wide, gap is 120 and x comes to 130, 250 and 370.
            const float x = box.width / 2 + (static_cast<float>(k) - 1) * gap - size.width / 2;
            cell->root()->setPosition(x, (box.height - size.height) / 2);
            panel->addChild(cell->root());
        }
        const int need = g_deploy_rating[k];
        // A role exactly at the required level has the slot open; only a lower level locks it.
        if (need > level) {
            deployImageIn(slotPart(k, kDeploySlotIcon), kDeployLockImage, "slotLock");
            setSlotName(k, std::to_string(need) + "级后开启");
        }
    }
}

// Works in two passes: first it clears the skill icons of the previous refresh, then it puts the
// k-th formation set for battle into slot k. Clearing first is what empties a slot after a
// formation is taken off.
void refreshSlots() {
    const std::vector<Deploy_Data*> set =
        DeployInfoManage ? DeployInfoManage->getOnBattleDeployInfoList() : std::vector<Deploy_Data*>{};
    for (size_t k = 0; k < state().slots.size(); ++k) {
        engine::Node* holder = slotPart(k, kDeploySlotIcon);
        // Only a slot that held a skill icon is renamed to "无技能". A locked slot carries its image
        // under another name, so its opening-level text survives the refresh.
        if (holder && holder->getChildByName(kIconName)) {
            deployRemoveChild(holder, kIconName);
            setSlotName(k, "无技能");
        }
    }
    for (size_t k = 0; k < set.size(); ++k) {
        if (k >= kSlotCount) {
            engine::logWarn(kTag, "more than three formations are set for battle; formation ",
                            set[k]->SdsID(), " is left out of the slots");
            continue;
        }
        const int64_t skill = set[k]->baseInfo->integer("SkillID");
        // Icon and name come from the skill's first row, whatever the formation's level. The row
        // at the exact level is needed only for the tap, so a skill lacking it still shows its
        // icon but opens no details.
        const DataRow* any = firstSkillRowOf(skill);
        if (!any) continue;
        engine::ImageView* icon =
            deployImageIn(slotPart(k, kDeploySlotIcon), deploySkillIcon(*any, "Skillssmalliconnumber"), kIconName);
        setSlotName(k, any->text("SkillNameID"));
        const DataRow* atLevel = FindSkillByIDandLevel(skill, set[k]->Level());
        if (icon && atLevel) {
            const int64_t key = atLevel->id;
            ScreenSlot::bindTap(icon, [key] { Item_ClickEvent_SkillInfo(key); }, {.enableTouch = true});
        }
    }
}

// The rows.

void fillRow(engine::Widget* row, int index);

// fillRow is declared ahead of this because the two need each other: the module is built with
// fillRow, and fillRow reads its data back through rows().
ListItemModule& rows() {
    static ListItemModule module(kDeployRowLayout, fillRow);
    return module;
}

engine::Node* rowPart(engine::Widget* row, int tag) { return FindWidByTag(row, tag, kDeployRowLayout); }

// The number of formations already set doubles as the index of the next slot. With two set,
// g_deploy_rating[2] is compared with the role's level. The full check must stand first, as it
// keeps that index within 0 to 2. A full set and a locked next slot give the same message.
void setForBattle(int64_t formationId) {
    const size_t count = DeployInfoManage ? DeployInfoManage->getOnBattleDeployInfoList().size() : 0;
    if (count >= kSlotCount || g_deploy_rating[count] > deployRoleLevel()) {
        pushMsg(kDeployBattleFullMsg);
        return;
    }
    sendMsg_DeploySetBattle(formationId, 1);
}

// Fills one row for a formation. The index counts from 1, so row 1 reads element 0; an index
// outside the data leaves the row untouched.
void fillRow(engine::Widget* row, int index) {
    const std::vector<Deploy_Data*>* data = rows().data().get<Deploy_Data*>();
    if (!data || index < 1 || index > static_cast<int>(data->size())) return;
    const Deploy_Data& record = *(*data)[static_cast<size_t>(index - 1)];
    const DataRow& base = *record.baseInfo;
    const int64_t sds = record.SdsID();
    if (engine::Node* holder = rowPart(row, kDeployRowIcon)) {
        // Removed before the search, so that a row filled again for a skill without an entry does
        // not keep the earlier icon.
        deployRemoveChild(holder, kIconName);
        const int64_t skill = base.integer("SkillID");
        for (const Deploy_Skill_Data& e : DeployInfoManage->getAllDeploSkillList()) {
            if (e.skillID != skill) continue;
            engine::ImageView* icon =
                deployImageIn(holder, "res/img/skill_icon/" + std::to_string(e.iconID) + ".png", kIconName);
            const int64_t level = e.level;
            // The tap captures skill and level by value and looks the row up when tapped. If that
            // level has no row, the details of level 1 open instead.
            ScreenSlot::bindTap(icon, [skill, level] {
                const DataRow* at = FindSkillByIDandLevel(skill, level);
                if (!at) at = FindSkillByIDandLevel(skill, 1);
                if (at) Item_ClickEvent_SkillInfo(at->id);
            }, {.enableTouch = true});
            break;
        }
    }
    // The level and nIfSkillused together pick one of three buttons: level 0 shows not-active, a
    // higher level with nIfSkillused at 1 shows take-off, and a higher level with any other value
    // shows set.
    const bool active = record.nLevel > 0;
    if (auto* name = dynamic_cast<engine::Text*>(rowPart(row, kDeployRowName))) {
        name->setString(base.text("Name") + (active ? " lv." + std::to_string(record.nLevel) : ""));
    }
    deployRich(rowPart(row, kDeployRowDesc), base.text("Desc"), "左对齐", 370);
    engine::Node* notActive = rowPart(row, kDeployRowNotActive);
    engine::Node* notActiveLabel = rowPart(row, kDeployRowNotActiveLabel);
    for (engine::Node* grey : {notActive, notActiveLabel}) {
        if (!grey) continue;
        FUN_Shader_HD(grey);
        grey->setColor(kNotActiveTint);
        grey->setVisible(!active);
    }
    if (auto* button = dynamic_cast<engine::Widget*>(notActive)) {
        ScreenSlot::bindTap(button, [] { pushMsg(kDeployNotActiveMsg); },
                            {.enableTouch = true, .sound = playButtonSound});
    }
    engine::Node* set = rowPart(row, kDeployRowSet);
    engine::Node* takeOff = rowPart(row, kDeployRowTakeOff);
    if (set) {
        FUN_Shader_Close(set);
        set->setVisible(active && record.nIfSkillused != 1);
    }
    if (takeOff) takeOff->setVisible(active && record.nIfSkillused == 1);
    if (auto* button = dynamic_cast<engine::Widget*>(set)) {
        // The tap keeps the formation's id rather than a reference to its record, so it does not
        // depend on that record still being in place when tapped.
        ScreenSlot::bindTap(button, [sds] { setForBattle(sds); }, {.enableTouch = true, .sound = playButtonSound});
    }
    if (auto* button = dynamic_cast<engine::Widget*>(takeOff)) {
        ScreenSlot::bindTap(button, [sds] { sendMsg_DeploySetBattle(sds, 0); },
                            {.enableTouch = true, .sound = playButtonSound});
    }
}

}  // namespace

// Returns null if the screen is already open or its layout does not open. The list and the slots
// must be created by the init call before the update call can fill them.
engine::Node* UI_setDeploySkill() {
    if (page().isOpen()) return nullptr;
    engine::Node* root = page().open("the battle-skill setup does not open");
    if (!root) return nullptr;
    page().onTap(kDeploySetupClose, CloseUI_setDeploySkill, {.enableTouch = true, .sound = playButtonSound});
    InitUI_setDeploySkill();
    UpdateUI_setDeploySkill();
    return root;
}

void InitUI_setDeploySkill() {
    if (!page().isOpen()) return;
    deployOpeningSound(page());
    if (auto* list = page().need<engine::Widget>(kDeploySetupList)) {
        // The list starts with an empty vector of the record type that fillRow asks for; the
        // actual records arrive with UpdateUI_setDeploySkill.
        MMR_ListView_Plus(list, ListView_depInfo, 1, ListData(std::vector<Deploy_Data*>{}), 0, 1,
                          0.0f, page().find(kDeploySetupBar), false);
    }
    buildSlots();
}

// Hands the list a newly gathered set of live records and then redraws the slots, so both follow a
// change of the battle set.
void UpdateUI_setDeploySkill() {
    if (!page().isOpen()) return;
    if (auto* list = page().need<engine::Widget>(kDeploySetupList)) {
        MMR_ListView_Update(list, ListData(deployLiveRecords()));
    }
    refreshSlots();
}

// Takes the list apart while its widget can still be found, refreshes the main screen, and lets go
// of the slot cells before the page itself closes.
void CloseUI_setDeploySkill() {
    if (!page().isOpen()) return;
    if (auto* list = page().find<engine::Widget>(kDeploySetupList)) Cls_MMR_ListView(list);
    UpdateUI_DeployMain();
    state().slots.clear();
    page().close();
}

void SetVisibleUI_setDeploySkill(bool visible) { page().setVisible(visible); }

std::optional<bool> GetVisibleUI_setDeploySkill() { return page().visible(); }

ListView_ItemFUNs ListView_depInfo() {
    return {UI_depInfo, CloseUI_depInfo, SetDataUI_depInfo, UpdateUI_depInfo};
}

engine::Widget* UI_depInfo(int index, bool circular) { return rows().create(index, circular); }

void CloseUI_depInfo() { rows().close(); }

void SetDataUI_depInfo(const ListData& data, std::optional<int> mode, std::optional<int> perRow,
                       std::optional<float> spacing) {
    rows().setData(data, mode, perRow, spacing);
}

bool UpdateUI_depInfo(int index) { return rows().update(index); }

// Drops the slot cells only; taking down the list and closing the page belong to
// CloseUI_setDeploySkill.
void resetDeploySetupState() { state().slots.clear(); }

}  // namespace client
