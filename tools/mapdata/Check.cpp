/*
 * Loads the shipped map tables and configuration rows from a resource folder and lists, as text,
 * each rule found broken. loadMapData fills a MapData and puts read failures and logged warnings
 * into the caller's list; checkMapData then runs a Checker over that data and returns a second
 * list. A table that fails to read stays an empty optional, so the checks that need a whole map
 * first ask for it through complete() or tables() and pass over a map that lacks any table.
 * Loading changes process-wide state (the file service's folders, the client's map info table, a
 * log observer), so it must not overlap with other users of these. Checking only reads the
 * MapData.
 */
#include "Check.h"

#include <algorithm>
#include <deque>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>

#include "SpecData.h"
#include "client/mapgrid/MapTableSet.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"

namespace mapdata {
namespace {

namespace fs = std::filesystem;
using client::MapCell;

// A file that cannot be opened gives an empty string and no error here. Binary mode keeps the
// bytes as they are on disk, without line-end translation.
std::string readText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Reads one table of one map. The assignment to out happens only when both the module and its
// reader succeed, so on an exception out keeps its former state and the message becomes a problem.
// The exception stops here, which lets the loader go on with the map's other tables and report
// more than the first failure.
template <class Record, class Read>
void readTable(int64_t name, client::MapTable table, std::optional<Record>& out, Read read,
               std::vector<std::string>& problems) {
    const std::string path = client::mapModulePath(name, table);
    try {
        out = read(client::readMapModule(path), path + ".json");
    } catch (const std::exception& e) {
        problems.push_back(e.what());
    }
}

// Holds a reference to the data, not a copy, so the data must outlive the checker. Each check
// appends to problems_ and carries on where it can, so one run reports as many faults as possible.
class Checker {
public:
    explicit Checker(const MapData& data) : data_(data) {}

    // To be called once per Checker, because the problem list is moved out at the end. catalogue()
    // goes over the catalogue's names and reports the ones without all their tables, which is why
    // the loop below can skip an incomplete map silently. The methods in that loop dereference the
    // optionals without testing them and rely on this skip.
    std::vector<std::string> run() {
        catalogue();
        for (const auto& [name, tables] : data_.maps) {
            if (!complete(tables)) continue;
            header(name, tables);
            grid(name, tables);
            cellSets(name, tables);
            spawns(name, tables);
            decorations(name, tables);
        }
        samples();
        tierLists();
        mapRows();
        templates();
        gates();
        siege();
        return std::move(problems_);
    }

private:
    // Streams the arguments one after another with nothing between them, so the spaces and commas
    // have to be in the literals.
    template <class... Args>
    void problem(const Args&... args) {
        std::ostringstream out;
        (out << ... << args);
        problems_.push_back(out.str());
    }

    // Guards each dereference of a table: a MapTables that has not passed this test may hold empty
    // optionals.
    static bool complete(const MapTables& t) {
        return t.info && t.way && t.trans && t.safe && t.monsters && t.objects;
    }
    // Null stands both for a name that was not loaded and for a map with a table missing, so
    // callers need a single test. The pointer leads into data_ and stays valid as long as that
    // does.
    const MapTables* tables(int64_t name) const {
        auto it = data_.maps.find(name);
        return it != data_.maps.end() && complete(it->second) ? &it->second : nullptr;
    }
    // The file name a map id names, or 0.
    int64_t fileOf(int64_t mapId) const {
        // The info table is keyed by int, hence the cast. An unknown id and a row without
        // MapFileName both give 0, so callers treat 0 as "no file" and tables(fileOf(id)) finds
        // nothing unless a map named 0 was loaded.
        auto it = data_.mapInfo.find(static_cast<int>(mapId));
        return it != data_.mapInfo.end() && it->second.MapFileName ? *it->second.MapFileName : 0;
    }
    // rings is the number of outermost rings left out. On a map 10 wide, 0 allows x from 0 to 9, 1
    // allows 1 to 8 and 2 allows 2 to 7.
    static bool inside(const client::Map_Info_Data& h, int64_t x, int64_t y, int64_t rings) {
        return x >= rings && y >= rings && x < h.Width - rings && y < h.Height - rings;
    }
    // The rectangle has to be tested as well as the grid, because the grid looks cells up by key
    // and also answers for cells outside. At width 10 the cell (-1,1) gives -1 + 10 = 9, which is
    // the key of (9,0).
    static bool walkable(const MapTables& t, int64_t x, int64_t y) {
        return inside(*t.info, x, y, 0) && !t.way->blocked(x, y, t.info->Width);
    }

    // The vectors are compared element by element, so a swapped, repeated or missing name counts
    // as a difference.
    void catalogue() {
        if (data_.catalogue != catalogueNames()) {
            problem("mapcfg: the names are not the catalogue's 145 in its order");
        }
        // Goes over the expected names, not the loaded ones: a name absent from mapcfg was never
        // loaded and would go unnoticed if only data_.maps were visited.
        for (int64_t name : catalogueNames()) {
            if (!tables(name)) problem("map ", name, ": not all six tables read");
        }
    }

    // Maps without a row in the header catalogue skip the first comparison, but the owner chain is
    // followed for every map that gets here.
    void header(int64_t name, const MapTables& t) {
        const client::Map_Info_Data& h = *t.info;
        for (const HeaderRow& row : headerCatalogue()) {
            if (row.file != name) continue;
            if (h.Width != row.width || h.Height != row.height || h.Path != row.path ||
                h.Name != row.name || h.WidthLimit) {
                problem("map ", name, ": the header is not the catalogue's");
            }
        }
        // The chain of tile-set owners ends at a header that names itself; a borrower has its
        // owner's size.
        std::vector<int64_t> seen = {name};
        // Follows Path from header to header. If map 5 has Path 3 and map 3 has Path 3, the walk
        // stops with at = 3, the owner. A map that owns its tiles stops at once with at == name.
        int64_t at = name;
        while (true) {
            const MapTables* here = tables(at);
            if (!here) {
                problem("map ", name, ": the owner chain reaches ", at, ", which has no tables");
                return;
            }
            if (here->info->Path == at) break;
            at = here->info->Path;
            // A name met before means a cycle, which would otherwise loop for ever. The size test
            // also limits the length: seen starts with one name and grows by one per hop, so eight
            // hops are accepted and a ninth is reported.
            if (std::find(seen.begin(), seen.end(), at) != seen.end() || seen.size() > 8) {
                problem("map ", name, ": the owner chain does not end");
                return;
            }
            seen.push_back(at);
        }
        // This dereference holds because the loop is left by break only after tables(at) was
        // found. For a map that owns its tiles it compares the header with itself.
        const client::Map_Info_Data& owner = *tables(at)->info;
        if (owner.Width != h.Width || owner.Height != h.Height) {
            problem("map ", name, ": ", h.Width, " x ", h.Height, " borrows the tiles of ", at,
                    ", ", owner.Width, " x ", owner.Height);
        }
    }

    // Cells where an actor of this map can stand: waypoints, spawns, gates, the prologue's and
    // the siege's cells, the middle.
    std::vector<MapCell> seeds(int64_t name, const MapTables& t) const {
        // The list may hold blocked cells, cells off the map and duplicates; reach() drops the
        // first two before it starts and marks each cell once.
        std::vector<MapCell> out;
        for (int64_t index : t.way->Leader)
            out.push_back(client::mapCellOfIndex(index, t.info->Width));
        for (const auto& s : t.monsters->Group) out.push_back({s.LogicX, s.LogicY});
        for (const auto& [id, row] : data_.gates.rows) {
            // Matched by file and not by map id, so the gates of every id that shares this file
            // contribute their cells.
            if (fileOf(row.integer("SrcMapID")) == name) {
                out.push_back({row.integer("SPointX"), row.integer("SPointY")});
            }
        }
        if (name == 8500)
            for (const Cell& c : prologueCells()) out.push_back({c.x, c.y});
        if (name == 8800)
            for (const auto& [id, row] : data_.siegeCells.rows)
                out.push_back({row.integer("CoordinateX"), row.integer("CoordinateY")});
        const MapCell middle{t.info->Width / 2, t.info->Height / 2};
        if (walkable(t, middle.x, middle.y)) out.push_back(middle);
        return out;
    }

    // The walkable cells reachable from `from` by the eight steps (a flag per cell of the
    // map). The grid answers cells off the rectangle too (by their keys), so a step that finds
    // one of them free leaves the map: `escape` is where.
    std::vector<bool> reach(const MapTables& t, const std::vector<MapCell>& from,
                            std::optional<MapCell>& escape) const {
        // A flood fill with a stack. The flags lie row by row, index x + y * width, the same form
        // as the cell indices of the tables.
        const int64_t w = t.info->Width;
        std::vector<bool> seen(static_cast<size_t>(t.info->cellCount()), false);
        std::vector<MapCell> open;
        // Does no bounds test of its own, so it may be called only for cells inside the map. The
        // flag is set on pushing, not on popping, so a cell enters the stack at most once and the
        // fill ends.
        auto visit = [&](MapCell c) {
            const auto at = static_cast<size_t>(c.x + c.y * w);
            if (seen[at]) return;
            seen[at] = true;
            open.push_back(c);
        };
        for (MapCell c : from) {
            if (walkable(t, c.x, c.y)) visit(c);
        }
        while (!open.empty()) {
            const MapCell c = open.back();
            open.pop_back();
            for (int64_t dy = -1; dy <= 1; ++dy)
                for (int64_t dx = -1; dx <= 1; ++dx) {
                    const MapCell n{c.x + dx, c.y + dy};
                    // The order of the two tests matters. A blocked cell off the map is a proper
                    // border and is passed over; a free one is recorded as an escape but not
                    // visited, since it has no flag in seen. At width 10 the step from (9,4) to
                    // (10,4) looks up key 50, the key of (0,5), so it counts as an escape unless
                    // that cell is blocked. If there are several escapes, the last one found is
                    // kept.
                    if (t.way->blocked(n.x, n.y, w)) continue;
                    if (!inside(*t.info, n.x, n.y, 0)) {
                        escape = n;
                        continue;
                    }
                    visit(n);
                }
        }
        return seen;
    }

    // Checks the blocked keys first, then the waypoint lines, which cannot be told apart without
    // LeaderCounts; hence the early return when it is absent.
    void grid(int64_t name, const MapTables& t) {
        const client::Map_Way_Data& way = *t.way;
        const client::Map_Info_Data& h = *t.info;
        if (way.Count != static_cast<int64_t>(way.Group.size())) {
            problem("map ", name, ": the grid's Count ", way.Count, " but ", way.Group.size(),
                    " keys");
        }
        std::optional<MapCell> escape;
        // The reached area itself is not needed here, only whether the fill got out of the map.
        reach(t, seeds(name, t), escape);
        if (escape) {
            problem("map ", name, ": the walkable area reaches the edge at ", escape->x, ",",
                    escape->y);
        }
        if (!way.LeaderCounts) {
            problem("map ", name, ": no LeaderCounts");
            return;
        }
        int64_t total = 0;
        for (int64_t slot : *way.LeaderCounts) total += slot;
        if (total != static_cast<int64_t>(way.Leader.size())) {
            problem("map ", name, ": the slots add up to ", total, ", Leader holds ",
                    way.Leader.size());
        }
        if (std::string why = client::waypointLinesProblem(way); !why.empty()) {
            problem("map ", name, ": ", why);
        }
        for (const client::WaypointLine& line : client::waypointLines(way)) {
            // p indexes the whole Leader list, and the waypoint numbers in the messages count from
            // 1 over that list, not within the line.
            for (size_t p = line.first; p < line.first + line.count; ++p) {
                const MapCell c = client::mapCellOfIndex(way.Leader[p], h.Width);
                if (!inside(h, c.x, c.y, 1) || !walkable(t, c.x, c.y)) {
                    problem("map ", name, ": waypoint ", p + 1, " (", c.x, ",", c.y,
                            ") is off the map, on its edge or blocked");
                    // A bad waypoint also skips the segment that starts at it, so one wrong cell
                    // does not bring a string of follow-up reports.
                    continue;
                }
                // The last waypoint of a line starts no segment; the entry after it in Leader
                // belongs to the next line or does not exist.
                if (p + 1 == line.first + line.count) break;
                const MapCell next = client::mapCellOfIndex(way.Leader[p + 1], h.Width);
                // The next round of the loop reports such a waypoint, so the walk towards it is
                // not tried.
                if (!inside(h, next.x, next.y, 1)) continue;
                // Each segment is walked in both directions, because the check does not assume
                // that the steps from b to a are those from a to b reversed. The break further
                // down limits the reports to one blocked cell per direction.
                for (auto [a, b] : {std::pair{c, next}, std::pair{next, c}}) {
                    for (MapCell step : client::walkSegment(a, b)) {
                        if (!walkable(t, step.x, step.y)) {
                            problem("map ", name, ": the walk from waypoint ", a.x, ",", a.y,
                                    " to ", b.x, ",", b.y, " crosses the blocked cell ", step.x,
                                    ",", step.y);
                            break;
                        }
                    }
                }
            }
        }
    }

    void cellSets(int64_t name, const MapTables& t) {
        const int64_t cells = t.info->cellCount();
        // The pairs hold pointers, so both sets go through the same tests without being copied.
        for (const auto& [kind, set] :
             {std::pair{"half-transparent", &*t.trans}, std::pair{"safe", &*t.safe}}) {
            if (set->Count != static_cast<int64_t>(set->Group.size())) {
                problem("map ", name, ": the ", kind, " set's Count ", set->Count, " but ",
                        set->Group.size(), " members");
            }
            // Valid indices run from 0 to cells - 1; a map of 10 by 5 ends at 49.
            for (int64_t index : set->Group.keys()) {
                if (index < 0 || index >= cells)
                    problem("map ", name, ": ", kind, " index ", index, " is off the map");
            }
        }
        for (int64_t index : t.trans->Group.keys()) {
            if (t.safe->Group.contains(index)) {
                problem("map ", name, ": cell index ", index, " is both half-transparent and safe");
            }
        }
    }

    // Spawns must keep off the outer ring on all maps; tierLists() asks for two rings on the maps
    // it covers.
    void spawns(int64_t name, const MapTables& t) {
        const client::Map_Monster_Data& list = *t.monsters;
        if (list.Count != static_cast<int64_t>(list.Group.size())) {
            problem("map ", name, ": the spawn list's Count ", list.Count, " but ",
                    list.Group.size(), " entries");
        }
        std::set<std::pair<int64_t, int64_t>> cells;
        for (size_t i = 0; i < list.Group.size(); ++i) {
            const client::Map_Monster_Spawn& s = list.Group[i];
            if (!inside(*t.info, s.LogicX, s.LogicY, 1) || !walkable(t, s.LogicX, s.LogicY)) {
                problem("map ", name, ": spawn ", i + 1, " at ", s.LogicX, ",", s.LogicY,
                        " is off the map, on its outer ring or blocked");
            }
            // insert() gives false in second when the cell is already taken, so each later spawn
            // on a cell is reported and the first is not.
            if (!cells.insert({s.LogicX, s.LogicY}).second) {
                problem("map ", name, ": two spawns on ", s.LogicX, ",", s.LogicY);
            }
            if (!data_.monsterTemplates.row(s.ID)) {
                problem("map ", name, ": spawn ", i + 1, " names template ", s.ID,
                        ", which has no row in wx2_mydb_monster_tbl");
            }
        }
    }

    void decorations(int64_t name, const MapTables& t) {
        const client::Map_Obj_Data& list = *t.objects;
        if (list.Count != static_cast<int64_t>(list.Group.size())) {
            problem("map ", name, ": the decoration list's Count ", list.Count, " but ",
                    list.Group.size(), " entries");
        }
        for (size_t i = 0; i < list.Group.size(); ++i) {
            const client::Map_Obj_Entry& d = list.Group[i];
            // The points are in pixels, so the limit is the cell size times the width or height,
            // with the limit itself excluded. Only the anchor is tested; an image may still reach
            // over the edge.
            if (d.Point_X < 0 || d.Point_Y < 0 ||
                d.Point_X >= t.info->Width * client::kMapCellPixels ||
                d.Point_Y >= t.info->Height * client::kMapCellPixels) {
                problem("map ", name, ": decoration ", i + 1, " is anchored off the map");
            }
            if (d.Tag == 100)
                problem("map ", name, ": decoration ", i + 1, " carries the portals' tag 100");
        }
    }

    // What the samples and the design give for particular maps.
    void samples() {
        if (const MapTables* t = tables(1001)) {
            const client::Map_Info_Data& h = *t->info;
            // The exact number of keys and the blocked frame have to hold together. The frame is
            // uneven: the four top rows, the bottom row and two columns on each side.
            bool border = t->way->Group.size() == 361;
            for (int64_t y = 0; y < h.Height; ++y)
                for (int64_t x = 0; x < h.Width; ++x)
                    if (y < 4 || y == h.Height - 1 || x < 2 || x >= h.Width - 2)
                        border &= !walkable(*t, x, y);
            if (!border) problem("map 1001: not 361 keys with its border blocked");
        }
        if (const MapTables* t = tables(1003)) {
            const int64_t w = t->info->Width, cells = t->info->cellCount();
            const std::vector<int64_t> keys = t->way->Group.keys();
            // Keys from cells to cells + w - 1 belong to the row just below the map. For a map of
            // 10 by 5 these are 50 to 59, which decode to y = 5.
            const auto below = std::count_if(
                keys.begin(), keys.end(), [&](int64_t k) { return k >= cells && k < cells + w; });
            std::optional<MapCell> escape;
            const std::vector<bool> area = reach(*t, seeds(1003, *t), escape);
            // The keys form an outline when each of them touches, by one of the eight steps, a
            // cell that can be reached from the seeds; a blocked cell deep inside a solid block
            // fails. Keys in the row below the map can pass too, through their neighbours in the
            // last row.
            bool outline = true;
            for (int64_t k : keys) {
                const MapCell c = client::mapCellOfIndex(k, w);
                bool touches = false;
                for (int64_t dy = -1; dy <= 1; ++dy)
                    for (int64_t dx = -1; dx <= 1; ++dx)
                        touches |= inside(*t->info, c.x + dx, c.y + dy, 0) &&
                                   area[static_cast<size_t>(c.x + dx + (c.y + dy) * w)];
                outline &= touches;
            }
            if (keys.size() != 175 || below != 8 || !outline) {
                problem("map 1003: not an outline of 175 keys, 8 of them in the row below the map");
            }
        }
        for (int64_t name : {1001, 1003}) {
            if (const MapTables* t = tables(name); t && !t->way->Leader.empty()) {
                problem("map ", name, ": has waypoint lines");
            }
        }
        if (const MapTables* t = tables(2025)) {
            const auto lines = client::waypointLines(*t->way);
            // Slots are numbered from 1 in the messages and from 0 in lines, so slot 2 is
            // lines[1].
            if (lines[0].count != 0 || lines[1].count == 0 ||
                std::any_of(lines.begin() + 2, lines.end(), [](auto l) { return l.count != 0; })) {
                problem("map 2025: its one line is not in slot 2");
            }
        }
        if (const MapTables* t = tables(1004)) {
            const client::Map_Way_Data& way = *t->way;
            const auto lines = client::waypointLines(way);
            // lines[4] is slot 5. It must be empty between two filled slots, which shows that an
            // empty slot in the middle keeps its place.
            const bool gap = lines[4].count == 0 && lines[3].count != 0 && lines[5].count != 0;
            bool joined = false, repeated = false;
            const auto trunk = way.Leader.begin() + static_cast<std::ptrdiff_t>(lines[0].first);
            for (size_t k = 1; k < lines.size(); ++k) {
                if (lines[k].count == 0) continue;
                // A branch counts as joined when its last waypoint is also one of the first
                // line's. Empty slots are skipped above, because count - 1 would wrap around for
                // them.
                const int64_t last = way.Leader[lines[k].first + lines[k].count - 1];
                joined |= std::find(trunk, trunk + static_cast<std::ptrdiff_t>(lines[0].count),
                                    last) != trunk + static_cast<std::ptrdiff_t>(lines[0].count);
            }
            for (size_t p = 1; p < way.Leader.size(); ++p)
                repeated |= way.Leader[p] == way.Leader[p - 1];
            if (!gap || !joined || !repeated) {
                problem(
                    "map 1004: its lines lack the empty slot 5, a branch joined at both ends or a "
                    "repeated waypoint");
            }
        }
        // The safe cells: none but two on 2020.
        for (const HeaderRow& row : headerCatalogue()) {
            const MapTables* t = tables(row.file);
            if (!t) continue;
            // Stays empty for every map but 2020. A cell becomes the index x + y * width, so (3,2)
            // at width 10 is 23. The comparison with keys() goes by position, so the design's
            // cells must come in the order in which keys() returns them.
            std::vector<int64_t> expected;
            if (row.file == 2020)
                for (const Cell& c : safeCells2020())
                    expected.push_back(c.x + c.y * t->info->Width);
            if (t->safe->Group.keys() != expected ||
                t->safe->Count != static_cast<int64_t>(expected.size())) {
                problem("map ", row.file, ": the safe cells are not the design's");
            }
            const bool decorated = row.file == 1004 || row.file == 2021;
            if (!decorated && !t->objects->Group.empty())
                problem("map ", row.file, ": has decorations");
        }
        givenDecorations();
        if (const MapTables* t = tables(8500)) {
            for (const Cell& c : prologueCells()) {
                if (!walkable(*t, c.x, c.y))
                    problem("map 8500: the prologue's cell ", c.x, ",", c.y, " is blocked");
            }
        }
    }

    // Maps 1004 and 2021 are judged together and yield one report between them. If either lacks a
    // table the method stays silent, since catalogue() reports missing tables.
    void givenDecorations() {
        const MapTables* fire = tables(1004);
        const MapTables* images = tables(2021);
        if (!fire || !images) return;
        const auto& a = fire->objects->Group;
        const auto& b = images->objects->Group;
        // Tags follow the position in the list: the first entry has tag 1, the second tag 2.
        auto plain = [](const client::Map_Obj_Entry& d, size_t tag) {
            return d.Tag == static_cast<int64_t>(tag) && d.Shine == 0 && d.Water == 0;
        };
        // The size test comes first and every later step runs only while ok holds, which keeps
        // a[i] and b[i] within the lists.
        bool ok = a.size() == 2 && b.size() == 2;
        for (size_t i = 0; ok && i < 2; ++i) {
            ok &= plain(a[i], i + 1) && a[i].Type == 1 && a[i].Path == "Effect_Action/huoyan" &&
                  a[i].Light == 1 && a[i].Zorder == 1;
            ok &= plain(b[i], i + 1) && b[i].Type == 0 && b[i].Light == 0 && b[i].Zorder == 0;
        }
        ok = ok && b[0].Path == "res/map/MapEff/xy_02.png" &&
             b[1].Path == "res/map/MapEff/xy_01.png";
        for (size_t i = 0; ok && i < 2; ++i) {
            for (const client::Map_Obj_Entry* d : {&a[i], &b[i]}) {
                // Both bounds are inclusive.
                ok &= d->Point_X >= kDecorationMinX && d->Point_X <= kDecorationMaxX &&
                      d->Point_Y >= kDecorationMinY && d->Point_Y <= kDecorationMaxY;
            }
        }
        if (!ok) problem("maps 1004 and 2021: the decorations are not the design's");
    }

    void tierLists() {
        // Filled from every map that has a spawn list, even one with other tables missing, so that
        // a template used on a second map is found wherever that map is.
        std::map<int64_t, std::set<int64_t>> listsOf;  // template id -> maps whose lists name it
        for (const auto& [name, t] : data_.maps) {
            if (!t.monsters) continue;
            for (const auto& s : t.monsters->Group) listsOf[s.ID].insert(name);
        }
        for (const TierSpawnList& spec : tierSpawnLists()) {
            const MapTables* t = tables(spec.map);
            if (!t) continue;
            const auto& list = t->monsters->Group;
            // The checks below go by position in the list, so a list of the wrong length is
            // reported once and then left.
            if (static_cast<int>(list.size()) != spec.count || t->monsters->Count != spec.count) {
                problem("map ", spec.map, ": ", list.size(), " spawns, not ", spec.count);
                continue;
            }
            // Where the design does not give the whole list, only its first kStatedEntries entries
            // are compared with it. The runs, rings and areas further down are checked over the
            // full list.
            const size_t stated = spec.whole ? list.size() : kStatedEntries;
            // Collects the templates in the order of their first appearance, with their counts:
            // the ids 7, 7, 9, 7 give {7,3}, {9,1}. The design's list must match in order as well
            // as in numbers.
            std::vector<TemplateCount> order;
            for (size_t i = 0; i < stated; ++i) {
                auto it = std::find_if(order.begin(), order.end(),
                                       [&](auto& o) { return o.id == list[i].ID; });
                if (it == order.end())
                    order.push_back({list[i].ID, 1});
                else
                    ++it->count;
                const auto& s = list[i];
                if (s.LogicX < spec.cells.minX || s.LogicX > spec.cells.maxX ||
                    s.LogicY < spec.cells.minY || s.LogicY > spec.cells.maxY) {
                    problem("map ", spec.map, ": spawn ", i + 1, " lies outside the stated cells");
                }
            }
            // The size comparison also guards the loop, which indexes both lists with the same i.
            bool same = order.size() == spec.templates.size();
            for (size_t i = 0; same && i < order.size(); ++i) {
                same = order[i].id == spec.templates[i].id &&
                       order[i].count == spec.templates[i].count;
            }
            if (!same)
                problem("map ", spec.map,
                        ": the templates of its stated entries are not the design's");
            std::map<int64_t, int> runs;
            std::map<int64_t, std::vector<MapCell>> areas;
            for (size_t i = 0; i < list.size(); ++i) {
                // A run starts at the first entry and wherever the id differs from the one before.
                // The ids 7, 7, 9, 7 make two runs of 7 and one of 9; only the template named by
                // twoRuns may, and must, have two.
                if (i == 0 || list[i].ID != list[i - 1].ID) ++runs[list[i].ID];
                areas[list[i].ID].push_back({list[i].LogicX, list[i].LogicY});
                if (!inside(*t->info, list[i].LogicX, list[i].LogicY, 2)) {
                    problem("map ", spec.map, ": spawn ", i + 1,
                            " lies on the two outermost rings");
                }
            }
            for (const auto& [id, n] : runs) {
                if (n != (id == spec.twoRuns ? 2 : 1))
                    problem("map ", spec.map, ": template ", id, " stands in ", n, " runs");
                if (listsOf[id].size() != 1)
                    problem("template ", id, " stands in the lists of ", listsOf[id].size(),
                            " maps");
                // runs and areas are filled from the same entries, so areas[id] holds at least one
                // cell, as oneArea() requires.
                if (!oneArea(areas[id]))
                    problem("map ", spec.map, ": the cells of template ", id, " are not one area");
            }
        }
    }

    // Any two cells joined by a chain of the cells, each step at most four columns and rows.
    static bool oneArea(const std::vector<MapCell>& cells) {
        std::vector<bool> joined(cells.size(), false);
        // The list must not be empty, because the fill starts from cell 0. Being joined passes
        // along the chain: in one row, columns 0, 4 and 8 are one area although the ends lie eight
        // apart, while columns 0 and 5 alone are not. Every cell taken from the queue is compared
        // with all the others, so the work grows with the square of the count.
        std::deque<size_t> open = {0};
        joined[0] = true;
        while (!open.empty()) {
            const MapCell c = cells[open.front()];
            open.pop_front();
            for (size_t j = 0; j < cells.size(); ++j) {
                if (!joined[j] && std::abs(cells[j].x - c.x) <= 4 &&
                    std::abs(cells[j].y - c.y) <= 4) {
                    joined[j] = true;
                    open.push_back(j);
                }
            }
        }
        return std::all_of(joined.begin(), joined.end(), [](bool b) { return b; });
    }

    void mapRows() {
        std::set<int64_t> names(data_.catalogue.begin(), data_.catalogue.end());
        for (int64_t name : names) {
            // fileOf() gives 0 when there is no row, so a missing row is reported here too, for
            // any name other than 0. Further ids may share a file; only the id equal to the file
            // name is bound to it.
            if (fileOf(name) != name) problem("map id ", name, " does not name its own file");
        }
        for (const auto& [id, row] : data_.mapInfo) {
            // A row without MapFileName is accepted: it is an id with no map file behind it.
            if (row.MapFileName && !names.count(*row.MapFileName)) {
                problem("map id ", id, " names file ", *row.MapFileName, ", which is not shipped");
            }
        }
    }

    // A template without MapID (a pet's face, name and life) stands on no map.
    void templates() {
        for (const auto& [id, row] : data_.monsterTemplates.rows) {
            if (!row.has("MapID")) continue;
            // MapID is a map id and is looked up among the rows of the info table, not among the
            // file names.
            if (!data_.mapInfo.count(static_cast<int>(row.integer("MapID")))) {
                problem("template ", id, ": MapID ", row.integer("MapID"), " has no map row");
            }
        }
    }

    // A gate's cell on its source map: inside, off the outer ring, walkable.
    bool gateCellOk(const client::DataRow& row) const {
        // A source map without a row or without all its tables gives a null t and so false; such a
        // gate is then reported for its cell as well as for its map.
        const MapTables* t = tables(fileOf(row.integer("SrcMapID")));
        const int64_t x = row.integer("SPointX"), y = row.integer("SPointY");
        return t && inside(*t->info, x, y, 1) && walkable(*t, x, y);
    }

    void gates() {
        // The links are pairs of map ids, from and to. Several gates between the same two maps
        // collapse into one, because only the existence of a way matters below.
        std::set<std::pair<int64_t, int64_t>> links;
        for (const auto& [id, row] : data_.gates.rows) {
            const int64_t from = row.integer("SrcMapID"), to = row.integer("DstMapID");
            if (!fileOf(from) || !fileOf(to)) problem("gate ", id, ": a map without a row");
            if (!gateCellOk(row))
                problem("gate ", id, ": its cell is not a walkable cell inside map ", from);
            links.insert({from, to});
        }
        for (const Tier& tier : tierTable()) {
            // Field, first and second tier form a chain that must be passable both ways, which
            // makes four links. There is none between field and second tier.
            for (auto link :
                 {std::pair{tier.field, tier.first}, std::pair{tier.first, tier.field},
                  std::pair{tier.first, tier.second}, std::pair{tier.second, tier.first}}) {
                if (!links.count(link)) problem("no gate from ", link.first, " to ", link.second);
            }
            for (const auto& [from, to] : links) {
                // Judged by where a gate starts: from the second tier it may lead only to the
                // first, from the first only to the field or the second. Gates that start on the
                // field map are not limited here.
                if (from == tier.second && to != tier.first)
                    problem("a gate leads from ", from, " past its first tier");
                if (from == tier.first && to != tier.field && to != tier.second) {
                    problem("a gate leads from ", from, " beside its tiers");
                }
            }
        }
    }

    void siege() {
        // 8800 is used as a map id and turned into its file, while the gates further down are
        // compared by the id itself.
        const MapTables* t = tables(fileOf(8800));
        if (!t) return;
        for (const auto& [id, row] : data_.siegeCells.rows) {
            const int64_t monster = row.integer("MonsterID");
            const int64_t x = row.integer("CoordinateX"), y = row.integer("CoordinateY");
            if (!walkable(*t, x, y)) problem("siege cell ", id, " is not a walkable cell of 8800");
            const int64_t door = row.integer("UnshowDoor");
            const client::DataRow* gate = data_.gates.row(door);
            // An UnshowDoor of 0 means that the cell has no door. Any other value must be the id
            // of a gate that starts on 8800.
            if (door != 0 && (!gate || gate->integer("SrcMapID") != 8800)) {
                problem("siege cell ", id, ": UnshowDoor ", door, " is no portal of 8800");
            }
            const auto& decorations = t->objects->Group;
            // The monster id ties the cell to its picture twice, by file name and by tag: monster
            // 42 needs a decoration of type 0 with tag 42 and the path res/map/MapEff/42_A.png.
            const std::string image = "res/map/MapEff/" + std::to_string(monster) + "_A.png";
            if (std::none_of(decorations.begin(), decorations.end(),
                             [&](const client::Map_Obj_Entry& d) {
                                 return d.Tag == monster && d.Type == 0 && d.Path == image;
                             })) {
                problem("siege cell ", id, ": no still image tagged ", monster, " on 8800");
            }
        }
    }

    const MapData& data_;
    std::vector<std::string> problems_;
};

}  // namespace

// Does not stop at a table that fails to read: the message goes into problems and the data keeps
// an empty table in its place. The caller's list is appended to, not cleared.
MapData loadMapData(const fs::path& res, std::vector<std::string>& problems) {
    MapData data;
    // What the readers only log (lines dropped, a Count past the entries) counts too.
    const int observer = engine::addLogObserver(
        [&problems](engine::LogLevel level, std::string_view, std::string_view text) {
            if (level >= engine::LogLevel::Warn) problems.emplace_back(text);
        });
    // Both settings belong to the shared file service and are not restored afterwards. They must
    // come before the first readMapModule() call, whose paths are relative to the resource root.
    engine::files().setUpdateFolder({});
    engine::files().setResourceRoot(res.string());
    try {
        const nlohmann::json names = client::readMapModule("res/map/mapcfg");
        // An entry that does not convert to a number, such as a string, throws; the names read
        // before it stay in the catalogue and their maps are still loaded.
        for (const auto& n : names) data.catalogue.push_back(n.get<int64_t>());
    } catch (const std::exception& e) {
        problems.push_back(e.what());
    }
    for (int64_t name : data.catalogue) {
        // operator[] creates the entry before anything is read, so a map whose tables all fail is
        // still present, with empty optionals.
        MapTables& t = data.maps[name];
        readTable(name, client::MapTable::Info, t.info, client::readMapInfo, problems);
        readTable(name, client::MapTable::Way, t.way, client::readMapWay, problems);
        readTable(name, client::MapTable::Trans, t.trans, client::readMapCellSet, problems);
        readTable(name, client::MapTable::Safe, t.safe, client::readMapCellSet, problems);
        readTable(name, client::MapTable::Monster, t.monsters, client::readMapMonster, problems);
        readTable(name, client::MapTable::Obj, t.objects, client::readMapObj, problems);
    }
    const fs::path config = res / "config";
    // The info table is one table shared by the whole client. It is cleared first so that rows
    // from an earlier load cannot appear in the result, and again once data has taken the rows, so
    // that nothing of this check stays behind.
    client::clearMapInfoTable();
    const std::string mapInfoFile = (config / "mydb_mapinfo_tbl.json").string();
    if (client::loadMapInfoText(readText(mapInfoFile), mapInfoFile) < 0)
        problems.push_back(mapInfoFile + ": does not read");
    data.mapInfo = client::mydb_mapinfo_tbl();
    client::clearMapInfoTable();
    // The table name also gives the file name: mydb_mapgate_tbl is read from
    // config/mydb_mapgate_tbl.json. Each table has its own try, so a failure leaves that one as it
    // was and the next is still read.
    for (auto [table, out] : {std::pair{"wx2_mydb_monster_tbl", &data.monsterTemplates},
                              std::pair{"mydb_mapgate_tbl", &data.gates},
                              std::pair{"mydb_CannotWalkFromMonster_tbl", &data.siegeCells}}) {
        const fs::path file = config / (std::string(table) + ".json");
        try {
            *out = client::readDataTable(table, readText(file), file.string());
        } catch (const std::exception& e) {
            problems.push_back(e.what());
        }
    }
    engine::removeLogObserver(observer);
    return data;
}

// An empty result means that no rule was found broken. Warnings caught by the log observer appear
// only in the list that loadMapData filled, so a full verdict needs both lists.
std::vector<std::string> checkMapData(const MapData& data) { return Checker(data).run(); }

}  // namespace mapdata
