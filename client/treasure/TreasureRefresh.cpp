#include "client/treasure/TreasureRefresh.h"

#include "engine/core/Log.h"

namespace client {

void g_tipIsVisible(bool recompute) { engine::logDebug("treasure", "g_tipIsVisible ", recompute); }

}  // namespace client
