/*
 * Keeps the single shared hook table, built at first use.
 */
#include "client/world/WorldMsgHooks.h"

namespace client {

WorldMsgHudHooks& worldMsgHudHooks() {
    static WorldMsgHudHooks hooks;
    return hooks;
}

}  // namespace client
