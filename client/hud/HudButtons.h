// What the HUD's buttons do when tapped. Each handler runs on the ended phase of a touch,
// except the potion button's, which runs on every phase while the button is held. Handlers
// that turn a button's glow off take the button by tag from the HUD root, so the novice
// guide's highlighted copy of a button runs the same handler (runHudButton).
#pragma once

#include "engine/node/Node.h"

namespace client {

// Binds the handlers of the function-menu, top-row and other buttons of the HUD root.
void bindHudButtons(engine::Node* root);
// Binds the map button 44519, the unfinished-feature button 43049 and the VIP badge 3556.
void bindHudCornerButtons(engine::Node* root);
// Runs the ended-phase handler of the button with that tag, as a tap on it would; false when
// the tag names no HUD button.
bool runHudButton(int tag);

// The potion button 22497 at a touch phase (0 began, 1 moved, 2 ended, 3 cancelled).
void HudPotionButton(int phase);
// The second-row toggle 39233: slides the five line-2 menu buttons out or back.
void HudSecondRowToggle();
bool secondRowOut();

void resetHudButtons();

}  // namespace client
