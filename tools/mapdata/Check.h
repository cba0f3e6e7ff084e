// The check of the shipped map data: every table of every file name of the catalogue, read
// with the client's own readers, and the configuration rows that name maps, held to the rules
// the readers rely on and to the data the design fixes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "client/frame/DataTables.h"
#include "client/mapgrid/CellSets.h"
#include "client/mapgrid/MapHeader.h"
#include "client/mapgrid/WalkGrid.h"
#include "client/mapplace/Decorations.h"
#include "client/mapplace/Spawns.h"
#include "client/world/MapInfo.h"

namespace mapdata {

// The six tables of one file name; a table that did not read is absent.
struct MapTables {
    std::optional<client::Map_Info_Data> info;
    std::optional<client::Map_Way_Data> way;
    std::optional<client::Map_Cell_Set> trans;
    std::optional<client::Map_Cell_Set> safe;
    std::optional<client::Map_Monster_Data> monsters;
    std::optional<client::Map_Obj_Data> objects;
};

struct MapData {
    std::vector<int64_t> catalogue;
    std::map<int64_t, MapTables> maps;
    std::map<int, client::MapInfo_Data> mapInfo;
    client::DataTable monsterTemplates;  // wx2_mydb_monster_tbl
    client::DataTable gates;             // mydb_mapgate_tbl
    client::DataTable siegeCells;        // mydb_CannotWalkFromMonster_tbl
};

// Reads the data of a resource folder (the one holding map/ and config/); what does not read
// is added to `problems`.
MapData loadMapData(const std::filesystem::path& res, std::vector<std::string>& problems);

// Every rule the data breaks, one line each; nothing when it holds them all.
std::vector<std::string> checkMapData(const MapData& data);

}  // namespace mapdata
