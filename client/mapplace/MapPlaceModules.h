// The placement table modules of a map file name in the module registry:
// "res/map/<n>_Monster" and "res/map/<n>_Obj", each storing a fresh record under n when it runs.
#pragma once

#include <cstdint>

namespace client {

// Defines the two modules of a file name whose files ship; a module without its file stays
// undefined. Defining again keeps a loaded module loaded.
void defineMapPlaceModules(int64_t fileName);

// No spawn list or decoration list loaded (tests).
void resetMapPlaceTables();

}  // namespace client
