// Scene effects: small timed containers standing at points of the map on the world layer,
// holding whatever animation their caller puts in; placed every frame by the world's frame loop.
// Least form: no effects are kept; placing and removing all do nothing.
#pragma once

#include "engine/math/Geometry.h"

namespace client {

// The frame loop's placement of every live effect; origin is the map offset of this frame (the
// screen position of the map's top-left corner, y downward), cellSize 64 and unused.
void Effect_Static_Render(engine::Vec2 origin, int cellSize);
// Ends every effect; the next one made gets id 1. Called by the map switch.
void Effect_Static_RemoveAll();

}  // namespace client
