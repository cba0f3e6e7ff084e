// The shop's sale of one bag item as the bag window and the item tip use it (the request 4-38),
// and the shared trade result 4-41 that answers it and the mall, NPC and portable-shop
// purchases. The shop manager's registrar binds 4-41 with the stock messages (ShopGoods.h).
#pragma once

#include <cstdint>
#include <functional>

namespace netData {
class stToNpcCancel;
}  // namespace netData

namespace client {

inline constexpr int kSaleEquipRefusedMsg = 103001;  // "装备不可出售"
inline constexpr int kSaleDoneMsg = 32001;
inline constexpr int kSaleResultBase = 8000;
inline constexpr int kLingShiShortMsg = 380150;
inline constexpr int kTradeResultNothing = 11, kTradeResultLingShi = 36;

// The dialog of 380150 for a purchase short of spirit stones, whose confirm opens the daily
// activities on their timed tab.
void askForSpiritStones();

// Sells a bag item: 4-38 stRapidSell. Nothing for an item not in the store; equipment other
// than treasures and talismans is refused with 103001 and nothing is sent.
void g_sendMsgSellItem(int64_t itemId);
// The trade result. A purchase (btActionType 1): code 0 refreshes the screens that show what
// was bought, 11 nothing, 36 asks to go for spirit stones (380150), another code shows 8000 +
// code. A sale: code 0 shows 32001 with the gold gained and redraws the bag screens, another
// code 8000 + code.
void CallBack_4_41(const netData::stToNpcCancel& reply);

// What a completed purchase refreshes in the features above the shop: the pet detail, the
// pet step-up panel and the older wing step-up panel. The pets install them.
struct ShopPurchaseHooks {
    std::function<void()> petDetail = [] {};
    std::function<void()> petUpgrade = [] {};
    std::function<void()> oldWingUpgrade = [] {};
};
ShopPurchaseHooks& shopPurchaseHooks();

// The registrar "ShopInfoManager.shopMsgRegister" of the route table (the manager's method).
void ShopInfoManager_shopMsgRegister();
// The shop's message module "src/Main/ShopManager": registers the reply handlers and the
// registrar.
void loadShopMsgModule();

}  // namespace client
