// The mall's stock as the server keeps it for the player: 4-60 the whole stock list, 4-101 one
// goods, 4-64 the hot list of the Special tab with the day's refresh count. Every push
// refreshes the screens that show it; the record itself is never cleared by the client.
// Also the record of mydb_ShopMall_tbl, read by the mall, the spirit-stone shop and the
// quick-buy callers.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace netData {
class stMallGetAllItemRet;
class stFreshSigleGoods;
class stHotMallItemRet;
class stAskFreshHotItemRet;
}  // namespace netData

namespace client {

inline constexpr const char* kShopMallTable = "mydb_ShopMall_tbl";
inline constexpr int kHotRefreshResultBase = 180000;

// One goods' stock: what the player may still buy (-1 no personal limit, 0 none left) and
// what is left under the server-wide limit (-1 no limit, 0 sold out).
struct Mall_StockData {
    int64_t nGoodsID = 0;
    int64_t nStock = -1;
    int64_t btServNum = -1;
};

// One hot offer: the goods, the server's slot number (stored, not used for ordering) and the
// stock copied from the stock row of the same goods (absent while there is none).
struct Mall_HotData {
    int64_t nGoodsID = 0;
    int64_t nGridIndex = 0;
    std::optional<int64_t> nStock;
    std::optional<int64_t> btServNum;
};

// One row of mydb_ShopMall_tbl, keyed by goods id.
struct ShopMallRow {
    int64_t id = 0;
    int64_t nItemID = 0;
    int64_t btItemNum = 1;
    int64_t btType = 0;
    int64_t btShopType = 0;
    int64_t btOnSale = 0;
    int64_t dwLvLimit = 0;
    int64_t dwVipLvLimit = 0;
    int64_t btTimeLimit = 0;
    int64_t tEndTime = 0;
    int64_t btServNumLimt = 0;
    int64_t btPerNumLimt = 0;
    int64_t nPrimeCost = 0;
    int64_t nCurrCost = 0;
    int64_t btPriceType = 0;
};
// The row of a goods; nothing without one.
std::optional<ShopMallRow> shopMallRow(int64_t goodsId);
// The first goods (lowest key) that sells the item; nothing without one.
std::optional<int64_t> shopMallGoodsOfItem(int64_t itemId);
void declareShopMallFields();

class CShopManager {
public:
    CShopManager() { ctor(); }
    void ctor();

    std::vector<Mall_StockData>& getShopItemList() { return shopItemList; }
    const std::vector<Mall_StockData>& getShopItemList() const { return shopItemList; }
    // The hot rows, each with the stock of its goods' last stock row.
    const std::vector<Mall_HotData>& getShopSpeicalItemList() {
        applyHotStock();
        return shopItemSpeical;
    }
    // Puts the hot list in the mall's order (a stable sort by `before`).
    void sortShopSpeicalItems(const std::function<bool(const Mall_HotData&, const Mall_HotData&)>& before);
    int64_t getShopSpeicalFreshTimes() const { return nFreshTimes; }
    void setShopItemList(std::vector<Mall_StockData> list);
    // The first stock row of the goods replaced (none added) and, independently, the first hot
    // row of the goods given its stock.
    void setSingleShopItem(const Mall_StockData& row);
    void setShopSpeicalItems(std::vector<Mall_HotData> list, int64_t times);
    // Every hot row takes the stock of its goods' stock row. A new stock list leaves this to
    // the next read of the hot rows (or the next reply that changes them), so that a burst of
    // stock lists does not walk a long hot list for each one; what is read is the same.
    void setShopSpeicalItemNum();
    // The registrar "ShopInfoManager.shopMsgRegister" of the route table: 4-60, 4-41, 4-101,
    // 4-64 and 4-66.
    void shopMsgRegister();
    // Empty lists and a count of 0 (the frame's reset; the client never clears it in play).
    void reset() { ctor(); }

private:
    std::vector<Mall_StockData> shopItemList;
    std::vector<Mall_HotData> shopItemSpeical;
    int64_t nFreshTimes = 0;
    // The hot rows have not yet taken the stock list's values.
    bool hotStockStale_ = false;
    void applyHotStock() {
        if (hotStockStale_) setShopSpeicalItemNum();
    }

    // The place of each goods' first and of its last stock row, made once for each stock list
    // (told by its storage and length), so that the single-goods and hot-list replies find
    // their rows without walking a long list.
    void indexStock();
    std::unordered_map<int64_t, size_t> stockFirst_, stockLast_;
    const Mall_StockData* indexedRows_ = nullptr;
    size_t indexedCount_ = 0;
    // The place of each goods' first hot row, made again after the hot list is replaced or
    // sorted (the only changes to its order: the list is private).
    Mall_HotData* firstHot(int64_t goodsId);
    std::unordered_map<int64_t, size_t> hotFirst_;
    bool hotIndexed_ = false;
};

extern CShopManager ShopInfoManager;

void CallBack_4_60(const netData::stMallGetAllItemRet& reply);
void CallBack_4_101(const netData::stFreshSigleGoods& reply);
void CallBack_4_64(const netData::stHotMallItemRet& reply);
void CallBack_4_66(const netData::stAskFreshHotItemRet& reply);

// The older mall's sprite and table modules: nothing loads them and they do nothing.
class MallBlock {
public:
    MallBlock() = default;
};
struct MallManager {
    static void init() {}
    static void initItemsData() {}
};

// Asks the server to redraw the hot list: 4-61 with an empty body.
void g_freshShopSpeical();

// The icon of a mall goods' price type (0 yuanbao, 1 bound yuanbao, 3 spirit stones, 5 the
// fourth currency), or "" for another type.
std::string mallPriceIcon(int64_t priceType);

}  // namespace client
