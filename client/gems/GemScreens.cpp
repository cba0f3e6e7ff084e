#include "client/gems/GemScreens.h"
#include "client/frame/Commands.h"
#include "engine/core/Log.h"

namespace client {

engine::Node* UI_GodWeapon() { return nullptr; }

engine::Node* UI_GemInfoView(int64_t id, bool templateFlag, std::optional<bool> noButtons,
                             const Item_Data* record) {
    engine::logDebug("gems", "UI_GemInfoView ", id, templateFlag ? " template" : "",
                     noButtons ? " no buttons" : "", record ? " record" : "");
    return nullptr;
}

engine::Node* UI_GodWeaponView(int64_t id, std::optional<bool> noButtons, const Item_Data* record) {
    engine::logDebug("gems", "UI_GodWeaponView ", id, noButtons ? " no buttons" : "",
                     record ? " record" : "");
    return nullptr;
}

engine::Node* UI_SuperEquip_Main() {
    engine::logDebug("gems", "UI_SuperEquip_Main");
    return nullptr;
}

bool getSuperEquipRedStatus() { return false; }

void g_getSuperEquipObtainStaus() { send_msg(make_cmd(19, 66)); }

engine::Node* UI_Gem_Main() {
    engine::logDebug("gems", "UI_Gem_Main");
    return nullptr;
}
void CloseUI_Gem_Main() {}

}  // namespace client
