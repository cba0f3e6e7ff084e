// The frame's registration (called from client/app/): its own modules.
#pragma once

namespace client {

void registerFrame();

}  // namespace client
