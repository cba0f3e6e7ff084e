// The last duel-points reply (7-73), which the bag's points row reads.
// Least form: the reply is not read yet, so both values stay 0.
#pragma once

#include <cstdint>

namespace client {

struct DuelPointsReply {
    int64_t _Jf = 0;         // the current duel points
    int64_t _HistoryJf = 0;  // the points gained over all time
};
DuelPointsReply& Temp_Player_7_73();

// Both values back to 0 (the state reset).
void resetDuelPoints();

}  // namespace client
