#include "client/clan/ClanScreens.h"

namespace client {

// Not built yet: never open, nothing to close.
void CloseUI_JiaZu_BFBoss() {}

}  // namespace client
