// The world's tap layer: the touches that no screen above takes reach it, and its touch-down
// handler turns them into walking and selection.
// Least form: no tap handling yet; the handler takes no touch.
#pragma once

#include "engine/input/Input.h"

namespace client {

// The touch-down handler of the tap layer; true when it takes the touch.
bool GameScene_TouchBegan(const engine::Touch& touch);

}  // namespace client
