// Path search around obstacles on a square window of the current map's walk grid, centred on
// the walker, and the waypoint stack it leaves on the walker.
//
// The window is S × S cells addressed [row][column] from 1; its outermost ring is never
// entered. A_Star_Find is a bounded A*: at most 500 nodes are taken; a straight step costs 10,
// a diagonal 14, the estimate is 10 × the Manhattan distance (it may overestimate, which the
// routes walked depend on); among open nodes of least F the one appended last is taken, and a
// node re-parented on a strictly lower G keeps its place in that order. When the budget runs
// out or the goal is missing or blocked, it searches again, with a fresh budget, toward the
// midpoint between start and goal.
//
//     WindowGrid grid = WindowGrid::fromRows({"#####", "#...#", "#.#.#", "#...#", "#####"});
//     A_Star_Find(grid, {2, 2}, {4, 4});   // {{4, 4}, {3, 4}, {2, 3}, {2, 2}}: goal first
//
// windowSearch builds the window on the map: side n − 1 with n = 6 + 2 × max(|dx|, |dy|, 5),
// the walker at (n/2, n/2). It is the one window search of the world: the walk planner
// (WalkPlan.h) and every leg of the long routes (Routes.h) search through it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "client/mapgrid/WalkGrid.h"

namespace client {

struct WindowCell {
    int64_t x = 0;  // column, from 1
    int64_t y = 0;  // row, from 1
    bool operator==(const WindowCell&) const = default;
};

// A search window: side() rows and columns; value() answers 0 (walkable), 1 (blocked) or -1
// for a cell outside the window. Read only.
class WindowGrid {
public:
    using Value = std::function<int(int64_t column, int64_t row)>;
    WindowGrid(int64_t side, Value value) : side_(side), value_(std::move(value)) {}
    // A grid drawn by rows, '#' blocked and anything else walkable (tests, small windows); the
    // side is the number of rows.
    static WindowGrid fromRows(const std::vector<std::string>& rows);

    int64_t side() const { return side_; }
    int value(int64_t column, int64_t row) const {
        if (column < 1 || row < 1 || column > side_ || row > side_) return -1;
        return value_(column, row);
    }

private:
    int64_t side_ = 0;
    Value value_;
};

inline constexpr int kAStarBudget = 500;
inline constexpr int kAStarStraightCost = 10;
inline constexpr int kAStarDiagonalCost = 14;
// Goals farther than this in either axis take the waypoint lines unless the window is forced.
inline constexpr int64_t kAStarNearCells = 7;

// The path from start to goal (or to the fallback cell), goal first and start last; empty when
// nothing is found.
std::vector<WindowCell> A_Star_Find(const WindowGrid& grid, WindowCell start, WindowCell goal);

// What a window search on the map reads: the grid of the current map and, when NPCs block,
// the cells they stand on.
struct MapWindowInput {
    const Map_Way_Data* way = nullptr;  // null: every cell blocked
    int64_t width = 0;
    // Whether an NPC stands on a cell (cells, not keys: cells off the map may share a key with
    // one on it); empty when NPCs do not block.
    std::function<bool(const MapCell&)> npcOn;
};

// The window search from `from` to `goal` on the map: the waypoint stack it gives, the final
// cell first and the first cell to step onto last, the walker's own cell left out. Cells off
// the map answer by the same index arithmetic as on it (64-bit keys); the grid is never read
// outside its storage.
std::vector<MapCell> windowSearch(const MapWindowInput& input, MapCell from, MapCell goal);

// The current map's window input (its grid and width; no NPCs). way is null while the map has
// no grid loaded.
MapWindowInput currentMapWindow();

}  // namespace client
