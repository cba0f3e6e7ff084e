// The realm screens as the world's map switch reaches them: each close function closes its
// screen when it is open and does nothing otherwise.
// Least form: the realm-trial and dreamland HUDs are not built yet, so they are never open, and
// no dreamland look change is ever pending.
#pragma once

namespace client {

// The realm-trial HUD.
void CloseUI_JingJie_FuBen();
// The dreamland HUD.
void CloseUI_DreamlandFuben();
// Forgets a pending dreamland look change.
void g_setBaseDataNil();

}  // namespace client
