#include "client/duels/DuelPoints.h"

namespace client {

DuelPointsReply& Temp_Player_7_73() {
    static DuelPointsReply reply;
    return reply;
}

void resetDuelPoints() { Temp_Player_7_73() = {}; }

}  // namespace client
