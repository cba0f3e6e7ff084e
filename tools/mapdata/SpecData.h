// The map data that the game's own design fixes, as the generator writes it and the checker
// holds the shipped files to it: the 58 headers of the map table set, the catalogue's 145 file
// names, the monster lists of maps 2203 to 2225 with the tiers of their field maps, and the
// cells that the prologue and the safe table of 2020 name.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace mapdata {

struct HeaderRow {
    int64_t file;
    int64_t width;
    int64_t height;
    int64_t path;
    const char* name;
};
// The header catalogue, in file name order.
const std::vector<HeaderRow>& headerCatalogue();

// The 145 names of res/map/mapcfg, in its order.
const std::vector<int64_t>& catalogueNames();

struct TemplateCount {
    int64_t id;
    int count;
};
struct CellRange {
    int64_t minX, maxX, minY, maxY;
};
// A monster list of maps 2203 to 2225: its Count, its templates in the order of their first
// entry with their entries, and the cells they take. `whole` lists are given entry by entry;
// the others (the maps on the tile set of 1007) only for their first 48 entries, the rest of
// the list using template ids of its own.
struct TierSpawnList {
    int64_t map;
    int count;
    bool whole;
    std::vector<TemplateCount> templates;
    CellRange cells;
    // A template whose entries stand in two runs (0: none).
    int64_t twoRuns;
};
const std::vector<TierSpawnList>& tierSpawnLists();
inline constexpr int kStatedEntries = 48;

struct Tier {
    int64_t field, first, second;
};
const std::vector<Tier>& tierTable();

struct Cell {
    int64_t x, y;
};
// Cells the prologue's steps block and free, its guide points and the cells its scenes place,
// spawn, walk or land an actor on (the demon hosts' followers by their formations), on map 8500:
// all walkable as shipped.
const std::vector<Cell>& prologueCells();
// The safe cells of 2020 and its Count.
const std::vector<Cell>& safeCells2020();

// The decorations the design gives: on 1004 two "Effect_Action/huoyan" animations (lit,
// sorted with the actors), on 2021 the images xy_02 and xy_01 (beneath the actors), tags
// their positions; their points, together, from 2686 to 4871 across and 328 to 3279 down.
inline constexpr int64_t kDecorationMinX = 2686, kDecorationMaxX = 4871;
inline constexpr int64_t kDecorationMinY = 328, kDecorationMaxY = 3279;

}  // namespace mapdata
