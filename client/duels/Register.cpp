#include "client/duels/Register.h"

#include "client/duels/DaoHuInfo.h"
#include "client/frame/Modules.h"
#include "client/frame/Registry.h"
#include "client/frame/StateReset.h"

namespace client {

void registerDuels() {
    addModules("duels", [] { defineModule(kDaoHuInfoModule, loadDaoHuInfoModule); });
    addStateReset("help list switch", [] { CloseTouch_List = nullptr; });
}

}  // namespace client
