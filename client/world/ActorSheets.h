// The image cache's part that knows the actors: what a leaving actor's animation sheets are.
#pragma once

#include "client/world/Actors.h"

namespace client {

// Drops the sheets of an actor that is being removed: those of its weapon and clothes
// animations, unless the main role or another actor in view wears the same one. Sprites that
// show such a sheet keep showing it.
void Del_Player_Texture(ActorKey key);

}  // namespace client
