#include "client/gems/GemScreens.h"

namespace client {

engine::Node* UI_GodWeapon() { return nullptr; }

}  // namespace client
