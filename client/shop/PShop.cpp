/*
 * Keeps and paints a shop page whose two tabs share one list, laid out two goods to a line. The
 * shared state is one static record: the chosen tab, the buy list built once from the table, and
 * the buy-back list that UpdateUI_PShop replaces. Opening asks the server for the sold items, then
 * InitUI_PShop builds the list handler and UpdateUI_PShop paints; the handler must exist before a
 * repaint can show lines. A line carries only a position, so fillLine reads the goods from the
 * current tab's list. Closing drops the handler but keeps both lists until resetPShop.
 */
#include "client/shop/PShop.h"

#include <algorithm>
#include <memory>

#include "client/effects/NodeLooks.h"
#include "client/equip/EquipCalls.h"
#include "client/frame/Colors.h"
#include "client/frame/DataTables.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/gems/GemScreens.h"
#include "client/items/BagCell.h"
#include "client/items/ItemBase.h"
#include "client/items/ItemDefs.h"
#include "client/items/ItemTips.h"
#include "client/kit/AutoListViewHandler.h"
#include "client/kit/TouchHelpers.h"
#include "client/shop/ConvenienceBuy.h"
#include "client/shop/ShopCells.h"
#include "client/world/Actors.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

constexpr const char* kTag = "shop";
constexpr const char* kGoldIcon = "res/UIEditor/zerarurezudare/shop/ssh_07_3.png";
constexpr const char* kYbIcon = "res/UIEditor/zerarurezudare/shop/ssh_07_2.png";
constexpr int kLineCellA = 1, kLineCellB = 2;
constexpr float kCellWidth = 220, kCellHeight = 130, kCellGap = 10;

ScreenSlot& page() {
    static ScreenSlot slot("随身商店01", {.logTag = kTag,
                                          .namedLookups = true,
                                          .missing = SlotMissingLine::isMissing("portable shop widget")});
    return slot;
}

// One line of the list: the position (from 0) of its first row.
struct PShopLine {
    // Indexes the buy list or shownBack, depending on the tab, so the lines must be made anew by
    // lines() whenever the tab or the list changes.
    size_t first = 0;
};

struct PShopState {
    int tab = kPShopTabBuy;
    // Set by the first buildBuyList even when the table is missing; only resetPShop clears it.
    bool built = false;
    std::vector<PShopGoods> buy;
    std::vector<Repurchase_Data> buyBack;
    std::unique_ptr<AutoListViewHandler<PShopLine>> list;
    // The rows shown: the buy list or the buy-back list sorted by index.
    std::vector<Repurchase_Data> shownBack;
};
PShopState& state() {
    static PShopState s;
    return s;
}

// The static is constructed on the first call, which InitUI_PShop makes; later calls return the
// same hook.
const ReleaseHook& listHook() {
    static ReleaseHook hook([] { state().list.reset(); });
    return hook;
}

engine::Node* part(engine::Widget* cell, int tag) { return FindWidByTag(cell, tag, kPShopCellLayout); }

// The quality colour of a sold item by the four tests.
int soldQuality(const Repurchase_Data& sold, const Item_Base_Data& item) {
    // A precious item takes the quality of its level 1 row plus one, so a stored 3 colours as 4.
    // Without such a row the template's nQuality is used unchanged.
    if (item.dwType == ITEM_TYPE.ITEM_TYPE_PRECIOUS) {
        if (const DataTable* t = findDataTable("mydb_precious_tbl"))
            for (const auto& [id, row] : t->rows)
                if (row.integer("ItemID") == sold.dwBaseID && row.integer("level") == 1) return static_cast<int>(row.integer("quality") + 1);
        return item.nQuality;
    }
    if (item.dwType == ITEM_TYPE.ITEM_TYPE_FABAO) {
        if (const DataTable* t = findDataTable("mydb_talisman_tbl"))
            for (const auto& [id, row] : t->rows)
                if (row.integer("nID") == sold.dwBaseID) return static_cast<int>(row.integer("quality"));
        return item.nQuality;
    }
    // Sold equipment is coloured by the quality of the very piece sold, carried in its own
    // attributes, not by its template. A record without attributes falls through to nQuality.
    if (itemClassOfKind(item.dwType) == g_ItemType.Type_Equip && sold.itemData.E_Attribute)
        return static_cast<int>(sold.itemData.E_Attribute->integer("Equipmentquality"));
    return item.nQuality;
}

// Goods on sale have no item record yet, so the quality of equipment comes from the equipment
// table by template id, unlike in soldQuality.
int goodsQuality(const Item_Base_Data& item) {
    if (itemClassOfKind(item.dwType) == g_ItemType.Type_Equip) {
        if (const DataTable* t = findDataTable("mydb_item_equip_tbl"))
            if (const DataRow* row = t->row(item.id)) return static_cast<int>(row->integer("Equipmentquality"));
    }
    return item.nQuality;
}

void setName(engine::Widget* cell, const std::string& name, int quality) {
    if (auto* label = dynamic_cast<engine::Text*>(part(cell, kPCellName))) {
        label->setString(name);
        // A quality without an entry in the colour table gives white.
        label->setColor(g_quality_color[quality].value_or(g_color.White));
    }
}

void setPrice(engine::Widget* cell, int64_t price, const char* icon) {
    if (auto* label = dynamic_cast<engine::Text*>(part(cell, kPCellPrice))) label->setString(std::to_string(price));
    if (auto* image = dynamic_cast<engine::ImageView*>(part(cell, kPCellPriceIcon)); image && icon) image->loadTexture(icon);
}

CBagCell* setIcon(engine::Widget* cell, int64_t templateId) {
    CBagCell* icon = placeItemCell(part(cell, kPCellIcon), templateId, kPCellIconTag);
    if (!icon) return nullptr;
    icon->setLockVisible(false);
    if (icon->bind()) icon->bind()->setVisible(false);
    return icon;
}

// Both buttons are set on each fill because one widget can serve the Buy tab first and the
// Repurchase tab later.
void showButtons(engine::Widget* cell, bool buy) {
    if (engine::Node* b = part(cell, kPCellBuy)) b->setVisible(buy);
    if (engine::Node* b = part(cell, kPCellBuyBack)) b->setVisible(!buy);
}

const char* unitIcon(int64_t unit) {
    if (unit == 5) return kGoldIcon;
    if (unit == 0) return kYbIcon;
    return buyCostIcon(unit);  // the buy dialog's icons for 1 and 3; the layout's otherwise
}

// The tip of a sold item, for its kind: equipment as an item outside the bag, a god weapon
// without buttons, anything else the item tip without buttons.
engine::Node* soldItemTip(const Item_Data& record) {
    if (itemClassOfKind(record.kind()) == g_ItemType.Type_Equip) {
        EquipTipArgs args;
        args.noButtons = false;
        args.external = true;
        return UI_EquipmentInfoNew_Item(record, args);
    }
    if (record.kind() == ITEM_TYPE.ITEM_TYPE_GODWEAPON) return UI_GodWeaponView(record.i64ItemID, true, &record);
    return UI_ItemInfoView(0, false, false, std::nullopt, false, &record);
}

// Fills the two cells of a line from the current tab's list. With five goods the last line has
// first = 4: its left cell shows row 4, and its right cell, at 5, is past the end and stays
// hidden.
void fillLine(engine::Widget* line, const PShopLine& entry) {
    PShopState& s = state();
    const bool buyTab = s.tab == kPShopTabBuy;
    const size_t count = buyTab ? s.buy.size() : s.shownBack.size();
    for (int k = 0; k < 2; ++k) {
        auto* cellWidget = dynamic_cast<engine::Widget*>(line->getChildByTag(k == 0 ? kLineCellA : kLineCellB));
        if (!cellWidget) continue;
        // Hidden before the range check, so a reused line does not go on showing its former goods
        // when the new position is empty or setCellData fails.
        cellWidget->setVisible(false);
        const size_t at = entry.first + static_cast<size_t>(k);
        if (at >= count) continue;
        // A temporary wrapper is enough: the widget belongs to the line, and the tap handlers
        // bound by setCellData capture copies, not this object.
        CPShopCell cell;
        cell.widget = cellWidget;
        if (cell.setCellData(s.tab, buyTab ? &s.buy[at] : nullptr, buyTab ? nullptr : &s.shownBack[at]))
            cellWidget->setVisible(true);
    }
}

// Builds an empty line for fillLine to fill. It is 2 * 220 + 10 = 450 wide, with the second cell
// at x = 230; the tags are how fillLine and pShopCells find the cells again.
engine::Ref<engine::Widget> makeLine(const PShopLine&) {
    engine::Ref<engine::Layout> line = engine::Layout::create(engine::Size{2 * kCellWidth + kCellGap, kCellHeight});
    for (int k = 0; k < 2; ++k) {
        CPShopCell cell;
        if (engine::Widget* w = cell.create()) {
            w->setPosition(static_cast<float>(k) * (kCellWidth + kCellGap), 0);
            // Must happen while the local cell still holds its reference, since create returns a
            // plain pointer.
            line->addChild(w, 0, k == 0 ? kLineCellA : kLineCellB);
        }
    }
    return line;
}

// Yields one entry per two goods: five goods give the positions 0, 2 and 4, an empty list gives
// none.
std::vector<PShopLine> lines() {
    PShopState& s = state();
    const size_t count = s.tab == kPShopTabBuy ? s.buy.size() : s.shownBack.size();
    std::vector<PShopLine> out;
    for (size_t i = 0; i < count; i += 2) out.push_back({i});
    return out;
}

// The chosen tab has its shader closed and the other is painted. The two tab images go the
// opposite way: image A is painted while Buy is chosen, image B while Repurchase is.
void paintTabs() {
    const bool buy = state().tab == kPShopTabBuy;
    for (int tag : {kPShopBuyTab, kPShopRepurchaseTab}) {
        engine::Node* tab = page().need(tag);
        if (!tab) continue;
        if ((tag == kPShopBuyTab) == buy) {
            FUN_Shader_Close(tab);
        } else {
            FUN_Shader_Paint(tab);
        }
    }
    engine::Node* a = page().need(kPShopTabImageA);
    engine::Node* b = page().need(kPShopTabImageB);
    if (a) buy ? FUN_Shader_Paint(a) : FUN_Shader_Close(a);
    if (b) buy ? FUN_Shader_Close(b) : FUN_Shader_Paint(b);
}

// Switching only repaints from the lists already held; it sends no new request. A tap on the
// current tab does nothing.
void selectTab(int tab) {
    if (state().tab == tab) return;
    state().tab = tab;
    UpdateUI_PShop();
}

void buildBuyList() {
    PShopState& s = state();
    if (s.built) return;
    // Set before the lookup, so a missing table is warned about once and the list then stays empty
    // for later openings too.
    s.built = true;
    const DataTable* table = findDataTable(kPShopTable);
    if (!table) {
        engine::logWarn(kTag, kPShopTable, " is not loaded; the portable shop sells nothing");
        return;
    }
    // The table also holds the rune shop's goods (10001 on, read by that shop as ItemID and
    // Cost), which name no nItemID. A row without an item of its own would be a cell that shows
    // nothing buyable (or, recycled, the item of another row), so it is left out of the list.
    for (const auto& [id, row] : table->rows) {  // a map: ascending keys
        const int64_t item = row.integer("nItemID");
        if (!findItemBase(item)) {
            engine::logDebug(kTag, "portable shop goods ", id, ": item ", item, " has no row; not listed");
            continue;
        }
        s.buy.push_back({id, item, row.integer("Price"), row.integer("btChargeUnit")});
    }
}

}  // namespace

void CPShopCell::ctor() {
    widget = nullptr;
    tab = kPShopTabBuy;
    goods.reset();
    sold.reset();
}

// The cell keeps the owning reference; the returned pointer is only for the caller to place the
// widget.
engine::Widget* CPShopCell::create() {
    widget = LoadUI(kPShopCellLayout);
    return widget.get();
}

// A buy row wins over a buy-back entry, and with neither the result is false. The item is looked
// up before anything is drawn, so a failed call leaves the widget's old contents, which fillLine
// keeps hidden.
bool CPShopCell::setCellData(int cellTab, const PShopGoods* row, const Repurchase_Data* entry) {
    tab = cellTab;
    goods = row ? std::optional(*row) : std::nullopt;
    sold = entry ? std::optional(*entry) : std::nullopt;
    if (!widget) return false;
    if (row) {
        const Item_Base_Data* item = findItemBase(row->nItemID);
        if (!item) {
            engine::logWarn(kTag, "portable shop goods ", row->index, ": item ", row->nItemID, " has no row; left unfilled");
            return false;
        }
        if (CBagCell* icon = setIcon(widget.get(), row->nItemID)) {
            icon->setNumVisible(false);
            icon->setTouchEvent();
        }
        setName(widget.get(), item->szName, goodsQuality(*item));
        setPrice(widget.get(), row->Price, unitIcon(row->btChargeUnit));
        showButtons(widget.get(), true);
        // The tap comes later, when the row pointer may no longer be valid, so the handler takes
        // its own copies.
        const PShopGoods g = *row;
        const std::string name = item->szName;
        const int64_t most = item->dwMaxCount;
        if (auto* buy = dynamic_cast<engine::Widget*>(part(widget.get(), kPCellBuy)))
            ScreenSlot::bindTap(
                buy, [g, name, most] { PushUI(UI_ConvenienceBuy(g_shopType.SS_SHOP, g.index, name, g.Price, g.btChargeUnit, most)); },
                {.enableTouch = true, .sound = playButtonSound});
        return true;
    }
    if (!entry) return false;
    const Item_Base_Data* item = findItemBase(entry->dwBaseID);
    if (!item) {
        engine::logWarn(kTag, "portable shop buy-back ", entry->index, ": item ", entry->dwBaseID,
                        " has no row; left unfilled");
        return false;
    }
    if (CBagCell* icon = setIcon(widget.get(), entry->dwBaseID)) {
        // The count shows only for stacks: 1 is hidden, 5 is shown as "5".
        icon->setNumVisible(entry->nNum > 1);
        if (icon->num()) icon->num()->setString(std::to_string(entry->nNum));
        // The tip opens from a copy of the record, because the next list from the server replaces
        // the entry this one came from.
        auto record = std::make_shared<Item_Data>(entry->itemData);
        icon->setTouchEnabled(true);
        ScreenSlot::bindTap(icon, [record] { PushUI(soldItemTip(*record)); }, {.enableTouch = true, .sound = playButtonSound});
    }
    setName(widget.get(), item->szName, soldQuality(*entry, *item));
    setPrice(widget.get(), entry->salePrice, kGoldIcon);
    showButtons(widget.get(), false);
    // This is the server's index of the entry, not its place in the sorted list. The tap only
    // sends the request; the row stays until UpdateUI_PShop is given a new list.
    const int index = entry->index;
    if (auto* back = dynamic_cast<engine::Widget*>(part(widget.get(), kPCellBuyBack)))
        ScreenSlot::bindTap(back, [index] { sendMsg_RepurchaseItem(index); }, {.enableTouch = true, .sound = playButtonSound});
    return true;
}

// Returns null when the shop is already open, so no second page is made. The sold items are asked
// for at each opening because UpdateUI_PShop drops a list that reaches it while the page is
// closed.
engine::Node* UI_PShop() {
    engine::logDebug(kTag, "UI_PShop");
    if (page().isOpen()) return nullptr;
    sendMsg_getRepurchaseItemList();
    engine::Layout* root = page().open("the portable shop does not open");
    if (!root) return nullptr;
    page().onTap(kPShopClose, CloseUI_PShop, {.enableTouch = true});
    page().onTap(kPShopBuyTab, [] { selectTab(kPShopTabBuy); }, {.enableTouch = true});
    page().onTap(kPShopRepurchaseTab, [] { selectTab(kPShopTabRepurchase); }, {.enableTouch = true});
    InitUI_PShop();
    UpdateUI_PShop();
    return root;
}

// The tab and the buy list must be set before the handler's init, which already calls lines().
// Each opening therefore starts on the Buy tab.
void InitUI_PShop() {
    if (!page().isOpen()) return;
    (void)listHook();
    PShopState& s = state();
    s.tab = kPShopTabBuy;
    buildBuyList();
    if (s.list) s.list->release();
    s.list = std::make_unique<AutoListViewHandler<PShopLine>>();
    s.list->set_items_margin(0);
    if (auto* area = page().need<engine::Widget>(kPShopList))
        s.list->init(area, engine::ScrollDirection::Vertical,
                     [](engine::Widget* line, const PShopLine& e) {
                         fillLine(line, e);
                         return line;
                     },
                     makeLine, lines());
}

// Null repaints from the list already held, while a list given, even an empty one, replaces it.
void UpdateUI_PShop(const std::vector<Repurchase_Data>* list) {
    if (!page().isOpen()) return;
    PShopState& s = state();
    if (list) s.buyBack = *list;
    // The copy is sorted and buyBack keeps the server's order: indexes 3, 1, 2 are shown as 1, 2,
    // 3. It must be ready before the refresh below, since fillLine reads it.
    s.shownBack = s.buyBack;
    std::sort(s.shownBack.begin(), s.shownBack.end(),
              [](const Repurchase_Data& a, const Repurchase_Data& b) { return a.index < b.index; });
    paintTabs();
    if (s.list) s.list->refresh_all_item(lines());
    if (auto* gold = page().need<engine::Text>(kPShopGold)) {
        // Without a player the gold reads 0.
        const Actor_Data* role = Player_GetPlayers();
        gold->setString(std::to_string(role ? role->dwGold : 0));
    }
}

void UpdateUI_PShop(const std::vector<Repurchase_Data>& list) { UpdateUI_PShop(&list); }

void CloseUI_PShop() {
    if (!page().isOpen()) return;
    // The handler is released while the page and its list area still exist.
    if (state().list) {
        state().list->release();
        state().list.reset();
    }
    page().close();
}

void SetVisibleUI_PShop(bool visible) { page().setVisible(visible); }
std::optional<bool> GetVisibleUI_PShop() { return page().visible(); }

const std::vector<PShopGoods>& pShopBuyList() { return state().buy; }
const std::vector<Repurchase_Data>& pShopBuyBackList() { return state().buyBack; }
int pShopTab() { return state().tab; }
engine::Node* pShopRoot() { return page().root(); }

// Goes by the widgets, not the goods, so the hidden right cell of an odd last line is returned
// too.
std::vector<engine::Widget*> pShopCells() {
    std::vector<engine::Widget*> out;
    PShopState& s = state();
    if (!s.list || !s.list->list_view) return out;
    for (engine::Widget* line : s.list->list_view->getItems())
        for (int tag : {kLineCellA, kLineCellB})
            if (auto* c = dynamic_cast<engine::Widget*>(line->getChildByTag(tag))) out.push_back(c);
    return out;
}

// Clears the built flag along with the lists, so the next opening reads the table again. It does
// not close the page.
void resetPShop() {
    PShopState& s = state();
    s.list.reset();
    s = PShopState();
}

}  // namespace client
