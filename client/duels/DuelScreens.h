// The siege and tournament screens as the world's map switch reaches them: each close function
// closes its screen when it is open and does nothing otherwise; each constructor returns the
// root for PushUI, or nothing while the screen is open.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/node/Node.h"

namespace client {

// The siege kill ranking and the siege HUD (SiegeFight.cpp).
void CloseUI_WCZB_FightRank();
void CloseUI_WCZB_Fighting();
// Cross-server HUD mode of the tournament map: the functions a cross-server map does not offer
// are closed, and opened again when the role leaves it. Entering twice or leaving twice does
// nothing the second time.
void SpanServiceCloseAllFunction();
void SpanServiceOpenAllFunction();
// True exactly between the two switches; the chat, the world map, the auto-path animation, the
// potion use, the target frame, the event icons, the help call, the settings and the skill
// bar's call icons read it.
extern bool SpanService;
// The HUD's steps of the mode, which the HUD installs: called with true once when the mode
// begins and with false once when it ends.
std::function<void(bool entering)>& spanServiceHudHook();
// The tournament HUD ("武道会11"; TournamentHud.cpp): opening asks for the scoreboard (30-20).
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

// The arena bout's give-up question (ArenaBout.cpp).
engine::Node* UI_LeiTai_Giveup();
// True while the city-siege fight HUD is open (SiegeFight.cpp).
bool is_ON_WCZB();
// The city-siege screen (SiegeMain.cpp).
engine::Node* UI_WCZB_Main();

}  // namespace client
