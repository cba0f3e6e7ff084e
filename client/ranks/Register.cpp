#include "client/ranks/Register.h"

#include <string>

#include "client/frame/Modules.h"
#include "client/frame/Registry.h"
#include "client/ranks/RankMsg.h"

namespace client {

void registerRanks() {
    // The ranking messages' module takes the first of the ranks' screen places of the loader.
    addModules("ranks", [] { defineModule(std::string(kScreenModules) + "ranks/4-1", loadRankMsgModule); });
}

}  // namespace client
