// The clan screens as the other subsystems reach them: each close function closes its
// screen when it is open and does nothing otherwise.
#pragma once

namespace client {

// Clan overview.
void CloseUI_JiaZu_Show();
// Clan main screen.
void CloseUI_JiaZu_Main();
// Clan information.
void CloseUI_JiaZu_Info();

}  // namespace client
