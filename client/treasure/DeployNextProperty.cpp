// The next-level preview: what the next level's five magic items give in the thirteen shown
// attributes, whatever is inlaid, and the skill at the next level. Built once when it opens.
#include <array>
#include <string>

#include "client/frame/Colors.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/items/ItemDefs.h"
#include "client/kit/TouchHelpers.h"
#include "client/skills/SkillTable.h"
#include "client/treasure/DeployLayout.h"
#include "client/treasure/DeployParts.h"
#include "client/treasure/DeployScreens.h"
#include "client/treasure/GrowthParts.h"
#include "engine/core/Log.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

constexpr const char* kTag = "treasure";
constexpr float kListWidth = 536, kListHeight = 195, kListY = 270;
// Thirteen attributes at two a row make seven rows, the last with a single line.
constexpr int kPerRow = 2;

// The attributes the preview lists, in this order, each with its sum or 0.
constexpr std::array<int, 13> kShownCodes = {
    AffixexToAttrType.ATAT_DC,
    AffixexToAttrType.ATAT_DEF,
    AffixexToAttrType.ATAT_AddHP,
    AffixexToAttrType.ATAT_BighitRate,
    AffixexToAttrType.ATAT_NicetyRate,
    AffixexToAttrType.ATAT_DamageUpPercent,
    AffixexToAttrType.ATAT_DamageReducePercent,
    AffixexToAttrType.ATAT_BIGHTT_DAMAGE_PERCENT,
    AffixexToAttrType.ATAT_RenxingRate,
    AffixexToAttrType.ATAT_JuckRate,
    AffixexToAttrType.ATAT_DEF_PERCENT,
    AffixexToAttrType.ATAT_DCPERCENT,
    AffixexToAttrType.ATAT_AddHPPercent,
};

// One static slot serves every opening, so at most one preview is open at a time.
ScreenSlot& page() {
    static ScreenSlot slot(kDeployPreviewLayout, deploySlotOptions(kDeployPreviewLayout));
    return slot;
}

// What one opening needs. The record is borrowed and must stay valid until
// InitUI_DeployNextProperty has read it, while the list and the skill cell are owned here and
// dropped when the preview closes.
struct PreviewState {
    Deploy_Data* record = nullptr;
    engine::Ref<engine::ListView> list;
    std::shared_ptr<CDeployCell1> skillCell;
};

PreviewState& state() {
    static PreviewState s;
    static ReleaseHook hook([] { s = PreviewState{}; });
    return s;
}

// Adds up the attributes by code, so items that share one are merged: 10 and 15 of the same
// attribute give 25. Entries of 0 and entries past the fifth are left out, and without the manager
// the sum is empty.
DeployAttrs nextItemsAttr(const DataRow& next) {
    DeployAttrs sum;
    const std::vector<int64_t> items = deploySlotItems(next);
    for (size_t n = 0; n < items.size() && n < static_cast<size_t>(kDeploySlots); ++n) {
        if (items[n] == 0 || !DeployInfoManage) continue;
        for (const auto& [code, value] :
             DeployInfoManage->getMagicItemAttr(deployEquipRow(items[n]))) {
            sum[code] += value;
        }
    }
    return sum;
}

// Puts a scrolling list into the panel and fills it with lines, two to a row. It adds a new list
// on each call, so it must run once per opening. Without the panel nothing is built.
void buildList(const DataRow& next) {
    PreviewState& s = state();
    engine::Node* panel = page().need(kDeployPreviewPanel);
    if (!panel) return;
    s.list = engine::ListView::create();
    s.list->setDirection(engine::ScrollDirection::Vertical);
    s.list->setBounceEnabled(true);
    s.list->setContentSize({kListWidth, kListHeight});
    s.list->setAnchorPoint({0.5f, 0.5f});
    s.list->setPosition(panel->getContentSize().width / 2, kListY);
    panel->addChild(s.list.get());
    const DeployAttrs sum = nextItemsAttr(next);
    engine::Ref<engine::Layout> row;
    for (size_t i = 0; i < kShownCodes.size(); ++i) {
        // An even index opens a new row and the odd one after it joins that row: 0 and 1 share the
        // first, and 12 stands alone in the seventh.
        if (i % kPerRow == 0) {
            row = engine::Layout::create();
            s.list->pushBackCustomItem(row.get());
        }
        const int code = kShownCodes[i];
        auto found = sum.find(code);
        std::shared_ptr<CDeployCell2> line = CDeployCell2::create();
        line->setInfo(deployAttrLine(code, found == sum.end() ? 0 : found->second));
        const engine::Size size = line->root()->getContentSize();
        // The column offset is 0 for an even index and 1 * 536 / 2 = 268 for an odd one.
        line->root()->setPosition(static_cast<float>(i % kPerRow) * kListWidth / kPerRow, 0);
        // The row takes its height from the line just made, so in a full row the second line has
        // the last word.
        row->setContentSize({kListWidth, size.height});
        row->addChild(line->root());
    }
    s.list->refreshView();
}

// Looks for the skill one level above the record, so a formation at level 3 asks for skill level
// 4. If that row is missing, the skill's first row stands in. The record's baseInfo must be set,
// which UI_DeployNextProperty checks before anything is stored.
void showSkill(const Deploy_Data& record) {
    PreviewState& s = state();
    const int64_t skill = record.baseInfo->integer("SkillID");
    const DataRow* row = FindSkillByIDandLevel(skill, record.Level() + 1);
    if (!row) row = firstSkillRowOf(skill);
    if (!row) {
        engine::logDebug(kTag, "skill ", skill, " has no rows; the preview shows no skill");
        return;
    }
    if (auto* name = page().need<engine::Text>(kDeployPreviewSkillName)) {
        name->setString(row->text("SkillNameID") + " lv" + std::to_string(row->integer("nSkillLev")));
    }
    deployRich(page().need(kDeployPreviewSkillDesc), growthRun(g_rich_color.PaleGold, row->text("DescID"), 20),
               "", 379);
    engine::Node* holder = page().need(kDeployPreviewSkillCell);
    // The state keeps the cell object alive after this function returns, as long as the preview is
    // open.
    s.skillCell = CDeployCell1::create();
    engine::Layout* cell = s.skillCell->root();
    if (!holder || !cell) return;
    holder->addChild(cell);
    // The preview uses the slot cell for its icon alone, so its name label and lock are hidden.
    if (engine::Node* label = FindWidByTag(cell, kDeploySlotName, kDeploySlotLayout)) label->setVisible(false);
    if (engine::Node* lock = FindWidByTag(cell, kDeploySlotLock, kDeploySlotLayout)) lock->setVisible(false);
    deployImageIn(FindWidByTag(cell, kDeploySlotIcon, kDeploySlotLayout),
                  deploySkillIcon(*row, "Skillssmalliconnumber"), "skillIcon");
}

}  // namespace

// A second call while the preview is open returns null and leaves the open one with its record.
// The record has to be in the state before InitUI_DeployNextProperty runs, because that function
// takes no argument and reads it from there.
engine::Node* UI_DeployNextProperty(Deploy_Data* record) {
    if (page().isOpen() || !record || !record->baseInfo) return nullptr;
    engine::Node* root = page().open("the next-level preview does not open");
    if (!root) return nullptr;
    page().onTap(kDeployPreviewClose, CloseUI_DeployNextProperty, {.enableTouch = true, .sound = playButtonSound});
    state() = PreviewState{};
    state().record = record;
    InitUI_DeployNextProperty();
    return root;
}

void InitUI_DeployNextProperty() {
    const PreviewState& s = state();
    if (!page().isOpen() || !s.record) return;
    // The sound is set before the next level is looked up, so a formation at its top level still
    // opens with sound, on a page without list or skill.
    deployOpeningSound(page());
    const DataRow* next = deployNextRow(*s.record);
    if (!next) {
        engine::logWarn(kTag, "formation ", s.record->SdsID(), " has no next level to preview");
        return;
    }
    buildList(*next);
    showSkill(*s.record);
}

// Built once when it opens: nothing is refreshed while it stays open.
void UpdateUI_DeployNextProperty() {}

void CloseUI_DeployNextProperty() {
    // The close button and other callers can both end up here; a call on a closed page does
    // nothing.
    if (!page().isOpen()) return;
    state() = PreviewState{};
    page().close();
}

void SetVisibleUI_DeployNextProperty(bool visible) { page().setVisible(visible); }

std::optional<bool> GetVisibleUI_DeployNextProperty() { return page().visible(); }

void resetDeployPreviewState() { state() = PreviewState{}; }

}  // namespace client
