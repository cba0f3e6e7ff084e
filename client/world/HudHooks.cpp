/*
 * Keeps the one shared hook set, built on first use.
 */
#include "client/world/HudHooks.h"

namespace client {

WorldHudHooks& worldHudHooks() {
    static WorldHudHooks hooks;
    return hooks;
}

}  // namespace client
