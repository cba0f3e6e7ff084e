#include "client/duels/DuelPoints.h"

namespace client {

DuelPointsReply& Temp_Player_7_73() {
    static DuelPointsReply reply;
    return reply;
}

engine::Node* UI_DaoHu_JiFen_Shop() { return nullptr; }
void CloseUI_DaoHu_JiFen_Shop() {}
engine::Node* UI_DaoHu_ChengHao_Info(int64_t) { return nullptr; }
void CloseUI_DaoHu_ChengHao_Info() {}

void resetDuelPoints() { Temp_Player_7_73() = {}; }

}  // namespace client
