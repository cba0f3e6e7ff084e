#include "client/duels/Register.h"

#include "client/duels/DaoHuInfo.h"
#include "client/frame/Modules.h"
#include "client/frame/Registry.h"

namespace client {

void registerDuels() {
    addModules([] { defineModule(kDaoHuInfoModule, loadDaoHuInfoModule); });
}

}  // namespace client
