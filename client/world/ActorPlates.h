// The overhead plates, titles and target rings of actors: the two steps of the redraw that
// build an actor's name plate, clan plate, title, head icon and rings from its record.
#pragma once

namespace client {

struct Actor_Data;

// The redraw's plate step: the plates of a player, an NPC or a monster from its record.
void Player_UpdatePlates(Actor_Data& actor);
// The redraw's ring step: the standing and selection rings and the selection outline (it may
// set the body's outline mode, YiFu_ShaderMode).
void Player_UpdateRings(Actor_Data& actor);

}  // namespace client
