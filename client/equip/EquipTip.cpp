#include "client/equip/EquipTip.h"

#include "client/items/ItemTips.h"

namespace client {

engine::Node* UI_EquipmentInfoNew_Item(const Item_Data& record, bool buttons) {
    const EquipmentTipRoute& route = equipmentTipRoute();
    return route.item ? route.item(record, !buttons, false) : nullptr;
}

}  // namespace client
