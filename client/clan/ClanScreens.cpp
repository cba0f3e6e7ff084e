#include "client/clan/ClanScreens.h"

#include "engine/core/Log.h"

namespace client {

// Not built yet: never open, nothing to close.
void CloseUI_JiaZu_BFBoss() {}

engine::Node* UI_JiaZu_Show(std::function<void()>) {
    engine::logDebug("clan", "UI_JiaZu_Show");
    return nullptr;
}

}  // namespace client
