// The fight-value manager: the hidden pane that shows a change of the main role's fight value,
// a number on a transparent background to the right of the screen's middle. Built once by the
// start-up and kept for the run.
#pragma once

#include "engine/node/Node.h"

namespace client {

struct FightValManager {
    // Builds the pane (once; a second call keeps the first pane).
    static void init();
    // The pane, or null before init.
    static engine::Node* pane();
};

}  // namespace client
