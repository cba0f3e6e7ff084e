// The go-to-feature jump table of the events and the growth guide: a function id (and for
// some a sub-choice) opens the screen that serves it.
// Least form: only the treasure screen's jumps (function 993 on its tab, the mall jump 998 of
// kind 5 on the shop tab), the wing list's (18) and the mount list's (57) are built; any other
// function is logged and opens nothing.
#pragma once

#include <optional>

namespace client {

inline constexpr int kJumpWuXing = 993;
inline constexpr int kJumpWings = 18;
inline constexpr int kJumpMall = 998;
inline constexpr int kJumpMounts = 57;
inline constexpr int kMallSpiritStoneShop = 5;

void g_OpenFunctionByFunID(int funId, std::optional<int> sub = std::nullopt);

}  // namespace client
