// The kit's registration (called from client/app/): what it gives the frame below it.
#pragma once

namespace client {

void registerKit();

}  // namespace client
