#include "client/world/ActorPlates.h"

#include "client/world/Actors.h"

namespace client {

// Least form: no plate, title, head icon or ring is built yet.
void Player_UpdatePlates(Actor_Data&) {}
void Player_UpdateRings(Actor_Data&) {}

}  // namespace client
