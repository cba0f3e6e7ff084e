// What the activity screens ask of the HUD: the red dot of one HUD button and the refresh of
// the rate-app button. The defaults do nothing; the HUD installs them when it registers.
#pragma once

#include <functional>

namespace client {

struct ActivityHudHooks {
    // Shows or hides the red dot of the HUD button with the tag (9427 activities, 52087 welfare).
    std::function<void(int tag, bool on)> functionTipsShow = [](int, bool) {};
    // The HUD's rate-app button follows the rate-app state.
    std::function<void()> updateCommentBtn = [] {};
};
ActivityHudHooks& activityHudHooks();

}  // namespace client
