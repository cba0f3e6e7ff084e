#include "client/equip/RoleScreens.h"

#include "engine/core/Log.h"

namespace client {

engine::Node* UI_Strengthen2() {
    engine::logDebug("equip", "UI_Strengthen2");
    return nullptr;
}

}  // namespace client
