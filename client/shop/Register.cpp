#include "client/shop/Register.h"

#include "client/frame/Reconnect.h"
#include "client/shop/ShopScreens.h"

namespace client {

void registerShop() { onConnection(ConnectionMoment::LoginAcceptedLater, CloseUI_VIP_Info); }

}  // namespace client
