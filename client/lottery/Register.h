// The lottery's registration (called from client/app/): its screen modules with their message
// handlers, the fields of its tables and its state reset.
#pragma once

namespace client {

void registerLottery();

}  // namespace client
