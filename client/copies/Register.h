// The copies' registration (called from client/app/): the rules popup's module, and the
// rich-text function links that lead to the multiplayer rooms.
#pragma once

namespace client {

void registerCopies();

}  // namespace client
