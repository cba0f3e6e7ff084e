#include "client/lottery/Register.h"

#include <string>

#include "client/frame/Modules.h"
#include "client/frame/Reconnect.h"
#include "client/frame/Registry.h"
#include "client/frame/StateReset.h"
#include "client/items/ItemRefresh.h"
#include "client/kit/FullScreen.h"
#include "client/lottery/Blessing.h"
#include "client/lottery/FaBaoExchange.h"
#include "client/lottery/FaBaoLottery.h"
#include "client/lottery/FaBaoMelting.h"
#include "client/lottery/LuckyDial.h"
#include "client/lottery/LuckyStar.h"
#include "client/lottery/PrizePool.h"
#include "client/lottery/ShanHaiBaoZang.h"
#include "client/lottery/Zillionaire.h"
#include "client/world/WorldHooks.h"

namespace client {

void registerLottery() {
    declareTalismanFields();
    declareBlessingFields();
    declareLuckyDialFields();
    declareZillionaireTables();
    addModules("lottery", [] {
        // The treasure draw's module registers its three handlers by name for the second batch.
        defineModule(std::string(kScreenModules) + "lottery/4-16", loadShanHaiBaoZangModule);
        // The lucky stars', the prize-pool wheel's and the board game's modules register their
        // handlers by name for the route table's second batch; they take the lottery's last
        // screen places of loader step 4.
        defineModule(std::string(kScreenModules) + "lottery/4-17", loadLuckyStarModule);
        defineModule(std::string(kScreenModules) + "lottery/4-18", loadPrizePoolModule);
        defineModule(std::string(kScreenModules) + "lottery/4-19", loadZillionaireModule);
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
    addStateReset("board game", [] {
        resetZillionaireState();
        resetTreviScreens();
        resetZillionaireShop();
    });
    addStateReset("prize-pool wheel", resetPrizePool);
    addStateReset("lucky stars", resetLuckyStars);
    addStateReset("treasure draw", resetShanHaiBaoZang);
    attachCloseAll("CloseUI_ShanHaiBaoZang", CloseUI_ShanHaiBaoZang);
    // No answer comes to a draw sent on a connection that dropped: the draw buttons send again
    // once the role is back.
    onConnection(ConnectionMoment::Lost, [] { ShanHaiBaoZang_State.inFlight = false; });
    // The world's message module registers the talisman lottery's handlers, and its reset
    // clears the lottery.
    worldResetHooks().talismanHandlers = registerFaBaoHandlers;
    worldResetHooks().talismanLottery = resetFaBaoLottery;
    // The blessing NPC opens the blessing screen.
    npcClickHooks().blessingScreen = UI_Lucky_Cat_Main;
}

}  // namespace client
