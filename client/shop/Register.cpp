#include "client/shop/Register.h"

#include <string>

#include "client/frame/DataTables.h"
#include "client/frame/Modules.h"
#include "client/frame/Reconnect.h"
#include "client/frame/Registry.h"
#include "client/frame/StateReset.h"
#include "client/items/ItemStoreHooks.h"
#include "client/kit/FullScreen.h"
#include "client/shop/ConvenienceBuy.h"
#include "client/shop/FirstPay.h"
#include "client/shop/MallScreen.h"
#include "client/shop/PShop.h"
#include "client/shop/PayUi.h"
#include "client/shop/SMShop.h"
#include "client/shop/ShopGoods.h"
#include "client/shop/ShopRefresh.h"
#include "client/shop/ShopSale.h"
#include "client/shop/ShopScreens.h"
#include "client/shop/VipInfo.h"
#include "client/world/WorldHooks.h"

namespace client {

void registerShop() {
    declareTableFields(kFirstRechargeTable, {{"reward", FieldType::Text}});
    declareVipConfigFields();
    declareShopMallFields();
    declareTableFields(kFreshHotMallTable, {{"NeedYB", FieldType::Integer}, {"FreshTimes", FieldType::Integer}});
    declareTableFields(kMysteryShopTable, {{"nNpcID", FieldType::Integer}, {"nItemID", FieldType::Integer},
                                           {"Price", FieldType::Integer}, {"nCost", FieldType::Integer},
                                           {"nCostType", FieldType::Integer}, {"nLimit", FieldType::Integer},
                                           {"LeftPicture", FieldType::Text}});
    // The shop manager's module registers the shop's reply handlers and its message registrar.
    addModules("shop", [] {
        defineModule("src/Main/ShopManager", loadShopMsgModule);
        // The recharge screen's module takes the shop's first screen place of the loader.
        defineModule(std::string(kScreenModules) + "shop/4-1", loadPayUiModule);
        // The first-recharge gift's module takes the second.
        defineModule(std::string(kScreenModules) + "shop/4-2", loadFirstPayModule);
        // The VIP screen's takes the third.
        defineModule(std::string(kScreenModules) + "shop/4-3", loadVipInfoModule);
        // The mystery shop's the fourth.
        defineModule(std::string(kScreenModules) + "shop/4-4", loadSMShopModule);
    });
    attachCloseAll("CloseUI_PayUi", CloseUI_PayUi);
    attachCloseAll("CloseUI_firstPay", CloseUI_firstPay);
    attachCloseAll("CloseUI_PurchaseWnd", CloseUI_PurchaseWnd);
    attachCloseAll("CloseUI_Shop", CloseUI_Shop);
    addStateReset("recharge record", resetPayUi);
    addStateReset("first-recharge state", resetFirstPay);
    addStateReset("VIP claimed mask and bar", resetVipInfo);
    addStateReset("mall stock", [] { ShopInfoManager.reset(); });
    addStateReset("purchase record", resetConvenienceBuy);
    addStateReset("mystery shop", resetSMShop);
    addStateReset("mall screen", resetMallScreen);
    // The buy-back list of 4-113 goes to the portable shop; the item store's reset, which runs
    // first, clears the route, so the shop's reset installs it again.
    auto route = [] { updatePShopRoute() = [](const std::vector<Repurchase_Data>& list) { UpdateUI_PShop(list); }; };
    route();
    addStateReset("portable shop lists", [route] {
        resetPShop();
        route();
    });
    onConnection(ConnectionMoment::LoginAcceptedLater, CloseUI_VIP_Info);
    // The map switch closes the mystery shop.
    mapSwitchHooks().closeMysteryShop = CloseUI_SM_Shop;
    // The bag window's sell mode, the sell dialog and the item tip sell to the shop.
    itemStoreHooks().sellItem = g_sendMsgSellItem;
    // A money value refreshes the mall and the recharge screen; a level-up offers first
    // recharge.
    valueHooks().shopMoney = [] {
        UpdateUI_Shop_Money();
        UpdateUI_PayUi();
    };
    valueHooks().firstRechargeScreen = UI_firstPay;
    // The VIP value opens the VIP screen.
    worldMessageHooks().vipScreen = [] { return UI_VIP_Info(); };
}

}  // namespace client
