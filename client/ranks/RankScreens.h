// The leaderboard screens as the other subsystems reach them: each close function closes its
// screen when it is open and does nothing otherwise.
#pragma once

namespace client {

// The ranking screen.
void CloseUI_RankMain();

}  // namespace client
