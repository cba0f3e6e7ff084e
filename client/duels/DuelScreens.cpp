#include "client/duels/DuelScreens.h"


namespace client {

// The flag of the cross-server mode; the HUD cuts itself down and back through its hook.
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

}  // namespace client
