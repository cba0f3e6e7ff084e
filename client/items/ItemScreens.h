// The bag and item screens as the other subsystems reach them: each close function closes its
// screen when it is open and does nothing otherwise.
#pragma once

#include "engine/node/Node.h"

namespace client {

// The bag window: closes an open one, builds it again from layout "背包新01" and returns its
// root for PushUI; null, with a log line, while the layout table lacks it.
engine::Node* UI_BagWnd();
// The bag.
void CloseUI_BagWnd();
// Item-source jumper.
void CloseUI_BagInfoJumper3();
// Item-source jumper, older form.
void CloseUI_BagInfoJumper2();

}  // namespace client
