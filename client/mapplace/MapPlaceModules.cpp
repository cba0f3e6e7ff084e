/*
 * Pairs the monster and decoration tables with their readers and containers. A file that is absent
 * leaves only its own module undefined, and the reset empties both containers.
 */
#include "client/mapplace/MapPlaceModules.h"

#include "client/frame/Registry.h"
#include "client/mapplace/Decorations.h"
#include "client/mapplace/Spawns.h"

namespace client {

void defineMapPlaceModules(int64_t fileName) {
    ModuleDefiner definer("mapplace");
    defineMapTableModule(fileName, MapTable::Monster, Map_Monster_System(), readMapMonster);
    defineMapTableModule(fileName, MapTable::Obj, Map_Obj_System(), readMapObj);
}

void resetMapPlaceTables() {
    Map_Monster_System().clear();
    Map_Obj_System().clear();
}

}  // namespace client
