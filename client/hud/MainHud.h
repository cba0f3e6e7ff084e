// The main HUD as the other subsystems reach it. The HUD itself (head, function buttons, bag
// button) grows here; so far it is the root that the HUD registers once it is built.
// Least form: only the root the HUD registers and the hidden download button.
#pragma once

#include "engine/node/Node.h"

namespace client {

// The HUD root (its bag button is widget 30573), or null before the HUD exists.
engine::Node* getPlayerHeadNode();
// The HUD registers its root when it is built, and null when it is torn down.
void setPlayerHeadNode(engine::Node* root);

// Refreshes the HUD's full-content download button. The button is built hidden and stays
// hidden, so this returns at once without any effect.
void updateGameDownLoad();

}  // namespace client
