// The siege and tournament screens as the world's map switch reaches them: each close function
// closes its screen when it is open and does nothing otherwise; each constructor returns the
// root for PushUI.
// Least form: the tournament screen is not built yet, so it is never open and its constructor
// returns null; the cross-server HUD mode only sets SpanService and tells the HUD.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/node/Node.h"

namespace client {

// The siege kill ranking and the siege HUD (SiegeFight.cpp).
void CloseUI_WCZB_FightRank();
void CloseUI_WCZB_Fighting();
// Cross-server HUD mode: the functions a cross-server map does not offer are closed, and
// opened again when the role leaves it.
void SpanServiceCloseAllFunction();
void SpanServiceOpenAllFunction();
// True while the HUD is in cross-server mode (the move marker is not shown then).
extern bool SpanService;
// What the HUD closes and opens with the mode (the idle-experience marker), which the HUD
// installs: called with true when the mode begins and false when it ends.
std::function<void(bool entering)>& spanServiceHudHook();
// The tournament HUD.
engine::Node* UI_Tournaments_MainUI();
void CloseUI_Tournaments_MainUI();
// Whether the arena bout timer is open (ArenaBout.cpp).
bool GetUI_LeiTai_Battle_State();

// The ranking duel's tries for the growth guide's older list (the challenges left of the last
// panel, and the VIP row's daily challenges; RankingDuel.cpp), and the arena screen
// (ArenaMain.cpp).
int64_t getTiaoZhanNum();
int64_t getTotalTiaoZhanNum();
engine::Node* UI_LeiTai_Main();

}  // namespace client
