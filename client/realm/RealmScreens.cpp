#include "client/realm/RealmScreens.h"

namespace client {

// Not built yet: never open, nothing pending.
void CloseUI_JingJie_FuBen() {}
void CloseUI_DreamlandFuben() {}
void g_setBaseDataNil() {}
void setBoss(const ActorKey&) {}

}  // namespace client
