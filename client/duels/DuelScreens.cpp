#include "client/duels/DuelScreens.h"

#include "engine/core/Log.h"

namespace client {

// The cross-server mode is only the flag.
bool SpanService = false;

std::function<void(bool)>& spanServiceHudHook() {
    static std::function<void(bool)> hook;
    return hook;
}

// Each switch does nothing while the mode is already as asked.
void SpanServiceCloseAllFunction() {
    if (SpanService) return;
    SpanService = true;
    if (spanServiceHudHook()) spanServiceHudHook()(true);
}
void SpanServiceOpenAllFunction() {
    if (!SpanService) return;
    SpanService = false;
    if (spanServiceHudHook()) spanServiceHudHook()(false);
}
engine::Node* UI_Tournaments_MainUI() { return nullptr; }
void CloseUI_Tournaments_MainUI() {}

}  // namespace client
