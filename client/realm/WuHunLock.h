// The martial-soul smelting lock as other screens reach it: lock an item against smelting
// (18-13) or unlock it (18-14).
// Least form: the replies are not bound here (the lock list arrives as 18-15 elsewhere).
#pragma once

#include <cstdint>

namespace client {

void wuHunSetLock(int64_t id);
void wuHunUnLock(int64_t id);

}  // namespace client
