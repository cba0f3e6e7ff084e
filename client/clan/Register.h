// The clan's registration (called from client/app/): the two clan overview modules.
#pragma once

namespace client {

void registerClan();

}  // namespace client
