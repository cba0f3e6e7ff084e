#include "client/hud/HudScreens.h"

namespace client {

// These screens are not built yet, so none of them is ever open and closing has nothing to
// do; each screen's module takes its close function over when it is built.
void CloseUI_GuaJiSend() {}
void CloseUI_SystemSet2() {}
void CloseUI_PickupSet() {}
void CloseUI_PackageCode() {}
void CloseUI_AutoFightSet2() {}

}  // namespace client
