// The map data as the generator authors it: for every file name of the catalogue its six
// tables, and the configuration rows that go with them (map rows, monster templates, gates,
// siege-gate cells). What the design gives is taken from SpecData; the rest is a small sample
// drawn here (the grids, lines and cell sets of a few maps, generated tables for the others).
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "SpecData.h"

namespace mapdata {

struct Spawn {
    int64_t id, x, y;
};

struct Decoration {
    int64_t type = 0;
    std::string path;
    int64_t x = 0, y = 0;
    int64_t light = 0;
    double shine = 0;
    int64_t water = 0;
    int64_t zorder = 0;
    int64_t tag = 0;
};

struct AuthoredMap {
    int64_t file = 0;
    int64_t width = 0, height = 0, path = 0;
    std::string name;
    std::vector<int64_t> blocked;  // sorted keys
    std::vector<int64_t> leader;
    std::array<int64_t, 8> slots{};
    std::vector<int64_t> trans, safe;  // sorted indices
    std::vector<Spawn> spawns;
    std::vector<Decoration> decorations;
};

// A field of a configuration row. The generator owns the field unless keepExisting: then a
// value the shipped row has already stays.
struct Field {
    std::string name;
    nlohmann::ordered_json value;
    bool keepExisting = false;
};
// Rows of a configuration table by id, each an ordered list of fields (written in this order).
using Rows = std::map<int64_t, std::vector<Field>>;

struct DataSet {
    std::map<int64_t, AuthoredMap> maps;
    Rows mapInfo;     // mydb_mapinfo_tbl
    Rows monsters;    // wx2_mydb_monster_tbl
    Rows gates;       // mydb_mapgate_tbl
    Rows siegeCells;  // mydb_CannotWalkFromMonster_tbl
};

// Everything the generator writes. Throws std::runtime_error when an authored piece breaks a
// rule it is meant to keep (a spawn that does not fit, a count that does not come out).
DataSet authorDataSet();

}  // namespace mapdata
