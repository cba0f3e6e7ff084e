/*
 * Keeps one set of hooks, built on first use and shared.
 */
#include "client/world/LoginHooks.h"

namespace client {

LoginHooks& loginHooks() {
    static LoginHooks hooks;
    return hooks;
}

}  // namespace client
