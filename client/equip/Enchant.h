// The enchant tab of the hub and the enchant state's red point, as the hub reaches them.
// Least form: the enchant screens are not built: the tab makes no page and the enchant state
// never asks for a red point.
#pragma once

#include "engine/node/Node.h"

namespace client {

// The enchant tab's root for the hub to place, or nothing.
engine::Node* UI_Enchant1();
void CloseUI_Enchant1();

struct EquipEnchantInfo {
    // Whether something can be enchanted now.
    static bool needRedPoint();
};

}  // namespace client
