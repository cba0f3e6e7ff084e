#include "client/clan/ClanScreens.h"

#include "engine/core/Log.h"

namespace client {

// Not built yet: never open, nothing to close.
void CloseUI_JiaZu_BFBoss() {}

engine::Node* UI_JiaZu_Boss() { return nullptr; }
void CloseUI_JiaZu_Boss() {}

}  // namespace client
