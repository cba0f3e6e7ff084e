// The bag window as the other subsystems reach it: its close function closes it when it is
// open and does nothing otherwise.
// Least form: the window is its layout only (no cells, no pages, no item actions).
#pragma once

#include "engine/node/Node.h"

namespace client {

// The bag window: closes an open one, builds it again from layout "背包新01" and returns its
// root for PushUI; null, with a log line, while the layout table lacks it.
engine::Node* UI_BagWnd();
// The bag.
void CloseUI_BagWnd();
// Redraws the bag window's item grid when it is open; the window has no grid yet.
void UpdateUI_BagWnd_Right();

}  // namespace client
