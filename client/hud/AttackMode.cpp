#include "client/hud/AttackMode.h"

#include "engine/core/Log.h"

namespace client {

engine::Node* UI_Attack_Mode() {
    engine::logDebug("hud", "UI_Attack_Mode");
    return nullptr;
}

}  // namespace client
