// The equipment tip of a stored record as the features open it.
// Least form: the equipment tip is not built yet; the record opens through the item side's
// equipment tip route (which logs until the tip is installed) and carries no treasure buttons.
#pragma once

#include "client/items/ItemStore.h"
#include "engine/node/Node.h"

namespace client {

// The tip of the record, with or without its buttons; the node to push, or null.
engine::Node* UI_EquipmentInfoNew_Item(const Item_Data& record, bool buttons);

}  // namespace client
