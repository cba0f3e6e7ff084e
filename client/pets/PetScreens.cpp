#include "client/pets/PetScreens.h"

#include "engine/core/Log.h"

namespace client {

engine::Node* UI_PetMain() {
    engine::logDebug("pets", "UI_PetMain");
    return nullptr;
}
engine::Node* UI_WingMain() {
    engine::logDebug("pets", "UI_WingMain");
    return nullptr;
}
engine::Node* UI_Mounts_Main() {
    engine::logDebug("pets", "UI_Mounts_Main");
    return nullptr;
}

}  // namespace client
