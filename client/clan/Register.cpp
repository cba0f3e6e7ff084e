#include "client/clan/Register.h"

#include "client/clan/ClanData.h"
#include "client/clan/JiaZuShow.h"
#include "client/frame/Modules.h"
#include "client/frame/Registry.h"
#include "client/frame/StateReset.h"

namespace client {

void registerClan() {
    addModules("clan", [] {
        defineModule(kJiaZuShow2Module, loadJiaZuShow2Module);
        defineModule(kJiaZuShowModule, loadJiaZuShowModule);
    });
    addStateReset("clan record", resetJiaZuData);
}

}  // namespace client
