// The fight-value manager: the hidden pane that shows a change of the main role's fight value,
// a number on a transparent background to the right of the screen's middle. Built once by the
// start-up and kept for the run.
// Least form: updateFightPower only keeps the score it was given and counts the updates; the
// HUD value and the rolling popup are not drawn.
#pragma once

#include <cstdint>

#include "engine/node/Node.h"

namespace client {

struct FightValManager {
    // Builds the pane (once; a second call keeps the first pane).
    static void init();
    // The pane, or null before init.
    static engine::Node* pane();
    // Shows the new fight score (the main role's, after a burst of ability messages).
    static void updateFightPower(int64_t score);
    // The last score shown and how many updates there were (tests).
    static int64_t shownScore();
    static int updates();
    static void resetUpdates();
};

}  // namespace client
