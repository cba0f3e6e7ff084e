#include "Authoring.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <set>
#include <stdexcept>

#include "client/mapgrid/WalkGrid.h"

namespace mapdata {
namespace {

using Cells = std::vector<Cell>;
using client::MapCell;

[[noreturn]] void fail(const std::string& what) { throw std::runtime_error(what); }

// A map being drawn: which cells of its rectangle are walkable, and keys outside the rectangle
// that its grid blocks as well.
class Canvas {
public:
    Canvas(int64_t width, int64_t height, bool open)
        : width_(width), height_(height), open_(static_cast<size_t>(width * height), open) {}

    int64_t width() const { return width_; }
    int64_t height() const { return height_; }
    bool inside(int64_t x, int64_t y) const {
        return x >= 0 && y >= 0 && x < width_ && y < height_;
    }
    bool walkable(int64_t x, int64_t y) const { return inside(x, y) && open_[index(x, y)]; }
    void set(int64_t x, int64_t y, bool open) {
        if (inside(x, y)) open_[index(x, y)] = open;
    }
    void rect(int64_t x0, int64_t y0, int64_t x1, int64_t y1, bool open) {
        for (int64_t y = y0; y <= y1; ++y)
            for (int64_t x = x0; x <= x1; ++x) set(x, y, open);
    }
    void disc(int64_t cx, int64_t cy, int64_t r, bool open) {
        for (int64_t y = cy - r; y <= cy + r; ++y)
            for (int64_t x = cx - r; x <= cx + r; ++x)
                if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r) set(x, y, open);
    }
    // Opens every cell within `radius` (both axes) of the walks between consecutive waypoints,
    // in both directions, so that a line along them is walkable whichever way it is walked.
    void road(const Cells& waypoints, int64_t radius) {
        auto around = [&](MapCell c) {
            rect(c.x - radius, c.y - radius, c.x + radius, c.y + radius, true);
        };
        for (size_t i = 0; i < waypoints.size(); ++i) {
            const MapCell a{waypoints[i].x, waypoints[i].y};
            around(a);
            if (i + 1 == waypoints.size()) break;
            const MapCell b{waypoints[i + 1].x, waypoints[i + 1].y};
            for (MapCell c : client::walkSegment(a, b)) around(c);
            for (MapCell c : client::walkSegment(b, a)) around(c);
        }
    }
    void closeRing() {
        rect(0, 0, width_ - 1, 0, false);
        rect(0, height_ - 1, width_ - 1, height_ - 1, false);
        rect(0, 0, 0, height_ - 1, false);
        rect(width_ - 1, 0, width_ - 1, height_ - 1, false);
    }
    void blockKey(int64_t key) { extra_.insert(key); }
    std::vector<int64_t> blocked() const {
        std::vector<int64_t> keys(extra_.begin(), extra_.end());
        for (int64_t y = 0; y < height_; ++y)
            for (int64_t x = 0; x < width_; ++x)
                if (!open_[index(x, y)]) keys.push_back(x + y * width_);
        std::sort(keys.begin(), keys.end());
        return keys;
    }

private:
    size_t index(int64_t x, int64_t y) const { return static_cast<size_t>(x + y * width_); }

    int64_t width_, height_;
    std::vector<bool> open_;
    std::set<int64_t> extra_;
};

// Places groups of spawn entries as compact lattices of walkable cells: points `spacing` apart
// in rows that turn at each end, so consecutive entries of a group are at most `spacing` apart.
// A placed group reserves its cells and their neighbours.
class Placer {
public:
    Placer(const Canvas& canvas, CellRange bounds) : canvas_(canvas), bounds_(bounds) {}

    void reserve(Cell c) { taken_.insert(key(c)); }
    // A group of n entries whose first entry stands on (x, y), growing by (dx, dy).
    std::optional<Cells> at(int n, int64_t x, int64_t y, int dx, int dy, int spacing,
                            const CellRange& within) const {
        const int cols = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(n))));
        Cells cells;
        for (int i = 0; static_cast<int>(cells.size()) < n; ++i) {
            const int row = i / cols;
            const int col = row % 2 == 0 ? i % cols : cols - 1 - i % cols;
            const Cell c{x + dx * col * spacing, y + dy * row * spacing};
            if (!fits(c, within)) return std::nullopt;
            cells.push_back(c);
        }
        return cells;
    }
    // The first group of n entries that fits `within`, scanning from its top-left corner.
    std::optional<Cells> anywhere(int n, int spacing, const CellRange& within) const {
        for (int64_t y = within.minY; y <= within.maxY; ++y)
            for (int64_t x = within.minX; x <= within.maxX; ++x)
                if (auto cells = at(n, x, y, 1, 1, spacing, within)) return cells;
        return std::nullopt;
    }
    void take(const Cells& cells) {
        for (const Cell& c : cells)
            for (int64_t dy = -1; dy <= 1; ++dy)
                for (int64_t dx = -1; dx <= 1; ++dx) taken_.insert(key({c.x + dx, c.y + dy}));
    }

private:
    int64_t key(Cell c) const { return c.x + c.y * canvas_.width(); }
    bool fits(Cell c, const CellRange& within) const {
        return c.x >= std::max(within.minX, bounds_.minX) &&
               c.x <= std::min(within.maxX, bounds_.maxX) &&
               c.y >= std::max(within.minY, bounds_.minY) &&
               c.y <= std::min(within.maxY, bounds_.maxY) && canvas_.walkable(c.x, c.y) &&
               !taken_.count(key(c));
    }

    const Canvas& canvas_;
    CellRange bounds_;
    std::set<int64_t> taken_;
};

CellRange offRings(const Canvas& canvas, int64_t rings) {
    return {rings, canvas.width() - 1 - rings, rings, canvas.height() - 1 - rings};
}

struct Lines {
    std::array<Cells, 8> slot;
};

void setLines(AuthoredMap& map, const Lines& lines) {
    for (size_t k = 0; k < 8; ++k) {
        map.slots[k] = static_cast<int64_t>(lines.slot[k].size());
        for (const Cell& c : lines.slot[k]) map.leader.push_back(c.x + c.y * map.width);
    }
}

std::vector<int64_t> indices(const AuthoredMap& map, const Cells& cells) {
    std::vector<int64_t> out;
    for (const Cell& c : cells) out.push_back(c.x + c.y * map.width);
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

Cells rectCells(int64_t x0, int64_t y0, int64_t x1, int64_t y1) {
    Cells out;
    for (int64_t y = y0; y <= y1; ++y)
        for (int64_t x = x0; x <= x1; ++x) out.push_back({x, y});
    return out;
}

void append(Cells& to, const Cells& more) { to.insert(to.end(), more.begin(), more.end()); }

AuthoredMap blankMap(int64_t file, int64_t width, int64_t height, int64_t path,
                     const std::string& name) {
    AuthoredMap map;
    map.file = file;
    map.width = width;
    map.height = height;
    map.path = path;
    map.name = name;
    return map;
}

// A grid that closes the map with its outermost ring and no lines.
void ringGrid(AuthoredMap& map) {
    Canvas canvas(map.width, map.height, true);
    canvas.closeRing();
    map.blocked = canvas.blocked();
}

void placeGroup(AuthoredMap& map, Placer& placer, int64_t id, int n, const CellRange& within,
                int spacing = 2) {
    auto cells = placer.anywhere(n, spacing, within);
    if (!cells)
        fail("map " + std::to_string(map.file) + ": template " + std::to_string(id) +
             " does not fit");
    placer.take(*cells);
    for (const Cell& c : *cells) map.spawns.push_back({id, c.x, c.y});
}

Decoration image(const std::string& path, int64_t x, int64_t y, int64_t tag, int64_t zorder) {
    Decoration d;
    d.type = 0;
    d.path = path;
    d.x = x;
    d.y = y;
    d.zorder = zorder;
    d.tag = tag;
    return d;
}

Decoration fire(int64_t x, int64_t y, int64_t tag) {
    Decoration d;
    d.type = 1;
    d.path = "Effect_Action/huoyan";
    d.x = x;
    d.y = y;
    d.light = 1;
    d.zorder = 1;
    d.tag = tag;
    return d;
}

// ---- The maps drawn by hand ---------------------------------------------------------------

// A small instance: its top four rows, its bottom row and its two outermost columns on each
// side blocked, and the inner cells farthest from the middle, 361 keys in all.
void draw1001(AuthoredMap& map) {
    Canvas canvas(map.width, map.height, false);
    canvas.rect(2, 4, map.width - 3, map.height - 2, true);
    Cells inner = rectCells(2, 4, map.width - 3, map.height - 2);
    auto far = [](const Cell& c) {
        const double dx = (static_cast<double>(c.x) - 13.5) / 12,
                     dy = (static_cast<double>(c.y) - 11) / 7.5;
        return dx * dx + dy * dy;
    };
    std::stable_sort(inner.begin(), inner.end(),
                     [&](const Cell& a, const Cell& b) { return far(a) > far(b); });
    for (size_t i = 0; i < 161; ++i) canvas.set(inner[i].x, inner[i].y, false);
    map.blocked = canvas.blocked();
    if (map.blocked.size() != 361) fail("1001: " + std::to_string(map.blocked.size()) + " keys");
}

// A cave whose walkable area is closed by an outline that leaves the cells outside it free and
// dips into the row below the map for 8 cells; one rock inside. 175 keys.
void draw1003(AuthoredMap& map) {
    std::set<std::pair<int64_t, int64_t>> area;
    for (const Cell& c : rectCells(2, 3, 59, 22)) area.insert({c.x, c.y});
    for (const Cell& c : rectCells(30, 2, 37, 2)) area.insert({c.x, c.y});
    for (const Cell& c : rectCells(24, 23, 29, 27)) area.insert({c.x, c.y});
    for (const Cell& c : rectCells(45, 23, 50, 23)) area.insert({c.x, c.y});
    Canvas canvas(map.width, map.height, true);
    int64_t below = 0;
    for (const auto& [x, y] : area) {
        for (int64_t dy = -1; dy <= 1; ++dy)
            for (int64_t dx = -1; dx <= 1; ++dx) {
                const int64_t nx = x + dx, ny = y + dy;
                if (area.count({nx, ny})) continue;
                if (canvas.inside(nx, ny)) {
                    canvas.set(nx, ny, false);
                } else {
                    canvas.blockKey(nx + ny * map.width);
                }
            }
    }
    canvas.set(40, 12, false);
    map.blocked = canvas.blocked();
    for (int64_t key : map.blocked) below += key >= map.width * map.height;
    if (map.blocked.size() != 175 || below != 8) {
        fail("1003: " + std::to_string(map.blocked.size()) + " keys, " + std::to_string(below) +
             " below the map");
    }
}

// The novice field: a trunk road from west to east, a branch north to the village (its last
// waypoint written twice), a loop south that joins the trunk at both ends, a branch to the
// south-west field, slot 5 empty, branches to the elite's and the boss's clearings.
void draw1004(AuthoredMap& map) {
    Canvas canvas(map.width, map.height, false);
    Lines lines;
    lines.slot[0] = {{6, 40},  {10, 40}, {14, 40}, {18, 38},  {22, 36}, {26, 34}, {30, 34},
                     {34, 34}, {38, 34}, {42, 36}, {46, 38},  {50, 40}, {54, 40}, {58, 40},
                     {62, 40}, {66, 40}, {70, 42}, {74, 44},  {78, 44}, {82, 44}, {86, 42},
                     {90, 40}, {94, 40}, {98, 40}, {102, 40}, {107, 40}};
    lines.slot[1] = {{30, 34}, {30, 30}, {31, 26}, {32, 22}, {33, 18}, {34, 14}, {34, 14}};
    lines.slot[2] = {{54, 40}, {55, 44}, {56, 48}, {58, 52}, {62, 54},
                     {66, 52}, {68, 48}, {69, 45}, {70, 42}};
    lines.slot[3] = {{14, 40}, {14, 44}, {15, 48}, {16, 52},
                     {18, 56}, {20, 60}, {22, 64}, {24, 68}};
    lines.slot[5] = {{6, 40}, {6, 36}, {7, 32}, {8, 28}, {9, 24}, {10, 20}};
    lines.slot[6] = {{98, 40}, {99, 36}, {100, 32}, {100, 28}, {100, 24}};
    for (const Cells& line : lines.slot) canvas.road(line, 2);
    canvas.disc(34, 10, 6, true);   // the village
    canvas.disc(26, 71, 7, true);   // the field of the ordinary monsters
    canvas.disc(62, 47, 5, true);   // inside the loop
    canvas.disc(10, 15, 4, true);   // the elite's clearing
    canvas.disc(100, 18, 4, true);  // the boss's clearing
    setLines(map, lines);
    map.blocked = canvas.blocked();

    Placer placer(canvas, offRings(canvas, 1));
    placeGroup(map, placer, 40001, 16, {19, 33, 64, 78});
    placeGroup(map, placer, 40002, 14, {57, 67, 42, 52});
    placeGroup(map, placer, 40003, 6, {6, 14, 11, 19});
    placeGroup(map, placer, 40004, 1, {100, 100, 17, 17});

    Cells trans = rectCells(30, 6, 33, 8);  // roofs of the village
    append(trans, rectCells(36, 7, 39, 9));
    append(trans, rectCells(80, 38, 85, 39));  // trees beside the trunk
    append(trans, {{20, 38}, {60, 43}, {101, 20}});
    map.trans = indices(map, trans);

    map.decorations = {fire(kDecorationMinX, kDecorationMaxY, 1), fire(3050, 3150, 2)};
}

// The main city: a square with houses, a street across it and two streets north and south.
void draw1006(AuthoredMap& map) {
    Canvas canvas(map.width, map.height, false);
    canvas.rect(6, 6, 75, 39, true);
    for (int64_t x0 : {12, 26, 46, 60}) canvas.rect(x0, 9, x0 + 8, 15, false);
    for (int64_t x0 : {12, 26, 46, 60}) canvas.rect(x0, 30, x0 + 8, 36, false);
    Lines lines;
    for (int64_t x = 5; x <= 75; x += 5) lines.slot[0].push_back({x, 23});
    lines.slot[0].push_back({76, 23});
    lines.slot[1] = {{40, 23}, {40, 19}, {40, 15}, {40, 11}, {40, 7}, {40, 4}};
    lines.slot[2] = {{40, 23}, {40, 27}, {40, 31}, {40, 35}, {40, 39}, {40, 42}};
    for (const Cells& line : lines.slot) canvas.road(line, 1);
    setLines(map, lines);
    map.blocked = canvas.blocked();
    Cells trans = rectCells(44, 18, 45, 19);
    append(trans, rectCells(56, 27, 58, 28));
    append(trans, rectCells(22, 19, 24, 20));
    map.trans = indices(map, trans);
}

Lines lines1007() {
    Lines lines;
    lines.slot[0] = {{6, 8},   {10, 11}, {14, 14}, {18, 17}, {22, 20}, {26, 23}, {30, 26},
                     {34, 29}, {38, 32}, {42, 34}, {46, 36}, {50, 38}, {54, 40}, {58, 43},
                     {62, 46}, {66, 49}, {70, 52}, {74, 55}, {78, 58}, {82, 61}};
    lines.slot[1] = {{30, 26}, {34, 22}, {38, 18}, {42, 14}, {46, 10}, {50, 8}, {50, 8}};
    lines.slot[2] = {{54, 40}, {58, 36}, {62, 32}, {66, 28}, {70, 24}, {74, 20}, {78, 16}};
    // Ends on a waypoint of line 3, which is no junction.
    lines.slot[3] = {{70, 52}, {72, 47}, {74, 42}, {76, 37},
                     {77, 32}, {76, 27}, {75, 22}, {74, 20}};
    return lines;
}

Canvas canvas1007() {
    Canvas canvas(88, 68, false);
    for (const Cells& line : lines1007().slot) canvas.road(line, 2);
    canvas.disc(20, 40, 8, true);
    canvas.disc(60, 20, 6, true);
    canvas.disc(40, 55, 6, true);
    canvas.road({{20, 40}, {24, 34}, {26, 28}, {26, 23}}, 1);
    canvas.road({{40, 55}, {44, 48}, {46, 42}, {46, 36}}, 1);
    return canvas;
}

Cells trans1007() {
    Cells trans = rectCells(16, 36, 19, 38);
    append(trans, rectCells(58, 18, 61, 19));
    append(trans, {{38, 54}, {43, 57}});
    return trans;
}

// The field map of the purple sect: a trunk from the north-west to the south-east and three
// branches (the second's last waypoint written twice, the fourth ending on the third's).
void draw1007(AuthoredMap& map) {
    Canvas canvas = canvas1007();
    setLines(map, lines1007());
    map.blocked = canvas.blocked();
    map.trans = indices(map, trans1007());
}

// 2021 draws the tiles of 1007 but has a grid and lines of its own: a glade closed by a
// landslide, a clearing further south, roads of its own.
void draw2021(AuthoredMap& map) {
    Canvas canvas = canvas1007();
    canvas.rect(33, 48, 47, 62, false);
    canvas.disc(20, 60, 4, true);
    Lines lines;
    lines.slot[0] = {{6, 9},   {11, 12}, {16, 15}, {21, 18}, {26, 22}, {31, 26},
                     {36, 30}, {41, 33}, {46, 36}, {51, 39}, {56, 42}, {61, 45},
                     {66, 48}, {71, 51}, {76, 55}, {81, 59}};
    lines.slot[1] = {{41, 33}, {45, 29}, {49, 25}, {53, 21}, {57, 17}};
    lines.slot[2] = {{61, 45}, {61, 49}, {60, 53}, {59, 57}, {58, 61}};
    for (const Cells& line : lines.slot) canvas.road(line, 2);
    setLines(map, lines);
    map.blocked = canvas.blocked();
    Cells trans = trans1007();
    trans.pop_back();
    append(trans, {{21, 60}});
    map.trans = indices(map, trans);
    map.decorations = {image("res/map/MapEff/xy_02.png", kDecorationMaxX, kDecorationMinY, 1, 0),
                       image("res/map/MapEff/xy_01.png", 4420, 610, 2, 0)};
}

// A town whose street east passes its two safe cells.
void draw2020(AuthoredMap& map) {
    Canvas canvas(map.width, map.height, false);
    canvas.rect(4, 4, 43, 55, true);
    canvas.rect(8, 8, 18, 16, false);
    canvas.rect(30, 8, 40, 16, false);
    canvas.rect(8, 44, 18, 52, false);
    Lines lines;
    for (int64_t y = 3; y <= 55; y += 4) lines.slot[0].push_back({24, y});
    lines.slot[0].push_back({24, 56});
    lines.slot[1] = {{24, 39}, {28, 40}, {32, 40}, {36, 40}, {40, 40}};
    for (const Cells& line : lines.slot) canvas.road(line, 1);
    setLines(map, lines);
    map.blocked = canvas.blocked();
    map.safe = indices(map, safeCells2020());
    Cells trans = rectCells(26, 20, 28, 22);
    append(trans, rectCells(12, 30, 14, 31));
    map.trans = indices(map, trans);
}

// A winding cave with one line, in slot 2.
void draw2025(AuthoredMap& map) {
    Canvas canvas(map.width, map.height, false);
    Lines lines;
    lines.slot[1] = {{20, 4},  {22, 8},  {24, 12}, {24, 16}, {22, 20}, {18, 24}, {16, 28},
                     {16, 32}, {18, 36}, {22, 40}, {24, 44}, {22, 48}, {20, 52}, {20, 55}};
    canvas.road(lines.slot[1], 2);
    canvas.disc(12, 28, 4, true);
    canvas.disc(28, 44, 4, true);
    setLines(map, lines);
    map.blocked = canvas.blocked();
}

// The prologue's map: 46 cells high, as its scenery rows are counted, and wide enough for the
// opening pan; one open ground around every cell its steps block and free, every guide point
// and every cell it places an actor on, a few rocks elsewhere.
void draw8500(AuthoredMap& map) {
    Canvas canvas(map.width, map.height, false);
    canvas.rect(6, 6, 78, 40, true);
    // The sky above the sect, where the disciples and their master appear.
    canvas.rect(30, 2, 42, 5, true);
    for (const Cell& rock : Cells{{12, 10}, {50, 28}, {36, 26}, {10, 30}})
        canvas.set(rock.x, rock.y, false);
    for (const Cell& c : prologueCells()) {
        if (!canvas.walkable(c.x, c.y)) fail("8500: a prologue cell is blocked");
    }
    map.blocked = canvas.blocked();
}

// The siege map: a wall across the north with a gate of three cells, a wall down the west with
// a gate of two, a portal behind the north gate. The gate cells are walkable as shipped; the
// gate rule closes them while their gate monsters stand. Each gate has a still image whose tag
// is its monster's template id. The west gate names no portal, its last row by leaving the
// field out, as rows may.
void draw8800(AuthoredMap& map, DataSet& data) {
    Canvas canvas(map.width, map.height, false);
    canvas.rect(4, 4, 75, 55, true);
    canvas.rect(20, 20, 60, 20, false);
    canvas.rect(20, 20, 20, 45, false);
    const struct {
        int64_t monster;
        Cells cells;
        int64_t door;
    } gates[] = {{45001, {{39, 20}, {40, 20}, {41, 20}}, 88001}, {45002, {{20, 35}, {20, 36}}, 0}};
    int64_t row = 1;
    for (const auto& gate : gates) {
        for (size_t i = 0; i < gate.cells.size(); ++i) {
            const Cell& c = gate.cells[i];
            canvas.set(c.x, c.y, true);
            std::vector<Field>& cell = data.siegeCells[row++];
            cell = {{"MonsterID", gate.monster}, {"CoordinateX", c.x}, {"CoordinateY", c.y}};
            if (gate.door != 0 || i + 1 < gate.cells.size())
                cell.push_back({"UnshowDoor", gate.door});
        }
        const Cell first = gate.cells.front();
        map.decorations.push_back(image("res/map/MapEff/" + std::to_string(gate.monster) + "_A.png",
                                        first.x * 64, (first.y - 1) * 64, gate.monster, 1));
        data.monsters[gate.monster] = {{"MapID", int64_t{8800}},
                                       {"Type", 1},
                                       {"MonsterName", "城门守卫_" + std::to_string(gate.monster)},
                                       {"Level", 60},
                                       {"PointX", first.x},
                                       {"PointY", first.y}};
    }
    data.gates[88001] = {{"SrcMapID", int64_t{8800}},
                         {"DstMapID", int64_t{1006}},
                         {"SPointX", 40},
                         {"SPointY", 16},
                         {"PortalID", 1}};
    map.blocked = canvas.blocked();
}

// A floor of the sky tower: one room, a still image and a fire.
void draw7114(AuthoredMap& map) {
    Canvas canvas(map.width, map.height, false);
    canvas.rect(3, 3, map.width - 4, map.height - 4, true);
    map.blocked = canvas.blocked();
    map.decorations = {image("res/map/MapEff/xy_01.png", 640, 640, 1, 0), fire(1600, 1200, 2)};
}

// The first demon floor: a boss with three spawn cells, an elite group, an ordinary group.
void draw2301(AuthoredMap& map) {
    Canvas canvas(map.width, map.height, false);
    canvas.rect(3, 3, map.width - 4, map.height - 4, true);
    canvas.rect(24, 20, 27, 23, false);
    canvas.rect(34, 34, 36, 38, false);
    map.blocked = canvas.blocked();
    Placer placer(canvas, offRings(canvas, 1));
    for (const Cell& c : Cells{{30, 12}, {12, 36}, {48, 38}}) {
        map.spawns.push_back({40101, c.x, c.y});
        placer.take({c});
    }
    placeGroup(map, placer, 40102, 8, {8, 20, 6, 16});
    placeGroup(map, placer, 40103, 12, {36, 52, 20, 30});
}

// ---- The lists of the upper tiers ----------------------------------------------------------

struct Group {
    int64_t id;
    int count;
};

// Lays out a tier map's spawn list on its ring grid: the stated groups inside their range (the
// first from its top-left corner, the last from its bottom-right, so that the entries span the
// range), then the list's other groups anywhere off the two outermost rings.
bool layTierList(AuthoredMap& map, const TierSpawnList& list, const std::vector<Group>& stated,
                 const std::vector<Group>& rest, int spacing) {
    Canvas canvas(map.width, map.height, true);
    canvas.closeRing();
    Placer placer(canvas, offRings(canvas, 2));
    std::map<int64_t, Cells> cells;
    for (size_t i = 0; i < stated.size(); ++i) {
        std::optional<Cells> group;
        if (i == 0) {
            group = placer.at(stated[i].count, list.cells.minX, list.cells.minY, 1, 1, spacing,
                              list.cells);
        } else if (i + 1 == stated.size()) {
            group = placer.at(stated[i].count, list.cells.maxX, list.cells.maxY, -1, -1, spacing,
                              list.cells);
        } else {
            group = placer.anywhere(stated[i].count, spacing, list.cells);
        }
        if (!group) return false;
        placer.take(*group);
        cells[stated[i].id] = *group;
    }
    for (const Group& g : rest) {
        auto group = placer.anywhere(g.count, spacing, offRings(canvas, 2));
        if (!group) return false;
        placer.take(*group);
        cells[g.id] = *group;
    }
    map.spawns.clear();
    std::vector<Spawn> secondRun;
    auto add = [&](const Group& g) {
        const Cells& c = cells[g.id];
        const size_t firstRun = g.id == list.twoRuns ? (c.size() + 1) / 2 : c.size();
        for (size_t i = 0; i < c.size(); ++i) {
            (i < firstRun ? map.spawns : secondRun).push_back({g.id, c[i].x, c[i].y});
        }
    };
    for (const Group& g : stated) add(g);
    for (const Group& g : rest) add(g);
    map.spawns.insert(map.spawns.end(), secondRun.begin(), secondRun.end());
    map.blocked = canvas.blocked();
    return true;
}

void drawTierList(AuthoredMap& map, const TierSpawnList& list, int64_t& nextId, DataSet& data) {
    std::vector<Group> stated;
    for (const TemplateCount& t : list.templates) stated.push_back({t.id, t.count});
    std::vector<Group> rest;
    if (!list.whole) {
        // The last stated template runs on past entry 48 to a group of 13, unless it has a
        // single entry; the rest of the list gets templates of its own, 13 to 26 entries each.
        Group& last = stated.back();
        if (last.count > 1 && last.count < 13) last.count = 13;
        int left = list.count - kStatedEntries - (last.count - list.templates.back().count);
        const int groups = (left + 19) / 20;
        for (int g = 0; g < groups; ++g) {
            const int n = left / (groups - g);
            rest.push_back({nextId++, n});
            left -= n;
        }
    }
    if (!layTierList(map, list, stated, rest, 2) && !layTierList(map, list, stated, rest, 1)) {
        fail("map " + std::to_string(list.map) + ": its spawn list does not fit");
    }
    const int level = 60 + static_cast<int>(list.map - 2202);
    for (const auto& groups : {stated, rest}) {
        for (const Group& g : groups) {
            auto first = std::find_if(map.spawns.begin(), map.spawns.end(),
                                      [&](const Spawn& s) { return s.id == g.id; });
            data.monsters[g.id] = {{"MapID", list.map},
                                   {"Type", 1},
                                   {"MonsterName", map.name + "妖兵_" + std::to_string(g.id)},
                                   {"Level", level},
                                   {"PointX", first->x},
                                   {"PointY", first->y}};
        }
    }
}

// ---- The set --------------------------------------------------------------------------------

struct Shape {
    int64_t width, height, path;
    std::string name;
};

// Headers of the names beyond the catalogue.
Shape authoredShape(int64_t file) {
    static const std::pair<int64_t, int64_t> sizes[] = {
        {40, 30}, {48, 40}, {56, 44}, {64, 48}, {36, 28}};
    const std::string n = std::to_string(file);
    if (file == 8500) return {84, 46, 8500, "序章"};
    if (file == 8800) return {80, 60, 8800, "皇城"};
    if (file == 8801) return {80, 60, 8800, "皇城内城"};
    if (file == 7114) return {40, 30, 7114, "天梯塔十四层"};
    // A strip lower than the screen, where the camera's bottom rule shows.
    if (file == 9021) return {60, 6, 9021, "地图" + n};
    if (file % 100 == 14 && file >= 7214 && file <= 7514) {
        return {40, 30, 7114, "天梯塔" + std::to_string(file / 100 - 70) + "四层"};
    }
    if (file >= 2301 && file <= 2350) {
        return {60, 50, 2301, "魔域" + std::to_string(file - 2300) + "层"};
    }
    const auto& [w, h] = sizes[static_cast<size_t>(file % 5)];
    return {w, h, file, "地图" + n};
}

// Draws the gates of the tiers: a field map to its first tier and back, the first tier to
// the second and back. Gate cells stand in the row inside the outermost one, beside the
// spawns' rows, unless the map's own drawing gives them a place.
void addTierGates(DataSet& data) {
    const std::map<int64_t, Cell> fieldCells = {{1007, {82, 62}}, {2021, {80, 60}}};
    auto cellOn = [&](int64_t map, int64_t offset) {
        auto it = fieldCells.find(map);
        if (it != fieldCells.end()) return it->second;
        const AuthoredMap& m = data.maps.at(map);
        return Cell{m.width / 2 + offset, 1};
    };
    int64_t id = 22001;
    auto gate = [&](int64_t from, int64_t to, Cell at) {
        data.gates[id++] = {{"SrcMapID", from},
                            {"DstMapID", to},
                            {"SPointX", at.x},
                            {"SPointY", at.y},
                            {"PortalID", 1}};
    };
    for (const Tier& t : tierTable()) {
        gate(t.field, t.first, cellOn(t.field, 0));
        gate(t.first, t.field, cellOn(t.first, -2));
        gate(t.first, t.second, cellOn(t.first, 2));
        gate(t.second, t.first, cellOn(t.second, 0));
    }
}

void addMapRow(DataSet& data, int64_t id, const AuthoredMap& map) {
    const bool fight =
        (map.file >= 2004 && map.file <= 2350) || map.file == 8800 || map.file == 8801;
    data.mapInfo[id] = {{"MapName", map.name, true},
                        {"MapFileName", map.file},
                        {"Recommendedgrade", 1, true},
                        {"Pathfinding", 1, true},
                        {"MapType", fight ? 1 : 0, true},
                        {"MapMusic", std::to_string(map.file), true},
                        {"InstanceType", 0, true},
                        {"nSpecialMark", 0, true},
                        {"dwBossRoomMonsterID", 0, true}};
}

// Sets a field of a row, replacing its authored value.
void setField(Rows& rows, int64_t id, const std::string& name, const nlohmann::ordered_json& value) {
    for (Field& f : rows[id]) {
        if (f.name == name) {
            f = {name, value, false};
            return;
        }
    }
    rows[id].push_back({name, value, false});
}

// The maps the world's map switch treats apart by id or kind: the war-god tower and the
// tournament (map ids beyond the file names), the beast hunt (nSpecialMark 22), the new
// multiplayer copy (27), the demon-burial field (36), a map of kind 38, a boss room, the
// instances (the HUD's battle mode) and the city.
void addSwitchRows(DataSet& data) {
    addMapRow(data, 8600, data.maps.at(8001));
    setField(data.mapInfo, 8600, "MapName", "战神塔");
    addMapRow(data, 9200, data.maps.at(8002));
    setField(data.mapInfo, 9200, "MapName", "跨服竞技场");
    for (int64_t id : {8600, 9200}) {
        setField(data.mapInfo, id, "Pathfinding", 0);
        setField(data.mapInfo, id, "MapType", 1);
    }
    const struct {
        int64_t id;
        int instanceType, specialMark, bossMonster;
    } kinds[] = {
        {8600, 1, 0, 0},  {9200, 1, 0, 0},  {6201, 1, 22, 0}, {6021, 1, 27, 0},
        {5001, 0, 36, 0}, {6001, 1, 38, 0}, {8009, 1, 0, 40101}, {8019, 3, 0, 0},
        {6041, 1, 0, 0},  {6011, 1, 0, 0},
    };
    for (const auto& k : kinds) {
        setField(data.mapInfo, k.id, "InstanceType", k.instanceType);
        setField(data.mapInfo, k.id, "nSpecialMark", k.specialMark);
        setField(data.mapInfo, k.id, "dwBossRoomMonsterID", k.bossMonster);
    }
    setField(data.mapInfo, 1006, "MapType", 2);
}

}  // namespace

DataSet authorDataSet() {
    DataSet data;
    std::map<int64_t, const HeaderRow*> catalogue;
    for (const HeaderRow& row : headerCatalogue()) catalogue[row.file] = &row;
    for (int64_t file : catalogueNames()) {
        auto it = catalogue.find(file);
        const Shape shape = it != catalogue.end() ? Shape{it->second->width, it->second->height,
                                                          it->second->path, it->second->name}
                                                  : authoredShape(file);
        data.maps[file] = blankMap(file, shape.width, shape.height, shape.path, shape.name);
    }
    for (auto& [file, map] : data.maps) {
        switch (file) {
            case 1001: draw1001(map); break;
            case 1003: draw1003(map); break;
            case 1004: draw1004(map); break;
            case 1006: draw1006(map); break;
            case 1007: draw1007(map); break;
            case 2020: draw2020(map); break;
            case 2021: draw2021(map); break;
            case 2025: draw2025(map); break;
            case 2301: draw2301(map); break;
            case 7114: draw7114(map); break;
            case 8500: draw8500(map); break;
            case 8800: draw8800(map, data); break;
            default: ringGrid(map); break;
        }
    }
    int64_t nextId = 44001;
    for (const TierSpawnList& list : tierSpawnLists())
        drawTierList(data.maps.at(list.map), list, nextId, data);

    const struct {
        int64_t id, map, type;
        const char* name;
        int64_t level;
    } templates[] = {
        {40001, 1004, 1, "野狼_40001", 3},      {40002, 1004, 1, "山猪_40002", 5},
        {40003, 1004, 3, "狼王_40003", 8},      {40004, 1004, 0, "熊王_40004", 10},
        {40101, 2301, 0, "魔域领主_40101", 80}, {40102, 2301, 3, "魔域统领_40102", 78},
        {40103, 2301, 1, "魔域小妖_40103", 75}, {40104, 2301, 3, "魔域护法_40104", 79},
    };
    for (const auto& t : templates) {
        const AuthoredMap& map = data.maps.at(t.map);
        Cell at{map.width / 2, map.height / 2};
        for (const Spawn& s : map.spawns) {
            if (s.id == t.id) {
                at = {s.x, s.y};
                break;
            }
        }
        data.monsters[t.id] = {{"MapID", t.map},   {"Type", t.type}, {"MonsterName", t.name},
                               {"Level", t.level}, {"PointX", at.x}, {"PointY", at.y}};
    }
    addTierGates(data);
    for (const auto& [file, map] : data.maps) addMapRow(data, file, map);
    // A map id that is no file name, on the novice field's file.
    addMapRow(data, 1002, data.maps.at(1004));
    data.mapInfo[1002][0] = {"MapName", "青竹林", true};
    addSwitchRows(data);
    return data;
}

}  // namespace mapdata
