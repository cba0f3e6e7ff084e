/*
 * Keeps the player's own listings in one shared state and draws them as two-column rows that can
 * be selected, taken back or added to. A listing reply replaces the stored items, pairs them into
 * rows and marks the list view as pending; the rebuild at the frame hands the rows to the row
 * module, which clones one template per row and caches the clones. A tap moves the selection, and
 * a take-back sends the listing index stored there. Earnings follow their own path: a reply sets
 * them, a successful collection clears them. Lists that arrive while the page is closed are
 * dropped, so opening the page requests a new one.
 */
#include "client/social/ConsignSell.h"

#include <algorithm>
#include <map>
#include <string>

#include "client/frame/Binding.h"
#include "client/frame/CodePage.h"
#include "client/frame/Colors.h"
#include "client/frame/Commands.h"
#include "client/frame/FrameRedraw.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/items/BagCell.h"
#include "client/items/ItemBase.h"
#include "client/items/ItemIcons.h"
#include "client/kit/RichText.h"
#include "client/kit/RichTextSafety.h"
#include "client/kit/SysMsg.h"
#include "client/kit/TouchHelpers.h"
#include "client/kit/Tools.h"
#include "client/social/ConsignBuy.h"
#include "client/social/ConsignList.h"
#include "client/social/ConsignTax.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

constexpr const char* kTag = "consign";
constexpr int kReplyBase = 95000;
constexpr int kEmptyStallMsg = 96005, kStallFullMsg = 96006;
constexpr int kLineFontSize = 19;
constexpr float kLineWrap = 440, kNameWrap = 287, kPriceWrap = 107;
// The name drawMarks gives the mark, by which its next run finds and removes it.
constexpr const char* kMarkName = "consign_mark";

ScreenSlot& page() {
    static ScreenSlot slot(kConsignSellLayout,
                           {.logTag = kTag,
                            .missing = SlotMissingLine::layoutHasNo(kConsignSellLayout, "widget"),
                            .tap = {.enableTouch = true, .sound = playButtonSound}});
    return slot;
}

// Closing the page does not clear the items, rows or earnings. They last until the next accepted
// reply or resetConsignSell, so earnings that arrive while the page is closed show at the next
// opening.
struct Stall {
    std::vector<JiShou_Item_Data> items;
    std::vector<JiShou_Row> rows;
    JiShou_Selection selection;
    int64_t earnings = 0;
    // The list view waits for its rebuild from the last own-listing list.
    bool listPending = false;
};

Stall& stall() {
    static Stall s;
    return s;
}

// The row template, loaded once, and the rows made from it.
struct RowCache {
    engine::Ref<engine::Layout> model;
    bool modelTried = false;
    // A copy of the rows the list view was last given. It can lag behind stall().rows until the
    // pending rebuild runs.
    std::vector<JiShou_Row> rows;
    // Keyed by row number from 1. The reference held here keeps a row alive whether or not it has
    // a parent.
    std::map<int, engine::Ref<engine::Widget>> made;
};

RowCache& rowCache() {
    static RowCache c;
    // Registered once, on the first call. It drops the nodes and the load flag but leaves the
    // rows, which are plain data.
    static ReleaseHook hook([] {
        c.made.clear();
        c.model = nullptr;
        c.modelTried = false;
    });
    return c;
}

engine::Widget* listView() { return page().find<engine::Widget>(kConsignSellList); }

void tearDownList() {
    if (engine::Widget* list = listView()) {
        Cls_MMR_ListView(list);
    } else {
        // With no list widget to clear, the row module is closed directly, so the cached rows and
        // the selection are still reset.
        CloseUI_ConsignSell_Item();
    }
}

void buildList() {
    engine::Widget* list = listView();
    if (!list) {
        engine::logError(kTag, "layout \"", kConsignSellLayout, "\" has no list; the stall shows nothing");
        return;
    }
    MMR_ListView_Plus(list, ListView_ConsignSell_Item, 1, ListData(stall().rows), 0, 1, 0,
                      page().find(kConsignSellScrollBar));
}

// The list view torn down and built from the last own-listing list, once a frame however many
// lists a read brings; a tap on a row first brings the view up to date.
void rebuildPendingList() {
    Stall& s = stall();
    if (!s.listPending) return;
    // Lowered before the work, so that after a tap has forced the rebuild, the frame's own call
    // finds nothing to do.
    s.listPending = false;
    if (!page().isOpen()) return;
    // The old rows must go first: UI_ConsignSell_Item returns a cached row for an index it knows,
    // so a leftover would go on showing the previous listing.
    tearDownList();
    buildList();
}

// Zero hides the whole group and leaves the old amount text in it; any other value shows the group
// and rewrites the text.
void showEarnings() {
    const int64_t earnings = stall().earnings;
    engine::Node* group = page().find(kConsignSellEarnings);
    if (group) group->setVisible(earnings != 0);
    if (earnings == 0) return;
    if (auto* amount = page().find<engine::Text>(kConsignSellEarningsAmount)) {
        amount->setTextHorizontalAlignment(engine::TextHAlignment::Center);
        amount->setString(std::to_string(earnings));
    }
}

// Any direction other than 1 reads the right half. The pointer points into the row, so it must not
// be kept past a change of the list.
const JiShou_Item_Data* halfOf(const JiShou_Row& row, int direction) {
    const std::optional<JiShou_Item_Data>& half = direction == 1 ? row.tbl1 : row.tbl2;
    return half ? &*half : nullptr;
}

// Every clone carries the same tags, so the search has to start from the row's own node.
engine::Node* inRow(engine::Node* row, int tag) { return FindWidByTag(row, tag, kConsignSellRowLayout); }

void drawMarks(int index) {
    RowCache& c = rowCache();
    const auto it = c.made.find(index);
    if (it == c.made.end()) return;
    const JiShou_Selection& sel = stall().selection;
    for (int direction = 1; direction <= 2; ++direction) {
        engine::Node* touch = inRow(it->second.get(), JiShou_ItemModel[direction - 1].touch);
        if (!touch) continue;
        // The old mark is removed from both halves before the selection is compared, so repeated
        // calls neither stack marks nor leave one on a deselected half.
        if (engine::Node* old = touch->getChildByName(kMarkName)) old->removeFromParent();
        if (sel.index != index || sel.Direction != direction) continue;
        engine::Ref<engine::ImageView> mark = engine::ImageView::create(kConsignSelectMark);
        mark->setName(kMarkName);
        mark->setAnchorPoint({0.5f, 0.5f});
        const engine::Size size = touch->getContentSize();
        mark->setPosition(size.width / 2, size.height / 2);
        touch->addChild(mark.get());
    }
}

// The index must lie within the cached rows, which UI_ConsignSell_Item checks before it makes a
// row. For the right half of an odd last row, all six widgets are hidden and no tap is bound.
void drawHalf(engine::Node* row, int index, int direction) {
    const JiShou_HalfModel& m = JiShou_ItemModel[direction - 1];
    const JiShou_Item_Data* item = halfOf(rowCache().rows[static_cast<size_t>(index - 1)], direction);
    for (int tag : {m.touch, m.icon, m.name, m.count, m.frame, m.price})
        if (engine::Node* node = inRow(row, tag)) node->setVisible(item != nullptr);
    if (!item) return;
    if (engine::Node* holder = inRow(row, m.icon)) {
        holder->removeAllChildren();
        if (engine::Ref<engine::ImageView> icon = Item_GetSender_ModelID(item->dwBaseID, true, item->Num)) {
            if (auto* cell = dynamic_cast<CBagCell*>(icon.get()); cell && cell->bind())
                cell->bind()->setVisible(false);
            holder->addChild(icon.get());
        }
    }
    // The name is escaped so that markup characters in it show as text; the price below is digits
    // only and needs no escaping.
    MMR_EditRichText_Plus(inRow(row, m.name),
                          consignFontRun(20, consignQualityColour(item->dwBaseID), RichText_Escape(item->szName)),
                          "左对齐", std::nullopt, std::nullopt, kNameWrap);
    MMR_EditRichText_Plus(inRow(row, m.price),
                          consignFontRun(20, g_rich_color.Orange, std::to_string(item->dwConsignPrice)),
                          "居中", std::nullopt, std::nullopt, kPriceWrap);
    // The tap captures the position, not the listing, so consignSelectHalf looks up what the
    // current list holds there.
    if (auto* touch = dynamic_cast<engine::Widget*>(inRow(row, m.touch)))
        ScreenSlot::bindTap(touch, [index, direction] { consignSelectHalf(index, direction); },
                            {.enableTouch = true});
}

}  // namespace

const std::vector<JiShou_Item_Data>& getJiShou_TotalItem() { return stall().items; }
const std::vector<JiShou_Row>& getJiShou_List() { return stall().rows; }
engine::Node* getJiShou_MainNode() { return page().root(); }
const JiShou_Selection& getSlectedItem() { return stall().selection; }
int64_t consignPendingEarnings() { return stall().earnings; }

// For 5 the line is an orange lead-in, a green "5" and an orange run that starts with the percent
// sign.
std::string consignSellTaxLine(int64_t percent) {
    return consignFontRun(kLineFontSize, g_rich_color.Orange, "当前物品卖出时扣除交易税:") +
           consignFontRun(kLineFontSize, g_rich_color.Green, std::to_string(percent)) +
           consignFontRun(kLineFontSize, g_rich_color.Orange, "% 提升Vip等级可降低交易税");
}

// Returns null both when the page is already open and when its layout cannot be opened. The list
// is not built here; it comes with the reply through Change_Item.
engine::Node* UI_ConsignSell() {
    if (page().isOpen()) return nullptr;
    send_msg(make_cmd(11, 8), netData::stConsignGetMyItem());
    engine::Node* root = page().open("no stall");
    if (!root) return nullptr;
    ScreenSlot& s = page();
    s.onTap(kConsignSellClose, CloseUI_ConsignSell);
    s.onTap(kConsignSellBuyTab, [] {
        PushUI(UI_ConsignBuy());
        CloseUI_ConsignSell();
    });
    s.onTap(kConsignSellSellTab, [] {});
    s.onTap(kConsignSellTakeBack, consignTakeBack);
    s.onTap(kConsignSellAdd, consignAdd);
    s.onTap(kConsignSellCollect, consignCollect);
    InitUI_ConsignSell();
    UpdateUI_ConsignSell();
    return root;
}

void InitUI_ConsignSell() {
    if (!page().isOpen()) return;
    showEarnings();
    UpdateUI_ConsignSell();
}

void UpdateUI_ConsignSell() {
    if (!page().isOpen()) return;
    // The rate is read afresh at each update, so a changed VIP level shows the next time this
    // runs.
    MMR_EditRichText_Plus(page().find(kConsignSellTaxLine), consignSellTaxLine(consignStampDuty()),
                          "左对齐", std::nullopt, std::nullopt, kLineWrap);
    MMR_EditRichText_Plus(page().find(kConsignSellNotice),
                          consignFontRun(kLineFontSize, g_rich_color.Orange, kConsignOfflineNotice), "左对齐",
                          std::nullopt, std::nullopt, kLineWrap);
}

void Change_Item(const google::protobuf::RepeatedPtrField<netData::stConsignItem>& items) {
    if (!page().isOpen()) return;
    Stall& s = stall();
    s.items.clear();
    s.rows.clear();
    for (const netData::stConsignItem& item : items) {
        s.items.push_back({.szName = Return_UTF8_Name(item.szname()),
                           .dwIndex = item.dwindex(),
                           .dwBaseID = item.dwitemid(),
                           .Num = item.dwleftnums(),
                           .dwConsignPrice = item.dwconsignprice(),
                           .i64ItemID = item._item().i64itemid()});
    }
    if (!s.items.empty()) {
        // Listings with equal dwIndex keep the order of the reply.
        std::ranges::stable_sort(s.items, {}, &JiShou_Item_Data::dwIndex);
        // Five listings give three rows: 1 and 2, 3 and 4, then 5 with an empty right half. The
        // left half is therefore set in every row.
        for (size_t i = 0; i < s.items.size(); i += 2) {
            JiShou_Row row{.tbl1 = s.items[i], .tbl2 = std::nullopt};
            if (i + 1 < s.items.size()) row.tbl2 = s.items[i + 1];
            s.rows.push_back(std::move(row));
        }
    }
    // The selection the rebuild leaves, for a take-back before the frame: the first listing.
    s.selection = JiShou_Selection();
    // Mirrors what creating row 1 will do: with listings 7 and 9, ItemIndex becomes 7 at once.
    // Without a list view no row would be created, so the default stays.
    if (!s.rows.empty() && listView()) s.selection.ItemIndex = s.rows.front().tbl1->dwIndex;
    s.listPending = true;
    markScreenChanged("Change_Item", rebuildPendingList);
}

void CloseUI_ConsignSell() {
    if (!page().isOpen()) return;
    stall().listPending = false;
    // The list is found through the page, so it is torn down while the page is still open.
    tearDownList();
    page().close();
}

void SetVisibleUI_ConsignSell(bool visible) { page().setVisible(visible); }
std::optional<bool> GetVisibleUI_ConsignSell() { return page().visible(); }

ListView_ItemFUNs ListView_ConsignSell_Item() {
    return {.CreateFUN = UI_ConsignSell_Item,
            .CloseFUN = CloseUI_ConsignSell_Item,
            .SetDataFUN = SetDataUI_ConsignSell_Item,
            .UpdateFun = UpdateUI_ConsignSell_Item};
}

// The cache owns the row; the caller gets a plain pointer that holds until
// CloseUI_ConsignSell_Item or a reset. An index outside the given rows yields null.
engine::Widget* UI_ConsignSell_Item(int index, bool) {
    RowCache& c = rowCache();
    if (auto it = c.made.find(index); it != c.made.end()) return it->second.get();
    if (index < 1 || static_cast<size_t>(index) > c.rows.size()) return nullptr;
    if (!c.model && !c.modelTried) {
        // Set before the load, so a missing layout is tried and logged once, not for each row.
        c.modelTried = true;
        c.model = LoadUI(kConsignSellRowLayout);
        if (!c.model) engine::logError(kTag, "layout \"", kConsignSellRowLayout, "\" is missing; no rows");
    }
    if (!c.model) return nullptr;
    engine::Ref<engine::Widget> row(dynamic_cast<engine::Widget*>(c.model->clone().get()));
    if (!row) return nullptr;
    if (engine::Node* frame = inRow(row.get(), kConsignSellRowFrame)) row->setContentSize(frame->getContentSize());
    // Must come before the init, which looks the row up in the cache and returns silently if it is
    // not there.
    c.made[index] = row;
    InitUI_ConsignSell_Item(index);
    return row.get();
}

void InitUI_ConsignSell_Item(int index) {
    RowCache& c = rowCache();
    const auto it = c.made.find(index);
    if (it == c.made.end()) return;
    drawHalf(it->second.get(), index, 1);
    drawHalf(it->second.get(), index, 2);
    // Closing the rows resets ItemIndex to 1, which need not be a real listing's index; making row
    // 1 points it at the first listing again.
    if (index == 1 && c.rows[0].tbl1) stall().selection.ItemIndex = c.rows[0].tbl1->dwIndex;
    drawMarks(index);
}

void CloseUI_ConsignSell_Item() {
    RowCache& c = rowCache();
    std::vector<engine::Node*> made;
    for (auto& [index, row] : c.made) made.push_back(row.get());
    // The rows are detached while the cache still holds them; only the clear below lets them go.
    removeFromParents(made);
    c.made.clear();
    stall().selection = JiShou_Selection();
}

void SetDataUI_ConsignSell_Item(const ListData& rows, std::optional<int>, std::optional<int>,
                                std::optional<float>) {
    const std::vector<JiShou_Row>* given = rows.get<JiShou_Row>();
    // Data of another type gives an empty list, and then no row can be created.
    rowCache().rows = given ? *given : std::vector<JiShou_Row>();
}

// Redraws only the selection mark. Changed listings reach the rows through a full rebuild.
bool UpdateUI_ConsignSell_Item(int index) {
    if (!rowCache().made.contains(index)) return false;
    drawMarks(index);
    return true;
}

void consignSelectHalf(int row, int direction) {
    // Must run before the rows are read and the selection is set, because a rebuild resets the
    // selection. The tapped position may no longer exist in the newer list, hence the checks
    // below.
    rebuildPendingList();
    const std::vector<JiShou_Row>& rows = stall().rows;
    if (row < 1 || static_cast<size_t>(row) > rows.size()) return;
    const JiShou_Item_Data* item = halfOf(rows[static_cast<size_t>(row - 1)], direction);
    if (!item) return;
    JiShou_Selection& sel = stall().selection;
    sel.index = row;
    sel.Direction = direction;
    if (engine::Widget* list = listView()) MMR_ListView_Update(list, ListData(rows));
    // Written after the list update because creating row 1 also writes ItemIndex; this way the
    // tapped listing wins.
    sel.ItemIndex = item->dwIndex;
}

void consignTakeBack() {
    // With no listings the selection still holds its default index of 1, which must not be sent as
    // if it were a listing.
    if (stall().items.empty()) {
        pushMsg(kEmptyStallMsg);
        return;
    }
    netData::stConsignTakeMyItem take;
    // This is the listing's own dwIndex from the server, not its position in the stall.
    take.set_dwindex(static_cast<int32_t>(stall().selection.ItemIndex));
    take.set_dwgold(0);
    send_msg(make_cmd(11, 10), take);
}

void consignAdd() {
    // Counts the last accepted list: 19 listings open the picker, 20 bring the message.
    if (stall().items.size() >= static_cast<size_t>(kConsignStallLimit)) {
        pushMsg(kStallFullMsg);
        return;
    }
    PushUI(UI_JiShou_Kjbg());
}

// The shown earnings stay until 11-28 reports success.
void consignCollect() { send_msg(make_cmd(11, 27), netData::stGetMyMoney()); }

void CallBack_11_9(const netData::stConsignGetMyItemRet& ret) { Change_Item(ret.items()); }

// Success changes nothing here; the listing leaves the stall only when a new 11-9 list arrives.
void CallBack_11_11(const netData::stConsignTakeMyItemRet& ret) {
    if (ret.bterrorcode() != 0) pushMsg(sysMsgIdOfCode(kReplyBase, ret.bterrorcode()));
}

void CallBack_11_17(const netData::stConsignLeaftMoneyRet& ret) {
    send_msg(make_cmd(11, 8), netData::stConsignGetMyItem());
    // The amount replaces the old one rather than adding to it: 300 after 100 shows 300.
    stall().earnings = ret.leaftmoney();
    if (page().isOpen()) showEarnings();
}

void CallBack_11_28(const netData::stGetMyMoneyRet& ret) {
    // A nonzero result leaves the earnings in place, so they can be collected again.
    if (ret.btret() != 0) return;
    stall().earnings = 0;
    if (engine::Node* group = page().find(kConsignSellEarnings)) group->setVisible(false);
}

void CallBack_11_41() {}

void loadConsignSellModule() {
    registerHandler("CallBack_11_9", CallBack_11_9);
    registerHandler("CallBack_11_11", CallBack_11_11);
    registerHandler("CallBack_11_17", CallBack_11_17);
    registerHandler("CallBack_11_28", CallBack_11_28);
    registerHandler("CallBack_11_41", CallBack_11_41);
}

// Unlike closing the page, this also forgets the listings, the earnings and the template, and lets
// a failed template load be tried again.
void resetConsignSell() {
    page().release();
    RowCache& c = rowCache();
    c.made.clear();
    c.rows.clear();
    c.model = nullptr;
    c.modelTried = false;
    stall() = Stall();
}

}  // namespace client
