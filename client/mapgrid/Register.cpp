/*
 * Hands the grid tables' reset function to the state resets.
 */
#include "client/mapgrid/Register.h"

#include "client/frame/StateReset.h"
#include "client/mapgrid/MapGridModules.h"

namespace client {

void registerMapGrid() { addStateReset("map grid tables", resetMapGridTables); }

}  // namespace client
