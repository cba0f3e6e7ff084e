#include "client/lottery/Register.h"

#include "client/items/ItemRefresh.h"
#include "client/lottery/LotteryScreens.h"

namespace client {

void registerLottery() {
    // A compose started from the exchange page (4-105) redraws its offers.
    registerItemHook("UpdateUI_FaBao_Exchange", [](const ItemHookArgs&) { UpdateUI_FaBao_Exchange(); });
}

}  // namespace client
