// The multiplayer copies' small screens: the soul-banner drop list ("多人副本09", cells
// "多人副本02"), the soul-banner revive popup ("多人副本11") that waits 10 s, the re-entry prompt
// ("系统提示03") for a player who dropped out of a running copy, and the end popup
// ("多人副本13") and three soul-banner screens ("招魂幡01" to "招魂幡03") that nothing opens.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "client/copies/CopyScreens.h"
#include "engine/node/Node.h"

namespace client {

inline constexpr int kReviveWaitSeconds = 10;
inline constexpr int kDropRowItems = 5;

// The drop list: row 1's AllItem of wx2_mydb_zuduifuben_tbl in rows of five.
engine::Node* UI_Multiplayer_FuBen_Drop();
void InitUI_Multiplayer_FuBen_Drop();
void UpdateUI_Multiplayer_FuBen_Drop();
void CloseUI_Multiplayer_FuBen_Drop();
void SetVisibleUI_Multiplayer_FuBen_Drop(bool shown);
std::optional<bool> GetVisibleUI_Multiplayer_FuBen_Drop();
// The rows the open list holds (for tests).
const std::vector<std::vector<int64_t>>& dropListRows();

void InitUI_Multiplayer_FuBen_FightTips();
void UpdateUI_Multiplayer_FuBen_FightTips();
void CloseUI_Multiplayer_FuBen_FightTips();
void SetVisibleUI_Multiplayer_FuBen_FightTips(bool shown);
std::optional<bool> GetVisibleUI_Multiplayer_FuBen_FightTips();
int reviveSecondsLeft();

// The re-entry prompt for the copy (an open one is rebuilt); its confirm sends 28-155.
engine::Node* UI_Tips(int copyId);
void InitUI_Tips();
void UpdateUI_Tips();
void CloseUI_Tips();

// The end popup of the kind; its button sends 7-51 and closes it. Nothing opens it.
engine::Node* UI_Multiplayer_FuBen_End(int kind);
void InitUI_Multiplayer_FuBen_End();
void UpdateUI_Multiplayer_FuBen_End();
void CloseUI_Multiplayer_FuBen_End();
void SetVisibleUI_Multiplayer_FuBen_End(bool shown);
std::optional<bool> GetVisibleUI_Multiplayer_FuBen_End();
int endPopupKind();

// The soul-banner screens that nothing opens.
engine::Node* UI_ZhaoHunFan_Main();
void InitUI_ZhaoHunFan_Main();
void UpdateUI_ZhaoHunFan_Main();
void CloseUI_ZhaoHunFan_Main();
void SetVisibleUI_ZhaoHunFan_Main(bool shown);
std::optional<bool> GetVisibleUI_ZhaoHunFan_Main();
engine::Node* UI_ZhaoHunFan_Death();
void InitUI_ZhaoHunFan_Death();
void UpdateUI_ZhaoHunFan_Death();
void CloseUI_ZhaoHunFan_Death();
void SetVisibleUI_ZhaoHunFan_Death(bool shown);
std::optional<bool> GetVisibleUI_ZhaoHunFan_Death();
engine::Node* UI_ZhaoHunFan_Fighting();
void InitUI_ZhaoHunFan_Fighting();
void UpdateUI_ZhaoHunFan_Fighting();
void CloseUI_ZhaoHunFan_Fighting();
void SetVisibleUI_ZhaoHunFan_Fighting(bool shown);
std::optional<bool> GetVisibleUI_ZhaoHunFan_Fighting();

void resetCopyPopups();

}  // namespace client
