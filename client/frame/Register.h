// The frame's registration (called from client/app/): its own modules and how its state is
// reset.
#pragma once

namespace client {

void registerFrame();

}  // namespace client
