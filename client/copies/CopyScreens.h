// The multiplayer copies' HUDs as the world's map switch reaches them: each close function
// closes its screen when it is open and does nothing otherwise; each constructor returns the
// root for PushUI.
// Least form: no copy HUD is built yet, so none ever opens, and no idle map opens its HUD.
#pragma once

#include "engine/node/Node.h"

namespace client {

// The soul-banner copy's HUD.
engine::Node* UI_Multiplayer_FuBen_Fighting(bool fighting, int interval);
void CloseUI_Multiplayer_FuBen_Fighting();
// The new multiplayer copy's HUD.
engine::Node* UI_NewMultiFuBen_Fight(int interval);
void CloseUI_NewMultiFuBen_Fight();
// Whether the current map is one of the new multiplayer copies: its nSpecialMark in
// mydb_mapinfo_tbl is 27. False without a map or a row.
bool NewMultiFuBen_bMap();
// Opens the idle-map HUD on the maps that have one (the map switch is complete).
void g_inMapGetExp(int mapId);

}  // namespace client
