// The direction of a strike aimed by direction rather than at a target: the skill bar asks it
// when the player casts such a skill with no living, attackable target selected. The facing
// the main role has already when an enemy stands in its strike area, otherwise the first
// facing (0 to 7) whose area holds one, otherwise the facing it has. It turns and sends
// nothing.
//
// A strike area is a list of cell offsets from the main role's cell, its own cell first. The
// eight areas are turns of one pattern: beside a straight line the far cell lies on the
// counter-clockwise side (facing 0 reaches (-1, -2), not (1, -2)), and a diagonal area holds
// one more cell two steps along the facing before it counter-clockwise (facing 1 reaches
// (0, -2)). Facings: 0 up, 1 up-right, 2 right ... 7 up-left, rows growing downward.
#pragma once

#include <span>

#include "client/mapgrid/WalkGrid.h"

namespace client {

struct CellOffset {
    int dx = 0;
    int dy = 0;
};

// The strike area of a facing 0 to 7; empty for any other.
std::span<const CellOffset> attackArea(int facing);

// The facing to strike in from cell `from` with enemies on `enemies`. A facing outside 0 to 7
// counts as 4 (down), with a log line.
int findAttackFacing(int facing, MapCell from, std::span<const MapCell> enemies);

// The same for the main role among the actors in view: an enemy is an actor the main role may
// attack (the HUD's relation rule) and that is alive. Without a main role, the facing given.
int Player_FindAbleWayToAttack_Normal(int facing);

}  // namespace client
