// The kit's registration (called from client/app/): its modules, what it gives the frame below
// it (rich text, the one-button notice) and how its state is reset.
#pragma once

namespace client {

void registerKit();

}  // namespace client
