/*
 * Keeps one hook set for the whole client, built on first use with its harmless defaults.
 */
#include "client/story/StoryHooks.h"

namespace client {

StoryHudHooks& storyHudHooks() {
    static StoryHudHooks hooks;
    return hooks;
}

}  // namespace client
