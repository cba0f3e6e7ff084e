#include "client/copies/CopyHud.h"

#include "engine/core/Log.h"

namespace client {

int64_t g_LeftTimeMap = 0;

void UpdateUI_Multiplayer_FuBen_Fighting() {
    engine::logDebug("copies", "UpdateUI_Multiplayer_FuBen_Fighting ", g_LeftTimeMap);
}

}  // namespace client
