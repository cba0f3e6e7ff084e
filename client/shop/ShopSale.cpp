#include "client/shop/ShopSale.h"

#include <string>

#include "about_trade.pb.h"
#include "client/frame/Commands.h"
#include "client/frame/Registry.h"
#include "client/frame/RouteTable.h"
#include "client/items/ItemDefs.h"
#include "client/items/ItemScreens.h"
#include "client/items/ItemStore.h"
#include "client/kit/SysMsg.h"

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
    const std::string name = handlerName(make_cmd(4, 41));
    bindMsg(4, 41, findHandler(name), {name, "B:ShopInfoManager.shopMsgRegister"});
}

void loadShopMsgModule() {
    registerHandler("CallBack_4_41", CallBack_4_41);
    registerRegistrar("ShopInfoManager.shopMsgRegister", ShopInfoManager_shopMsgRegister);
}

}  // namespace client
