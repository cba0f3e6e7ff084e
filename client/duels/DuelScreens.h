// The siege and tournament screens as the world's map switch reaches them: each close function
// closes its screen when it is open and does nothing otherwise; each constructor returns the
// root for PushUI.
// Least form: no screen is built yet, so nothing is ever open, the constructors return null and
// the cross-server HUD mode switches nothing but its flag.
#pragma once

#include "engine/node/Node.h"

namespace client {

// The siege kill ranking and the siege HUD.
void CloseUI_WCZB_FightRank();
void CloseUI_WCZB_Fighting();
// Cross-server HUD mode: the functions a cross-server map does not offer are closed, and
// opened again when the role leaves it.
// SpanService is true while the HUD is in that mode.
extern bool SpanService;
void SpanServiceCloseAllFunction();
void SpanServiceOpenAllFunction();
// The tournament HUD.
engine::Node* UI_Tournaments_MainUI();
void CloseUI_Tournaments_MainUI();

}  // namespace client
