#include "client/world/SiegeGates.h"

namespace client {

void Sep_Story_Map_WCZB() {}

}  // namespace client
