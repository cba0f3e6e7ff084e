// The skill bar's auto-fight button as entering the game and the map changes reach it: shown
// only on maps whose mydb_mapinfo_tbl row has Botting 1. The skill bar reads the state when it
// builds and redraws the button.
// Least form: only the shown state; the skill bar that draws the button is not built yet.
#pragma once

namespace client {

// Refreshes the button for the current map.
void UpdateAutoFightBtn();
// Whether the button is to be shown.
bool autoFightButtonShown();

}  // namespace client
