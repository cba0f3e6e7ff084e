#include "client/equip/EquipXiLian.h"

#include "engine/core/Log.h"

namespace client {

engine::Node* UI_Equip_XiLian() {
    engine::logDebug("equip", "UI_Equip_XiLian");
    return nullptr;
}
void SetVisibleUI_Equip_XiLian(bool) {}
void CloseUI_Equip_XiLian() {}

}  // namespace client
