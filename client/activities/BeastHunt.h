// The roaming beast's time, as the world's beast plate counts it down.
// Least form: the beast-time message is not bound yet; the seconds are what setQiShouDisTime
// last gave (0 at start) and are not counted down.
#pragma once

#include <cstdint>

namespace client {

// Seconds left before the roaming beast leaves.
int64_t getQiShouDisTime();
void setQiShouDisTime(int64_t seconds);

}  // namespace client
