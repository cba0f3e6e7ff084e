#include "client/activities/TreasureDig.h"

namespace client {
namespace {

int& breaks() {
    static int n = 0;
    return n;
}

}  // namespace

void UI_BreakWaBao() { ++breaks(); }

int treasureDigBreaks() { return breaks(); }

void resetTreasureDig() { breaks() = 0; }

}  // namespace client
