/*
 * Ties four table kinds to their readers and containers. Defining a file name's modules parses
 * nothing yet: a file is read when its module runs.
 */
#include "client/mapgrid/MapGridModules.h"

#include "client/frame/Registry.h"
#include "client/mapgrid/CellSets.h"
#include "client/mapgrid/MapHeader.h"
#include "client/mapgrid/WalkGrid.h"

namespace client {

void defineMapGridModules(int64_t fileName) {
    ModuleDefiner definer("mapgrid");
    defineMapTableModule(fileName, MapTable::Info, Map_Info_System(), readMapInfo);
    defineMapTableModule(fileName, MapTable::Way, Map_Way_System(), readMapWay);
    defineMapTableModule(fileName, MapTable::Trans, Map_Trans_System(), readMapCellSet);
    defineMapTableModule(fileName, MapTable::Safe, Map_Safe_System(), readMapCellSet);
}

void resetMapGridTables() {
    // Clearing drops the containers' own references, so a record held through get() lives on,
    // while a pointer from find() may dangle.
    Map_Info_System().clear();
    Map_Way_System().clear();
    Map_Trans_System().clear();
    Map_Safe_System().clear();
    setMapSideLimit(0);
}

}  // namespace client
