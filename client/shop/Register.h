// The shop's registration (called from client/app/): the shop manager's module with the
// shop's message handlers, and the VIP screen closed after a login success.
#pragma once

namespace client {

void registerShop();

}  // namespace client
