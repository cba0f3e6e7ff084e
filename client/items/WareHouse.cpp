#include "client/items/WareHouse.h"

#include "engine/core/Log.h"

namespace client {

engine::Node* UI_WareHouse() {
    engine::logInfo("items", "warehouse screen: not built yet");
    return nullptr;
}

void UpdateUI_WareHouse() {}

void CloseUI_WareHouse() {}

}  // namespace client
