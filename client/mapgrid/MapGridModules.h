// The grid table modules of a map file name in the module registry: "res/map/<n>_Info",
// "_Way", "_Trans" and "_Safe". Each reads its JSON file and stores a fresh record under n in
// its container; the registry runs it once per run (again at every request on the windows
// platform, where a further map id then gets fresh records of the file).
#pragma once

#include <cstdint>

namespace client {

// Defines the four modules of a file name whose files ship; a module without its file stays
// undefined, so requiring it fails with a log line. Defining again keeps a loaded module loaded.
void defineMapGridModules(int64_t fileName);

// No header, grid or cell set loaded, the side limit back to its default (tests).
void resetMapGridTables();

}  // namespace client
