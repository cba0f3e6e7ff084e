/*
 * Cuts the area into equal, undistorted tiles and describes the grid with the last recorded effect
 * and progress.
 */
#include "engine/node/GridNode.h"

#include <algorithm>

#include "engine/platform/Platform.h"

namespace engine {

Rect GridNode::gridArea() const {
    // Tiles already made don't follow a later change of area.
    if (area_) return *area_;
    Size s = windowSize();
    return {0, 0, s.width, s.height};
}

GridNode::Grid& GridNode::makeGrid(int columns, int rows) {
    Grid g;
    // Clamped, so the divisions below never meet a zero count.
    g.columns = std::max(columns, 1);
    g.rows = std::max(rows, 1);
    const Rect area = gridArea();
    const float w = area.size.width / static_cast<float>(g.columns);
    const float h = area.size.height / static_cast<float>(g.rows);
    g.tiles.resize(static_cast<size_t>(g.columns) * static_cast<size_t>(g.rows));
    for (int y = 0; y < g.rows; ++y) {
        for (int x = 0; x < g.columns; ++x) {
            // A 480 x 320 area at the origin cut 4 x 2 gives 120 x 160 tiles, so tile (1, 1)
            // starts at (120, 160).
            const float x0 = area.minX() + w * static_cast<float>(x);
            const float y0 = area.minY() + h * static_cast<float>(y);
            Tile& t = g.at(x, y);
            t.original = {Vec2{x0, y0}, Vec2{x0 + w, y0}, Vec2{x0 + w, y0 + h}, Vec2{x0, y0 + h}};
            t.corners = t.original;
        }
    }
    grid_ = std::move(g);
    markDrawChanged();
    // The record's effect, parameters and progress are kept.
    record_.steps = 0;
    return *grid_;
}

std::string GridNode::describe() const {
    if (!grid_) return "no grid";
    return record_.effect + " " + std::to_string(grid_->columns) + "x" +
           std::to_string(grid_->rows) + " at " + std::to_string(record_.progress);
}

}  // namespace engine
