// The HUD's part in the cross-server tournament and the clan help call: the requests that
// enter and leave the battle server and the reply to the entry, the tournament button with
// its stage caption and join ring, and the help button that calls the clan to the player's
// position through the clan chat channel.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "client/hud/HudCalls.h"

namespace netData {
class stQueryEnterBS;
}

namespace client {

inline constexpr int kJoinRingTag = 6;
inline constexpr int64_t kTournamentLevel = 80;
inline constexpr double kHelpCooldownSeconds = 30;

// The 2-165 reply: system message 192000 + code; code 0 closes the tournament main screen.
void CallBack_2_165(const netData::stQueryEnterBS& reply);

// The stage caption's texts; a blank for an unknown type or round.
std::string tournamentPrefix(int64_t matchType);
std::string tournamentRoundText(int64_t round);

// Shows or hides the help button (not shown while the HUD is in cross-server mode).
void UI_Player_Head_SetHelpAble(bool able);
// The help button's visibility as last set through it (absent before the first call).
std::optional<bool> playerHeadHelpAble();

// The taps: the tournament button, the help button and the (hidden) entry button.
void tapTournamentButton();
void tapHelpButton();
// Binds the three taps on the HUD (its build).
void bindTournamentButtons();

// The module as it loads: registers CallBack_2_165.
void loadTournamentModule();
void resetTournament();

}  // namespace client
