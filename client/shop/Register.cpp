#include "client/shop/Register.h"

#include "client/frame/Modules.h"
#include "client/frame/Reconnect.h"
#include "client/frame/Registry.h"
#include "client/shop/ShopSale.h"
#include "client/shop/ShopScreens.h"

namespace client {

void registerShop() {
    // The shop manager's module registers the shop's reply handlers and its message registrar.
    addModules("shop", [] { defineModule("src/Main/ShopManager", loadShopMsgModule); });
    onConnection(ConnectionMoment::LoginAcceptedLater, CloseUI_VIP_Info);
}

}  // namespace client
