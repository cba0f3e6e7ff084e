// The go-to-feature jump table of the events and the growth guide: a function id (and for
// some a sub-choice) opens the screen that serves it.
//
//     if (g_OpenFunctionByFunID(11)) CloseUI_Strengthen2();   // the hub opened on refining
//
// Ids below 500 are functions of the HUD's unlock list and open only once learned; ids 990 to
// 999 are targets of their own. True means the id acted (a screen pushed, a request sent, a
// message shown): the caller may close itself. g_OpenFunctionByFunID is in EventScreens.h.
#pragma once

#include <cstdint>
#include <optional>

#include "client/events/EventScreens.h"
#include "client/world/NpcClick.h"

namespace client {

inline constexpr int kJumpWuXing = 993;
inline constexpr int kJumpFormations = 17;
inline constexpr int kJumpClan = 20;
inline constexpr int kJumpPets = 3;
inline constexpr int kJumpPetsToo = 4;
inline constexpr int kJumpWings = 18;
inline constexpr int kJumpRealm = 13;
inline constexpr int kJumpMounts = 57;
inline constexpr int kJumpMall = 998;
inline constexpr int kJumpEnchant = 999;
inline constexpr int kMallSpiritStoneShop = 5;
inline constexpr int kJumpBountyNpc = 25;
// Jump 25 teleports to the daily bounty NPC, kBountyNpc.
inline constexpr int kJumpTreasureMap = 995;

}  // namespace client
