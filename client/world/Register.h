// The world's registration (called from client/app/): what it tells the frame and the kit.
#pragma once

namespace client {

void registerWorld();

}  // namespace client
