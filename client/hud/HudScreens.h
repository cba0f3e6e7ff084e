// The HUD and settings screens as the other subsystems reach them: each close function closes its
// screen when it is open and does nothing otherwise.
#pragma once

namespace client {

// The idle-map screen.
void CloseUI_GuaJiSend();
// Settings.
void CloseUI_SystemSet2();
// Pick-up settings.
void CloseUI_PickupSet();
// The gift-code box.
void CloseUI_PackageCode();
// Auto-fight settings.
void CloseUI_AutoFightSet2();

}  // namespace client
