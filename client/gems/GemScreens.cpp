#include "client/gems/GemScreens.h"
#include "client/frame/Commands.h"
#include "engine/core/Log.h"

namespace client {

engine::Node* UI_SuperEquip_Main() {
    engine::logDebug("gems", "UI_SuperEquip_Main");
    return nullptr;
}

bool getSuperEquipRedStatus() { return false; }

void g_getSuperEquipObtainStaus() { send_msg(make_cmd(19, 66)); }

}  // namespace client
