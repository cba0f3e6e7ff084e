#include "client/world/AStar.h"

#include <algorithm>
#include <cstdlib>

#include "client/mapgrid/MapHeader.h"
#include "client/world/GameScene.h"

namespace client {
namespace {

// No node lies farther (in either axis) from the start than the number of nodes taken, so the
// search state needs only the cells within this reach of the start, however large the window.
constexpr int64_t kReach = kAStarBudget + 1;

constexpr int64_t kOffsets[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0},
                                    {1, 0},   {-1, 1}, {0, 1},  {1, 1}};

enum : uint8_t { kOpen = 1, kClosed = 2 };

struct Node {
    uint32_t stamp = 0;  // the search that last touched the node; older stamps mean untouched
    uint8_t state = 0;
    int32_t g = 0;
    int32_t parent = -1;
    uint32_t rank = 0;  // the place in the open list's order: its first appending
};

// An open-list entry; an entry whose node has since been re-parented or taken is stale.
struct Entry {
    int64_t f = 0;
    uint32_t rank = 0;
    int32_t index = 0;
    int32_t g = 0;
};

// The heap's top is the least F, and among equal F the latest appended.
bool after(const Entry& a, const Entry& b) { return a.f > b.f || (a.f == b.f && a.rank < b.rank); }

// Search state reused from one search to the next (the world runs on one thread).
struct Scratch {
    std::vector<Node> nodes;
    std::vector<Entry> heap;
    uint32_t stamp = 0;

    void begin(size_t cells) {
        if (nodes.size() < cells) nodes.resize(cells);
        heap.clear();
        if (++stamp == 0) {
            std::fill(nodes.begin(), nodes.end(), Node{});
            stamp = 1;
        }
    }
};

Scratch& scratch() {
    static Scratch s;
    return s;
}

// A search on a very wide window may size the state up to the reach around its start; more
// than this is let go after the search instead of being kept for the run.
constexpr size_t kKeptNodes = 1 << 16;

void releaseLargeScratch() {
    Scratch& s = scratch();
    if (s.nodes.size() > kKeptNodes) std::vector<Node>().swap(s.nodes);
}

int64_t floorHalf(int64_t v) { return v >= 0 ? v / 2 : -((-v + 1) / 2); }

enum class Outcome { Found, NoPath, Failed };

Outcome search(const WindowGrid& grid, WindowCell start, WindowCell goal,
               std::vector<WindowCell>& path) {
    const int64_t side = grid.side();
    const bool startInside = start.x >= 1 && start.y >= 1 && start.x <= side && start.y <= side;
    if (!startInside) {
        // The first pass takes the start, which has no neighbour inside the searchable area.
        if (grid.value(goal.x, goal.y) != 0) return Outcome::Failed;
        return Outcome::NoPath;
    }
    const int64_t x0 = std::max<int64_t>(1, start.x - kReach);
    const int64_t y0 = std::max<int64_t>(1, start.y - kReach);
    const int64_t x1 = std::min(side, start.x + kReach);
    const int64_t y1 = std::min(side, start.y + kReach);
    const int64_t w = x1 - x0 + 1;
    const int64_t h = y1 - y0 + 1;
    auto indexOf = [&](int64_t x, int64_t y) {
        return static_cast<int32_t>((y - y0) * w + (x - x0));
    };
    auto estimate = [&](int64_t x, int64_t y) {
        return kAStarStraightCost * (std::llabs(x - goal.x) + std::llabs(y - goal.y));
    };

    Scratch& s = scratch();
    s.begin(static_cast<size_t>(w * h));
    std::vector<Node>& nodes = s.nodes;
    std::vector<Entry>& heap = s.heap;
    auto push = [&](const Entry& e) {
        heap.push_back(e);
        std::push_heap(heap.begin(), heap.end(), after);
    };

    const int32_t startIndex = indexOf(start.x, start.y);
    nodes[startIndex] = {s.stamp, kOpen, 0, -1, 0};
    push({estimate(start.x, start.y), 0, startIndex, 0});
    size_t open = 1;
    uint32_t nextRank = 1;
    int budget = kAStarBudget;

    while (open > 0) {
        if (--budget < 0) return Outcome::Failed;
        if (grid.value(goal.x, goal.y) != 0) return Outcome::Failed;
        Entry top;
        do {
            std::pop_heap(heap.begin(), heap.end(), after);
            top = heap.back();
            heap.pop_back();
        } while (nodes[top.index].state != kOpen || nodes[top.index].g != top.g);
        Node& current = nodes[top.index];
        current.state = kClosed;
        --open;
        const int64_t cx = x0 + top.index % w;
        const int64_t cy = y0 + top.index / w;
        if (cx == goal.x && cy == goal.y) {
            path.clear();
            for (int32_t at = top.index; at >= 0; at = nodes[at].parent) {
                path.push_back({x0 + at % w, y0 + at / w});
            }
            return Outcome::Found;
        }
        const int32_t currentG = current.g;
        for (const auto& [ox, oy] : kOffsets) {
            const int64_t nx = cx + ox;
            const int64_t ny = cy + oy;
            if (nx < 2 || ny < 2 || nx > side - 1 || ny > side - 1) continue;
            if (nx < x0 || ny < y0 || nx > x1 || ny > y1) continue;
            if (grid.value(nx, ny) != 0) continue;
            const int32_t g =
                currentG + (ox == 0 || oy == 0 ? kAStarStraightCost : kAStarDiagonalCost);
            const int32_t index = indexOf(nx, ny);
            Node& n = nodes[index];
            if (n.stamp != s.stamp) {
                n = {s.stamp, kOpen, g, top.index, nextRank++};
                push({g + estimate(nx, ny), n.rank, index, g});
                ++open;
            } else if (n.state == kOpen && n.g > g) {
                n.g = g;
                n.parent = top.index;
                push({g + estimate(nx, ny), n.rank, index, g});
            }
        }
    }
    return Outcome::NoPath;
}

}  // namespace

WindowGrid WindowGrid::fromRows(const std::vector<std::string>& rows) {
    auto value = [rows](int64_t column, int64_t row) {
        const std::string& line = rows[static_cast<size_t>(row - 1)];
        const auto at = static_cast<size_t>(column - 1);
        return at < line.size() && line[at] == '#' ? 1 : 0;
    };
    return WindowGrid(static_cast<int64_t>(rows.size()), value);
}

std::vector<WindowCell> A_Star_Find(const WindowGrid& grid, WindowCell start, WindowCell goal) {
    std::vector<WindowCell> path;
    for (;;) {
        const Outcome outcome = search(grid, start, goal, path);
        releaseLargeScratch();
        if (outcome == Outcome::Found) return path;
        if (outcome == Outcome::NoPath) return {};
        // Toward the midpoint, floored as the halving in real numbers would be.
        const WindowCell mid{floorHalf(start.x + goal.x), floorHalf(start.y + goal.y)};
        if (mid == start) return {};
        if (std::llabs((start.x - mid.x) * (start.y - mid.y)) <= 1 &&
            grid.value(mid.x, mid.y) != 0) {
            return {};
        }
        goal = mid;
    }
}

std::vector<MapCell> windowSearch(const MapWindowInput& input, MapCell from, MapCell goal) {
    const int64_t dx = std::llabs(from.x - goal.x);
    const int64_t dy = std::llabs(from.y - goal.y);
    const int64_t m = std::max({dx, dy, int64_t{5}});
    const int64_t n = 6 + 2 * m;
    const int64_t half = n / 2;
    const int64_t left = from.x - half;
    const int64_t top = from.y - half;
    const WindowGrid grid(n - 1, [&input, left, top](int64_t column, int64_t row) {
        const int64_t x = left + column;
        const int64_t y = top + row;
        if (!input.way || input.way->blocked(x, y, input.width)) return 1;
        if (input.npcOn && input.npcOn(MapCell{x, y})) return 1;
        return 0;
    });
    const std::vector<WindowCell> path =
        A_Star_Find(grid, {half, half}, {half + goal.x - from.x, half + goal.y - from.y});
    std::vector<MapCell> stack;
    stack.reserve(path.size());
    for (const WindowCell& c : path) stack.push_back({left + c.x, top + c.y});
    if (!stack.empty()) stack.pop_back();
    return stack;
}

MapWindowInput currentMapWindow() {
    const int mapId = GameScene_GetNowMapID();
    const Map_Info_Data* header = Map_Info_System().find(mapId);
    const Map_Way_Data* way = Map_Way_System().find(mapId);
    if (!header || !way) return {};
    return {way, header->Width, nullptr};
}

}  // namespace client
