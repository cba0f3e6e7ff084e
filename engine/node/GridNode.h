// A node that draws its children through a grid. Without a grid it draws them as any node
// does; a grid action running on it lays a grid of tiles over the grid area (the window's
// size from the node's origin unless set), each tile a quad of its own whose four corners the
// action moves. A drawing backend draws the children into a picture of the area and that
// picture back tile by tile, each tile showing its own part of the picture at its moved
// corners; headless, the grid and the action's record are all there is.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/node/Node.h"

namespace engine {

class GridNode : public Node {
public:
    // One tile: its corners bottom-left, bottom-right, top-right, top-left, in the grid node's
    // coordinates, and where they stand without any distortion.
    struct Tile {
        std::array<Vec2, 4> corners;
        std::array<Vec2, 4> original;
    };
    struct Grid {
        int columns = 0;
        int rows = 0;
        // Tile (x, y) at x + y * columns, row 0 at the bottom.
        std::vector<Tile> tiles;
        Tile& at(int x, int y) { return tiles[static_cast<size_t>(x + y * columns)]; }
        const Tile& at(int x, int y) const { return tiles[static_cast<size_t>(x + y * columns)]; }
    };
    // What the last grid action step did: which effect, its parameters, its progress 0 to 1,
    // and how many steps it has made since the node got a grid.
    struct Record {
        std::string effect;
        std::map<std::string, float> parameters;
        float progress = 0;
        int steps = 0;
    };

    static Ref<GridNode> create() { return make<GridNode>(); }

    // The area the grid covers, in the node's coordinates; unset: the window's size.
    void setGridArea(Rect area) {
        markDrawChanged();
        area_ = area;
    }
    Rect gridArea() const;

    // A grid of columns x rows undistorted tiles over the area (at least 1 x 1); the grid the
    // node had goes.
    Grid& makeGrid(int columns, int rows);
    // The grid, or null when the node draws plainly.
    const Grid* grid() const { return grid_ ? &*grid_ : nullptr; }
    Grid* grid() { return grid_ ? &*grid_ : nullptr; }
    void clearGrid() {
        if (grid_) markDrawChanged();
        grid_.reset();
    }

    Record& record() { return record_; }
    const Record& record() const { return record_; }

    const char* typeName() const override { return "GridNode"; }
    std::string describe() const override;

protected:
    Ref<Node> createCloneInstance() const override { return make<GridNode>(); }

private:
    std::optional<Rect> area_;
    std::optional<Grid> grid_;
    Record record_;
};

}  // namespace engine
