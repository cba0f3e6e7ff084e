// The refine page of the hub's refine tab, as the hub embeds it.
// Least form: the refine page is not built: it makes no page, and showing or closing it does
// nothing.
#pragma once

#include "engine/node/Node.h"

namespace client {

// The page's root for the hub to place, or nothing when it exists.
engine::Node* UI_Equip_XiLian();
void SetVisibleUI_Equip_XiLian(bool visible);
void CloseUI_Equip_XiLian();

}  // namespace client
