// The main role's cell as the server hears it: 2-30 with the cell and the direction of the
// step from the cell sent last.
// Least form: only the same-cell check and the direction; no safe-cell notice, story mode or
// blocked-cell check yet.
#pragma once

#include <cstdint>

namespace client {

// Sends cell (x, y) unless it is the cell sent last.
void SendMainRolePos(int64_t x, int64_t y);
// The facing code 0 to 7 (clockwise from up) of a step by (dx, dy), y downwards; 4 for none.
int stepDirection(int64_t dx, int64_t dy);
// Forgets the cell sent last (the world's reset).
void resetMainRolePos();

}  // namespace client
