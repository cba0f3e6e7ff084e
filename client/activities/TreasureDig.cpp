#include "client/activities/TreasureDig.h"

namespace client {
namespace {

struct TreasureDig {
    int breaks = 0;
    bool findRoad = false;
    bool transOtherMap = false;
    int requests = 0;
};

TreasureDig& dig() {
    static TreasureDig d;
    return d;
}

}  // namespace

void UI_BreakWaBao() { ++dig().breaks; }
int treasureDigBreaks() { return dig().breaks; }
bool getFindWaBaoRoad() { return dig().findRoad; }
void setFindWaBaoRoad(bool on) { dig().findRoad = on; }
bool getbTransOtherMap() { return dig().transOtherMap; }
void setbTransOtherMap(bool on) { dig().transOtherMap = on; }
void SendMessage_28_173() { ++dig().requests; }
int digRequests() { return dig().requests; }
void resetTreasureDig() { dig() = {}; }

}  // namespace client
