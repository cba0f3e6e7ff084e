// The cross-map walker: sends the main role to a cell that may lie on another map. A fixed
// table of which field maps border which (MapID) becomes a route graph without the maps the
// role is too low to enter (Add_Limit_Map, on the base record and every level change); a route
// search finds a chain of maps, and a per-frame step walks the role from gate to gate
// (mydb_mapgate_tbl), one leg per map change, then to the target cell with its arrival code:
// talk to the NPCs there (-1) or start the quest fight (-6, Mission_AutoFight).
//
//     setMissionListNum(row);                              // the walk's route number
//     walkToNpc(2108, 30, 40);                             // the NPC form
//     walkToMonster(2024, 12, 50, JiaZuLine);              // the monster form: fight on arrival
//
// The world's Player_RunMap_To (client/world/Movement.h) hands its calls to this walker, which
// installQuestMapWalker puts in place when the quest subsystem registers. A walk ends when the
// route number changes, when the role stands still while not on an auto-walk, when the role is
// on a map outside its route (both set the route number to -1), or once the final walk has been
// issued on the target map. Walks under one route number run side by side and share the leg
// flag ChangeMap: on each map change the oldest walk takes the leg.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "client/effects/ActorKey.h"
#include "engine/node/Ref.h"
#include "engine/node/Sprite.h"

namespace engine {
class Node;
}

namespace client {

struct CrossMapCall;

// The adjacency table as shipped: each map with its neighbours one gate away, in the order the
// route search tries them (a map listed twice keeps its later row).
const std::map<int, std::vector<int>>& MapID();

// One map of the route graph (its node): its neighbours that the role may enter; nothing when none.
struct RouteNode {
    int id = 0;
    std::optional<std::vector<int>> _subnode;
    const std::optional<std::vector<int>>& getSubnode() const { return _subnode; }
};

// The route graph (its tree) and its search. Between searches the visited list and the best partial routes
// are empty.
class RouteTree {
public:
    std::map<int, RouteNode> _nodes;
    std::vector<int> _readyNodes;
    std::map<int, std::vector<int>> _found;

    // The maps from a to b, both included; empty when there is no route. A depth-first
    // exploration that visits each map once and keeps, per map, the shortest route it assembles
    // from there (the first found of equal length): not always the fewest maps.
    std::vector<int> search(int a, int b);

private:
    void _find(int n, int b);
    void _founded(int n, const std::vector<int>& p);
};

// Rebuilds the route graph from a copy of the table, leaving out of every neighbour list each
// map whose dwEnterLevel (mydb_mapinfo_tbl) is above the main role's level; every map keeps its
// own node. The table itself never changes. Called with the shipped table by Add_Limit_Map.
void Add_Limit_Map(const std::map<int, std::vector<int>>& table);
// The graph (null before the first build) and the role level it was built for.
const RouteTree* routeTree();
std::optional<int64_t> routeTreeLevel();
// The route from a to b on the graph as built; empty before the first build.
std::vector<int> searchRoute(int a, int b);

// The gate of mydb_mapgate_tbl from map src to map dst, the lowest id of several; nothing when
// the table holds none.
std::optional<int64_t> mapGateOf(int src, int dst);

// Player_RunMap_To's walk (see Movement.h for the arguments); srcMap absent: the current map;
// mode absent: 1 (final walk and talk), 2 final walk only, 3 no final walk.
void walkAcrossMaps(const CrossMapCall& call);
// The four call forms in use, from the current map. The NPC form walks through NPC cells to one
// cell before (x, y) and talks to the NPCs there; the monster form walks onto (x, y) with NPC
// cells blocking and starts the quest fight of kind; the cell form walks onto (x, y) and talks;
// the map form walks to the map only (mode 3 for the rebirth kill map).
void walkToNpc(int dstMap, int64_t x, int64_t y);
void walkToMonster(int dstMap, int64_t x, int64_t y, int64_t kind);
void walkToCell(int dstMap, int64_t x, int64_t y);
void walkToMap(int dstMap, int mode = 1);

// The cross-map walks in progress, oldest first, and the route each has left (the map the role
// is on first, the target map last).
size_t crossMapWalks();
std::vector<std::vector<int>> crossMapRoutes();

// Makes Player_RunMap_To walk with this walker.
void installQuestMapWalker();

// The quest-fight effects: the "finished" animation played once on parent; an image fading out
// over parent for 4 s, which stops early, leaving the image, once parent is no longer the old
// quest panel (tag 10 marks the parent).
void Mission_CompleteSprite(engine::Node* parent);
void Mission_AchieveSprite(engine::Node* parent, const std::string& imagePath, double xDivisor,
                           double yFraction);
// The sprite class that carries the two quest-fight effects above; its ctor does nothing and
// nothing in the game makes one.
class MissionSprite : public engine::Sprite {
public:
    static engine::Ref<MissionSprite> create();
    void ctor() {}
    void Mission_CompleteSprite(engine::Node* parent) const { client::Mission_CompleteSprite(parent); }
    void Mission_AchieveSprite(engine::Node* parent, const std::string& imagePath, double xDivisor,
                               double yFraction) const {
        client::Mission_AchieveSprite(parent, imagePath, xDivisor, yFraction);
    }
};
// The old quest panel the fading image follows: the older tracker's root (get_Mission_List,
// null while it is closed, which the running client leaves it); tests may name another.
std::function<engine::Node*()>& oldMissionPanelNode();
// A one-touch listener on node that calls fn when a touch begins and swallows the touch.
void Mission_AddSingleTouchEvent(engine::Node* node, std::function<void()> fn);

// No graph, no walks, no fights watched.
void resetMapWalker();

}  // namespace client
