// The lottery subsystem's registration (called from client/app/): its screens' modules with
// their message handlers, the fields of its tables, the item store's hooks it answers and its
// state resets.
#pragma once

namespace client {

void registerLottery();

}  // namespace client
