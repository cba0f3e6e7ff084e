// The skill bar of the HUD: what the frame hands to it.
#pragma once

namespace client {

// The frame-rate overlay on the skill bar, fed once per frame with the last frame's rate and
// the number of timers ticked. Does nothing while the skill bar is not built.
void ShowFps(int fps, int timers);

}  // namespace client
