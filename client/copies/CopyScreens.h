// The multiplayer copies' HUDs as the world's map switch reaches them: each close function
// closes its screen when it is open and does nothing otherwise; each constructor returns the
// root for PushUI, nothing while its HUD is open.
#pragma once

#include <functional>
#include <optional>

#include "engine/node/Node.h"

namespace client {

// The soul-banner copy's HUD (isFlagCopy) or the idle maps' HUD; leftSeconds, when given, caps
// the auto-exit countdown (the last value stays otherwise).
engine::Node* UI_Multiplayer_FuBen_Fighting(bool isFlagCopy, std::optional<int> leftSeconds = std::nullopt);
void CloseUI_Multiplayer_FuBen_Fighting();
// The new multiplayer copies' HUD (NewCopyHud.h); leftSeconds starts its copy time and caps its
// auto-exit countdown.
engine::Node* UI_NewMultiFuBen_Fight(int leftSeconds);
void CloseUI_NewMultiFuBen_Fight();
// Whether the current map is one of the new multiplayer copies: its nSpecialMark in
// mydb_mapinfo_tbl is 27. False without a map or a row.
bool NewMultiFuBen_bMap();
// Opens the idle-map HUD once a map of nSpecialMark 41 has loaded (the map switch closed the
// HUD before): it shows the idle time left (g_LeftTimeMap) and counts it down once a second;
// at 0 the count stops and the time-over hook runs (the HUD installs it: its time-over dialog,
// and auto-fight stopped). Nothing on other maps.
void g_inMapGetExp(int mapId);
inline constexpr int64_t kIdleMapMark = 41;
std::function<void()>& idleTimeOverHook();
// Whether the idle time counts down now (the idle HUD is open with its countdown running).
bool idleMapCounting();

}  // namespace client
