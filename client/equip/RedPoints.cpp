#include "client/equip/RedPoints.h"

#include "engine/core/Log.h"

namespace client {

void UpdateIntensify_RedPoint() { engine::logDebug("equip", "UpdateIntensify_RedPoint"); }
void UpdateRoleEquip_RedPoint() { engine::logDebug("equip", "UpdateRoleEquip_RedPoint"); }
void UpdateEchant_RedPoint() { engine::logDebug("equip", "UpdateEchant_RedPoint"); }

}  // namespace client
