#include "client/gems/GemScreens.h"
#include "client/gems/SuperEquipScreens.h"
#include "client/frame/Commands.h"
#include "engine/core/Log.h"

namespace client {

// Least form: the growth, attribute level and decomposition screens are not built, so none is
// ever open; each entry point does nothing and the openers log and open nothing.
engine::Node* UI_SuperEquip_GrowUp(const SuperEquipRecord&) {
    engine::logDebug("gems", "UI_SuperEquip_GrowUp");
    return nullptr;
}
void UpdateUI_SuperEquip_GrowUp() {}
void CloseUI_SuperEquip_GrowUp() {}
void CloseUI_SuperEquip_UpProLv() {}
engine::Node* UI_SuperEquip_FenJie() {
    engine::logDebug("gems", "UI_SuperEquip_FenJie");
    return nullptr;
}
void UpdateUI_SuperEquip_FenJie() {}

}  // namespace client
