/*
 * Holds the single overview hook set, built on first use.
 */
#include "client/skills/SkillHooks.h"

namespace client {

SkillOverviewHooks& skillOverviewHooks() {
    static SkillOverviewHooks hooks;
    return hooks;
}

}  // namespace client
