// The extraction tab: bag treasures broken down into spirit essence through 18-9, chosen one
// by one or a whole quality at a time; and its list cells.
#include <algorithm>
#include <string>

#include "client/frame/Colors.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/instances/InstanceCalls.h"
#include "client/items/BagCell.h"
#include "client/items/ItemDefs.h"
#include "client/kit/ListViewPlus.h"
#include "client/kit/RichText.h"
#include "client/kit/RichTextSafety.h"
#include "client/kit/SysMsg.h"
#include "client/treasure/GrowthParts.h"
#include "client/treasure/TreasureScreens.h"
#include "client/treasure/TreasureTabs.h"
#include "client/treasure/WuXingMsg.h"
#include "client/world/Actors.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

constexpr const char* kHint = "在右侧选择需要需要萃取的至宝";
constexpr const char* kAskText = "当前选定的至宝中包含洪荒至宝或混沌至宝，是否继续萃取？";
// Qualities run from 0 to 4. This count sizes State::toggles and bounds the loops over the tags
// kExtractToggle + q and kExtractTick + q, so the layout needs that many consecutive tags.
constexpr int kQualities = 5;
// Lowest quality that makes extract() ask first: a pick of qualities 0 and 1 is sent at once,
// while one entry of quality 2 among them brings up the question for the whole pick.
constexpr int kAskFromQuality = 2;
constexpr int kCellIconTag = 1;

ScreenSlot& page() {
    static ScreenSlot slot(kExtractLayout, wuXingSlotOptions(kExtractLayout));
    return slot;
}

// Choices live here and not in the cells, so a cell can be redrawn from its entry. A toggle
// remembers the last press for its quality; it is not recomputed when single entries are ticked or
// unticked.
struct State {
    std::vector<ExtractionEntry> entries;
    std::array<bool, kQualities> toggles{};
};

State& state() {
    static State s;
    return s;
}

// The text goes into the markup unescaped, which suits the fixed strings passed here; item names
// go through RichText_Escape instead.
std::string orangeRun(const std::string& text) { return "</F01,20," + std::string(g_rich_color.Orange) + ",noneF/>" + text; }

// The bag's treasures with a level row of quality 0 to 4, by quality, then bag cell.
std::vector<ExtractionEntry> buildEntries() {
    std::vector<ExtractionEntry> out;
    const CWuXingData* d = WuXingDataManage.get();
    if (!d) return out;
    ItemList items = Item_GetItemFormBag(LOC.BAG);
    // Sorting by slot first and then collecting one quality per pass gives the final order. With
    // quality 1 in slot 3, quality 0 in slot 5 and quality 1 in slot 8, the list reads slots 5, 3,
    // 8.
    std::stable_sort(items.begin(), items.end(), [](const Item_Data* a, const Item_Data* b) {
        return a->slot() < b->slot();
    });
    for (int q = 0; q < kQualities; ++q) {
        for (const Item_Data* item : items) {
            const DataRow* row = d->getEquipPreciousByIdAndLev(item->dwBaseID, item->EatLevel);
            // A missing quality reads as -1, which matches no pass, so such an item is left out,
            // as are items without a row or above the level limit.
            if (!row || item->EatLevel > g_PreciousMaxLevel || row->integer("quality", -1) != q) continue;
            // Entries start unchosen and hold the item's id, not its pointer, so they do not
            // depend on the item object staying alive.
            out.push_back({false, {q, row->text("szName"), row->integer("eatexp")}, item->id, item->btBinding});
        }
    }
    return out;
}

// Declared ahead because cells() hands both functions to the module, and refreshCell falls back to
// fillCell.
void fillCell(engine::Widget* cell, int index);
void refreshCell(engine::Widget* cell, int index);

ListItemModule& cells() {
    static ListItemModule module(kExtractCellLayout, fillCell, refreshCell);
    return module;
}

engine::Node* part(engine::Widget* cell, int tag) { return FindWidByTag(cell, tag, kExtractCellLayout); }

// List indices start at 1: index 3 reads entries[2]. Index 0 or one past the size gives null,
// which covers a cell or tap that outlives a shrunken list. The pointer is good only until the
// entries are replaced.
const ExtractionEntry* entryAt(int index) {
    const State& s = state();
    if (index < 1 || index > static_cast<int>(s.entries.size())) return nullptr;
    return &s.entries[static_cast<size_t>(index - 1)];
}

// The cheap path for a changed tick: a cell that already has its icon keeps icon, name and gain.
// It therefore cannot show a different entry at the same index; g_updateExtractionList clears the
// list before filling it again for that reason.
void refreshCell(engine::Widget* cell, int index) {
    const ExtractionEntry* entry = entryAt(index);
    if (!entry) return;
    engine::Node* frame = part(cell, kExtractCellFrame);
    // The icon's tag serves as the mark that the cell was filled; without it the whole cell is
    // built, tick included.
    if (frame && !frame->getChildByTag(kCellIconTag)) {
        fillCell(cell, index);
        return;
    }
    if (engine::Node* tick = part(cell, kExtractCellTick)) tick->setVisible(entry->isChoose);
}

void fillCell(engine::Widget* cell, int index) {
    const ExtractionEntry* entry = entryAt(index);
    if (!entry) return;
    if (engine::Node* frame = part(cell, kExtractCellFrame)) {
        // Emptying the frame first keeps a second fill from stacking another icon on the old one.
        frame->removeAllChildren();
        engine::Ref<CBagCell> icon = CBagCell::create();
        icon->setItem(entry->id);
        icon->setNumVisible(true);
        icon->setTag(kCellIconTag);
        const engine::Size size = frame->getContentSize();
        // Half the difference on each axis: a frame 20 wider than the icon puts it at x = 10.
        icon->setPosition((size.width - CBagCell::kSize) / 2, (size.height - CBagCell::kSize) / 2);
        // The id is copied for the tap, since the entry pointer may dangle once the list is
        // rebuilt.
        const int64_t id = entry->id;
        ScreenSlot::bindTap(icon.get(), [id] { openGrowthTip(id); }, {.enableTouch = true});
        frame->addChild(icon.get());
    }
    const bool known = entry->data.quality >= 0 && entry->data.quality < kQualities;
    growthRich(part(cell, kExtractCellName), known ? growthRun(g_rich_color.PaleGold, RichText_Escape(entry->data.szName))
                                                   : RichText_Escape(entry->data.szName));
    growthRich(part(cell, kExtractCellGain), growthRun(g_rich_color.PaleGold, "获得精华:") +
                                                 growthRun(g_rich_color.Green, std::to_string(entry->data.eatexp)));
    if (auto* tick = dynamic_cast<engine::Widget*>(part(cell, kExtractCellTick))) {
        tick->setVisible(entry->isChoose);
        // The tick gives up touches so that choosing stays with the cell's touch widget.
        tick->setTouchEnabled(false);
    }
    if (auto* touch = dynamic_cast<engine::Widget*>(part(cell, kExtractCellTouch))) {
        // Captures the index and looks the entry up at tap time, so the tap flips the current
        // choice and does nothing if the index no longer exists.
        ScreenSlot::bindTap(touch, [index] {
            const ExtractionEntry* e = entryAt(index);
            if (e) g_UI_WuXing_ExtractionStatusItem(index, !e->isChoose);
        }, {.enableTouch = true});
    }
}

// Returns pointers into the state's entries, in list order and not in order of tapping. Use them
// before the entries are rebuilt or reset.
std::vector<const ExtractionEntry*> chosen() {
    std::vector<const ExtractionEntry*> out;
    for (const ExtractionEntry& e : state().entries) {
        if (e.isChoose) out.push_back(&e);
    }
    return out;
}

void fillList() {
    auto* list = page().need<engine::Widget>(kExtractList);
    if (!list) return;
    MMR_ListView_Plus(list, ListView_WuXing_Extraction_Item, 1, ListData(state().entries), 0, 1, 0.0f, nullptr,
                      false);
}

// Clears the toggles and their ticks but leaves isChoose alone, so callers pair it with freshly
// built entries, which are unchosen.
void togglesOff() {
    state().toggles = {};
    for (int q = 0; q < kQualities; ++q) showWidget(page(), kExtractTick + q, false);
}

// Sets all entries of one quality to the toggle's new value, overriding single choices; other
// qualities keep theirs. With one of three entries ticked by hand and the toggle off, the first
// press ticks all three and the second unticks all three.
void toggle(int quality) {
    State& s = state();
    const bool on = !s.toggles[static_cast<size_t>(quality)];
    for (ExtractionEntry& e : s.entries) {
        if (e.data.quality == quality) e.isChoose = on;
    }
    s.toggles[static_cast<size_t>(quality)] = on;
    showWidget(page(), kExtractTick + quality, on);
    if (auto* list = page().need<engine::Widget>(kExtractList)) MMR_ListView_Update(list, ListData(s.entries));
    UpdateUI_WuXing_Extraction();
}

void extract() {
    const std::vector<const ExtractionEntry*> picked = chosen();
    if (picked.empty()) {
        pushMsg(kExtractNoneMsg);
        return;
    }
    // Ids are copied out because the confirmation may be answered after the entries have changed;
    // the callback then sends exactly what was picked when the button was pressed.
    std::vector<int64_t> ids;
    bool ask = false;
    for (const ExtractionEntry* e : picked) {
        ids.push_back(e->id);
        ask = ask || e->data.quality >= kAskFromQuality;
    }
    if (!ask) {
        sendMsg_equipExtraction(ids);
        return;
    }
    PushUI(UI_FuBen_Trips(orangeRun(kAskText), [ids] { sendMsg_equipExtraction(ids); }, nullptr));
}

}  // namespace

engine::Node* UI_WuXing_Extraction() {
    if (page().isOpen()) return nullptr;
    engine::Node* root = page().open("the extraction screen does not open");
    if (!root) return nullptr;
    // Taps and contents come after open(), because the init and update functions return at once
    // while the page is closed. Init also precedes update, which totals the entries that init
    // builds.
    page().onTap(kExtractButton, extract);
    InitUI_WuXing_Extraction();
    UpdateUI_WuXing_Extraction();
    return root;
}

void InitUI_WuXing_Extraction() {
    if (!page().isOpen()) return;
    state().entries = buildEntries();
    fillList();
    for (int q = 0; q < kQualities; ++q) page().onTap(kExtractToggle + q, [q] { toggle(q); });
    togglesOff();
    growthRich(page().need(kExtractHint), orangeRun(kHint), true);
}

// Redraws everything outside the list from the current choices: preview, total gain and held
// essence. It leaves the cells alone, so it can follow each change of choice cheaply.
void UpdateUI_WuXing_Extraction() {
    if (!page().isOpen()) return;
    const std::vector<const ExtractionEntry*> picked = chosen();
    engine::Node* preview = page().need(kExtractPreview);
    if (preview) preview->removeAllChildren();
    // The preview shows the last chosen entry in list order, which need not be the one tapped
    // last.
    if (!picked.empty()) putGrowthCell(preview, picked.back()->id);
    // Summed in 64 bits; chosen entries worth 120 and 300 show 420, and no choice shows 0.
    int64_t gain = 0;
    for (const ExtractionEntry* e : picked) gain += e->data.eatexp;
    if (auto* label = page().need<engine::Text>(kExtractGain)) label->setString(std::to_string(gain));
    const Actor_Data* role = Player_GetPlayers();
    growthRich(page().need(kExtractHeld), growthRun(g_rich_color.Green, std::to_string(role ? role->JingHun : 0)));
}

// The main screen calls this for its tabs whether or not they are open, hence the early return.
// The list is cleared while the page still exists, then the state is dropped and the page closed.
void CloseUI_WuXing_Extraction() {
    if (!page().isOpen()) return;
    if (auto* list = page().find<engine::Widget>(kExtractList)) Cls_MMR_ListView(list);
    state() = State{};
    page().close();
}

void SetVisibleUI_WuXing_Extraction(bool visible) { page().setVisible(visible); }

std::optional<bool> GetVisibleUI_WuXing_Extraction() { return page().visible(); }

// Run after a successful extraction. The new entries are all unchosen, so the gain falls to 0 and
// the toggles go off to match. The old cells are cleared before refilling, as a plain refresh
// would keep their old icons and names.
void g_updateExtractionList() {
    if (!page().isOpen()) return;
    state().entries = buildEntries();
    if (auto* list = page().need<engine::Widget>(kExtractList)) Cls_MMR_ListView(list);
    fillList();
    UpdateUI_WuXing_Extraction();
    togglesOff();
}

// Changes one choice by its list index from 1 and redraws that cell and the totals. An index
// outside the list is ignored, and the quality toggles stay as they are.
void g_UI_WuXing_ExtractionStatusItem(int index, bool isChosen) {
    State& s = state();
    if (index < 1 || index > static_cast<int>(s.entries.size())) return;
    s.entries[static_cast<size_t>(index - 1)].isChoose = isChosen;
    UpdateUI_WuXing_Extraction_Item(index);
    UpdateUI_WuXing_Extraction();
}

std::vector<ExtractionEntry> extractionEntries() { return state().entries; }

std::array<bool, 5> extractionToggles() { return state().toggles; }

void resetExtractionState() { state() = State{}; }

// The functions the list view uses to create, close, feed and update cells; they all go to the one
// module in cells(), so its data is shared by the whole list.
ListView_ItemFUNs ListView_WuXing_Extraction_Item() {
    return {UI_WuXing_Extraction_Item, CloseUI_WuXing_Extraction_Item, SetDataUI_WuXing_Extraction_Item,
            UpdateUI_WuXing_Extraction_Item};
}

engine::Widget* UI_WuXing_Extraction_Item(int index, bool circular) { return cells().create(index, circular); }

void SetDataUI_WuXing_Extraction_Item(const ListData& data, std::optional<int> mode, std::optional<int> perRow,
                                      std::optional<float> spacing) {
    cells().setData(data, mode, perRow, spacing);
}

bool UpdateUI_WuXing_Extraction_Item(int index) { return cells().update(index); }

void CloseUI_WuXing_Extraction_Item() { cells().close(); }

}  // namespace client
