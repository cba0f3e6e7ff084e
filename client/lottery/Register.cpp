#include "client/lottery/Register.h"

#include <string>

#include "client/frame/Modules.h"
#include "client/frame/Registry.h"
#include "client/frame/StateReset.h"
#include "client/lottery/LuckyStar.h"
#include "client/lottery/PrizePool.h"
#include "client/lottery/Zillionaire.h"

namespace client {

void registerLottery() {
    declareZillionaireTables();
    // The lottery's screen modules take its last screen places of the loader.
    addModules("lottery", [] {
        defineModule(std::string(kScreenModules) + "lottery/4-17", loadLuckyStarModule);
        defineModule(std::string(kScreenModules) + "lottery/4-18", loadPrizePoolModule);
        defineModule(std::string(kScreenModules) + "lottery/4-19", loadZillionaireModule);
    });
    addStateReset("board game", [] {
        resetZillionaireState();
        resetTreviScreens();
        resetZillionaireShop();
    });
    addStateReset("prize-pool wheel", resetPrizePool);
    addStateReset("lucky stars", resetLuckyStars);
}

}  // namespace client
