// The shop's sale of one bag item as the bag window and the item tip use it: the request 4-38
// and its reply 4-41, which the shop's message registrar binds.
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

// Sells a bag item: 4-38 stRapidSell. Nothing for an item not in the store; equipment other
// than treasures and talismans is refused with 103001 and nothing is sent.
void g_sendMsgSellItem(int64_t itemId);
// The reply: for a sale (btActionType not 1) code 0 shows 32001 with the money gained and
// redraws the bag window, another code shows 8000 + code. A completed purchase (btActionType
// 1, code 0) refreshes the screens that show what was bought.
// Least form: the portable shop, which a purchase also refreshes, is not built.
void CallBack_4_41(const netData::stToNpcCancel& reply);

// What a completed purchase refreshes in the features above the shop: the pet detail, the
// pet step-up panel and the older wing step-up panel. The pets install them.
struct ShopPurchaseHooks {
    std::function<void()> petDetail = [] {};
    std::function<void()> petUpgrade = [] {};
    std::function<void()> oldWingUpgrade = [] {};
};
ShopPurchaseHooks& shopPurchaseHooks();

// The shop's message registrar "ShopInfoManager.shopMsgRegister" of the route table: 4-41 and
// the goods state's 4-60 and 4-101.
// Least form: the shop's other replies (4-64, 4-66) have no handlers yet.
void ShopInfoManager_shopMsgRegister();
// The shop's message module: registers the reply handlers and the registrar.
void loadShopMsgModule();

}  // namespace client
