#include "client/hud/SystemSet.h"

#include "engine/core/Log.h"

namespace client {

engine::Node* UI_SystemSet2(int tab) {
    engine::logDebug("hud", "UI_SystemSet2 ", tab);
    return nullptr;
}

}  // namespace client
