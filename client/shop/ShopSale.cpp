/*
 * Sends the sale of one bag item and handles the trade result that sales and purchases share.
 * CallBack_4_41 splits on the action type: a finished purchase marks one redraw for the frame,
 * which runs the installed hooks and the portable shop, while a finished sale reports its gold and
 * redraws the bag at once. loadShopMsgModule registers the handlers by name, and the registrar it
 * also registers binds them to their messages.
 */
#include "client/shop/ShopSale.h"

#include <string>

#include "about_trade.pb.h"
#include "client/activities/ActivityScreens.h"
#include "client/frame/Colors.h"
#include "client/frame/Commands.h"
#include "client/frame/FrameRedraw.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenStack.h"
#include "client/instances/InstanceCalls.h"
#include "client/items/BagView.h"
#include "client/items/ItemDefs.h"
#include "client/items/ItemScreens.h"
#include "client/items/ItemStore.h"
#include "client/kit/SysMsg.h"
#include "client/shop/ShopGoods.h"
#include "client/shop/PShop.h"
#include "engine/core/Log.h"

namespace client {
namespace {

// Puts a colour mark before the text; runs joined together form one line of several colours.
std::string saleRun(std::string_view colour, const std::string& text) {
    return "</F1,20," + std::string(colour) + ",noneF/>" + text;
}

// Shows nothing when the code has no message id.
void showCode(int64_t code) {
    if (const std::optional<int> id = sysMsgIdOfCode(kSaleResultBase, code)) pushMsg(*id);
}

}  // namespace

void askForSpiritStones() {
    const SysMsgRow* row = findSysMsgRow(kLingShiShortMsg);
    // A missing message row leaves the text empty, but the dialog still opens. The activity screen
    // is built only on confirm.
    PushUI(UI_FuBen_Trips(row ? row->CONTENT : "",
                          [] { PushUI(UI_AcitivityInfo(kActivityTabTimed, std::nullopt, nullptr)); }, nullptr));
}

void g_sendMsgSellItem(int64_t itemId) {
    const Item_Data* item = Item_GetItem(itemId);
    if (!item) return;
    const int kind = item->kind();
    // Precious and fabao kinds are let through even where they fall in the equipment class, so the
    // class test alone would refuse too much.
    if (itemClassOfKind(kind) == g_ItemType.Type_Equip && kind != ITEM_TYPE.ITEM_TYPE_PRECIOUS &&
        kind != ITEM_TYPE.ITEM_TYPE_FABAO) {
        pushMsg(kSaleEquipRefusedMsg, "装备不可出售");
        return;
    }
    netData::stRapidSell m;
    m.set_i64itemid(itemId);
    send_msg(make_cmd(4, 38), m);
}

// Made on first use, so installers can reach it at any point of start-up. The default hooks do
// nothing and are called unchecked, so install a callable, never an empty function.
ShopPurchaseHooks& shopPurchaseHooks() {
    static ShopPurchaseHooks hooks;
    return hooks;
}

void CallBack_4_41(const netData::stToNpcCancel& reply) {
    const int64_t code = reply.btcanceltype();
    engine::logInfo("shop", reply.btactiontype() == 1 ? "purchase" : "sale", " result ", code);
    if (reply.btactiontype() == 1) {
        if (code == 0) {
            // The screens a purchase changes are drawn again once a frame, after the last.
            markScreenChanged("CallBack_4_41", [] {
                // Fetched when the redraw runs, so hooks installed after the mark still count.
                ShopPurchaseHooks& hooks = shopPurchaseHooks();
                hooks.petDetail();
                hooks.petUpgrade();
                hooks.oldWingUpgrade();
                UpdateUI_PShop();
            });
        } else if (code == kTradeResultLingShi) {
            askForSpiritStones();
        } else if (code != kTradeResultNothing) {
            showCode(code);
        }
        // Purchase codes end here; the checks below are for sales only.
        return;
    }
    if (code != 0) {
        showCode(code);
        return;
    }
    pushMsg(kSaleDoneMsg, saleRun(g_rich_color.White, "出售成功，获得") +
                              saleRun(g_rich_color.Green, std::to_string(reply.soldmoney())) +
                              saleRun(g_rich_color.White, "金币"));
    UpdateUI_BagView();
    UpdateUI_BagWnd();
}

void ShopInfoManager_shopMsgRegister() { ShopInfoManager.shopMsgRegister(); }

void loadShopMsgModule() {
    // These names are the ones shopMsgRegister looks up, so a renamed handler must change in both
    // places.
    registerHandler("CallBack_4_41", CallBack_4_41);
    registerHandler("CallBack_4_60", CallBack_4_60);
    registerHandler("CallBack_4_101", CallBack_4_101);
    registerHandler("CallBack_4_64", CallBack_4_64);
    registerHandler("CallBack_4_66", CallBack_4_66);
    registerRegistrar("ShopInfoManager.shopMsgRegister", ShopInfoManager_shopMsgRegister);
}

}  // namespace client
