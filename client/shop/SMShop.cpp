/*
 * Shows one NPC's goods from the mystery shop table and keeps, per table row, the bought counts
 * that 4-119 brings. CallBack_4_119 replaces SM_ShopNpc and SM_ShopItems and stores the counts. It
 * then opens the shop if it is closed, or else notes in due() what redrawDue has to draw at the
 * frame. The cells read the goods by a number from 1 through goodsAt, and a buy tap opens the
 * shared dialog with the allowance left. An older dialog at the end keeps its own copy of a goods
 * and sends 4-120 itself. The two screens share the goods and the counts, which outlive a close
 * and go with resetSMShop.
 */
#include "client/shop/SMShop.h"

#include <algorithm>
#include <map>
#include <set>
#include <unordered_map>

#include "about_trade.pb.h"
#include "client/frame/Colors.h"
#include "client/frame/Commands.h"
#include "client/frame/DataTables.h"
#include "client/frame/FrameRedraw.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/items/ItemBase.h"
#include "client/items/ItemIcons.h"
#include "client/kit/RichText.h"
#include "client/kit/RichTextSafety.h"
#include "client/kit/SysMsg.h"
#include "client/kit/TouchHelpers.h"
#include "client/quests/QuestCalls.h"
#include "client/shop/ConvenienceBuy.h"
#include "client/shop/PayUi.h"
#include "client/shop/ShopCells.h"
#include "client/world/Actors.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

namespace client {

int64_t SM_ShopNpc = 0;
std::vector<MysteryShopRow> SM_ShopItems;

namespace {

constexpr const char* kTag = "shop";
constexpr const char* kGoldIcon = "res/UIEditor/zerarurezudare/mission/JB.png";
constexpr const char* kBadgeFolder = "res/UIEditor/zerarurezudare/shop/";
constexpr float kCellTextWidth = 180;
constexpr float kCellGap = 10;

ScreenSlot& page() {
    static ScreenSlot slot("神秘商店01", {.logTag = kTag,
                                          .namedLookups = true,
                                          .missing = SlotMissingLine::isMissing("mystery shop widget")});
    return slot;
}

// Keyed by the table row's id, not by the item, so one item sold by two NPCs has two separate
// counts. Closing the shop leaves them in place.
std::map<int64_t, int64_t>& bought() {
    static std::map<int64_t, int64_t> counts;
    return counts;
}

// The text goes in unescaped behind the style tag, so a caller with text from data must escape it
// first, as fillCell does with the item name.
std::string run(std::string_view colour, const std::string& text) {
    return "</F1,20," + std::string(colour) + ",noneF/>" + text;
}

engine::Node* cellPart(engine::Widget* cell, int tag) { return FindWidByTag(cell, tag, kSMCellLayout); }

// The pointer points into SM_ShopItems, which the next 4-119 replaces, so it must not be kept
// beyond the current call. Goods 1 is element 0; 0 and anything past the end give null.
const MysteryShopRow* goodsAt(int goods) {
    if (goods < 1 || goods > static_cast<int>(SM_ShopItems.size())) return nullptr;
    return &SM_ShopItems[static_cast<size_t>(goods - 1)];
}

// With a limit of 5 and 2 bought the line reads "5个(2/5)".
void drawLimit(engine::Widget* cell, int goods) {
    const MysteryShopRow* g = goodsAt(goods);
    if (!g) return;
    const std::string n = std::to_string(g->nLimit);
    MMR_EditRichText_Plus(cellPart(cell, kSMCellLimit),
                          run(g_rich_color.DarkCyan, n + "个(" + std::to_string(mysteryBought(g->row)) + "/" + n + ")"),
                          {}, std::nullopt, std::nullopt, kCellTextWidth);
}

// Each part is looked up and cast on its own, so a layout without one of them still gets the
// others filled. An item unknown to the item table leaves the name empty, and the prices still
// show.
void fillCell(engine::Widget* cell, int goods) {
    const MysteryShopRow* g = goodsAt(goods);
    if (!g) return;
    const Item_Base_Data* item = findItemBase(g->nItemID);
    const std::string name = item ? item->szName : "";
    MMR_EditRichText_Plus(cellPart(cell, kSMCellName), run(g_rich_color.Orange, RichText_Escape(name)), {},
                          std::nullopt, std::nullopt, kCellTextWidth);
    if (auto* price = dynamic_cast<engine::Text*>(cellPart(cell, kSMCellPrice))) price->setString(std::to_string(g->Price));
    if (auto* cost = dynamic_cast<engine::Text*>(cellPart(cell, kSMCellCost))) cost->setString(std::to_string(g->nCost));
    drawLimit(cell, goods);
    if (auto* badge = dynamic_cast<engine::ImageView*>(cellPart(cell, kSMCellBadge)))
        badge->loadTexture(kBadgeFolder + g->LeftPicture + ".png");
    if (engine::Node* holder = cellPart(cell, kSMCellIcon)) {
        // The old icon goes first, so filling the same cell again does not stack a second icon
        // over it.
        holder->removeChildByTag(kSMCellIconTag);
        if (engine::Ref<engine::ImageView> icon = Item_GetSender_ModelID(g->nItemID)) holder->addChild(icon.get(), 1, kSMCellIconTag);
    }
    // Cost type 5 is paid in gold, and both icons change to it. For another type the icons keep
    // the texture they have.
    if (g->nCostType == 5) {
        for (int tag : {kSMCellPriceIcon, kSMCellCostIcon})
            if (auto* icon = dynamic_cast<engine::ImageView*>(cellPart(cell, tag))) icon->loadTexture(kGoldIcon);
    }
    if (auto* buy = dynamic_cast<engine::Widget*>(cellPart(cell, kSMCellBuy))) {
        // The tap can come after a 4-119 has replaced SM_ShopItems, so the closure holds a copy of
        // the row instead of the pointer. The bought count is read at the tap instead: a limit of
        // 5 with 2 bought by then passes 3.
        const MysteryShopRow row = *g;
        ScreenSlot::bindTap(
            buy,
            [row, name] {
                PushUI(UI_ConvenienceBuy(g_shopType.SM_SHOP, row.nItemID, name, row.nCost, row.nCostType,
                                         row.nLimit - mysteryBought(row.row)));
            },
            {.enableTouch = true, .sound = playButtonSound});
    }
}

// A row's update redraws the limit line of both its cells: a goods in a row's second cell
// whose count a 4-119 changes would otherwise keep showing the old count.
ListItemModule& rows() {
    // A new cell is filled whole by fillCell, while an update touches the limit line alone,
    // because the counts are what a 4-119 for the same NPC changes.
    static ListItemModule module(kSMCellLayout, fillCell, [](engine::Widget* cell, int goods) { drawLimit(cell, goods); });
    return module;
}

// Goes through the whole table and keeps its order, on which both the goods numbers and the row
// numbers of the list rest.
std::vector<MysteryShopRow> rowsOf(int64_t npc) {
    std::vector<MysteryShopRow> out;
    const DataTable* table = findDataTable(kMysteryShopTable);
    if (!table) {
        engine::logWarn(kTag, kMysteryShopTable, " is not loaded; the mystery shop is empty");
        return out;
    }
    for (const auto& [id, r] : table->rows) {
        if (r.integer("nNpcID") != npc) continue;
        out.push_back({id, npc, r.integer("nItemID"), r.integer("Price"), r.integer("nCost"), r.integer("nCostType"),
                       r.integer("nLimit"), r.text("LeftPicture")});
    }
    return out;
}

void setCurrency(int tag, int64_t value) {
    if (auto* label = page().need<engine::Text>(tag)) {
        label->setString(Change_Num(value));
        label->setColor(g_color.PaleGold);
    }
}

void buildList() {
    if (auto* list = page().need<engine::Widget>(kSMList)) {
        Cls_MMR_ListView(list);
        // The 2 is the number of cells in a row. CallBack_4_119 turns a goods' place into its row
        // with the same 2, so the two must change together.
        MMR_ListView_Plus(list, ListView_SM_ShopItem, 1, ListData(SM_ShopItems), 0, 2, kCellGap);
    }
}

// What the open shop redraws at the frame, from the last 4-119: the whole list (another NPC's
// goods), else the rows whose counts changed; the currency labels either way.
struct ShopDue {
    bool list = false;
    std::set<int> rows;
};
ShopDue& due() {
    static ShopDue d;
    return d;
}

void redrawDue() {
    const ShopDue d = std::move(due());
    // Moving from the struct leaves its list flag as it was, so it is emptied explicitly. This
    // comes before the open check, so nothing due is carried over to a later opening.
    due() = {};
    if (!page().isOpen()) return;
    if (d.list) {
        buildList();
    } else {
        for (const int row : d.rows) UpdateUI_SM_ShopItem(row);
    }
    UpdateUI_SM_Shop();
}

ScreenSlot& buyPage() {
    static ScreenSlot slot("神秘商店03", {.logTag = kTag,
                                          .namedLookups = true,
                                          .missing = SlotMissingLine::isMissing("old mystery buy dialog widget")});
    return slot;
}

// The older dialog's goods and count.
struct SMShopBuy {
    // A copy, so a 4-119 that replaces SM_ShopItems does not disturb an open dialog.
    MysteryShopRow goods;
    int64_t largest = 1;
    int64_t count = 1;
};
SMShopBuy& buyState() {
    static SMShopBuy b;
    return b;
}

void drawBuyCount() {
    if (auto* label = buyPage().need<engine::Text>(kSMBuyCount)) label->setString(std::to_string(buyState().count));
}

// With a largest count of 7, plus at 7 stays at 7 and minus at 1 stays at 1. The clamp needs
// largest to be at least 1, which smShopBuyLargest guarantees.
void setBuyCount(int64_t count) {
    buyState().count = std::clamp<int64_t>(count, 1, buyState().largest);
    drawBuyCount();
}

// The dialog closes at once without waiting for the reply; a refusal shows up later through
// CallBack_4_121.
void confirmBuy() {
    const SMShopBuy b = buyState();
    engine::logInfo(kTag, "mystery shop (older dialog): buy ", b.count, " of ", b.goods.nItemID);
    netData::stSMShopBuyItem m;
    m.set_npcid(static_cast<int32_t>(SM_ShopNpc));
    m.set_itemid(static_cast<int32_t>(b.goods.nItemID));
    m.set_cout(static_cast<int32_t>(b.count));
    send_msg(make_cmd(4, 120), m);
    CloseUI_SM_ShopBuy();
}

}  // namespace

int64_t mysteryBought(int64_t row) {
    // Looks up with find, so asking about a row without a count does not insert an entry.
    const auto it = bought().find(row);
    return it == bought().end() ? 0 : it->second;
}

void CallBack_4_119(const netData::stSMShopPlayer& msg) {
    // Compared before the next line overwrites SM_ShopNpc; afterwards the two would always be
    // equal.
    const bool otherNpc = msg.npcid() != SM_ShopNpc;
    SM_ShopNpc = msg.npcid();
    SM_ShopItems = rowsOf(SM_ShopNpc);
    const bool open = page().isOpen();
    // Another NPC's shop while one is open: the list shows the NPC that 4-120 will name.
    if (otherNpc && open) due() = {.list = true, .rows = {}};
    // The goods' places by item, once a message: an entry finds its goods without a search.
    std::unordered_map<int64_t, std::vector<size_t>> places;
    if (msg.infos_size() > 0) {
        // An NPC may list one item in several table rows, so an item maps to a list of places and
        // each of them gets the count.
        for (size_t p = 0; p < SM_ShopItems.size(); ++p) places[SM_ShopItems[p].nItemID].push_back(p);
    }
    for (const netData::PlayerSMShopItems& entry : msg.infos()) {
        if (entry.npcid() != msg.npcid()) continue;
        const auto it = places.find(entry.itemid());
        if (it == places.end()) continue;
        for (const size_t p : it->second) {
            // The server's count replaces the old one and is not added to it; of two entries for
            // one item, the later stands.
            bought()[SM_ShopItems[p].row] = entry.count();
            // Two goods share a row: places 0 and 1 give row 1, place 4 gives row 3. The set keeps
            // a row once even if both its cells changed. Once the whole list is due, single rows
            // need no note.
            if (open && !due().list) due().rows.insert(static_cast<int>(p / 2 + 1));
        }
    }
    if (open) {
        // The rows and the currency labels are drawn again once a frame, from the last counts.
        markScreenChanged("UpdateUI_SM_Shop", redrawDue);
        return;
    }
    // The counts are already stored here, so the cells are drawn with them from the start and
    // nothing needs to be marked as due.
    PushUI(UI_SM_Shop());
    UpdateUI_SM_Shop();
}

// Code 0 shows no message, and neither does a code without a message id. The bought counts are
// left alone here; they change with a 4-119.
void CallBack_4_121(const netData::stSMShopBuyItem_Ret& msg) {
    engine::logInfo(kTag, "mystery shop purchase result ", msg.code());
    if (msg.code() == 0) return;
    if (const std::optional<int> id = sysMsgIdOfCode(kMysteryResultBase, msg.code())) pushMsg(*id);
}

// Null means either that the shop is already open or that its layout did not open.
engine::Node* UI_SM_Shop() {
    if (page().isOpen()) return nullptr;
    engine::Layout* root = page().open("the mystery shop does not open");
    if (!root) return nullptr;
    page().onTap(kSMClose, CloseUI_SM_Shop, {.enableTouch = true, .sound = playButtonSound});
    page().onTap(kSMRecharge, [] { PushUI(UI_PayUi()); }, {.enableTouch = true, .sound = playButtonSound});
    InitUI_SM_Shop();
    return root;
}

void InitUI_SM_Shop() {
    if (!page().isOpen()) return;
    buildList();
    UpdateUI_SM_Shop();
    page().timer([] { playEffect(kInterfaceSound); }, 0.3, 0, "神秘商店打开音效");
}

// Without a player the three labels show 0.
void UpdateUI_SM_Shop() {
    if (!page().isOpen()) return;
    const Actor_Data* role = Player_GetPlayers();
    setCurrency(kSMGold, role ? role->dwGold : 0);
    setCurrency(kSMYb, role ? role->yb : 0);
    setCurrency(kSMBindYb, role ? role->bindyb : 0);
}

void CloseUI_SM_Shop() {
    if (!page().isOpen()) return;
    if (auto* list = page().find<engine::Widget>(kSMList)) Cls_MMR_ListView(list);
    page().close();
    // A redraw already marked for this frame may still run after a close and a new opening; with
    // nothing due it refreshes just the currency labels.
    due() = {};
}

ListView_ItemFUNs ListView_SM_ShopItem() {
    return {UI_SM_ShopItem, CloseUI_SM_ShopItem, SetDataUI_SM_ShopItem, UpdateUI_SM_ShopItem};
}
engine::Widget* UI_SM_ShopItem(int row, bool circular) { return rows().create(row, circular); }
void InitUI_SM_ShopItem(engine::Widget* row, int goods) { fillCell(row, goods); }
void SetDataUI_SM_ShopItem(const ListData& data, std::optional<int> mode, std::optional<int> perRow,
                           std::optional<float> gap) {
    rows().setData(data, mode, perRow, gap);
}
void CloseUI_SM_ShopItem() { rows().close(); }
bool UpdateUI_SM_ShopItem(int row) { return rows().update(row); }
engine::Widget* smShopRow(int row) { return rows().cachedRow(row); }
engine::Node* smShopRoot() { return page().root(); }

// A limit of 10 with 4 bought leaves 6, and a stack size of 5 brings that down to 5. With all 10
// bought the result is still 1. An unknown item or a stack size of 0 sets no cap.
int64_t smShopBuyLargest(const MysteryShopRow& goods) {
    const Item_Base_Data* item = findItemBase(goods.nItemID);
    int64_t largest = goods.nLimit - mysteryBought(goods.row);
    if (item && item->dwMaxCount > 0) largest = std::min<int64_t>(largest, item->dwMaxCount);
    return std::max<int64_t>(largest, 1);
}

engine::Node* UI_SM_ShopBuy(int goods) {
    const MysteryShopRow* g = goodsAt(goods);
    if (!g) {
        engine::logWarn(kTag, "UI_SM_ShopBuy: no mystery goods ", goods, "; nothing opens");
        return nullptr;
    }
    CloseUI_SM_ShopBuy();
    engine::Layout* root = buyPage().open("the old mystery buy dialog does not open");
    if (!root) return nullptr;
    SMShopBuy& b = buyState();
    // Set before the taps are bound and the count is drawn, since both read buyState. Each opening
    // starts again at a count of 1.
    b = {*g, smShopBuyLargest(*g), 1};
    const Item_Base_Data* item = findItemBase(g->nItemID);
    placeItemCell(buyPage().need(kSMBuyIcon), g->nItemID, kSMBuyIconTag);
    if (auto* label = buyPage().need<engine::Text>(kSMBuyName)) label->setString(item ? item->szName : "");
    if (auto* label = buyPage().need<engine::Text>(kSMBuyStack))
        label->setString(std::to_string(item ? item->dwMaxCount : 0));
    if (auto* label = buyPage().need<engine::Text>(kSMBuyPrice)) label->setString(std::to_string(g->nCost));
    if (g->nCostType == 5)
        if (auto* icon = buyPage().need<engine::ImageView>(kSMBuyPriceIcon)) icon->loadTexture(kGoldIcon);
    buyPage().onTap(kSMBuyOne, [] { setBuyCount(1); }, {.enableTouch = true});
    buyPage().onTap(kSMBuyMax, [] { setBuyCount(buyState().largest); }, {.enableTouch = true});
    buyPage().onTap(kSMBuyMinus, [] { setBuyCount(buyState().count - 1); }, {.enableTouch = true});
    buyPage().onTap(kSMBuyPlus, [] { setBuyCount(buyState().count + 1); }, {.enableTouch = true});
    buyPage().onTap(kSMBuyConfirm, confirmBuy, {.enableTouch = true});
    buyPage().onTap(kSMBuyClose, CloseUI_SM_ShopBuy, {.enableTouch = true});
    drawBuyCount();
    return root;
}

// The state stays after the close, so smShopBuyCount still gives the last count until the next
// opening or a reset.
void CloseUI_SM_ShopBuy() {
    if (buyPage().isOpen()) buyPage().close();
}

int64_t smShopBuyCount() { return buyState().count; }
bool smShopBuyOpen() { return buyPage().isOpen(); }

// Clears the data and closes no screen. The older dialog's count and largest return to 1.
void resetSMShop() {
    buyState() = SMShopBuy();
    SM_ShopNpc = 0;
    SM_ShopItems.clear();
    bought().clear();
    due() = {};
}

void loadSMShopModule() {
    registerHandler("CallBack_4_119", CallBack_4_119);
    registerHandler("CallBack_4_121", CallBack_4_121);
}

}  // namespace client
