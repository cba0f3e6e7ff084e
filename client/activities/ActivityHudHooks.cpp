/*
 * Hands out one shared hook set, created on first use.
 */
#include "client/activities/ActivityHudHooks.h"

namespace client {

ActivityHudHooks& activityHudHooks() {
    static ActivityHudHooks hooks;
    return hooks;
}

}  // namespace client
