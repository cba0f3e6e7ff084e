#include "client/world/Routes.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "client/world/AStar.h"
#include "client/world/Actors.h"
#include "engine/core/Log.h"

namespace client {
namespace {

constexpr const char* kTag = "world";
constexpr const char* kBrokenSegmentText = "error:非常严重的错位！公交站点不能联通！！！";
constexpr const char* kUnknownLineText = "error:寻路错误，错误：Map_Find_My_Way_BUS ——未知的线路";
// The nearest-stop search keeps a stop only when it is nearer than this.
constexpr double kFarthestStop = 99999;
// The distance of a branch end that does not join the trunk.
constexpr int64_t kNoEnd = 99999999;

struct Walk {
    WayStack cells;  // in walking order
    bool broken = false;

    // Appends another walk, unless this one has broken already.
    void then(const Walk& next) {
        if (broken) return;
        cells.insert(cells.end(), next.cells.begin(), next.cells.end());
        broken = next.broken;
    }
};

// The ends of a branch: its first and last positions and the trunk positions of their cells
// (the lowest); the last end only when its cell is on the trunk.
struct Ends {
    size_t a = 0;
    size_t ja = 0;
    std::optional<size_t> b;
    std::optional<size_t> jb;
};

class Lines {
public:
    Lines(const Map_Way_Data& way, int64_t width)
        : way_(way), width_(width), lines_(waypointLines(way)) {}

    MapCell cell(size_t p) const { return mapCellOfIndex(way_.Leader[p], width_); }
    size_t size() const { return way_.Leader.size(); }

    size_t lineOf(size_t p) const {
        if (!way_.LeaderCounts) return 0;
        for (size_t k = 0; k < kWaypointLines; ++k) {
            if (p >= lines_[k].first && p < lines_[k].first + lines_[k].count) return k;
        }
        engine::logWarn(kTag, kUnknownLineText, " (waypoint ", p + 1, ")");
        return 0;
    }

    // The lowest trunk position of a cell.
    std::optional<size_t> onTrunk(MapCell c) const {
        const WaypointLine& trunk = lines_[0];
        for (size_t p = trunk.first; p < trunk.first + trunk.count; ++p) {
            if (cell(p) == c) return p;
        }
        return std::nullopt;
    }

    // Nothing when the line does not start on the trunk.
    std::optional<Ends> ends(size_t k) const {
        const WaypointLine& line = lines_[k];
        if (line.count == 0) return std::nullopt;
        Ends e;
        e.a = line.first;
        const std::optional<size_t> ja = onTrunk(cell(e.a));
        if (!ja) return std::nullopt;
        e.ja = *ja;
        const size_t last = line.first + line.count - 1;
        if (const std::optional<size_t> jb = onTrunk(cell(last))) {
            e.b = last;
            e.jb = jb;
        }
        return e;
    }

    // The cells from position s (left out) to position e, stop by stop; at the first segment
    // that crosses a blocked cell the walk ends without that segment.
    Walk along(size_t s, size_t e) const {
        Walk walk;
        while (s != e) {
            const size_t next = e < s ? s - 1 : s + 1;
            const WayStack segment = walkSegment(cell(s), cell(next));
            for (const MapCell& c : segment) {
                if (way_.blocked(c.x, c.y, width_)) {
                    engine::logWarn(kTag, kBrokenSegmentText, " (waypoints ", s + 1, " and ",
                                    next + 1, ", cell ", c.x, ",", c.y, ")");
                    walk.broken = true;
                    return walk;
                }
            }
            walk.cells.insert(walk.cells.end(), segment.begin(), segment.end());
            s = next;
        }
        return walk;
    }

private:
    const Map_Way_Data& way_;
    int64_t width_;
    std::array<WaypointLine, kWaypointLines> lines_;
};

double distance(MapCell a, MapCell b) {
    const double dx = static_cast<double>(a.x - b.x);
    const double dy = static_cast<double>(a.y - b.y);
    return std::sqrt(dx * dx + dy * dy);
}

int64_t manhattan(MapCell a, MapCell b) { return std::llabs(a.x - b.x) + std::llabs(a.y - b.y); }

// The first position strictly nearest to the cell.
std::optional<size_t> nearestStop(const Lines& lines, MapCell to) {
    std::optional<size_t> best;
    double bestDistance = kFarthestStop;
    for (size_t p = 0; p < lines.size(); ++p) {
        const double d = distance(lines.cell(p), to);
        if (d < bestDistance) {
            bestDistance = d;
            best = p;
        }
    }
    return best;
}

// From trunk position j into line k to position pG: through the line's far end when it joins
// the trunk and that way has no more cells (a cut way never beats a whole one), else through
// its first end.
Walk intoLine(const Lines& lines, size_t j, const Ends& goalLine, size_t pG) {
    Walk throughStart = lines.along(j, goalLine.ja);
    throughStart.then(lines.along(goalLine.a, pG));
    if (!goalLine.b) return throughStart;
    Walk throughEnd = lines.along(j, *goalLine.jb);
    throughEnd.then(lines.along(*goalLine.b, pG));
    if (throughEnd.broken != throughStart.broken) {
        return throughEnd.broken ? throughStart : throughEnd;
    }
    return throughEnd.cells.size() > throughStart.cells.size() ? throughStart : throughEnd;
}

// The cells along the lines from pS to pG, or nothing when the lines cannot carry the route.
std::optional<Walk> lineRoute(const Lines& lines, size_t pS, size_t pG, MapCell goal) {
    const size_t kS = lines.lineOf(pS);
    const size_t kG = lines.lineOf(pG);
    if (kS == kG) return lines.along(pS, pG);

    Walk route;
    size_t j = pS;
    if (kS != 0) {
        const std::optional<Ends> start = lines.ends(kS);
        if (!start) {
            engine::logWarn(kTag, kUnknownLineText, " (line ", kS + 1,
                            " does not start on line 1)");
            return std::nullopt;
        }
        const int64_t d1 = manhattan(lines.cell(start->ja), goal);
        const int64_t d2 = start->jb ? manhattan(lines.cell(*start->jb), goal) : kNoEnd;
        if (d2 < d1) {
            route = lines.along(pS, *start->b);
            j = *start->jb;
        } else {
            route = lines.along(pS, start->a);
            j = start->ja;
        }
    }
    if (kG == 0) {
        route.then(lines.along(j, pG));
        return route;
    }
    const std::optional<Ends> end = lines.ends(kG);
    if (!end) {
        engine::logWarn(kTag, kUnknownLineText, " (line ", kG + 1, " does not start on line 1)");
        return std::nullopt;
    }
    route.then(intoLine(lines, j, *end, pG));
    return route;
}

}  // namespace

WayStack planLongRoute(const Map_Way_Data& way, int64_t width, MapCell walker, MapCell goal,
                       const LegSearch& leg) {
    const Lines lines(way, width);
    const std::optional<size_t> pS = nearestStop(lines, walker);
    const std::optional<size_t> pG = nearestStop(lines, goal);
    if (!pS || !pG || lines.cell(*pS) == lines.cell(*pG) ||
        distance(walker, lines.cell(*pS)) > distance(walker, goal)) {
        return leg(walker, goal);
    }
    const MapCell startStop = lines.cell(*pS);
    const MapCell goalStop = lines.cell(*pG);

    const WayStack head = leg(walker, startStop);
    if (head.empty() && !(walker == startStop)) return {};
    // A head that fell back short of the stop: the lines would start where the walker is not.
    if (!head.empty() && !(head.front() == startStop)) return head;
    const WayStack tail = leg(goalStop, goal);

    const std::optional<Walk> route = lineRoute(lines, *pS, *pG, goal);
    if (!route) return leg(walker, goal);

    WayStack stack;
    stack.reserve(tail.size() + route->cells.size() + head.size());
    if (!route->broken) stack.insert(stack.end(), tail.begin(), tail.end());
    stack.insert(stack.end(), route->cells.rbegin(), route->cells.rend());
    stack.insert(stack.end(), head.begin(), head.end());
    return stack;
}

void Map_Find_My_Way_BUS(const ActorKey& actor, int64_t goalX, int64_t goalY) {
    const Actor_Data* walker = Player_GetPlayers(actor);
    if (!walker) {
        engine::logWarn(kTag, "no actor ", actor, " to plan a long route for");
        return;
    }
    const MapWindowInput input = currentMapWindow();
    const LegSearch leg = [&input](MapCell from, MapCell to) {
        return windowSearch(input, from, to);
    };
    const MapCell from = *walker->LogicPos;
    const MapCell goal{goalX, goalY};
    Player_AStar(actor) =
        input.way ? planLongRoute(*input.way, input.width, from, goal, leg) : leg(from, goal);
}

}  // namespace client
