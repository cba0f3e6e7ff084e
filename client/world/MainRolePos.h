// The main role's cell as the server hears it. Every step the main role begins, every
// joystick frame and every placement reports a cell here; a new, walkable cell goes out as
// 2-30 with the direction of the step from the cell sent last. Entering or leaving a safe
// cell shows its notice first, whatever else the report does; in story mode nothing is sent.
//
// The state lasts for the run: after a map change the first direction is still taken from the
// last cell of the previous map, and the same coordinates on the new map send nothing.
#pragma once

#include <cstdint>
#include <optional>

#include "client/mapgrid/WalkGrid.h"

namespace client {

// The notices of entering and leaving a safe cell.
inline constexpr int kSafeCellEnterMsg = 31000;
inline constexpr int kSafeCellLeaveMsg = 31001;

// Reports that the main role enters or stands on cell (x, y) of the current map.
void SendMainRolePos(int64_t x, int64_t y);
// The story runner's switch: while on, reports only show the safe-cell notices.
void SetStoryMode(bool on);
bool storyMode();
// The cell of the last 2-30 sent ((0, 0) at start), and whether the last reported cell was
// safe (nothing before the first report).
MapCell lastSentRolePos();
std::optional<bool> roleOnSafeCell();
// The state as at the start of a run.
void resetMainRolePos();

}  // namespace client
