// Small pieces the talisman lottery's screens and the blessing popup share: the halo that
// turns on a timer of its screen, and the coloured runs of their rich texts.
#pragma once

#include <string>
#include <string_view>

#include "client/frame/ScreenSlot.h"
#include "engine/node/Node.h"

namespace client {

// The halo turns clockwise around its centre for as long as its screen is open: to -180
// degrees in 3 s, then to -360 degrees in 3 s, again and again. The node's anchor moves to its
// centre, its position with it, so that it stays where the layout put it.
void turnHaloForever(ScreenSlot& slot, engine::Node* halo);

// The rich-text font run of size `size` in `colour` ("r-g-b-a") that `text` is written in.
std::string faBaoRun(std::string_view colour, const std::string& text, int size = 20);

}  // namespace client
