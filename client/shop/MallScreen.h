// The mall "商店01": five tabs of goods two to a row, four of them the listed goods of
// mydb_ShopMall_tbl by shop type and the Special tab the server's hot list, which the player
// may redraw for yuanbao a few times a day. Each goods cell "商店02" shows the item, its price
// with any discount, its stock, its remaining sale time or VIP requirement and a buy button
// that checks what the mall can check and opens the shared buy dialog. The screen keeps no
// stock of its own: it reads ShopInfoManager, whose handlers call UpdateUI_Shop.
// UI_Shop, UpdateUI_Shop and g_shopTab are in ShopScreens.h, UpdateUI_Shop_Money in
// ShopRefresh.h.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "client/items/BagCell.h"
#include "client/shop/ShopGoods.h"
#include "engine/node/Node.h"
#include "engine/ui/Layout.h"

namespace client {

inline constexpr const char* kMallLayout = "商店01";
inline constexpr const char* kMallCellLayout = "商店02";
inline constexpr const char* kFreshHotMallTable = "mydb_FreshHotMall_Condition_tbl";
inline constexpr const char* kMallSchedulerKey = "shopScheduler";
inline constexpr const char* kMallHint = "/dj每日24点自动刷新货物";

// Widgets of "商店01": tab n (g_shopTab) is kMallTabBase + n, its caption kMallTabTextBase + n.
inline constexpr int kMallClose = 50503, kMallRecharge = 50504, kMallRechargeSide = 50505, kMallStoneMark = 50506,
                     kMallHintLabel = 50507, kMallRefresh = 50508, kMallSpecialMark = 50509, kMallList = 50510,
                     kMallGold = 50511, kMallYb = 50512, kMallBindYb = 50513, kMallLingShi = 50514;
inline constexpr int kMallTabBase = 50520, kMallTabTextBase = 50525;
// Widgets of "商店02".
inline constexpr int kMallCellIconBg = 50531, kMallCellName = 50532, kMallCellOldCaption = 50533,
                     kMallCellOldPrice = 50534, kMallCellOldMoney = 50535, kMallCellLine = 50536,
                     kMallCellNowCaption = 50537, kMallCellNowPrice = 50538, kMallCellNowMoney = 50539,
                     kMallCellInfo1 = 50540, kMallCellInfo1Image = 50541, kMallCellInfo2 = 50542,
                     kMallCellInfo2Image = 50543, kMallCellVip = 50544, kMallCellBadge = 50545,
                     kMallCellBuy = 50546;

inline constexpr int kMallExpiredMsg = 30000, kMallSoldOutMsg = 30001, kMallVipMsg = 30002,
                     kMallBindYbMsg = 30004, kMallGoldMsg = 30005, kMallLingShiMsg = 380150,
                     kMallNoRefreshMsg = 180003;
inline constexpr const char* kMallStockBadge = "res/UIEditor/zerarurezudare/shop/button_SP_09_03.png";
inline constexpr const char* kMallTimeBadge = "res/UIEditor/zerarurezudare/shop/button_SP_09_04.png";

// What a goods cell shows: a stock row of a tab list or a hot offer of the Special tab.
using MallCellRow = std::variant<Mall_StockData, Mall_HotData>;
// One list row: two goods side by side (the last row may hold one).
using MallLine = std::vector<MallCellRow>;

// One row of mydb_FreshHotMall_Condition_tbl (row v + 1 for VIP level v).
struct FreshHotMallRow {
    int64_t NeedYB = 0;
    int64_t FreshTimes = 0;
};
std::optional<FreshHotMallRow> freshHotMallRow(int64_t row);

// A goods cell built from "商店02".
class CShopCell : public engine::Layout {
public:
    static engine::Ref<CShopCell> create();
    // Loads the layout and finds its parts; the item icon goes into the icon frame.
    void ctor();
    // Draws the row (nothing to draw, logged, without a row, a table row or an item row).
    void setCellData(const std::optional<MallCellRow>& row);
    // The purchase checks of the buy button.
    void buy() const;

    std::optional<MallCellRow> data;
    engine::Node *iconBg = nullptr, *lbl_name = nullptr, *lbl_oldCaption = nullptr, *lbl_oldPrice = nullptr,
                 *img_oldMoney = nullptr, *img_line = nullptr, *lbl_nowCaption = nullptr, *lbl_nowPrice = nullptr,
                 *img_newMoney = nullptr, *lbl_info1 = nullptr, *img_info1 = nullptr, *lbl_info2 = nullptr,
                 *img_info2 = nullptr, *img_vip = nullptr, *img_badge = nullptr, *btn_buy = nullptr;
    CBagCell* icon = nullptr;

private:
    // The layout's places of the stock line, which moves into the second line's place alone.
    float info1Y_ = 0, info1ImageY_ = 0;
};

void InitUI_Shop(int tab);
void CloseUI_Shop();
// The usual pair of every screen; nothing in the client calls them.
void SetVisibleUI_Shop(bool visible);
std::optional<bool> GetVisibleUI_Shop();

// The mall order of two goods (their mydb_ShopMall_tbl rows and item qualities): true when a
// comes first.
bool mallOrderBefore(const ShopMallRow& a, int64_t qualityA, const ShopMallRow& b, int64_t qualityB);
// The item quality the mall sorts by: Equipmentquality for equipment, else nQuality.
int64_t mallItemQuality(int64_t itemId);
// The remaining-time text of r seconds ("" at 0 or below).
std::string mallTimeLeft(int64_t seconds);
// The discount badge of a price pair: 1 to 9 tenths, nothing for none (10 or above, or a list
// price of 0 or below).
std::optional<int> mallDiscount(int64_t currCost, int64_t primeCost);
// The stock line's markup of a goods ("" when neither limit applies).
std::string mallStockLine(const ShopMallRow& row, const Mall_StockData& stock);
// The hot-list refresh of the refresh button.
void mallFreshHotList();
// The minute refresh of "shopScheduler" (the server clock calls it each second).
void shopScheduler();

// The open mall's state (tests and benchmarks).
int mallTab();
engine::Node* mallRoot();
// The tab list of a shop type 1 to 5, in mall order.
const std::vector<Mall_StockData>& mallTabList(int shopType);
// The held goods cells of the list, two per row, in order.
std::vector<CShopCell*> mallCells();
// The server second the minute refresh last acted.
int64_t mallMinuteMark();

void resetMallScreen();

}  // namespace client
