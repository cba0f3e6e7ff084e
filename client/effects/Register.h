// The effects' registration (called from client/app/): the animation table's module, and the
// animations and the font look that the kit's rich text shows.
#pragma once

namespace client {

void registerEffects();

}  // namespace client
