// The clan screens as the world's map switch reaches them: each close function closes its
// screen when it is open and does nothing otherwise.
// Least form: the clan-boss HUD is not built yet, so it is never open.
#pragma once

namespace client {

// The clan-boss HUD.
void CloseUI_JiaZu_BFBoss();

}  // namespace client
