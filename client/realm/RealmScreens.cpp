#include "client/realm/RealmScreens.h"

namespace client {

// Not built yet: never open, nothing pending.
void CloseUI_DreamlandFuben() {}
void g_setBaseDataNil() {}

engine::Node* UI_newWuHun() { return nullptr; }
void CloseUI_newWuHun() {}

}  // namespace client
