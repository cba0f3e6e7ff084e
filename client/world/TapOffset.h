// The world's tap offset and its teardown entry: the two numbers that the map's tap handler
// adds to every tap position (restored by the start-up from the engine's stored "offSizeX" and
// "offSizeY"), and deleteWorld, which the native layer's reload calls.
#pragma once

namespace client {

// Stores the offset added to tap positions.
void SetOffSet(double x, double y);
double tapOffsetX();
double tapOffsetY();
// Sets the offset from the engine's stored "offSizeX" and "offSizeY" (the start-up, after the
// loader); a stored text that is not a number counts as 0, with a log line.
void restoreTapOffset();

// Does nothing: the world, its map node and its frame loop live until the process ends (the
// reload starts over on the start screen and a later entry reuses them).
void deleteWorld();

}  // namespace client
