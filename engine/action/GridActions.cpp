/*
 * Builds timed effects that deform the tiles of a GridNode. Each factory packs a grid size, a
 * name, a parameter map and a mover function into one GridAction; start() lays the grid and fills
 * in the node's record, and update() hands grid, area and progress t to the mover. The movers
 * compute corners from the tiles' original positions, so a step does not build on the one before.
 * Waves and Twirl go through moveVertices(), which keeps neighbouring tiles joined, while the
 * other two effects set each tile's corners on its own.
 */
#include "engine/action/GridActions.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <string>
#include <utility>

#include "engine/node/GridNode.h"

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// One grid action: the grid size it lays, its record, and the function of progress that
// moves the tiles of that grid.
class GridAction final : public IntervalAction {
public:
    using Mover = std::function<void(GridNode::Grid&, Rect area, float t)>;

    GridAction(float seconds, std::string name, int columns, int rows,
               std::map<std::string, float> parameters, Mover mover)
        : IntervalAction(seconds),
          name_(std::move(name)),
          columns_(columns),
          rows_(rows),
          parameters_(std::move(parameters)),
          mover_(std::move(mover)) {}

    void start(Node* target) override {
        IntervalAction::start(target);
        auto* node = dynamic_cast<GridNode*>(target);
        if (!node) return;
        node->makeGrid(columns_, rows_);
        GridNode::Record& r = node->record();
        r.effect = name_;
        r.parameters = parameters_;
        r.progress = 0;
    }
    void update(float t) override {
        auto* node = dynamic_cast<GridNode*>(target_);
        // Without a grid the record stays as it is too, so its progress and steps cover only moves
        // that were made.
        if (!node || !node->grid()) return;
        GridNode::Grid& grid = *node->grid();
        mover_(grid, node->gridArea(), t);
        node->record().progress = t;
        ++node->record().steps;
    }
    ActionPtr clone() const override {
        // Copies the settings, not the progress. The factories' movers capture by value, so a
        // clone stays valid on its own.
        return std::make_shared<GridAction>(duration_, name_, columns_, rows_, parameters_,
                                            mover_);
    }

private:
    std::string name_;
    int columns_, rows_;
    std::map<std::string, float> parameters_;
    Mover mover_;
};

// Cuts off the fraction and keeps at least one cell: 4.9 gives 4, and 0 or -3 gives 1.
// moveVertices() relies on this, since columns - 1 and rows - 1 must be valid tile indices.
int cells(float n) { return std::max(1, static_cast<int>(n)); }

// Moves the shared vertex (x, y) of the grid (0 .. columns, 0 .. rows) in every tile that
// has it.
void moveVertices(GridNode::Grid& grid, const std::function<Vec2(Vec2 original, int x, int y)>& f) {
    for (int y = 0; y <= grid.rows; ++y) {
        for (int x = 0; x <= grid.columns; ++x) {
            // The tile whose corner it is, and which corner: bottom-left first.
            const int tx = std::min(x, grid.columns - 1), ty = std::min(y, grid.rows - 1);
            // Corners run bottom-left 0, bottom-right 1, top-right 2, top-left 3. The last
            // vertices of a row or column have no tile of their own and are read from the tile
            // before: with 4 columns, x = 4 gives tx = 3 and corner 1, or corner 2 on the top
            // edge.
            const int corner = x > tx ? (y > ty ? 2 : 1) : (y > ty ? 3 : 0);
            const Vec2 moved = f(grid.at(tx, ty).original[static_cast<size_t>(corner)], x, y);
            // Up to four tiles meet at a vertex, each knowing it as a different corner. The bounds
            // check drops the ones beyond the edge, so vertex (0, 0) writes a single tile. f ran
            // once for all of them, so they cannot drift apart.
            auto set = [&](int cx, int cy, size_t c) {
                if (cx >= 0 && cy >= 0 && cx < grid.columns && cy < grid.rows)
                    grid.at(cx, cy).corners[c] = moved;
            };
            set(x, y, 0);
            set(x - 1, y, 1);
            set(x - 1, y - 1, 2);
            set(x, y - 1, 3);
        }
    }
}

}  // namespace

IntervalPtr Waves(float seconds, Size gridSize, unsigned waves, float amplitude, bool horizontal,
                  bool vertical) {
    const float turns = static_cast<float>(waves);
    return std::make_shared<GridAction>(
        seconds, "waves", cells(gridSize.width), cells(gridSize.height),
        std::map<std::string, float>{{"waves", turns},
                                     {"amplitude", amplitude},
                                     {"horizontal", horizontal ? 1.0f : 0.0f},
                                     {"vertical", vertical ? 1.0f : 0.0f}},
        [=](GridNode::Grid& grid, Rect, float t) {
            moveVertices(grid, [&](Vec2 v, int, int) {
                Vec2 out = v;
                // The phase makes `turns` full periods while t goes from 0 to 1, and each unit of
                // v.y adds 0.01 radian, so one wave spans about 628 units. The grid is therefore
                // already bent at t = 0: at v.y = 157 the sine is about 1 and x is off by the full
                // amplitude.
                if (vertical) out.x += std::sin(t * kPi * turns * 2 + v.y * 0.01f) * amplitude;
                // Reads v.x rather than the shifted out.x, so with both flags set neither wave
                // distorts the other.
                if (horizontal) out.y += std::sin(t * kPi * turns * 2 + v.x * 0.01f) * amplitude;
                return out;
            });
        });
}

IntervalPtr Twirl(float seconds, Size gridSize, Vec2 position, unsigned twirls, float amplitude) {
    const float turns = static_cast<float>(twirls);
    return std::make_shared<GridAction>(
        seconds, "twirl", cells(gridSize.width), cells(gridSize.height),
        std::map<std::string, float>{{"x", position.x},
                                     {"y", position.y},
                                     {"twirls", turns},
                                     {"amplitude", amplitude}},
        [=](GridNode::Grid& grid, Rect, float t) {
            const float midX = static_cast<float>(grid.columns) / 2;
            const float midY = static_cast<float>(grid.rows) / 2;
            moveVertices(grid, [&](Vec2 v, int x, int y) {
                // Counted in cells, not pixels: for the same amplitude a finer grid turns its
                // outer vertices further.
                const float r = std::hypot(static_cast<float>(x) - midX,
                                           static_cast<float>(y) - midY);
                // cos(pi/2 + p) equals -sin(p), so the angle is zero at t = 0 and, as twirls is a
                // whole number, back at zero (but for rounding) at t = 1. With one twirl,
                // amplitude 1 and r = 2, t = 0.25 gives 2 * -1 * 0.1 = -0.2 radians.
                const float a = r * std::cos(kPi / 2 + t * kPi * turns * 2) * amplitude * 0.1f;
                const Vec2 d = v - position;
                // A rotation about position, clockwise for positive a, that keeps the vertex's
                // distance from it.
                return position + Vec2{std::cos(a) * d.x + std::sin(a) * d.y,
                                       std::cos(a) * d.y - std::sin(a) * d.x};
            });
        });
}

IntervalPtr FadeOutDownTiles(float seconds, Size gridSize) {
    return std::make_shared<GridAction>(
        seconds, "fade out down tiles", cells(gridSize.width), cells(gridSize.height),
        std::map<std::string, float>{},
        [](GridNode::Grid& grid, Rect, float t) {
            // The front runs from above the top row to below the bottom one; a tile shrinks as
            // the front passes it.
            const float front = t * static_cast<float>(grid.rows + 1);
            for (int y = 0; y < grid.rows; ++y) {
                const float fromTop = static_cast<float>(grid.rows - 1 - y);
                // With 3 rows the front goes from 0 to 4. At t = 0.375 it is 1.5, so the top row
                // has scale 0, the middle one 0.5 and the bottom one 1. The bottom row is gone at
                // front 3, that is t = 0.75, before the action ends.
                const float scale = 1 - std::clamp(front - fromTop, 0.0f, 1.0f);
                for (int x = 0; x < grid.columns; ++x) {
                    GridNode::Tile& tile = grid.at(x, y);
                    // Corners 0 and 2 are opposite, so their midpoint is the centre; at scale 0
                    // all four corners fall on it.
                    const Vec2 centre = (tile.original[0] + tile.original[2]) * 0.5f;
                    for (size_t c = 0; c < 4; ++c)
                        tile.corners[c] = centre + (tile.original[c] - centre) * scale;
                }
            }
        });
}

IntervalPtr SplitRows(float seconds, unsigned rows) {
    return std::make_shared<GridAction>(
        seconds, "split rows", 1, cells(static_cast<float>(rows)),
        std::map<std::string, float>{{"rows", static_cast<float>(rows)}},
        [](GridNode::Grid& grid, Rect area, float t) {
            for (int y = 0; y < grid.rows; ++y) {
                // At t = 1 each row has moved by the whole width and just left the area. With a
                // width of 480 and t = 0.25, row 0 is at -120 and row 1 at +120.
                const float dx = (y % 2 == 0 ? -1.0f : 1.0f) * area.size.width * t;
                GridNode::Tile& tile = grid.at(0, y);
                for (size_t c = 0; c < 4; ++c) tile.corners[c] = tile.original[c] + Vec2{dx, 0};
            }
        });
}

}  // namespace engine
