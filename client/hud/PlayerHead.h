// The main HUD's head as the world reaches it: the map label, the HUD mode of a map, the
// experience bar's pending gains, the kill-streak counter, the idle-exp markers, the boss-map
// display rule and the automatic potion use (the quest toasts, the guide arrow, the tournament
// and clan help buttons are the HUD strip's, through the headers included below).
// Least form: the head is not built: UI_Player_Head gives no root, the label and mode are only
// kept, the exp bar drops the gains it shows, and counter, markers, the boss-map rule and the
// potion timer do nothing but keep the toggle; the head's refresh draws nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "client/hud/QuestCues.h"  // the toast and arrow steps
#include "client/hud/Tournament.h"  // the tournament button and the clan help button
#include "engine/node/Node.h"

namespace client {

// The HUD root for PushUI; null while the head is not built.
engine::Node* UI_Player_Head();

void SetMapName(const std::string& name);
const std::string& GetMapName();

// The HUD mode of a map: 3 battle (InstanceType not 0), 1 city (MapType 2), 2 field otherwise
// (a map without a row as well).
int MainUi_getUIType(int mapId);
// Switches the HUD to the map's mode.
void MainUi_selectUI(int mapId);
int MainUi_selectedType();

// A pending experience gain: how much changed and the value it reached.
struct ExpChange {
    int64_t changed = 0;
    int64_t finalValue = 0;
};
std::vector<ExpChange>& Exp_LastChange();
// Shows the pending gains on the experience bar and empties the list.
void Display_Exp_InSec();

void Boss_optimize(int mapId);
// Toggles the automatic potion use; the first call switches it on.
void AutoAddBM();
bool AutoAddBM_On();
// Refreshes the head from the main role's record.
void UpdateUI_Player_Head();
// How often the head was refreshed since the last reset (tests).
int playerHeadUpdates();

// As at start.
void resetPlayerHead();

}  // namespace client
