/*
 * Holds the one hook set, built with its defaults on the first call.
 */
#include "client/skills/SkillOverviewHooks.h"

namespace client {

SkillOverviewHooks& skillOverviewHooks() {
    static SkillOverviewHooks hooks;
    return hooks;
}

}  // namespace client
