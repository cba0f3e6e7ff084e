#include "client/lottery/Register.h"

#include <string>

#include "client/frame/Modules.h"
#include "client/frame/Registry.h"
#include "client/frame/StateReset.h"
#include "client/items/ItemRefresh.h"
#include "client/lottery/Blessing.h"
#include "client/lottery/FaBaoExchange.h"
#include "client/lottery/FaBaoMelting.h"
#include "client/lottery/LuckyDial.h"

namespace client {

void registerLottery() {
    declareTalismanFields();
    declareBlessingFields();
    declareLuckyDialFields();
    addModules("lottery", [] {
        // The blessing's module registers its registrar, which the route table's second batch
        // calls; it takes the first of the lottery's screen places of loader step 6.
        defineModule(std::string(kScreenModules) + "lottery/6-1", loadBlessingModule);
        // The lucky wheel's module binds its own replies when it loads; it takes the second.
        defineModule(std::string(kScreenModules) + "lottery/6-2", loadLuckyDialModule);
    });
    // A compose started from the exchange page (4-105) redraws its offers.
    registerItemHook("UpdateUI_FaBao_Exchange", [](const ItemHookArgs&) { UpdateUI_FaBao_Exchange(); });
    addStateReset("talisman exchange sub-tab", resetFaBaoExchange);
    addStateReset("blessing counts", resetBlessing);
    addStateReset("lucky wheel rows and event flag", resetLuckyDial);
}

}  // namespace client
