#include "client/lottery/Register.h"

#include <string>

#include "client/frame/Modules.h"
#include "client/frame/Registry.h"
#include "client/frame/StateReset.h"
#include "client/lottery/Zillionaire.h"

namespace client {

void registerLottery() {
    declareZillionaireTables();
    addModules("lottery", [] {
        // The board game's screen module takes the lottery's last screen place of the loader.
        defineModule(std::string(kScreenModules) + "lottery/4-19", loadZillionaireModule);
    });
    addStateReset("board game", [] {
        resetZillionaireState();
        resetTreviScreens();
        resetZillionaireShop();
    });
}

}  // namespace client
