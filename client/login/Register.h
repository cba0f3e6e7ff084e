// The login road's registration (called from client/app/).
#pragma once

namespace client {

void registerLogin();

}  // namespace client
