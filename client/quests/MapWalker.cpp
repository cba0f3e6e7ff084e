/*
 * Takes the role across maps and runs the quest auto-fight that ends in a walk to the hand-in
 * point. A walk looks up a route in a graph of neighbouring maps, turns each hop into a gate, and
 * is then stepped by a frame timer that orders one run per map until the target map is reached.
 * The graph leaves out maps above the role's level and must have been built by Add_Limit_Map
 * before a walk to another map can start. Walks, fight timers and the graph share one state, which
 * resetMapWalker clears. The mission list number ties a walk to the quest it was started for: once
 * it changes, the walk ends.
 */
#include "client/quests/MapWalker.h"

#include <algorithm>
#include <limits>
#include <list>
#include <memory>
#include <optional>
#include <utility>

#include "client/effects/Animation.h"
#include "client/frame/DataTables.h"
#include "client/frame/ReadOnce.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/Timer.h"
#include "client/hud/AutoFight.h"
#include "client/quests/FlyTo.h"
#include "client/quests/MissionTrack.h"
#include "client/quests/OldMissionPanels.h"
#include "client/quests/QuestServices.h"
#include "client/quests/QuestTables.h"
#include "client/world/Actors.h"
#include "client/world/GameScene.h"
#include "client/world/Movement.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/node/Sprite.h"
#include "client/world/NpcClick.h"

namespace client {
namespace {

constexpr const char* kTag = "quests";
constexpr const char* kGateTable = "mydb_mapgate_tbl";
constexpr const char* kMapTable = "mydb_mapinfo_tbl";
constexpr double kNoRouteLock = 0.1;
constexpr double kHandInDelay = 0.8;
constexpr const char* kFinishAnimation = "Effect_Action/Misson/Finish";
constexpr int kFinishZ = 99999;
constexpr double kFinishSeconds = 0.96;
constexpr double kAchieveSeconds = 4;
constexpr double kAchieveFadeSeconds = 6;
constexpr float kAchieveLift = 20;
constexpr int kAchieveParentTag = 10;

// --- the adjacency table ---

using Row = std::pair<int, std::vector<int>>;

// Links are one-way: 2108 lists 1006, but 1006 does not list 2108. The order of rows counts, as a
// later row of the same map replaces an earlier one, and so does the order of neighbours, as the
// search tries them from left to right.
std::vector<Row> shippedRows() {
    std::vector<Row> rows = {
        {1004, {1006}},
        {1006, {1004, 1007, 2005, 2301}},
        {2005, {2006, 1006}},
        {2006, {2005, 2007}},
        {2007, {2006, 2008}},
        {2008, {2007, 2020}},
        {2020, {2008, 2004}},
        {2004, {2200}},
        {2200, {2004, 2201}},
        {2201, {2200}},
        {1007, {1006, 2032, 2202}},
        {2032, {1007, 2024}},
        {2024, {2032, 2012, 2204}},
        {2012, {2024, 2010}},
        {2010, {2012, 2027, 2206}},
        {2027, {2017, 2010}},
        {2017, {2018, 2027, 2208}},
        {2018, {2015, 2017}},
        {2015, {2018, 2013, 2210}},
        {2013, {2015, 2014}},
        {2014, {2013, 2025, 2212}},
        {2025, {2014, 2021}},
        {2021, {2025, 2100, 2214}},
        {2100, {2021, 2101}},
        {2101, {2100, 2102, 2216}},
        {2102, {2101, 2103}},
        {2103, {2102, 2104, 2218}},
        {2104, {2103, 2105, 2224}},
        {2105, {2104, 2106, 2220}},
        {2106, {2105, 2107, 2226}},
        {2107, {2106, 2108, 2222}},
        {2108, {2107, 1006, 2228}},
        {2226, {2227}},
        {8800, {8801}},
        {8801, {8800}},
        // The later row of 2004 holds.
        {2004, {1006}},
    };
    // Side maps: s lists its parent, then s + 1; s + 1 lists only s.
    const std::vector<std::pair<int, int>> sides = {
        {2202, 1007}, {2204, 2024}, {2206, 2010}, {2208, 2017}, {2210, 2015},
        {2212, 2014}, {2214, 2021}, {2216, 2101}, {2218, 2103}, {2220, 2105},
        {2222, 2107}, {2224, 2104}, {2228, 2108},
    };
    // The pair {2202, 1007} becomes the rows 2202: {1007, 2203} and 2203: {2202}.
    for (const auto& [s, parent] : sides) {
        rows.push_back({s, {parent, s + 1}});
        rows.push_back({s + 1, {s}});
    }
    rows.push_back({2227, {2226}});
    // The chain 2301..2350 off the main city.
    rows.push_back({2301, {1006, 2302}});
    for (int m = 2302; m <= 2349; ++m) rows.push_back({m, {m - 1, m + 1}});
    rows.push_back({2350, {2349}});
    return rows;
}

// --- the route search's helpers ---

template <class Table, class Key>
bool has_key(const Table& table, const Key& key) {
    return table.find(key) != table.end();
}

bool has_node(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// --- the walks ---

struct Walk {
    // Route and gates shrink together, so there is always one gate fewer than maps. With {1004,
    // 1006, 2005} there are two gates; on the target map one map and no gate are left.
    std::vector<int> route;      // current map first, target map last
    std::vector<int64_t> gates;  // one per hop
    // The mission list number at the start. walkStep compares it each frame to see whether the
    // walk is still wanted.
    int routeNumber = 0;
    CrossMapCall call;
    int timer = 0;
};

// A route graph with the band of levels that leaves out the same maps (the highest entry level
// the role met and the lowest it did not): any level in [low, high) gives the same graph. Its
// tree is searched (which uses the tree's scratch lists), never changed.
struct Graph {
    std::shared_ptr<RouteTree> tree;
    // With entry levels 1, 20 and 40 and a role of level 25, low is 20 and high is 40: level 39
    // still fits this graph, level 40 needs another one. The starting limits stand when no map
    // bounds that side.
    int64_t low = std::numeric_limits<int64_t>::min();
    int64_t high = std::numeric_limits<int64_t>::max();
};

struct WalkerState {
    std::shared_ptr<const Graph> graph;
    // The level last seen by Add_Limit_Map. It may move within the graph's band without a new
    // graph.
    std::optional<int64_t> level;
    // What the graph was built from, when from the shipped table: the map table and its row
    // count.
    bool fromShipped = false;
    // Kept to be compared with the current table, not to be read through.
    const DataTable* maps = nullptr;
    size_t mapRows = 0;
    std::list<std::shared_ptr<Walk>> walks;  // oldest first
    // Ids of the fight timers still pending, so that a reset can delete them.
    std::vector<int> fightTimers;
    std::vector<MissionAutoFightCall> fightCalls;
};

WalkerState& walker() {
    static WalkerState s;
    return s;
}

// The shipped table's graphs built before, while read-once data is kept: a build for a level
// of a kept graph's band over the same map table takes that graph (a state after a reset, or a
// level that went down a band and back). A few bands at most.
constexpr readonce::Kind kKeptGraphs{"route graphs", 8};

ActorKey actorOf(const CrossMapCall& call) { return call.who.value_or(Player_GetMainRole()); }

// A missing main role counts as an empty stack, which also lets walkStep end a walk whose role is
// gone.
bool mainStackEmpty() {
    const Actor_Data* role = Player_GetPlayers(Player_GetMainRole());
    return !role || role->A_Star->empty();
}

// Taking the walk off the list drops the owning reference. The caller has to hold its own, as the
// timer callback does, if it still uses the walk afterwards.
void dropWalk(const std::shared_ptr<Walk>& w) {
    WalkerState& s = walker();
    Timer_Delete(w->timer);
    w->timer = 0;
    s.walks.remove(w);
}

// The final walk on the target map and its codes, as the call asks.
void finalWalk(const CrossMapCall& c) {
    // Without a cell the journey is over on reaching the map, and a fight asked for is not queued
    // either.
    if (!c.x || !c.y) return;
    if (c.mode == 1 || c.mode == 2) {
        Player_RunTo(actorOf(c), *c.x, *c.y, c.force, c.useAStar, c.passNpcs, c.stopShort);
        // Mode 1 queues the arrival action behind the run, mode 2 leaves it out. The fight action
        // comes last, so it is queued after the run.
        if (c.mode == 1) Player_Action_List(std::nullopt, kArrivalAction);
    }
    if (c.fight) Player_Action_List(std::nullopt, kAutoFightAction, c.fightKind.value_or(0));
}

// One frame of a walk; false ends it.
bool walkStep(const std::shared_ptr<Walk>& w) {
    // Checked first, so a walk that is no longer wanted orders no further run.
    if (getMissionListNum() != w->routeNumber) {
        dropWalk(w);
        return false;
    }
    const int now = GameScene_GetNowMapID();
    if (!w->gates.empty()) {
        const DataRow* gate = questRow(kGateTable, w->gates.front());
        // Arriving on 1006 with the route {1004, 1006, 2005} drops the first gate and 1004,
        // leaving {1006, 2005}. The default of -1 keeps a row without the column from matching a
        // map.
        if (gate && gate->integer("DstMapID", -1) == now) {
            w->gates.erase(w->gates.begin());
            w->route.erase(w->route.begin());
        }
    }
    // After the step above, the route has to begin with the map the role is on. A role moved
    // anywhere else ends the walk instead of being sent to a gate of another map.
    if (w->route.empty() || w->route.front() != now) {
        engine::logInfo(kTag, "cross-map walk to map ", w->call.dstMap, ": the role is on map ",
                        now, ", off its route; the walk ends");
        // This also ends other walks that were started under a different number, on their next
        // step.
        setMissionListNum(-1);
        dropWalk(w);
        return false;
    }
    // ChangeMap asks for the next run. It is cleared once the run to a gate is ordered, so that
    // the run is not ordered again each frame, and it must be raised again on the next map for the
    // walk to go on.
    if (ChangeMap) {
        if (w->route.front() != w->call.dstMap) {
            ChangeMap = false;
            // The front map is not the target here, so at least one gate is left to read.
            const DataRow* gate = questRow(kGateTable, w->gates.front());
            if (!gate) {
                engine::logWarn(kTag, kGateTable, " lost gate ", w->gates.front(),
                                "; the walk ends");
                setMissionListNum(-1);
                dropWalk(w);
                return false;
            }
            const ActorKey role = Player_GetMainRole();
            Player_RunTo(role, gate->integer("SPointX"), gate->integer("SPointY"), false, true,
                         true, false);
            Player_Action_List(std::nullopt, kArrivalAction);
        } else {
            // The call is copied and the walk dropped first, so the last run no longer depends on
            // the walk and crossMapWalks() has stopped counting it.
            const CrossMapCall call = w->call;
            dropWalk(w);
            finalWalk(call);
            return false;
        }
    }
    // Comes after the run orders above, so a leg ordered in this frame is taken into account
    // before the role is judged to be standing still.
    if (mainStackEmpty() && !AstarOrNot) {
        setMissionListNum(-1);
        dropWalk(w);
        return false;
    }
    return true;
}

// --- the quest fight ---

// Where the hand-in walk of a quest kind goes: the NPC form to the quest's hand-in point.
void handInWalk(int64_t kind, int64_t questKey) {
    const std::vector<Mission_Track_Data>& list = getMissionTotal();
    const auto it = std::find_if(list.begin(), list.end(), [&](const Mission_Track_Data& e) {
        // Main-line quests are known by dwID, the other kinds by nQuestId; startKillWatcher picks
        // its key by the same rule, and the two must stay alike.
        return e.MissionCategory == kind && (kind == MainLine ? e.dwID : e.nQuestId) == questKey;
    });
    if (it == list.end()) {
        engine::logDebug(kTag, "hand-in walk: quest ", questKey, " of kind ", kind,
                         " is no longer tracked");
        return;
    }
    // A copy, so the walk started below does not depend on the tracked list staying unchanged.
    const Mission_Track_Data entry = *it;
    auto toNpc = [](int64_t npcId) {
        const DataRow* npc = questRow("mydb_npcgen_tbl", npcId);
        if (!npc || npc->integer("MapID") <= 0) {
            engine::logWarn(kTag, "hand-in walk: NPC ", npcId,
                            " has no place in mydb_npcgen_tbl; nothing is walked");
            return;
        }
        walkToNpc(static_cast<int>(npc->integer("MapID")), npc->integer("PointX"),
                  npc->integer("PointY"));
    };
    switch (entry.MissionCategory) {
    case MainLine: {
        // Entries made by mainLineEntry have 1 from quest 108 on; for earlier quests the fight
        // ends without a walk.
        if (entry.EnableTransform != 1) return;
        const DataRow* quest = questRow("mydb_questinfo_tbl", entry.dwID);
        if (!quest) {
            engine::logWarn(kTag, "hand-in walk: quest ", entry.dwID,
                            " has no mydb_questinfo_tbl row");
            return;
        }
        toNpc(questNumber(*quest, "szEndNpcList"));
        return;
    }
    case RewardLine:
        toNpc(kBountyNpc);
        return;
    case MemoirLine:
        // A memoir quest carries its own map and cell, so no NPC row is needed.
        walkToNpc(static_cast<int>(entry.MapID), entry.szMapPoint.x, entry.szMapPoint.y);
        return;
    case JiaZuLine:
        toNpc(kClanNpcId);
        return;
    default:
        return;
    }
}

// Only strikes the id from the list. It is meant for a callback that is ending its timer itself,
// which is why nothing is deleted here.
void forgetFightTimer(int id) {
    auto& timers = walker().fightTimers;
    timers.erase(std::remove(timers.begin(), timers.end(), id), timers.end());
}

int fightTimer(TimerCallback fn, std::optional<double> interval, std::optional<double> loops,
               const std::string& comment) {
    const int id = Timer_Create(std::move(fn), interval, loops, comment);
    walker().fightTimers.push_back(id);
    return id;
}

// The kill watcher of one quest fight: every frame while auto-fight runs, until the first
// tracked quest of the kind has its kill count.
void startKillWatcher(int64_t kind) {
    // The callback needs its own timer id, which is known only after the timer has been created.
    // The shared cell is filled then and read on later frames.
    auto self = std::make_shared<int>(0);
    *self = fightTimer(
        [kind, self] {
            auto end = [&] {
                forgetFightTimer(*self);
                return false;
            };
            // If auto-fight was switched off by other means, the watcher ends and no hand-in walk
            // follows.
            if (!GetIsAutoFight()) return end();
            const std::vector<Mission_Track_Data>& list = getMissionTotal();
            const auto it = std::find_if(list.begin(), list.end(), [kind](const auto& e) {
                return e.MissionCategory == kind;
            });
            if (it == list.end()) return end();
            // 4 of 5 keeps watching and 5 of 5 goes on to the hand-in. A quest with counts 0 of 0
            // passes on the first frame.
            if (it->NowMonsterNum < it->ShouldMonsterNum) return true;
            // The key is taken now because the list may change during the 0.8 second delay;
            // handInWalk searches for the quest again by this key.
            const int64_t key = kind == MainLine ? it->dwID : it->nQuestId;
            // AutoFight() switches the state over. The test above made sure that it is on, so this
            // call turns it off.
            AutoFight();
            auto later = std::make_shared<int>(0);
            *later = fightTimer(
                [kind, key, later] {
                    forgetFightTimer(*later);
                    handInWalk(kind, key);
                },
                kHandInDelay, 0, "任务交付寻路");
            return end();
        },
        0, std::nullopt, "任务杀怪监视");
}

void runPlayerRunMapTo(const CrossMapCall& call) { walkAcrossMaps(call); }

}  // namespace

const std::map<int, std::vector<int>>& MapID() {
    // Built once and returned by reference. Add_Limit_Map recognises the shipped table by this
    // address, so a copy of it counts as a different table.
    static const std::map<int, std::vector<int>> table = [] {
        std::map<int, std::vector<int>> t;
        for (auto& [map, neighbours] : shippedRows()) t[map] = neighbours;
        return t;
    }();
    return table;
}

// --- the route search ---

void RouteTree::_founded(int n, const std::vector<int>& p) {
    // _found holds for a map the way to the target without the map itself. Only a strictly shorter
    // way replaces it: for a search from 1004 to 2006 with all maps open, 1006 keeps {2005, 2006}
    // when 2301 later offers a way that leads back through 1006.
    auto it = _found.find(n);
    if (it == _found.end()) {
        _found.emplace(n, p);
    } else if (p.size() < it->second.size()) {
        it->second = p;
    }
}

// Depth-first from n, which must have a node. _readyNodes lists the maps already entered; one that
// is still being searched has no way in _found yet and adds nothing, so do not count on the result
// being the shortest route.
void RouteTree::_find(int n, int b) {
    const auto& subs = _nodes.at(n).getSubnode();
    if (!subs) return;
    for (const int c : *subs) {
        const bool known = has_key(_nodes, c);
        if (has_node(_readyNodes, c)) {
            if (has_key(_found, c)) {
                std::vector<int> p{c};
                const std::vector<int>& rest = _found.at(c);
                p.insert(p.end(), rest.begin(), rest.end());
                _founded(n, p);
            }
        } else if (known && _nodes.at(c).getSubnode()) {
            // Marked before going deeper. 1004 and 1006 list each other, and without the mark the
            // recursion would not end.
            _readyNodes.push_back(c);
            if (has_node(*_nodes.at(c).getSubnode(), b)) {
                // From 1004 to 2005, 1006 lists the target: 1006 gets {2005} and 1004 gets {1006,
                // 2005}, to which search adds 1004 in front.
                _founded(c, {b});
                _founded(n, {c, b});
            } else {
                _find(c, b);
                if (has_key(_found, c)) {
                    std::vector<int> p{c};
                    const std::vector<int>& rest = _found.at(c);
                    p.insert(p.end(), rest.begin(), rest.end());
                    _founded(n, p);
                }
            }
        }
    }
}

std::vector<int> RouteTree::search(int a, int b) {
    // Answered before the table is looked at, so a map without a row still has a route to itself.
    if (a == b) return {a};
    // The target needs a node too, even when it is a direct neighbour. An empty result means that
    // there is no route.
    if (!has_key(_nodes, a) || !has_key(_nodes, b) || !_nodes.at(a).getSubnode()) return {};
    if (has_node(*_nodes.at(a).getSubnode(), b)) return {a, b};
    _readyNodes = {a};
    _found.clear();
    _find(a, b);
    std::vector<int> route;
    if (has_key(_found, a)) {
        route.push_back(a);
        const std::vector<int>& rest = _found.at(a);
        route.insert(route.end(), rest.begin(), rest.end());
    }
    // The scratch lists belong to the tree, which walks and kept graphs may share, so they are
    // left empty. Two searches must not run on one tree at the same time.
    _readyNodes.clear();
    _found.clear();
    return route;
}

namespace {

// The graph of the table for the role's level.
std::shared_ptr<const Graph> buildGraph(const std::map<int, std::vector<int>>& table,
                                        const DataTable* maps, int64_t level) {
    // The entry level of every map that some row names, read once.
    std::map<int, int64_t> enter;
    // Each map is looked up once and its level remembered, so a missing row is logged once per
    // build, however many rows name the map.
    auto enterLevel = [&](int map) {
        auto it = enter.find(map);
        if (it != enter.end()) return it->second;
        const DataRow* row = nullptr;
        if (maps) {
            auto found = maps->rows.find(map);
            if (found != maps->rows.end()) row = &found->second;
        }
        if (!row) {
            engine::logWarn(kTag, "route graph: map ", map, " has no ", kMapTable,
                            " row; it is entered at any level");
        }
        const int64_t need = row ? row->integer("dwEnterLevel") : 0;
        enter.emplace(map, need);
        return need;
    };
    auto graph = std::make_shared<Graph>();
    graph->tree = std::make_shared<RouteTree>();
    for (const auto& [map, neighbours] : table) {
        RouteNode node{map, std::nullopt};
        std::vector<int> kept;
        for (const int c : neighbours) {
            const int64_t need = enterLevel(c);
            // For a role of level 25, a neighbour entered at 20 is kept and raises low to 20,
            // while one entered at 40 is left out and lowers high to 40. Only neighbours are
            // tested; the map that owns the row keeps its node.
            if (need <= level) {
                kept.push_back(c);
                graph->low = std::max(graph->low, need);
            } else {
                graph->high = std::min(graph->high, need);
            }
        }
        // A map with no open neighbour keeps nullopt, which the search reads as a dead end.
        if (!kept.empty()) node._subnode = std::move(kept);
        graph->tree->_nodes.emplace(map, std::move(node));
    }
    return graph;
}

}  // namespace

void Add_Limit_Map(const std::map<int, std::vector<int>>& table) {
    WalkerState& s = walker();
    const int64_t level = mainRoleLevel();
    const DataTable* maps = findDataTable(kMapTable);
    s.fromShipped = &table == &MapID();
    // Only the shipped table is one the store can tell again.
    s.graph = !s.fromShipped
                  ? buildGraph(table, maps, level)
                  : readonce::once<Graph>(
                        kKeptGraphs, readonce::Inputs().table(sharedDataTable(kMapTable)),
                        [&] { return buildGraph(table, maps, level); },
                        [level](const Graph& g) { return level >= g.low && level < g.high; });
    // These values describe what the graph was built from; the overload below compares them to
    // decide whether the graph still holds.
    s.level = level;
    s.maps = maps;
    s.mapRows = maps ? maps->rows.size() : 0;
}

// mapId is only logged. The graph is kept while it comes from the shipped table, the map table is
// the same with as many rows, and the level lies in the band; otherwise it is replaced.
void Add_Limit_Map(int mapId) {
    engine::logDebug(kTag, "Add_Limit_Map ", mapId);
    // Every value message with the level lands here, and a fight moves the level up and down
    // within one band; the graph is built again only when it would differ.
    WalkerState& s = walker();
    const DataTable* maps = findDataTable(kMapTable);
    const int64_t level = mainRoleLevel();
    if (s.graph && s.fromShipped && s.maps == maps &&
        s.mapRows == (maps ? maps->rows.size() : 0) && level >= s.graph->low &&
        level < s.graph->high) {
        // Updated even though the graph stays, so routeTreeLevel() gives the current level.
        s.level = level;
        return;
    }
    Add_Limit_Map(MapID());
}

// The pointer is borrowed from the current graph. A later Add_Limit_Map or a reset may release the
// tree, so do not store it.
const RouteTree* routeTree() { return walker().graph ? walker().graph->tree.get() : nullptr; }
std::optional<int64_t> routeTreeLevel() { return walker().level; }

std::vector<int> searchRoute(int a, int b) {
    const std::shared_ptr<const Graph> graph = walker().graph;  // held while it searches
    return graph ? graph->tree->search(a, b) : std::vector<int>{};
}

std::optional<int64_t> mapGateOf(int src, int dst) {
    const DataTable* gates = findDataTable(kGateTable);
    if (!gates) return std::nullopt;
    // Rows are kept in id order: the first match is the lowest id.
    for (const auto& [id, row] : gates->rows) {
        if (row.integer("SrcMapID", -1) == src && row.integer("DstMapID", -1) == dst) return id;
    }
    return std::nullopt;
}

void walkAcrossMaps(const CrossMapCall& in) {
    CrossMapCall call = in;
    const int src = call.srcMap.value_or(GameScene_GetNowMapID());
    call.srcMap = src;
    // Raised so that the first walkStep orders the run to the first gate.
    ChangeMap = true;
    // On the same map no walk is made and no timer started; the run is ordered at once. Unlike
    // finalWalk, this branch queues the fight even when no cell is given.
    if (src == call.dstMap) {
        const ActorKey actor = actorOf(call);
        if (call.mode == 1 || call.mode == 2) {
            if (GetIsAutoFight()) AutoFight();
            if (call.x && call.y) {
                Player_RunTo(actor, *call.x, *call.y, call.force, call.useAStar, call.passNpcs,
                             call.stopShort);
                if (call.mode == 1) Player_Action_List(std::nullopt, kArrivalAction);
            }
        }
        if (mainStackEmpty()) Player_StopMove(actor);
        if (call.fight) {
            Player_Action_List(std::nullopt, kAutoFightAction, call.fightKind.value_or(0));
        }
        return;
    }
    WalkerState& s = walker();
    if (!s.graph) {
        engine::logInfo(kTag, "cross-map walk to map ", call.dstMap,
                        " before the route graph exists; nothing is walked");
        return;
    }
    std::vector<int> route = searchRoute(src, call.dstMap);
    std::vector<int64_t> gates;
    // Written as k + 1 < size because the size is unsigned: for an empty route, size - 1 would
    // wrap round to a huge number. The route {1004, 1006, 2005} gives the gates 1004 to 1006 and
    // 1006 to 2005.
    for (size_t k = 0; k + 1 < route.size(); ++k) {
        const std::optional<int64_t> gate = mapGateOf(route[k], route[k + 1]);
        if (!gate) {
            engine::logWarn(kTag, "cross-map walk from map ", src, " to map ", call.dstMap,
                            ": no gate of ", kGateTable, " from map ", route[k], " to map ",
                            route[k + 1], "; no route");
            // One hop without a gate voids the whole route, so the role does not set out on a
            // journey that cannot be finished.
            route.clear();
            break;
        }
        gates.push_back(*gate);
    }
    if (route.empty()) {
        engine::logDebug(kTag, "no route from map ", src, " to map ", call.dstMap);
        Player_StopMove(std::nullopt, kNoRouteLock);
        return;
    }
    auto w = std::make_shared<Walk>();
    w->route = std::move(route);
    w->gates = std::move(gates);
    w->routeNumber = getMissionListNum();
    w->call = call;
    s.walks.push_back(w);
    // The list owns the walk and the callback only watches it. Once the walk is dropped, lock()
    // gives null and the timer ends; while a step runs, the locked pointer keeps the walk alive
    // even if that step drops it.
    std::weak_ptr<Walk> weak = w;
    w->timer = Timer_Create(
        [weak] {
            const std::shared_ptr<Walk> walk = weak.lock();
            return walk && walkStep(walk);
        },
        0, std::nullopt, "跨地图寻路");
    if (GetIsAutoFight()) AutoFight();
}

void walkToNpc(int dstMap, int64_t x, int64_t y) {
    CrossMapCall c;
    c.dstMap = dstMap;
    c.x = x;
    c.y = y;
    c.passNpcs = true;
    c.stopShort = true;
    walkAcrossMaps(c);
}

void walkToMonster(int dstMap, int64_t x, int64_t y, int64_t kind) {
    CrossMapCall c;
    c.dstMap = dstMap;
    c.x = x;
    c.y = y;
    // Mode 2 runs to the spawn cell without the arrival action, so that the fight action is what
    // follows the run.
    c.mode = 2;
    c.fight = true;
    c.fightKind = kind;
    walkAcrossMaps(c);
}

void walkToCell(int dstMap, int64_t x, int64_t y) {
    CrossMapCall c;
    c.dstMap = dstMap;
    c.x = x;
    c.y = y;
    walkAcrossMaps(c);
}

// No cell is given, so the journey ends on entering the map; on the map the role is already on, no
// run is ordered.
void walkToMap(int dstMap, int mode) {
    CrossMapCall c;
    c.dstMap = dstMap;
    c.mode = mode;
    walkAcrossMaps(c);
}

size_t crossMapWalks() { return walker().walks.size(); }

// Gives what is left of each route: maps already passed are gone and the current one stands first.
std::vector<std::vector<int>> crossMapRoutes() {
    std::vector<std::vector<int>> routes;
    for (const auto& w : walker().walks) routes.push_back(w->route);
    return routes;
}

void installQuestMapWalker() { crossMapWalker() = runPlayerRunMapTo; }

// --- the quest fight ---

void Mission_AutoFight(bool on, int64_t index, int64_t kind) {
    if (!on) return;
    // The index is only recorded. The fight and its watcher go by the kind.
    walker().fightCalls.push_back({index, kind});
    if (GetIsAutoFight()) AutoFight();
    auto self = std::make_shared<int>(0);
    *self = fightTimer(
        [kind, self] {
            // Auto-fight was switched off above if it was on. The timer waits until it reads as
            // off, because AutoFight() switches over and would otherwise turn off the fight it is
            // meant to start.
            if (GetIsAutoFight()) return true;
            forgetFightTimer(*self);
            AutoFight();
            startKillWatcher(kind);
            return false;
        },
        0, std::nullopt, "任务挂机");
}

const std::vector<MissionAutoFightCall>& missionAutoFightCalls() { return walker().fightCalls; }

// --- effects ---

void Mission_CompleteSprite(engine::Node* parent) {
    if (!parent) return;
    engine::Ref<engine::Node> ani = loadAnimation_Plus_s(kFinishAnimation, std::nullopt,
                                                         std::nullopt, 0, {}, AnimationOwner(1));
    if (ani) {
        ani->setPosition(visibleSize.width / 2, visibleSize.height * 3 / 4);
        parent->addChild(ani.get(), kFinishZ);
    }
    auto started = std::make_shared<double>(engine::nowSeconds());
    Timer_Create([started] { return engine::nowSeconds() - *started < kFinishSeconds; },
                 "任务完成特效");
}

engine::Ref<MissionSprite> MissionSprite::create() {
    engine::Ref<MissionSprite> sprite = engine::make<MissionSprite>();
    // make alone does not call ctor(), so sprites should come from here.
    sprite->ctor();
    return sprite;
}

// Returned by reference so that the source of the panel can be replaced. resetMapWalker does not
// restore the default.
std::function<engine::Node*()>& oldMissionPanelNode() {
    static std::function<engine::Node*()> panel = get_Mission_List;
    return panel;
}

void Mission_AchieveSprite(engine::Node* parent, const std::string& imagePath, double xDivisor,
                           double yFraction) {
    if (!parent || xDivisor == 0) return;
    engine::Ref<engine::Sprite> image = engine::Sprite::create(imagePath);
    if (!image) return;
    // The width is divided and the height multiplied: with a visible size of 960 by 640, a divisor
    // of 4 and a fraction of 0.5, the picture stands at 240, 340, lift included. A divisor of 0
    // was refused above.
    image->setPosition(static_cast<float>(visibleSize.width / xDivisor),
                       static_cast<float>(visibleSize.height * yFraction) + kAchieveLift);
    parent->addChild(image.get());
    // The tag goes on the parent, not on the picture, and replaces the one the parent had.
    parent->setTag(kAchieveParentTag);
    const double start = engine::nowSeconds();
    // The reference keeps the picture alive for the callback. The parent is held as a plain
    // pointer and only compared, never read through, so it may be gone by then.
    engine::Ref<engine::Sprite> held = image;
    engine::Node* owner = parent;
    Timer_Create(
        [start, held, owner] {
            engine::Node* panel = oldMissionPanelNode() ? oldMissionPanelNode()() : nullptr;
            // Ends the fade when the panel has been closed or replaced; the picture is then left
            // to its parent.
            if (panel != owner) return false;
            const double t = engine::nowSeconds() - start;
            if (t >= kAchieveSeconds) {
                held->removeFromParent();
                return false;
            }
            // Opacity is 170 after 2 seconds and about 85 just before 4, when the picture is
            // removed; the 6 seconds set only the pace of the fade.
            held->setOpacity(static_cast<int>(255 - 255 * t / kAchieveFadeSeconds));
            return true;
        },
        "任务达成图片");
}

void Mission_AddSingleTouchEvent(engine::Node* node, std::function<void()> fn) {
    if (!node) return;
    auto listener = std::make_shared<engine::TouchListener>();
    listener->swallow = true;
    listener->onBegan = [fn = std::move(fn)](const engine::Touch&) {
        // The callback runs on touch-down. With an empty fn the touch is still claimed and
        // swallowed, so nodes behind do not get it.
        if (fn) fn();
        return true;
    };
    engine::input().addTouchListener(node, listener);
}

void resetMapWalker() {
    WalkerState& s = walker();
    // The timers go first, since their ids are lost once the state is replaced. The effect timers
    // are not recorded here and run out by themselves.
    for (const auto& w : s.walks) Timer_Delete(w->timer);
    for (const int id : s.fightTimers) Timer_Delete(id);
    s = {};
}

}  // namespace client
