#include "client/gems/GemScreens.h"
#include "engine/core/Log.h"

namespace client {

engine::Node* UI_GodWeapon() { return nullptr; }

bool getSuperEquipRedStatus() { return false; }

}  // namespace client
