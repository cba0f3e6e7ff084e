#include "client/story/StoryCalls.h"

#include "engine/core/Log.h"

namespace client {

void Run_NoobsHelp(int64_t funcId, int64_t step) {
    engine::logDebug("story", "Run_NoobsHelp ", funcId, " ", step);
}
void resetStoryCalls() {}

bool Is_NoobsHelp() { return false; }

}  // namespace client
