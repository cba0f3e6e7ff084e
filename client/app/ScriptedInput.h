// The scripted input of a run (--tap, --type and --retype): taps and typing at fixed frames,
// and taps that wait for a state, so that a script runs the same on a slow machine as on a
// fast one.
// The program calls afterFrame at the end of every frame.
//
//     ScriptedInput script(options.taps, options.typing);
//     while (running) { director.mainLoopStep(); script.afterFrame(director.frameCount()); }
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "client/app/Options.h"

namespace client {

class ScriptedInput {
public:
    ScriptedInput(std::vector<Options::Tap> taps, std::vector<Options::Typing> typing);

    // Makes what is due after this frame: the fixed taps and typing of its number, then the
    // next waiting tap whose widget has shown long enough, and the typing that follows it.
    void afterFrame(uint64_t frame);

    // Whether every waiting tap has run.
    bool waitingDone() const { return next_ >= waiting_.size(); }

private:
    std::vector<Options::Tap> fixed_;
    std::vector<Options::Tap> waiting_;  // in order
    std::vector<size_t> waitingPlace_;   // each waiting tap's place among the options' taps
    std::vector<Options::Typing> typing_;
    size_t next_ = 0;
    std::optional<uint64_t> shownAt_;  // when the next waiting tap's widget was first seen
    std::optional<size_t> justRan_;    // the place of the waiting tap run the frame before
};

}  // namespace client
