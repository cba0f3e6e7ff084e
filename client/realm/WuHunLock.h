// The martial-soul smelting locks: the items the server reports as locked against smelting
// (18-15, the whole list each time, 64-bit ids), which the item store's g_equip_isLock reads
// through the source the program's wiring installs, and the lock and unlock requests 18-13
// and 18-14 of the equipment tips. Their answers are only logged: the list changes with 18-15.
#pragma once

#include <cstdint>
#include <vector>

#include "client/realm/RealmData.h"

namespace netData {
class stLockItemWuHun;
class stUnlockItemWuHun;
class stSendLockedItemWuHun;
}  // namespace netData

namespace client {

// The lock list as the last 18-15 gave it (empty at load).
const std::vector<int64_t>& tGetWuHunLocalLockList();
bool wuHunIsLocked(int64_t id);

// Asks for the list (18-15 sent empty).
void wuHunGetAllLockItem();

void CallBack_18_13(const netData::stLockItemWuHun& msg);
void CallBack_18_14(const netData::stUnlockItemWuHun& msg);
void CallBack_18_15(const netData::stSendLockedItemWuHun& msg);

void loadWuHunLockModule();
void resetWuHunLocks();

}  // namespace client
