// The treasure-map screen and the dig progress screen as the HUD's treasure-dig button reaches
// them.
// Least form: neither screen is built yet: both are never open and the constructor returns
// null (opening nothing), counting the times it was asked; the dig states are only kept.
#pragma once

#include "engine/node/Node.h"

namespace client {

// The treasure-map screen's root, null while it is closed.
engine::Node* getFindTreasureNode();
// The dig progress screen's root (layout "寻宝02"), null while no dig runs.
engine::Node* getBeginWaBaoNode();
// Whether a treasure-map tap must wait: the treasure-map screen is open, or a dig runs (the
// dig screen is open with its progress part showing).
bool treasureMapBusy();
// The treasure-map screen for PushUI; null when it is already open.
engine::Node* UI_FindTreasure();
// The dig state of treasure-map slot 1 (the ordinary map) or 2 (the advanced map); 0 = idle.
// Another slot is logged and left alone, and reads as idle.
void setWaBaoState(int slot, int state);
int getWaBaoState(int slot);
// How often the screen was asked for since the last reset (tests).
int findTreasureRequests();
// As at load (tests).
void resetTreasureMap();

}  // namespace client
