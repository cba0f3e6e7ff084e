/*
 * Builds the bag window and answers its taps. UI_BagWnd opens the page, sets the tab and calls
 * InitUI_BagWnd, which makes the grid and currency rows and draws them. Grid data flows one way:
 * itemsOfTab reads the store, slotsOfTab turns items into slot ids, UpdateUI_BagWnd_Right cuts
 * these into rows, and makeRow and fillRow turn rows into widgets. A filled cell carries its item
 * id as its node name, from which taps and check marks read it back. The functions share their
 * state through page(), win() and sortButton().
 */
#include "client/items/ItemScreens.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <string>

#include "about_package.pb.h"
#include "client/effects/NodeLooks.h"
#include "client/frame/Colors.h"
#include "client/frame/Commands.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/items/BagCell.h"
#include "client/items/BagInfoCell.h"
#include "client/items/BagRoutes.h"
#include "client/items/ItemDefs.h"
#include "client/items/ItemStore.h"
#include "client/items/ItemStoreHooks.h"
#include "client/items/ItemTips.h"
#include "client/items/PackageInfo.h"
#include "client/items/SortCooldown.h"
#include "client/kit/AutoListViewHandler.h"
#include "client/kit/FullScreen.h"
#include "client/kit/RichText.h"
#include "client/kit/SysMsg.h"
#include "client/kit/TouchHelpers.h"
#include "engine/input/Input.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"

namespace client {
namespace {

constexpr const char* kTag = "items";
constexpr int kPerRow = 5;
constexpr float kRowWidth = 400;
constexpr float kRowHeight = 82;
constexpr float kCellStep = 95;
constexpr float kCellLeft = 5;
constexpr const char* kCheckName = "check";
constexpr double kOpenSoundDelay = 0.3;
constexpr int kCapacityFontSize = 25;
constexpr float kCapacityWidth = 112;
// Half of the 82 cell height on both axes; the check mark is anchored at its own middle and placed
// here.
const engine::Vec2 kCellCentre{41, 41};

using Row = std::vector<int64_t>;

// Ties a tab value to its button's and its label's widget ids. The Item tab has no entry, so while
// it is current drawTabLook shows no button as current.
struct TabButton {
    int tab;
    int button;
    int label;
};
constexpr TabButton kTabButtons[] = {
    {g_BagWndTab.All, kBagTabAll, kBagTabLabelAll},
    {g_BagWndTab.Equip, kBagTabEquip, kBagTabLabelEquip},
    {g_BagWndTab.Frag, kBagTabFrag, kBagTabLabelFrag},
    {g_BagWndTab.Material, kBagTabMaterial, kBagTabLabelMaterial},
};

ScreenSlot& page() {
    static ScreenSlot slot(kBagLayout,
                           {.logTag = kTag, .missing = SlotMissingLine::layoutHasNo(kBagLayout, "widget")});
    return slot;
}

// Kept apart from Window, so releaseParts leaves a running cooldown alone and only resetBagWnd
// clears it.
SortCooldown& sortButton() {
    static SortCooldown cooldown(page(), {.key = kBagSortKey,
                                          .buttonTag = kBagSort,
                                          .readyTag = kBagSortReady,
                                          .countdownTag = kBagSortCountdown,
                                          .countdownWidth = 80});
    return cooldown;
}

// tab, selected and sellMode outlive a close, because releaseParts drops only the other members;
// the next opening sets them again. A value of selected below 1 marks nothing. In slots, -1 stands
// for an empty slot, and rows holds the same ids in groups of kPerRow.
struct Window {
    int tab = g_BagWndTab.All;
    int64_t selected = -1;
    bool sellMode = false;
    std::vector<int64_t> slots;
    std::vector<Row> rows;
    engine::Ref<engine::Layout> cellFrame;
    std::vector<engine::Ref<CBagInfoCell>> currencies;
    AutoListViewHandler<Row> grid;
};

void releaseParts(Window& w) {
    w.grid.release();
    w.cellFrame = nullptr;
    w.currencies.clear();
    w.rows.clear();
    w.slots.clear();
}

// The window's parts hold nodes: they go with the frame's reset and the exit.
Window& win() {
    static Window w;
    // Made on the first use of the window, after w, so at exit it is destroyed before the w it
    // refers to.
    static ReleaseHook hook([] { releaseParts(w); });
    return w;
}

// A value that matches no filtered tab gets the whole bag, as All does.
ItemList itemsOfTab(int tab) {
    if (tab == g_BagWndTab.Equip) return Item_GetBagEquips(LOC.BAG);
    if (tab == g_BagWndTab.Item) return Item_GetBagOther(LOC.BAG);
    if (tab == g_BagWndTab.Frag) return Item_GetBagFrag(LOC.BAG);
    if (tab == g_BagWndTab.Material) return Item_GetBagMaterial(LOC.BAG);
    return Item_GetItemFormBag(LOC.BAG);
}

// The N slots of the bag on the tab: All by each item's own slot (the first item found for a
// slot; an item beyond the size is not shown), the others packed in slot order.
std::vector<int64_t> slotsOfTab(int tab) {
    const int size = PackageInfo.getPackageTotalNum(g_PackageType.Bag);
    // A size of zero or less gives no slots at all, and so an empty grid. With size 5 and items a
    // at slot 0, b and c both at slot 4, All gives a, -1, -1, -1, b and leaves c out, while a
    // filtered tab holding the same three gives a, b, c, -1, -1.
    std::vector<int64_t> slots(static_cast<size_t>(std::max(size, 0)), -1);
    if (slots.empty()) return slots;
    ItemList items = itemsOfTab(tab);
    if (tab == g_BagWndTab.All) {
        for (const Item_Data* item : items) {
            const int at = item->slot();
            if (at < 0 || at >= size) continue;
            int64_t& slot = slots[static_cast<size_t>(at)];
            if (slot == -1) slot = item->id;
        }
        return slots;
    }
    // Stable, so items that report the same slot keep the order the store gave them and do not
    // change places between redraws.
    std::stable_sort(items.begin(), items.end(),
                     [](const Item_Data* a, const Item_Data* b) { return a->slot() < b->slot(); });
    for (size_t i = 0; i < items.size() && i < slots.size(); ++i) slots[i] = items[i]->id;
    return slots;
}

// The whole name must be a number: "123" gives 123 and "-1", the name of an empty cell, gives -1,
// while "12a" or an empty name gives nothing. Callers still have to reject ids below 1.
std::optional<int64_t> idOfName(const std::string& name) {
    int64_t id = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), id);
    if (error != std::errc() || end != name.data() + name.size()) return std::nullopt;
    return id;
}

// Can be repeated without harm: the mark is found by its name, so a cell has at most one, and
// removing a mark that is not there does nothing.
void setCheckMark(engine::Widget* cell, bool on) {
    engine::Node* mark = cell->getChildByName(kCheckName);
    if (!on) {
        if (mark) mark->removeFromParent();
        return;
    }
    if (mark) return;
    engine::Ref<engine::ImageView> check = engine::ImageView::create(kBagCheckPicture);
    check->setName(kCheckName);
    check->setAnchorPoint({0.5f, 0.5f});
    check->setPosition(kCellCentre);
    check->setTouchEnabled(false);
    cell->addChild(check.get(), 2);
}

// Over all visible rows: the mark on the selected item only.
void redrawCheckMarks() {
    engine::ListView* list = win().grid.list_view.get();
    if (!list) return;
    for (engine::Widget* row : list->getItems()) {
        for (int k = 1; k <= kPerRow; ++k) {
            auto* cell = dynamic_cast<engine::Widget*>(row->getChildByTag(k));
            // makeRow tags the cells from 1 without gaps, so the first missing tag is the end of a
            // short last row.
            if (!cell) break;
            const std::optional<int64_t> id = idOfName(cell->getName());
            setCheckMark(cell, id && *id > 0 && *id == win().selected);
        }
    }
}

void onCellTap(const engine::Node* cell) {
    const std::optional<int64_t> id = cell ? idOfName(cell->getName()) : std::nullopt;
    // Empty slots stop here, as do cells whose name is no id yet. The item is then looked up
    // again, since it may have left the store after the cell was drawn.
    if (!id || *id < 1) return;
    const Item_Data* item = Item_GetItem(*id);
    if (!item) return;
    if (win().sellMode) {
        const Item_Base_Data* base = item->Attribute();
        // An item without a template counts as not saleable and gets the message too. Sell mode
        // returns before the tip and the selection, so selling leaves the mark as it was.
        if (base && base->bCanSale == 1) {
            itemStoreHooks().sellItem(*id);
        } else {
            pushMsg(kNotSaleableMsg, "此道具不能出售");
        }
        return;
    }
    g_Item_ClickEvent(*id, true);
    win().selected = *id;
    redrawCheckMarks();
}

// Falls back to a bare layout of the cell's size when the frame layout is missing or its copy is
// not a widget, so the grid still shows its items, only without frames.
engine::Ref<engine::Widget> cellCopy() {
    if (win().cellFrame) {
        if (auto copy = engine::Ref<engine::Widget>(
                dynamic_cast<engine::Widget*>(win().cellFrame->clone().get()))) {
            return copy;
        }
    }
    return engine::Layout::create({CBagCell::kSize, CBagCell::kSize});
}

// Makes the widgets of a row without any item data; fillRow adds that. The tag, index plus 1, is
// how fillRow and redrawCheckMarks find a cell again. The cell at index 2 stands at x = 2 * 95 + 5
// = 195.
engine::Ref<engine::Widget> makeRow(const Row& row) {
    engine::Ref<engine::Layout> rowWidget = engine::Layout::create({kRowWidth, kRowHeight});
    for (size_t i = 0; i < row.size(); ++i) {
        engine::Ref<engine::Widget> cell = cellCopy();
        cell->setTag(static_cast<int>(i) + 1);
        cell->setPosition(static_cast<float>(i) * kCellStep + kCellLeft, 0);
        engine::Ref<CBagCell> item = CBagCell::create();
        item->setLockVisible(false);
        item->setTouchEnabled(true);
        // Captures no id: the parent cell's name is read at the moment of the tap, so the listener
        // stays right when fillRow gives the cell another item.
        item->addTouchEventListener([](engine::Widget* touched, int phase) {
            if (phase == engine::kTouchEnded && touched) onCellTap(touched->getParent());
        });
        cell->addChild(item.get(), 1);
        rowWidget->addChild(cell.get());
    }
    return rowWidget;
}

engine::Widget* fillRow(engine::Widget* rowWidget, const Row& row) {
    for (size_t i = 0; i < row.size(); ++i) {
        auto* cell = dynamic_cast<engine::Widget*>(rowWidget->getChildByTag(static_cast<int>(i) + 1));
        if (!cell) break;
        // The mark goes first, because a cell filled before may still carry that of its former
        // item; it comes back below only if the new id is the selected one.
        setCheckMark(cell, false);
        const int64_t id = row[i];
        if (auto* item = dynamic_cast<CBagCell*>(cell->getChildByName("sender"))) {
            item->isCanSell = true;
            item->setItem(id);
        }
        cell->setName(std::to_string(id));
        if (id > 0 && id == win().selected) setCheckMark(cell, true);
    }
    return rowWidget;
}

// Writes used and total slots as two rich text runs. With 12 of 40 used, "12" is in green and
// "/40" in pale gold; the slash after the second run's tag is shown text.
void drawCapacity() {
    engine::Node* host = page().need(kBagCapacity);
    if (!host) return;
    const std::string run = "</F0," + std::to_string(kCapacityFontSize) + ",";
    const std::string text = run + std::string(g_rich_color.Green) + ",noneF/>" +
                             std::to_string(PackageInfo.roleBagGridNum()) + run +
                             std::string(g_rich_color.PaleGold) + ",noneF/>/" +
                             std::to_string(PackageInfo.getPackageTotalNum(g_PackageType.Bag));
    MMR_EditRichText_Plus(host, text, "居中", 0.0f, host->getContentSize().height, kCapacityWidth);
}

void drawTabLook() {
    for (const TabButton& t : kTabButtons) {
        engine::Node* button = page().find(t.button);
        engine::Node* label = page().find(t.label);
        const bool current = t.tab == win().tab;
        for (engine::Node* n : {button, label}) {
            if (!n) continue;
            if (current) {
                FUN_Shader_Close(n);
            } else {
                FUN_Shader_HD(n, true);
            }
        }
    }
}

void toggleSellMode() {
    Window& w = win();
    w.sellMode = !w.sellMode;
    if (auto* word = page().find<engine::ImageView>(kBagSellWord)) {
        word->loadTexture(w.sellMode ? kSellWordOn : kSellWordOff);
    }
    // No item has this id, so the redraw below clears the mark on entering and on leaving sell
    // mode.
    w.selected = -2;
    redrawCheckMarks();
    if (engine::Node* notice = page().find(kBagSellNotice)) notice->setVisible(w.sellMode);
}

// The cooldown starts with the request and does not wait for the server's answer.
void sort() {
    netData::stResortBag m;
    send_msg(make_cmd(3, 5), m);
    sortButton().start();
}

void makeCurrencyRows() {
    auto* list = page().need<engine::ListView>(kBagCurrencyList);
    if (!list) return;
    list->setBounceEnabled(false);
    // Relies on the g_BagInfoType values from Gold to LingShi being consecutive; a kind added
    // between them gets a row of its own. The rows are also kept in currencies, which is where
    // UpdateUI_BagWnd_Left finds them.
    for (int kind = g_BagInfoType.Gold; kind <= g_BagInfoType.LingShi; ++kind) {
        engine::Ref<CBagInfoCell> row = CBagInfoCell::create();
        row->init(kind);
        list->pushBackCustomItem(row.get());
        win().currencies.push_back(row);
    }
}

}  // namespace

engine::Node* UI_BagWnd(std::optional<int> tab) {
    CloseUI_BagWnd();
    engine::Node* root = page().open("the bag window does not open");
    if (!root) return nullptr;
    for (const TabButton& t : kTabButtons) {
        const int which = t.tab;
        page().onTap(t.button, [which] { BagWnd_SelectTab(which); });
    }
    page().onTap(kBagClose, CloseUI_BagWnd);
    page().onTap(kBagShop, [] { PushUI(bagRoutes().pShop()); });
    page().onTap(kBagSell, toggleSellMode, {.sound = playButtonSound});
    page().onTap(kBagSort, sort, {.sound = playButtonSound});
    int chosen = tab.value_or(g_BagWndTab.All);
    // The check covers the range only, so Item passes although it has no button.
    if (chosen < g_BagWndTab.All || chosen > g_BagWndTab.Material) {
        engine::logWarn(kTag, "bag window: no tab ", chosen, "; All instead");
        chosen = g_BagWndTab.All;
    }
    // Has to be set before InitUI_BagWnd, whose first draw reads the tab and which does not reset
    // it.
    win().tab = chosen;
    page().timer(
        [](double) {
            // The window may have been closed during the delay, and then the sound is left out.
            if (page().isOpen()) playEffect(kInterfaceSound);
            return false;
        },
        kOpenSoundDelay, 0, "背包打开音效");
    InitUI_BagWnd();
    return root;
}

// Runs once per opening, since makeCurrencyRows appends rows without removing earlier ones. The
// grid and the currency rows must exist before UpdateUI_BagWnd, which only fills what is there.
void InitUI_BagWnd() {
    if (!page().isOpen()) return;
    Window& w = win();
    w.selected = -1;
    w.sellMode = false;
    w.rows.clear();
    w.cellFrame = LoadUI(kBagCellFrameLayout);
    if (!w.cellFrame) engine::logWarn(kTag, "bag window: layout ", kBagCellFrameLayout, " is missing");
    sortButton().showOnOpen();
    page().onTap(kBagSellNotice, [] { pushMsg(kBagSellNoticeMsg); });
    if (engine::Node* notice = page().find(kBagSellNotice)) notice->setVisible(false);
    if (auto* word = page().find<engine::ImageView>(kBagSellWord)) word->loadTexture(kSellWordOff);
    if (auto* placeholder = page().need<engine::Widget>(kBagGrid)) {
        w.grid.init(placeholder, engine::ScrollDirection::Vertical, fillRow, makeRow, {});
    }
    makeCurrencyRows();
    UpdateUI_BagWnd();
    Set_FULLSCREEN_UI_OPEN_MODE(true);
}

void UpdateUI_BagWnd() {
    if (!page().isOpen()) return;
    UpdateUI_BagWnd_Left();
    UpdateUI_BagWnd_Right();
}

void UpdateUI_BagWnd_Left() {
    if (!page().isOpen()) return;
    for (const auto& row : win().currencies) row->update();
}

// Rebuilds slots and rows from the store at each call, so it serves both a tab change and a change
// of the bag. The selection is kept: fillRow marks the item again wherever it now stands.
void UpdateUI_BagWnd_Right() {
    if (!page().isOpen()) return;
    Window& w = win();
    w.slots = slotsOfTab(w.tab);
    w.rows.clear();
    // The last row may be short: 42 slots give eight rows of five and one of two, where the end is
    // min(42, 40 + 5) = 42.
    for (size_t k = 0; k < w.slots.size(); k += kPerRow) {
        w.rows.emplace_back(w.slots.begin() + static_cast<std::ptrdiff_t>(k),
                            w.slots.begin() + static_cast<std::ptrdiff_t>(
                                                  std::min(w.slots.size(), k + kPerRow)));
    }
    w.grid.refresh_all_item(w.rows);
    drawCapacity();
    drawTabLook();
}

void BagWnd_SelectTab(int tab) {
    if (!page().isOpen() || tab == win().tab) return;
    win().tab = tab;
    UpdateUI_BagWnd_Right();
}

// Does nothing when already closed, so the full-screen mode is switched off only for a window that
// was open. The parts are released while the page still exists, and bagWndSlots is empty
// afterwards.
void CloseUI_BagWnd() {
    if (!page().isOpen()) return;
    releaseParts(win());
    page().close();
    Set_FULLSCREEN_UI_OPEN_MODE(false);
}

void SetVisibleUI_BagWnd(bool visible) { page().setVisible(visible); }

std::optional<bool> GetVisibleUI_BagWnd() { return page().visible(); }

engine::Node* getBagWndNode() { return page().root(); }

int bagWndTab() { return win().tab; }
int64_t bagWndSelected() { return win().selected; }
bool bagWndSellMode() { return win().sellMode; }
const std::vector<int64_t>& bagWndSlots() { return win().slots; }
int64_t bagWndSortCooldownEnd() { return sortButton().end(); }

// Closing alone keeps the sort cooldown, so it is reset separately, whether or not the window was
// open.
void resetBagWnd() {
    CloseUI_BagWnd();
    sortButton().reset();
}

}  // namespace client
