// The go-to-feature jump table of the events and the growth guide: a function id (and for
// some a sub-choice) opens the screen that serves it.
//
//     if (g_OpenFunctionByFunID(11)) CloseUI_Strengthen2();   // the hub opened on refining
//
// Least form: of the table only the routes of the screens that exist are built: the hub (5 and
// 7 on its equipment tab, 9 martial soul, 11 refining, 999 enchanting), the pet list (3 and 4),
// the wing list (18), the realm screen (13), the mount list (57), the formation main screen (17),
// the clan or the clan list (20) and the treasure screen (993 on its tab, the mall jump 998 of kind 5 on the shop tab); every
// other id opens nothing.
#pragma once

#include <optional>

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

// Opens the screen of the function (sub: a tab or variant; absent or 0 counts as 1) and
// reports true. False, opening nothing, for an absent id, for an id below 500 that the unlock
// table does not hold, for a locked id below 500 (after its lock message) and for an id without
// a screen.
bool g_OpenFunctionByFunID(std::optional<int> funId, std::optional<int> sub = std::nullopt);

}  // namespace client
