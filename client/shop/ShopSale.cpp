#include "client/shop/ShopSale.h"

#include <string>
#include <utility>

#include "about_trade.pb.h"
#include "client/frame/Commands.h"
#include "client/frame/Registry.h"
#include "client/frame/RouteTable.h"
#include "client/items/ItemDefs.h"
#include "client/items/ItemScreens.h"
#include "client/items/ItemStore.h"
#include "client/kit/SysMsg.h"
#include "client/shop/ShopGoods.h"

namespace client {

void g_sendMsgSellItem(int64_t itemId) {
    const Item_Data* item = Item_GetItem(itemId);
    if (!item) return;
    const int kind = item->kind();
    if (itemClassOfKind(kind) == g_ItemType.Type_Equip && kind != ITEM_TYPE.ITEM_TYPE_PRECIOUS &&
        kind != ITEM_TYPE.ITEM_TYPE_FABAO) {
        pushMsg(kSaleEquipRefusedMsg, "装备不可出售");
        return;
    }
    netData::stRapidSell m;
    m.set_i64itemid(itemId);
    send_msg(make_cmd(4, 38), m);
}

ShopPurchaseHooks& shopPurchaseHooks() {
    static ShopPurchaseHooks hooks;
    return hooks;
}

void CallBack_4_41(const netData::stToNpcCancel& reply) {
    if (reply.btactiontype() == 1) {
        if (reply.btcanceltype() != 0) return;
        ShopPurchaseHooks& hooks = shopPurchaseHooks();
        hooks.petDetail();
        hooks.petUpgrade();
        hooks.oldWingUpgrade();
        return;
    }
    if (reply.btcanceltype() != 0) {
        if (const std::optional<int> id = sysMsgIdOfCode(kSaleResultBase, reply.btcanceltype())) {
            pushMsg(*id);
        }
        return;
    }
    pushMsg(kSaleDoneMsg, "出售成功，获得" + std::to_string(reply.soldmoney()) + "金币");
    UpdateUI_BagWnd();
}

void ShopInfoManager_shopMsgRegister() {
    for (auto [a, b] : {std::pair{4, 41}, std::pair{4, 60}, std::pair{4, 101}}) {
        const std::string name = handlerName(make_cmd(a, b));
        bindMsg(a, b, findHandler(name), {name, "B:ShopInfoManager.shopMsgRegister"});
    }
}

void loadShopMsgModule() {
    registerHandler("CallBack_4_41", CallBack_4_41);
    registerHandler("CallBack_4_60", CallBack_4_60);
    registerHandler("CallBack_4_101", CallBack_4_101);
    registerRegistrar("ShopInfoManager.shopMsgRegister", ShopInfoManager_shopMsgRegister);
}

}  // namespace client
