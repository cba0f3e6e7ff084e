// The five-second start countdown of the instance HUDs: the images 5, 4, 3, 2 and 1 centred
// 153 px above the middle of the visible area on the world layer, one a second, then removed.
// Least form: the instance HUD's first-start mark is not kept, so an unforced call is never
// swallowed, and the images carry no shine.
#pragma once

#include <optional>

namespace client {

// Nothing while a countdown shows.
void ShowDaoJiShi_5(std::optional<bool> force = std::nullopt);
// The images still shown removed, which ends the countdown.
void CloseDaoJiShi_5();
// Whether a countdown shows, and the number it shows (tests).
std::optional<int> daoJiShiShown();

void resetDaoJiShi();

}  // namespace client
