// The multiplayer copies' HUDs as the world's map switch reaches them: each close function
// closes its screen when it is open and does nothing otherwise; each constructor returns the
// root for PushUI.
// Least form: no copy HUD is built yet, so none ever opens; on an idle map only the countdown
// of the idle time runs (no HUD is drawn), and its end calls the time-over hook.
#pragma once

#include <functional>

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
// Opens the idle-map HUD on the maps that have one (the map switch is complete): on a map of
// nSpecialMark 41 the idle time left (g_LeftTimeMap) counts down once a second; when it
// reaches 0 the count stops and the time-over hook runs (the HUD installs it: its time-over
// dialog, and auto-fight stopped). Any other map stops the count.
void g_inMapGetExp(int mapId);
inline constexpr int64_t kIdleMapMark = 41;
std::function<void()>& idleTimeOverHook();
// Whether the idle time counts down now.
bool idleMapCounting();

}  // namespace client
