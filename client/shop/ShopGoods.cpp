/*
 * Holds the mall's stock and hot list as the server sends them, and reads goods rows from the mall
 * table. A reply handler turns its message into plain rows, hands them to ShopInfoManager and
 * marks the shops for one redraw in the frame. The manager copies stock into the hot rows lazily:
 * a new stock list only sets a stale flag, and reading, sorting or single-goods updates apply it
 * first. Index maps from goods id to row place spare the replies a walk over long lists.
 */
#include "client/shop/ShopGoods.h"

#include <algorithm>
#include <unordered_map>

#include "about_trade.pb.h"
#include "client/frame/Commands.h"
#include "client/frame/DataTables.h"
#include "client/frame/FrameRedraw.h"
#include "client/frame/Registry.h"
#include "client/frame/RouteTable.h"
#include "client/kit/SysMsg.h"
#include "client/shop/ShopScreens.h"
#include "client/treasure/TreasureRefresh.h"
#include "engine/core/Log.h"

namespace client {

// The one record that the reply handlers below write and the registrar in ShopSale.cpp reaches.
CShopManager ShopInfoManager;

namespace {

Mall_StockData stateOf(const netData::stClientMallItem& item) {
    return {item.ngoodsid(), item.nstock(), item.btservnum()};
}

// The same columns that shopMallRow reads by name, all declared as integers; a column added there
// belongs here too. The goods id is the row's key and so is not listed.
constexpr const char* kMallFields[] = {"nItemID",   "btItemNum",     "btType",       "btShopType", "btOnSale",
                                       "dwLvLimit", "dwVipLvLimit",  "btTimeLimit",  "tEndTime",   "btServNumLimt",
                                       "btPerNumLimt", "nPrimeCost", "nCurrCost",    "btPriceType"};

// Both the check for a waiting redraw and the mark itself use this key; if they differed, the
// scroll flag would be reset on each call.
constexpr const char* kMallRedraw = "UpdateUI_Shop";
// Whether the mall's waiting redraw scrolls its hot list to the top (a refresh reply asked it).
bool g_mallScrollTop = false;

// The mall, and the spirit-stone shop where its goods changed, are drawn again once a frame
// from the last goods states; a scroll to the top asked by any message of the frame is kept.
void markShopsChanged(bool goods, bool scrollTop = false) {
    // With no redraw waiting, a flag left from before must not leak into this frame. With one
    // waiting, the flag is only ever added to, so a 4-66 that asks for the scroll and a 4-64 that
    // does not, in either order, still scroll.
    if (!isScreenMarkedChanged(kMallRedraw)) g_mallScrollTop = false;
    g_mallScrollTop = g_mallScrollTop || scrollTop;
    markScreenChanged(kMallRedraw, [] {
        const bool top = g_mallScrollTop;
        // Taken and cleared before drawing, so a scroll asked for while the screen is drawn is not
        // wiped afterwards.
        g_mallScrollTop = false;
        UpdateUI_Shop(top);
    });
    if (goods) markScreenChanged("UpdateUI_WuXing_Shop", UpdateUI_WuXing_Shop);
}

}  // namespace

// Copies the row field by field, so the result stays usable on its own. A missing table and a
// missing row give the same empty answer.
std::optional<ShopMallRow> shopMallRow(int64_t goodsId) {
    const DataTable* table = findDataTable(kShopMallTable);
    const DataRow* row = table ? table->row(goodsId) : nullptr;
    if (!row) return std::nullopt;
    ShopMallRow r;
    r.id = goodsId;
    r.nItemID = row->integer("nItemID");
    r.btItemNum = row->integer("btItemNum", 1);
    r.btType = row->integer("btType");
    r.btShopType = row->integer("btShopType");
    r.btOnSale = row->integer("btOnSale");
    r.dwLvLimit = row->integer("dwLvLimit");
    r.dwVipLvLimit = row->integer("dwVipLvLimit");
    r.btTimeLimit = row->integer("btTimeLimit");
    r.tEndTime = row->integer("tEndTime");
    r.btServNumLimt = row->integer("btServNumLimt");
    r.btPerNumLimt = row->integer("btPerNumLimt");
    r.nPrimeCost = row->integer("nPrimeCost");
    r.nCurrCost = row->integer("nCurrCost");
    r.btPriceType = row->integer("btPriceType");
    return r;
}

std::optional<int64_t> shopMallGoodsOfItem(int64_t itemId) {
    const DataTable* table = findDataTable(kShopMallTable);
    if (!table) return std::nullopt;
    // Walks the table until the first match, so an item that no goods sells costs a full pass;
    // avoid calling it in a loop over items.
    for (const auto& [id, row] : table->rows)
        if (row.integer("nItemID") == itemId) return id;
    return std::nullopt;
}

void declareShopMallFields() {
    std::vector<FieldRule> rules;
    for (const char* name : kMallFields) rules.push_back({name, FieldType::Integer});
    declareTableFields(kShopMallTable, std::move(rules));
}

void CShopManager::ctor() {
    shopItemList.clear();
    shopItemSpeical.clear();
    nFreshTimes = 0;
    indexedRows_ = nullptr;
    indexedCount_ = 0;
    hotFirst_.clear();
    hotIndexed_ = false;
    hotStockStale_ = false;
}

// Without hot rows there is nothing to bring up to date, so the flag stays down; hot rows that
// arrive later take their stock in setShopSpeicalItems.
void CShopManager::setShopItemList(std::vector<Mall_StockData> list) {
    shopItemList = std::move(list);
    hotStockStale_ = !shopItemSpeical.empty();
}

void CShopManager::indexStock() {
    if (indexedRows_ == shopItemList.data() && indexedCount_ == shopItemList.size()) return;
    stockFirst_.clear();
    stockLast_.clear();
    stockFirst_.reserve(shopItemList.size());
    stockLast_.reserve(shopItemList.size());
    for (size_t i = 0; i < shopItemList.size(); ++i) {
        // try_emplace keeps the first place and the assignment below keeps the last. For goods 7
        // in rows 0 and 2, stockFirst_ holds 0 and stockLast_ holds 2.
        stockFirst_.try_emplace(shopItemList[i].nGoodsID, i);
        stockLast_[shopItemList[i].nGoodsID] = i;
    }
    indexedRows_ = shopItemList.data();
    indexedCount_ = shopItemList.size();
}

// The pending copy has to run before the new row is written. It reads a goods' last stock row
// while this method replaces the first, so with a goods listed twice a later copy would put the
// old stock back over the hot row's new one.
void CShopManager::setSingleShopItem(const Mall_StockData& row) {
    // The hot rows take the last stock list first, as they would have when it came.
    applyHotStock();
    indexStock();
    // The row keeps its goods, so the places stay as they are.
    if (const auto at = stockFirst_.find(row.nGoodsID); at != stockFirst_.end()) shopItemList[at->second] = row;
    // Looked up apart from the stock list, so a hot row is updated even when the goods has no
    // stock row.
    if (Mall_HotData* hot = firstHot(row.nGoodsID)) {
        hot->nStock = row.nStock;
        hot->btServNum = row.btServNum;
    }
}

// Builds the index on first use after a change of the hot list; of duplicate goods the earliest
// row wins. The pointer goes into the vector, so it must not be kept across a replacement or a
// sort.
Mall_HotData* CShopManager::firstHot(int64_t goodsId) {
    if (!hotIndexed_) {
        hotFirst_.clear();
        hotFirst_.reserve(shopItemSpeical.size());
        for (size_t i = 0; i < shopItemSpeical.size(); ++i) hotFirst_.try_emplace(shopItemSpeical[i].nGoodsID, i);
        hotIndexed_ = true;
    }
    const auto at = hotFirst_.find(goodsId);
    return at == hotFirst_.end() ? nullptr : &shopItemSpeical[at->second];
}

// Stock is applied first because the comparison may look at it. The sort moves rows, so the saved
// places no longer hold and the index is dropped.
void CShopManager::sortShopSpeicalItems(const std::function<bool(const Mall_HotData&, const Mall_HotData&)>& before) {
    applyHotStock();
    std::stable_sort(shopItemSpeical.begin(), shopItemSpeical.end(), before);
    hotIndexed_ = false;
}

// New rows come without stock, so it is copied at once from the stock list already held, which
// also settles any copy still pending.
void CShopManager::setShopSpeicalItems(std::vector<Mall_HotData> list, int64_t times) {
    shopItemSpeical = std::move(list);
    hotIndexed_ = false;
    nFreshTimes = times;
    setShopSpeicalItemNum();
}

void CShopManager::setShopSpeicalItemNum() {
    // Lowered before the early return, so an empty hot list does not leave a copy pending.
    hotStockStale_ = false;
    if (shopItemSpeical.empty()) return;
    // The stock by goods, the goods' last stock row winning as it would row by row.
    indexStock();
    for (Mall_HotData& hot : shopItemSpeical) {
        const auto it = stockLast_.find(hot.nGoodsID);
        // A hot row whose goods has no stock row keeps what it had, which for a fresh row is no
        // value at all.
        if (it == stockLast_.end()) continue;
        const Mall_StockData& stock = shopItemList[it->second];
        hot.nStock = stock.nStock;
        hot.btServNum = stock.btServNum;
    }
}

// Handlers are looked up by name at the moment this runs, so loadShopMsgModule has to register
// them first. The 4-41 handler is in ShopSale.cpp but is bound here with the others.
void CShopManager::shopMsgRegister() {
    for (auto [a, b] : {std::pair{4, 60}, std::pair{4, 41}, std::pair{4, 101}, std::pair{4, 64}, std::pair{4, 66}}) {
        const std::string name = handlerName(make_cmd(a, b));
        bindMsg(a, b, findHandler(name), {name, "B:ShopInfoManager.shopMsgRegister"});
    }
}

// The reply replaces the whole stock list, so goods missing from it are gone from the record.
void CallBack_4_60(const netData::stMallGetAllItemRet& reply) {
    std::vector<Mall_StockData> goods;
    goods.reserve(static_cast<size_t>(reply.mallitems_size()));
    for (const netData::stClientMallItem& item : reply.mallitems()) goods.push_back(stateOf(item));
    ShopInfoManager.setShopItemList(std::move(goods));
    markShopsChanged(true);
}

void CallBack_4_101(const netData::stFreshSigleGoods& reply) {
    // Protobuf hands back a default message for an absent field, which would otherwise be taken
    // for a real goods state.
    if (!reply.has_umallitem()) {
        engine::logWarn("shop", "4-101 without its goods; nothing changes");
        return;
    }
    ShopInfoManager.setSingleShopItem(stateOf(reply.umallitem()));
    markShopsChanged(true);
}

void CallBack_4_64(const netData::stHotMallItemRet& reply) {
    std::vector<Mall_HotData> hot;
    hot.reserve(static_cast<size_t>(reply.nhotitem_size()));
    // The two empty values leave the stock absent until setShopSpeicalItems fills it from the
    // stock list.
    for (const netData::stHotMallItem& item : reply.nhotitem()) hot.push_back({item.ngoodsid(), item.ngridindex(), {}, {}});
    ShopInfoManager.setShopSpeicalItems(std::move(hot), reply.nfreshtimes());
    // Goods states did not change, so the spirit-stone shop is not marked.
    markShopsChanged(false);
}

void CallBack_4_66(const netData::stAskFreshHotItemRet& reply) {
    const int64_t code = reply.thecode();
    if (const std::optional<int> id = sysMsgIdOfCode(kHotRefreshResultBase, code)) pushMsg(*id);
    // Only code 0 redraws and scrolls to the top. The hot rows themselves come with 4-64, so this
    // handler leaves the record alone.
    if (code == 0) markShopsChanged(false, true);
}

void g_freshShopSpeical() { send_msg(make_cmd(4, 61)); }

std::string mallPriceIcon(int64_t priceType) {
    switch (priceType) {
        case 0: return "res/UIEditor/zerarurezudare/mission/FB04_05.png";
        case 1: return "res/UIEditor/zerarurezudare/mission/FB04_05_2.png";
        case 3: return "res/UIEditor/zerarurezudare/shop/ssh_07_3_23.png";
        case 5: return "res/UIEditor/zerarurezudare/shop/ssh_07_3_2.png";
        default: return {};
    }
}

}  // namespace client
