// The PK mode of the main role on the HUD: the PK button's picture (widget 27090), and the
// chooser UI_Attack_Mode, a column of mode rows that slides in from the left edge when the
// player taps the PK button. A row tap asks the server for its mode with 9-33 and slides the
// chooser away; the answer 9-34 (the world's handler) stores the mode and redraws the button.
//
//     if (engine::Node* chooser = UI_Attack_Mode()) PushUI(chooser);   // the PK button's tap
//
// Row tags 1 to 5 are the modes 0 peace, 1 good and evil, 2 team (built but hidden), 3 clan
// and 4 all. The chooser closes by itself 10 s after it opened; a second PK tap slides it out.
// Each slide-out removes only the chooser it was started on, never a newer one.
#pragma once

#include <string>

#include "engine/node/Node.h"

namespace client {

inline constexpr const char* kPKImageFolder = "res/UIEditor/zerarurezudare/mainUI/";
// The PK button's picture of a mode 0 to 4; empty for any other mode.
std::string pkModeImage(int64_t mode);
// Sets the PK button's normal picture from the main role's mode. Nothing without the HUD
// root or its button, and a mode outside 0 to 4 leaves the picture as it is.
void Update_PKModel();
// How often Update_PKModel ran (tests).
int pkModelUpdates();

// The chooser's rows and what each asks for.
inline constexpr int kPKRows = 5;
inline constexpr int kPKTeamRow = 3;
inline constexpr int kPKClanRow = 4;
inline constexpr int kPKChooserLevel = 60;
inline constexpr float kPKRowHidden = -300;
inline constexpr float kPKAutoClose = 10;
// The container for the HUD to push, or null: below level 60 (200046), or when a chooser is
// open, which then slides out.
engine::Node* UI_Attack_Mode();
// Places the rows, slides them in and restarts the auto-close.
void InitUI_Attack_Mode();
// The chooser's container while one is open (sliding out included), else null.
engine::Node* attackModeChooser();
// Nothing open, no pending entries (the state reset).
void resetAttackMode();

}  // namespace client
