// The roaming beast's time, as the world's beast plate counts it down, and the beast-hunt
// challenge counts that the daily counts message fills.
// Least form: the beast-time message is not bound yet; the seconds are what setQiShouDisTime
// last gave (0 at start) and are not counted down.
#pragma once

#include <cstdint>

#include "engine/node/Node.h"

namespace client {

// Seconds left before the roaming beast leaves.
int64_t getQiShouDisTime();
void setQiShouDisTime(int64_t seconds);

// The beast hunt's challenges: what the screen shows as used and the period's maximum.
// Least form: stored only; no beast-hunt screen or daily-list line draws them yet.
struct QiShouCounts {
    int64_t QiShou_UsedNum = 0;
    int64_t QiShou_TotalNum = 0;
};
QiShouCounts& QiShou_Num();

// The beast-hunt screen for PushUI.
// Least form: the screen is not built: it opens nothing and logs a line.
engine::Node* UI_QiShou_Find();

}  // namespace client
