#include "client/clan/ClanScreens.h"

namespace client {

// Not built yet: never open, nothing to close.
void CloseUI_JiaZu_BFBoss() {}

engine::Node* UI_JiaZu_Show(std::function<void()>) { return nullptr; }

}  // namespace client
