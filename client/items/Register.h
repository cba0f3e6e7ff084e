// The items' registration (called from client/app/): the bag window in the close-all list.
#pragma once

namespace client {

void registerItems();

}  // namespace client
