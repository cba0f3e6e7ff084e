// The shared buy dialog "统一购买界面": how many of one goods to buy from the mystery shop
// (4-120), the portable shop (4-65) or the mall (4-62), checked against the maximum and the
// balance at every step; confirm sends one purchase and closes. Also the older mall dialog
// "商城03", which nothing opens.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "client/shop/ShopScreens.h"
#include "engine/node/Node.h"

namespace client {

inline constexpr const char* kPShopTable = "mydb_Shop_tbl";
inline constexpr int kBuyStepOk = -1;
inline constexpr int kBuyOverMaxMsg = 30007;
inline constexpr int kBuyNoYbMsg = 30003, kBuyNoBindYbMsg = 30004, kBuyNoGoldMsg = 30005, kBuyNoLingShiMsg = 380150;

// Widgets of "统一购买界面".
inline constexpr int kBuyIconSlot = 3, kBuyName = 4, kBuyPrice = 5, kBuyPriceIcon = 6, kBuyMax = 7,
                     kBuyCount = 8, kBuyTotal = 9, kBuyTotalIcon = 10, kBuyClose = 11, kBuyConfirm = 12,
                     kBuyMinus10 = 13, kBuyMinus1 = 14, kBuyPlus1 = 15, kBuyPlus10 = 16;
inline constexpr int kBuyCellTag = 1;
inline constexpr double kBuyHoldDelay = 0.6, kBuyHoldRepeat = 0.1;

// The icon of a cost type; null for a code without one.
const char* buyCostIcon(int64_t costType);

// The opener UI_ConvenienceBuy is in ShopScreens.h.
void InitUI_ConvenienceBuy();
void UpdateUI_ConvenienceBuy();
void CloseUI_ConvenienceBuy();
void SetVisibleUI_ConvenienceBuy(bool visible);
std::optional<bool> GetVisibleUI_ConvenienceBuy();

// The purchase record of the run, reused by every opening.
struct ConvenienceBuyRecord {
    int shopType = 0;
    int64_t itemId = 0;
    std::string itemName;
    int64_t itemPrice = 0;
    int64_t itemCoseType = 0;
    int64_t buyLimit = 0;
    int64_t itemNum = 1;
    int64_t iconID = 0;
};
const ConvenienceBuyRecord& convenienceBuyRecord();
// The open dialog's root, or null (tests).
engine::Node* convenienceBuyRoot();
// One step up by s (the code: -1, 30007, or the shortfall's) or down by s (never below 1),
// as the count buttons apply it.
int convenienceBuyIncrease(int64_t s);
void convenienceBuyDecrease(int64_t s);

// The arguments of the last opening as they were passed (tests and the callers' tests).
struct ConvenienceBuyCall {
    int shopType = 0;
    int64_t goodsId = 0;
    std::optional<std::string> name;
    std::optional<int64_t> price;
    std::optional<int64_t> costType;
    std::optional<int64_t> maxCount;
    bool operator==(const ConvenienceBuyCall&) const = default;
};
const std::optional<ConvenienceBuyCall>& lastConvenienceBuy();
void resetConvenienceBuy();

// The older mall dialog "商城03". Nothing in play opens it.
engine::Node* UI_PurchaseWnd(const std::string& text, std::function<void(int64_t)> onConfirm, int64_t costType,
                             int64_t unitPrice, int64_t maxCount);
// It for a mall goods: 320006 with the currency word and the item name, at most 99999, the
// confirm sending 4-62. Nothing (logged) for a goods or item without a row.
engine::Node* PurchaseWnd_EX(int64_t goodsId);
// Stops its timers and removes it when open (the close-all list).
void CloseUI_PurchaseWnd();
// Its count (tests).
int64_t purchaseWndCount();
inline constexpr int kOldBuyText = 3, kOldBuyIcon = 4, kOldBuyCount = 5, kOldBuyTotal = 6, kOldBuyMinus = 7,
                     kOldBuyPlus = 8, kOldBuyConfirm = 9, kOldBuyClose = 10, kOldBuyCancel = 11;

}  // namespace client
