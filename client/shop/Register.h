// The shop's registration (called from client/app/): the VIP screen closed after a login
// success.
#pragma once

namespace client {

void registerShop();

}  // namespace client
