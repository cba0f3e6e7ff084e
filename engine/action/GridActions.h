// Grid actions: interval actions for a GridNode that lay a grid over it when they start and
// move its tiles as they progress. On any other node they do nothing. Each step records the
// effect's name, its parameters and its progress on the node (GridNode::record()).
//
// - Waves: the grid's shared vertices swing on sine waves, `waves` of them over the action,
//   `amplitude` pixels; vertical moves x by a wave along y, horizontal moves y by a wave
//   along x.
// - Twirl: the shared vertices turn around `position` (in the node's coordinates) by an angle
//   that grows with their grid distance from the middle and swings `twirls` times.
// - FadeOutDownTiles: separate tiles shrink to their centres and vanish, row by row from the
//   top down.
// - SplitRows: `rows` full-width rows slide out of the area, even rows to the left and odd
//   rows to the right.
#pragma once

#include "engine/action/Action.h"
#include "engine/math/Geometry.h"

namespace engine {

IntervalPtr Waves(float seconds, Size gridSize, unsigned waves, float amplitude, bool horizontal,
                  bool vertical);
IntervalPtr Twirl(float seconds, Size gridSize, Vec2 position, unsigned twirls, float amplitude);
IntervalPtr FadeOutDownTiles(float seconds, Size gridSize);
IntervalPtr SplitRows(float seconds, unsigned rows);

}  // namespace engine
