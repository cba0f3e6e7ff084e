#include "client/activities/ActivityScreens.h"

namespace client {

// Not built yet: never open.
engine::Node* UI_QiShou_Display(int) { return nullptr; }
void CloseUI_QiShou_Display() {}
void g_CarnivalKill() {}

namespace {
struct TreasureDig {
    bool findRoad = false;
    bool transOtherMap = false;
    int requests = 0;
};
TreasureDig& dig() {
    static TreasureDig d;
    return d;
}
}  // namespace

bool getFindWaBaoRoad() { return dig().findRoad; }
void setFindWaBaoRoad(bool on) { dig().findRoad = on; }
bool getbTransOtherMap() { return dig().transOtherMap; }
void setbTransOtherMap(bool on) { dig().transOtherMap = on; }
void SendMessage_28_173() { ++dig().requests; }
int digRequests() { return dig().requests; }
void resetTreasureDig() { dig() = {}; }

}  // namespace client
