#include "client/copies/CopyScreens.h"

namespace client {

// Not built yet: never open.
engine::Node* UI_Multiplayer_FuBen_Fighting(bool, int) { return nullptr; }
void CloseUI_Multiplayer_FuBen_Fighting() {}
engine::Node* UI_NewMultiFuBen_Fight(int) { return nullptr; }
void CloseUI_NewMultiFuBen_Fight() {}
void g_inMapGetExp(int) {}

}  // namespace client
