// The effects' registration (called from client/app/): the two animation tables' modules, the
// animations and the font look that the kit's rich text shows, and the effects' state resets.
#pragma once

namespace client {

void registerEffects();

}  // namespace client
