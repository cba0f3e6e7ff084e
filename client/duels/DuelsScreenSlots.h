// The screen slots of the arena's and the siege's screens: one per layout, made on first use,
// each with the duels' log tag, the line for a missing widget and taps that enable the widget
// and play the button sound.
#pragma once

#include "client/frame/ScreenSlot.h"

namespace client {

ScreenSlot& duelsScreen(const char* layout);

}  // namespace client
