// The kit's registration (called from client/app/): its modules, and what it gives the frame
// below it (rich text, the one-button notice).
#pragma once

namespace client {

void registerKit();

}  // namespace client
