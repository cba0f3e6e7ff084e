#include "client/gems/GemScreens.h"
#include "client/gems/SuperEquipScreens.h"
#include "client/frame/Commands.h"
#include "engine/core/Log.h"

namespace client {

engine::Node* UI_SuperEquip_Main() {
    engine::logDebug("gems", "UI_SuperEquip_Main");
    return nullptr;
}

void UpdateUI_SuperEquip_Main() {}
void UpdateUI_SuperEquip_GrowUp() {}
void CloseUI_SuperEquip_UpProLv() {}
void UpdateUI_SuperEquip_FenJie() {}

}  // namespace client
