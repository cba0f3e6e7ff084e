/*
 * Shows one fusion dialog at a time and works from the gem's template rather than from the item
 * that opened it. Opening checks the bag item, its level and its recipe, then notes the template
 * in a static state that drawing, updating and both buttons read. The recipe row and the bag count
 * are read again at each step, so no total is stored between calls. A button sends a compose
 * request and leaves the screen as it is; the new count appears when UpdateUI_Gem_Fusion is
 * called.
 */
#include "client/gems/GemFusion.h"

#include <set>
#include <string>

#include "client/equip/TipText.h"
#include "client/frame/Colors.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/gems/GemData.h"
#include "client/gems/GemsCommon.h"
#include "client/items/BagCell.h"
#include "client/items/BagDialogs.h"
#include "client/items/ItemStore.h"
#include "client/kit/RichText.h"
#include "client/kit/RichTextSafety.h"
#include "client/kit/TouchHelpers.h"
#include "engine/core/Log.h"
#include "engine/ui/Layout.h"

namespace client {
namespace {

constexpr const char* kTag = "gems";
constexpr const char* kRecipeTable = "mydb_item_synthesis_tbl";

ScreenSlot& dialog() {
    static ScreenSlot slot(kGemFusionLayout,
                           {.logTag = kTag,
                            .missing = SlotMissingLine::layoutHasNo(kGemFusionLayout, "widget"),
                            .tap = {.enableTouch = true, .sound = playButtonSound}});
    return slot;
}

// Closing the dialog leaves this state in place, and the next successful open overwrites the item
// and template. resetGemFusion clears all of it.
struct FusionState {
    int64_t itemId = 0;
    int64_t source = 0;
    // Templates already reported without a usable recipe.
    std::set<int64_t> missingRecipes;
};
FusionState& state() {
    static FusionState s;
    return s;
}

// The recipe of a template when it can be used (a row whose source count is not 0).
const DataRow* recipeOf(int64_t templateId) {
    const DataTable* table = findDataTable(kRecipeTable);
    const DataRow* row = table ? table->row(templateId) : nullptr;
    // A row that needs 0 or fewer gems counts as no recipe, because the number of results is found
    // by dividing by that count.
    if ((!row || row->integer("m_unSrcItemNum") <= 0)) {
        // insert reports true the first time a template is added, so the warning is logged once
        // per template, although each draw and tap comes through here.
        if (state().missingRecipes.insert(templateId).second) {
            engine::logWarn(kTag, "gem ", templateId, " has no recipe in ", kRecipeTable,
                            " that needs any gem; no fusion opens");
        }
        return nullptr;
    }
    return row;
}

std::string colourOf(int64_t templateId) {
    // A template without a base row is treated as quality 0, and a quality without a colour is
    // drawn in white.
    const Item_Base_Data* base = findItemBase(templateId);
    return std::string(g_rich_quality_color[base ? base->nQuality : 0].value_or(g_rich_color.White));
}

void rich(int tag, const std::string& markup) {
    labelRich(dialog().find(tag), markup, "居中");
}

void putCell(int tag, int64_t templateId) {
    engine::Node* holder = dialog().find(tag);
    if (!holder) return;
    // The child named "sender" is taken out before the new cell goes in, so that filling the
    // dialog again does not stack cells in the holder.
    if (engine::Node* old = holder->getChildByName("sender")) old->removeFromParent();
    engine::Ref<CBagCell> cell = CBagCell::create();
    cell->setItem(templateId);
    // The cell stands for a template and not for a particular item, so its bind node is hidden.
    if (cell->bind()) cell->bind()->setVisible(false);
    holder->addChild(cell.get());
}

struct Counts {
    int64_t have = 0, need = 0, results = 0;
};
// Whole-number division gives the fusions the bag allows: with 7 gems and 3 needed the result is 2
// and one gem is left over; with 2 gems it is 0.
Counts counts(const DataRow& recipe) {
    Counts c;
    c.have = Item_GetItemNumByModelID(state().source);
    c.need = recipe.integer("m_unSrcItemNum");
    c.results = c.need > 0 ? c.have / c.need : 0;
    return c;
}

void drawCounts(const DataRow& recipe) {
    const Counts c = counts(recipe);
    // Exactly enough gems already counts as enough: 3/3 is green and 2/3 is red.
    const std::string_view colour = c.have >= c.need ? g_rich_color.Green : g_rich_color.Red;
    rich(kGemFusionHaveTag, tipRun(colour, 20, std::to_string(c.have) + "/" + std::to_string(c.need)));
    rich(kGemFusionResultsTag,
         tipRun(colourOf(recipe.integer("m_unDestItemID")), 20, std::to_string(c.results) + "个"));
}

}  // namespace

engine::Node* UI_Gem_Fusion(int64_t gemItemId) {
    ScreenSlot& slot = dialog();
    // An open dialog stays with the gem it has; a second call does not switch it to another one.
    if (slot.isOpen()) return nullptr;
    const Item_Data* item = Item_GetItem(gemItemId);
    if (!item) {
        engine::logWarn(kTag, "gem fusion for item ", gemItemId, ", which the bag does not hold; nothing opens");
        return nullptr;
    }
    // Gems that are already at the top end here without a log line. A gem without a row has level
    // 0, so it passes this test and is left to the recipe check.
    if (item->dwBaseID == kTopKingGem || gemRowInfo(item->dwBaseID).nGemLev == kTopGemLevel) return nullptr;
    // Tested before the slot opens, so that a gem without a recipe does not leave an unfilled
    // dialog on the screen.
    if (!recipeOf(item->dwBaseID)) return nullptr;
    engine::Node* root = slot.open("gem fusion does not open");
    if (!root) return nullptr;
    // Written after the slot has opened and before InitUI_Gem_Fusion, which takes the template to
    // draw from here.
    state().itemId = gemItemId;
    state().source = item->dwBaseID;
    slot.onTap(kGemFusionAllTag, gemFuseAll);
    slot.onTap(kGemFusionOneTag, gemFuseOne);
    closeOnTapOutside(root, slot.find<engine::Widget>(kGemFusionPanelTag), CloseUI_Gem_Fusion);
    InitUI_Gem_Fusion();
    return root;
}

void InitUI_Gem_Fusion() {
    if (!dialog().isOpen()) return;
    const DataRow* recipe = recipeOf(state().source);
    if (!recipe) return;
    const int64_t source = state().source;
    const int64_t dest = recipe->integer("m_unDestItemID");
    const Item_Base_Data* base = findItemBase(source);
    putCell(kGemFusionSrcTag, source);
    // Names from the tables go into rich-text markup, so they are escaped to keep their characters
    // from being read as tags.
    rich(kGemFusionSrcNameTag, tipRun(colourOf(source), 20, RichText_Escape(base ? base->szName : std::string())));
    putCell(kGemFusionDestTag, dest);
    rich(kGemFusionDestNameTag, tipRun(colourOf(dest), 20, RichText_Escape(recipe->text("m_unDestItemName"))));
    drawCounts(*recipe);
    rich(kGemFusionRateTag,
         tipRun(g_rich_color.Orange, 19, "成功率:" + std::to_string(recipe->integer("m_unSuccessProbability")) + "%"));
}

void UpdateUI_Gem_Fusion() {
    if (!dialog().isOpen()) return;
    // The dialog closes when the last gem of the template is gone. A remainder too small for a
    // fusion keeps it open with a red count, and no other part is redrawn, since cells, names and
    // rate do not depend on the bag.
    if (Item_GetItemNumByModelID(state().source) == 0) {
        CloseUI_Gem_Fusion();
        return;
    }
    if (const DataRow* recipe = recipeOf(state().source)) drawCounts(*recipe);
}

void CloseUI_Gem_Fusion() { dialog().close(); }
void SetVisibleUI_Gem_Fusion(bool visible) { dialog().setVisible(visible); }
std::optional<bool> GetVisibleUI_Gem_Fusion() { return dialog().visible(); }
engine::Node* gemFusionWidget(int tag) { return dialog().find(tag); }

void gemFuseAll() {
    if (!dialog().isOpen()) return;
    // The bag is counted again at the tap, so the request follows what it holds now and not the
    // number last drawn.
    if (const DataRow* recipe = recipeOf(state().source)) g_sendComposeMsg(state().source, counts(*recipe).results);
}

void gemFuseOne() {
    if (dialog().isOpen()) g_sendComposeMsg(state().source, 1);
}

// This also forgets which templates were reported, so a missing recipe is logged once more
// afterwards.
void resetGemFusion() { state() = FusionState{}; }

}  // namespace client
