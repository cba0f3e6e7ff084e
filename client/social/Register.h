// The chat's registration (called from client/app/): its module and its state reset.
#pragma once

namespace client {

void registerSocial();

}  // namespace client
