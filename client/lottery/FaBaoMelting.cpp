/*
 * Lists the bag's talisman stacks, lets the player choose some and sends their ids in one melt
 * request. buildEntries joins the bag with the talisman table into one static state, where taps on
 * rows and quality switches flip the isChoose flags. UpdateUI_FaBao_Melting derives the chosen
 * indexes, the total and the preview from those flags, so it has to run after they change. Piece
 * counts are read from the item store when needed, not kept in the entries. Sending a request
 * leaves the list as it is; g_updateMeltingList rebuilds it from the bag.
 */
#include "client/lottery/FaBaoMelting.h"

#include <algorithm>
#include <array>
#include <map>

#include "about_activities.pb.h"
#include "client/frame/Colors.h"
#include "client/frame/Commands.h"
#include "client/frame/DataTables.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/items/BagCell.h"
#include "client/items/ItemDefs.h"
#include "client/items/ItemStore.h"
#include "client/kit/RichText.h"
#include "client/kit/RichTextSafety.h"
#include "client/kit/SysMsg.h"
#include "client/lottery/FaBaoLooks.h"
#include "client/lottery/FaBaoLottery.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

namespace client {
namespace {

constexpr const char* kTag = "lottery";
// Table qualities run from 1 to 4 while the switches are indexed from 0 to 3, so switch q stands
// for quality q + 1.
constexpr int kQualities = 4;  // green, blue, purple, orange

ScreenSlot& page() {
    static ScreenSlot slot("法宝抽奖05", {.logTag = kTag,
                                          .namedLookups = true,
                                          .missing = SlotMissingLine::isMissing("talisman melting widget"),
                                          .tap = {.enableTouch = true}});
    return slot;
}

// The indexes in chosen point into entries and hold only until entries is replaced;
// UpdateUI_FaBao_Melting builds them anew from the isChoose flags.
struct Melting {
    std::vector<FaBaoMeltingEntry> entries;
    std::vector<int> chosen;  // entry indexes from 1, in list order
    std::array<bool, kQualities> switches{};
};
Melting& state() {
    static Melting m;
    return m;
}

std::string_view qualityColour(int64_t quality) {
    switch (quality) {
    case 1: return g_rich_color.Green;
    case 2: return g_rich_color.Blue;
    case 3: return g_rich_color.Purple;
    case 4: return g_rich_color.Orange;
    default: return g_rich_color.White;
    }
}

// The pieces of a stack still in the bag: 0 when it has left it.
int64_t countOf(int64_t id) {
    const Item_Data* item = Item_GetItem(id, std::nullopt, true);
    return item ? item->dwCount : 0;
}

// Turns a list index, counted from 1, into its entry, or null when it is out of range. The pointer
// leads into the entries vector, so it must not be kept across a rebuild of the list.
const FaBaoMeltingEntry* entryAt(int index) {
    const auto& entries = state().entries;
    if (index < 1 || index > static_cast<int>(entries.size())) return nullptr;
    return &entries[static_cast<size_t>(index - 1)];
}

engine::Node* part(engine::Widget* row, int tag) { return FindWidByTag(row, tag, kFBMeltingRowLayout); }

// Redraws the check mark alone, which is enough after a choice; an index without an entry hides
// the mark.
void drawCheck(engine::Widget* row, int index) {
    const FaBaoMeltingEntry* e = entryAt(index);
    if (engine::Node* mark = part(row, kFBMRowCheck)) mark->setVisible(e && e->isChoose);
}

// Fills a whole row from its entry. An index without an entry leaves the row untouched.
void fillRow(engine::Widget* row, int index) {
    const FaBaoMeltingEntry* e = entryAt(index);
    if (!e) return;
    const int64_t count = countOf(e->id);
    if (engine::Node* holder = part(row, kFBMRowCell)) {
        // A row can be filled more than once, so the former cell goes first; otherwise cells would
        // pile up in the holder.
        holder->removeAllChildren();
        engine::Ref<CBagCell> cell = CBagCell::create();
        // The cell is set from the template id, which says nothing of this stack, so the stack's
        // own count and binding mark are put on it below.
        cell->setItem(e->data.nID);
        cell->setTouchEvent();
        if (cell->num()) cell->num()->setString(std::to_string(count));
        cell->setNumVisible(true);
        if (cell->bind()) cell->bind()->setVisible(e->btBinding == 1);
        holder->addChild(cell.get());
    }
    if (engine::Node* name = part(row, kFBMRowName))
        MMR_EditRichText_Plus(name, faBaoRun(qualityColour(e->data.quality), RichText_Escape(e->data.szName)));
    // The essence of the whole stack: 12 pieces worth 5 each show 60. A stack that has left the
    // bag counts 0 pieces and shows 0.
    if (engine::Node* essence = part(row, kFBMRowEssence))
        MMR_EditRichText_Plus(essence, faBaoRun(g_rich_color.PaleGold, "获得精华:") +
                                           faBaoRun(g_rich_color.Green, std::to_string(e->data.getEssence * count)));
    drawCheck(row, index);
    if (auto* touch = dynamic_cast<engine::Widget*>(part(row, kFBMRowTouch))) {
        // The tap keeps the stack's id, not its index, because a rebuild can move the stack; an id
        // no longer listed makes the tap do nothing.
        const int64_t id = e->id;
        ScreenSlot::bindTap(
            touch,
            [id] {
                // The row's entry by its stack: a recycled row always names its own.
                const auto& entries = state().entries;
                for (size_t i = 0; i < entries.size(); ++i) {
                    if (entries[i].id != id) continue;
                    g_setStatusItem(static_cast<int>(i + 1), !entries[i].isChoose);
                    return;
                }
            },
            {.enableTouch = true});
    }
    // Choosing is bound to the row's touch widget, so the check mark itself takes no touches.
    if (auto* mark = dynamic_cast<engine::Widget*>(part(row, kFBMRowCheck))) mark->setTouchEnabled(false);
}

// One module serves the list's rows: fillRow draws a row in full, drawCheck only its mark.
ListItemModule& rows() {
    static ListItemModule module(kFBMeltingRowLayout, fillRow, drawCheck);
    return module;
}

// Fragments first, then the others; in each, green to orange; in a group, the fewest pieces
// of the template first, ties in the bag's order.
std::vector<FaBaoMeltingEntry> buildEntries() {
    // A multimap keeps table rows that share an nID, in table order; a stack then gives one entry
    // for each of them.
    std::multimap<int64_t, TalismanRow> byTemplate;
    for (const TalismanRow& r : talismanRows()) byTemplate.emplace(r.nID, r);
    struct Sorted {
        int part;
        int64_t quality;
        int64_t held;
        // The position before sorting. It settles ties, which std::sort alone would leave in no
        // fixed order.
        size_t order;
        FaBaoMeltingEntry entry;
    };
    std::vector<Sorted> sorted;
    // Pieces held per template, asked of the item store once for each nID and reused for its other
    // stacks.
    std::map<int64_t, int64_t> held;
    for (const Item_Data* item : Item_GetAllItems()) {
        if (!item) continue;
        const auto [first, last] = byTemplate.equal_range(item->dwBaseID);
        for (auto it = first; it != last; ++it) {
            const TalismanRow& r = it->second;
            // Qualities without a switch and a colour of their own are left out of the list.
            if (r.quality < 1 || r.quality > kQualities) continue;
            const Item_Base_Data* base = item->Attribute();
            // A stack without a base row counts as no fragment and goes into the second part.
            const bool fragment = base && base->dwType == ITEM_TYPE.ITEM_TYPE_COMPOSE;
            auto [h, fresh] = held.try_emplace(r.nID, 0);
            if (fresh) h->second = Item_GetItemNumByModelID(r.nID);
            sorted.push_back({fragment ? 0 : 1, r.quality, h->second, sorted.size(),
                              {false, r, item->id, item->btBinding}});
        }
    }
    // Compares part, quality, pieces held and bag order in turn. A blue fragment (0, 2) comes
    // before a green whole talisman (1, 1), since the part decides first; of two green fragments,
    // the template with 3 pieces held comes before the one with 8.
    std::sort(sorted.begin(), sorted.end(), [](const Sorted& a, const Sorted& b) {
        if (a.part != b.part) return a.part < b.part;
        if (a.quality != b.quality) return a.quality < b.quality;
        if (a.held != b.held) return a.held < b.held;
        return a.order < b.order;
    });
    std::vector<FaBaoMeltingEntry> out;
    out.reserve(sorted.size());
    for (Sorted& s : sorted) out.push_back(std::move(s.entry));
    return out;
}

void drawSwitches() {
    for (int q = 0; q < kQualities; ++q)
        if (engine::Node* mark = page().need(kFBMSwitchMark[q])) mark->setVisible(state().switches[q]);
}

engine::Widget* list() { return page().need<engine::Widget>(kFBMList); }

void makeList() {
    engine::Widget* view = list();
    if (!view) return;
    Cls_MMR_ListView(view);
    MMR_ListView_Plus(view, ListView_FaBao_MeltingItems, 1, ListData(state().entries), 0, 1, 0,
                      page().need(kFBMScrollBar));
}

// Flips switch q and gives its new value to each entry of quality q + 1, overriding single
// choices. Taps on rows do not change the switch: after switching green on and unchoosing one
// green row, the next tap on the switch unchooses the remaining green rows.
void toggleQuality(int q) {
    const bool on = !state().switches[q];
    for (FaBaoMeltingEntry& e : state().entries)
        if (e.data.quality == q + 1) e.isChoose = on;
    state().switches[q] = on;
    drawSwitches();
    if (engine::Widget* view = list()) MMR_ListView_Update(view, ListData(state().entries));
    UpdateUI_FaBao_Melting();
}

// Checks the choice and the day's cap before sending the ids of the chosen stacks.
void melt() {
    // Rebuilds chosen from the flags first, so that the indexes used below match the current
    // entries.
    UpdateUI_FaBao_Melting();
    if (state().chosen.empty()) {
        pushMsg(kFBNothingChosenMsg);
        return;
    }
    // Only the essence already gained today is compared: at 500 of 500 the request is refused, at
    // 490 of 500 it is sent whatever the chosen total. While both values are still 0, before the
    // server has filled them, melting is refused too.
    if (FaBao_Info.fbcreamday >= FaBao_Info.daymax) {
        pushMsg(kFBDayCapMsg);
        return;
    }
    netData::stQueryFBRL m;
    for (int index : state().chosen) m.add_items(state().entries[static_cast<size_t>(index - 1)].id);
    send_msg(make_cmd(28, 56), &m);
}

}  // namespace

// The names and types declared here are those that talismanRows reads, so a new column needs a
// change in both.
void declareTalismanFields() {
    declareTableFields(kTalismanTable, {{"nID", FieldType::Integer},
                                        {"quality", FieldType::Integer},
                                        {"szName", FieldType::Text},
                                        {"getEssence", FieldType::Integer},
                                        {"isExchange", FieldType::Integer},
                                        {"needEssence", FieldType::Integer},
                                        {"isPatch", FieldType::Integer},
                                        {"needPatchNum", FieldType::Integer}});
}

// Copies the whole table on each call, so callers should fetch it once per task rather than once
// per item.
std::vector<TalismanRow> talismanRows() {
    std::vector<TalismanRow> out;
    const DataTable* table = findDataTable(kTalismanTable);
    if (!table) {
        static bool told = false;
        if (!told) engine::logWarn(kTag, kTalismanTable, " is not loaded; no talisman is listed");
        told = true;
        return out;
    }
    out.reserve(table->rows.size());
    for (const auto& [id, r] : table->rows) {
        out.push_back({id, r.integer("nID"), r.integer("quality"), r.text("szName"), r.integer("getEssence"),
                       r.integer("isExchange"), r.integer("needEssence"), r.integer("isPatch"),
                       r.integer("needPatchNum")});
    }
    return out;
}

// Returns the new root, or null both when the panel is already open and when it fails to open. The
// first update follows the init because it works on the entries built there.
engine::Node* UI_FaBao_Melting() {
    if (page().isOpen()) return nullptr;
    engine::Layout* root = page().open("the melting panel does not open");
    if (!root) return nullptr;
    page().onTap(kFBMMelt, melt);
    InitUI_FaBao_Melting();
    UpdateUI_FaBao_Melting();
    return root;
}

// Starts afresh: the old choices and switches are dropped before the list is built from the bag.
void InitUI_FaBao_Melting() {
    if (!page().isOpen()) return;
    state() = Melting{};
    state().entries = buildEntries();
    makeList();
    for (int q = 0; q < kQualities; ++q) page().onTap(kFBMSwitch[q], [q] { toggleQuality(q); });
    drawSwitches();
}

// Recomputes what depends on the choice: the indexes, the total, the preview and the day line. It
// does not touch the rows or the switches, which their own functions redraw.
void UpdateUI_FaBao_Melting() {
    if (!page().isOpen()) return;
    Melting& m = state();
    m.chosen.clear();
    int64_t total = 0;
    for (size_t i = 0; i < m.entries.size(); ++i) {
        if (!m.entries[i].isChoose) continue;
        m.chosen.push_back(static_cast<int>(i + 1));
        // With 3 pieces worth 20 and 2 pieces worth 50 chosen, the total is 60 + 100 = 160.
        total += m.entries[i].data.getEssence * countOf(m.entries[i].id);
    }
    if (engine::Node* preview = page().need(kFBMPreview)) {
        // The tag finds the cell of the previous update, so the preview holds one cell at most and
        // none when nothing is chosen.
        preview->removeChildByTag(kFBMPreviewCellTag);
        if (!m.chosen.empty()) {
            // The preview shows the chosen stack furthest down the list, which need not be the one
            // tapped last.
            const FaBaoMeltingEntry& last = m.entries[static_cast<size_t>(m.chosen.back() - 1)];
            engine::Ref<CBagCell> cell = CBagCell::create();
            cell->setItem(last.data.nID);
            cell->setTouchEvent();
            if (cell->bind()) cell->bind()->setVisible(last.btBinding == 1);
            preview->addChild(cell.get(), 1, kFBMPreviewCellTag);
        }
    }
    if (auto* label = page().need<engine::Text>(kFBMTotal)) label->setString(std::to_string(total));
    const FaBaoInfo& f = FaBao_Info;
    if (engine::Node* day = page().need(kFBMDayLine)) {
        MMR_EditRichText_Plus(day,
                              faBaoRun(f.fbcreamday >= f.daymax ? g_rich_color.Red : g_rich_color.Green,
                                       std::to_string(f.fbcreamday)) +
                                  faBaoRun(g_rich_color.Green, "/" + std::to_string(f.daymax)),
                              "居中");
    }
}

// The rows are cleared while the page is still open, because list() looks the widget up in it. The
// state goes last, leaving no entries behind.
void CloseUI_FaBao_Melting() {
    if (!page().isOpen()) return;
    if (engine::Widget* view = list()) Cls_MMR_ListView(view);
    page().close();
    state() = Melting{};
}

void SetVisibleUI_FaBao_Melting(bool visible) { page().setVisible(visible); }
std::optional<bool> GetVisibleUI_FaBao_Melting() { return page().visible(); }

// The new entries all start unchosen, so the update empties chosen and the total; the switches are
// cleared to match.
void g_updateMeltingList() {
    if (!page().isOpen()) return;
    state().entries = buildEntries();
    makeList();
    UpdateUI_FaBao_Melting();
    state().switches = {};
    drawSwitches();
}

void g_setStatusItem(int index, bool chosen) {
    if (index < 1 || index > static_cast<int>(state().entries.size())) return;
    state().entries[static_cast<size_t>(index - 1)].isChoose = chosen;
    UpdateUI_FaBao_MeltingItems(index);
    UpdateUI_FaBao_Melting();
}

const std::vector<FaBaoMeltingEntry>& faBaoMeltingEntries() { return state().entries; }

// Adds up from the flags and the counts the item store gives now, without reading the label or
// chosen.
int64_t faBaoMeltingTotal() {
    int64_t total = 0;
    for (const FaBaoMeltingEntry& e : state().entries)
        if (e.isChoose) total += e.data.getEssence * countOf(e.id);
    return total;
}

ListView_ItemFUNs ListView_FaBao_MeltingItems() { return rows().functions(); }
engine::Widget* UI_FaBao_MeltingItems(int index, bool wrap) { return rows().create(index, wrap); }
// Refills a row only if the module holds a widget for that index.
void InitUI_FaBao_MeltingItems(int index) {
    if (engine::Widget* row = rows().cachedRow(index)) fillRow(row, index);
}
bool UpdateUI_FaBao_MeltingItems(int index) { return rows().update(index); }
void SetDataUI_FaBao_MeltingItems(const ListData& data, std::optional<int> mode, std::optional<int> perRow,
                                  std::optional<float> spacing) {
    rows().setData(data, mode, perRow, spacing);
}
void CloseUI_FaBao_MeltingItems() { rows().close(); }

engine::Node* faBaoMeltingRoot() { return page().root(); }

}  // namespace client
