// The lottery screens as the world's NPC clicks and the talisman lottery's messages reach
// them: the blessing screen and the talisman lottery's pages (draw, result, melting,
// exchange).
// Least form: no screen is built: each refresh does nothing (its screen is never open), and the
// openers only log a line and count the result screens asked for.
#pragma once

#include <cstdint>
#include <vector>
#include "engine/node/Node.h"

namespace client {

// The blessing screen (the NPC's function 13).
void UI_Lucky_Cat_Main();
// The talisman lottery's draw page, result screen, melting list and exchange page.
void UpdateUI_FaBao_Lottery();
void UI_FaBao_RewardItems(bool bronze, bool single, const std::vector<int64_t>& items);
void g_updateMeltingList();
void UpdateUI_FaBao_Exchange();
// How many times the result screen was asked for (tests).
int faBaoRewardScreens();
void resetLotteryScreens();

// The talisman lottery on its first tab, for PushUI.
// Least form: the lottery's screen is not built; it logs the call and opens nothing.
engine::Node* UI_FaBao_Lottery();
// Closes the talisman lottery and refreshes the formation main screen.
// Least form: the lottery's screen is not built, so there is nothing to close but the refresh.
void CloseUI_FaBao_Lottery();


}  // namespace client
