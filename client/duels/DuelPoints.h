// The last duel-points reply (7-73), which the bag's points row reads.
// Least form: the reply is not read yet, so both values stay 0.
#pragma once

#include <cstdint>

#include "engine/node/Node.h"

namespace client {

struct DuelPointsReply {
    int64_t _Jf = 0;         // the current duel points
    int64_t _HistoryJf = 0;  // the points gained over all time
};
DuelPointsReply& Temp_Player_7_73();

// The points shop ("道湖争锋09") and the points-title popup ("道湖争锋18").
// Least form: neither is built yet; both openers return nothing.
engine::Node* UI_DaoHu_JiFen_Shop();
void CloseUI_DaoHu_JiFen_Shop();
engine::Node* UI_DaoHu_ChengHao_Info(int64_t points);
void CloseUI_DaoHu_ChengHao_Info();

// Both values back to 0 (the state reset).
void resetDuelPoints();

}  // namespace client
