/*
 * Answers the hub's enchant calls with a log line, null and false.
 */
#include "client/equip/Enchant.h"

#include "engine/core/Log.h"

namespace client {

engine::Node* UI_Enchant1() {
    engine::logDebug("equip", "UI_Enchant1");
    return nullptr;
}
void CloseUI_Enchant1() {}

bool EquipEnchantInfo::needRedPoint() { return false; }

}  // namespace client
