// The default NPC dialog (layout "任务01_2"): the plain chat box of an NPC that has nothing to
// accept or hand in right now: its portrait and name, its chat text, a close button and, for an
// NPC that offers a service, one button that opens the service's screen. One at a time: while
// it is open, further openings are ignored, whatever NPC they name.
//
//     PushUI(moRenDialog(60001));   // or UI_Mission_MoRenDLG(60001), which pushes it itself
#pragma once

#include <cstdint>
#include <optional>

#include "engine/node/Node.h"

namespace client {

// Widgets of "任务01_2".
inline constexpr const char* kMoRenLayout = "任务01_2";
inline constexpr int kMoRenText = 63923;
inline constexpr int kMoRenPortrait = 11130;
inline constexpr int kMoRenName = 16794;
inline constexpr int kMoRenFunctionButton = 9341;
inline constexpr int kMoRenPulse = 36652;
inline constexpr int kMoRenClose = 55749;
inline constexpr int kMoRenBackground = 99999;

// Opens the dialog for the NPC (a key of mydb_npcgen_tbl) and returns its root for PushUI;
// nothing when a default dialog is open already (that one stays as it is).
engine::Node* moRenDialog(int64_t npcId);
void InitUI_Mission_MoRenDLG(int64_t npcId);
void UpdateUI_Mission_MoRenDLG();
void CloseUI_Mission_MoRenDLG();
void SetVisibleUI_Mission_MoRenDLG(bool shown);
std::optional<bool> GetVisibleUI_Mission_MoRenDLG();
// The service number the open dialog's function button serves (0: none, or closed).
int64_t moRenDialogFunction();

void resetMoRenDialog();

}  // namespace client
