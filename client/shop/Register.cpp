#include "client/shop/Register.h"

#include <string>

#include "client/frame/Modules.h"
#include "client/frame/Reconnect.h"
#include "client/frame/Registry.h"
#include "client/frame/StateReset.h"
#include "client/kit/FullScreen.h"
#include "client/shop/PayUi.h"
#include "client/shop/ShopSale.h"
#include "client/shop/ShopScreens.h"

namespace client {

void registerShop() {
    // The shop manager's module registers the shop's reply handlers and its message registrar.
    addModules("shop", [] {
        defineModule("src/Main/ShopManager", loadShopMsgModule);
        // The recharge screen's module takes the shop's first screen place of the loader.
        defineModule(std::string(kScreenModules) + "shop/4-1", loadPayUiModule);
    });
    attachCloseAll("CloseUI_PayUi", CloseUI_PayUi);
    addStateReset("recharge record", resetPayUi);
    onConnection(ConnectionMoment::LoginAcceptedLater, CloseUI_VIP_Info);
}

}  // namespace client
