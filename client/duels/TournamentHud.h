// The tournament map's HUD: the small tournament HUD ("武道会11") with the round, the score or
// points and the countdown to the next bout, and the knockout-bout prompt ("武道会13") that
// the countdown opens five seconds before a knockout bout. The cross-server switches and the
// HUD's open and close as the map switch reaches them are declared in DuelScreens.h.
#pragma once

#include <optional>

#include "client/duels/DuelScreens.h"
#include "engine/node/Node.h"

namespace netData {
class stSendPointPKInfo;
}

namespace client {

inline constexpr int kTourHudLeave = 11501, kTourHudBracket = 11502, kTourHudStage = 11503,
                     kTourHudScore = 11504, kTourHudNext = 11505;
inline constexpr int kTaoTaiClose = 11701, kTaoTaiOk = 11702, kTaoTaiTitle = 11703,
                     kTaoTaiBout = 11704, kTaoTaiMyName = 11705, kTaoTaiOtherName = 11706;

// Redraws the open HUD from a scoreboard (30-21) and starts its countdown; nothing while closed.
void UpdateUI_Tournaments_MainUI(const netData::stSendPointPKInfo& scoreboard);
// Nothing (no caller).
void InitUI_Tournaments_MainUI();
void SetVisibleUI_Tournaments_MainUI(bool visible);
std::optional<bool> GetVisibleUI_Tournaments_MainUI();

// The knockout-bout prompt, or nothing while it is open; both buttons close it.
engine::Node* UI_Tournament_TaoTaiMatch(const netData::stSendPointPKInfo& scoreboard);
void CloseUI_Tournament_TaoTaiMatch();
void SetVisibleUI_Tournament_TaoTaiMatch(bool visible);
std::optional<bool> GetVisibleUI_Tournament_TaoTaiMatch();
// Nothing (no caller).
void UpdateUI_Tournament_TaoTaiMatch();

void resetTournamentHud();

}  // namespace client
