#include "client/clan/Register.h"

#include "client/clan/JiaZuShow.h"
#include "client/frame/Modules.h"
#include "client/frame/Registry.h"

namespace client {

void registerClan() {
    addModules("clan", [] {
        defineModule(kJiaZuShow2Module, loadJiaZuShow2Module);
        defineModule(kJiaZuShowModule, loadJiaZuShowModule);
    });
}

}  // namespace client
