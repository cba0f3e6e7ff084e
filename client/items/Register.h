// The items' registration (called from client/app/): the item table, the item templates and
// item tips for the kit's texts, and the bag window in the close-all list.
#pragma once

namespace client {

void registerItems();

}  // namespace client
