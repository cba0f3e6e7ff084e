/*
 * Only adds resetMapPlaceTables to the named state resets; no table is touched here.
 */
#include "client/mapplace/Register.h"

#include "client/frame/StateReset.h"
#include "client/mapplace/MapPlaceModules.h"

namespace client {

void registerMapPlace() { addStateReset("map placement tables", resetMapPlaceTables); }

}  // namespace client
