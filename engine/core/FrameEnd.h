// The frame's end: listeners the director calls once at the end of every frame, however the
// frame ended (in the background, or with the scene left, too), in the order added. A
// listener added during that pass is first called at the next frame. They are kept through
// the director's reset, like its backend.
#pragma once

#include <functional>

namespace engine {

int addFrameEndListener(std::function<void()> listener);
void removeFrameEndListener(int id);
// The director's call at each frame's end.
void runFrameEndListeners();

}  // namespace engine
