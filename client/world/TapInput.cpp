#include "client/world/TapInput.h"

namespace client {

bool GameScene_TouchBegan(const engine::Touch&) { return false; }

}  // namespace client
