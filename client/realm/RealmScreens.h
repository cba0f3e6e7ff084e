// The realm screens as the other subsystems reach them: each close function closes its
// screen when it is open and does nothing otherwise.
#pragma once

namespace client {

// Talents.
void CloseUI_TianFu();
// Realm trial.
void CloseUI_GoToJingJie();
// Talent rebuild.
void CloseUI_Rebuild_TianFu();
// Realm main screen.
void CloseUI_Mian_JingJie();

}  // namespace client
