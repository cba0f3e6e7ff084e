#include "client/quests/FlyTo.h"

#include "engine/core/Log.h"

namespace client {

bool Mission_Change = false;

namespace {

constexpr const char* kTag = "quests";

struct FlyState {
    int flag = -1;
    int selectedMap = 0;
    int requests = 0;
    int routeNumber = 0;
};

FlyState& fly() {
    static FlyState s;
    return s;
}

}  // namespace

void FlyTo_SendMessage(std::optional<int> index) {
    ++fly().requests;
    engine::logInfo(kTag, "no tracked quest ", index.value_or(1), " to teleport to");
}

int flyToRequests() { return fly().requests; }

int getMapFly() { return fly().flag; }

void setMapFly(int value) { fly().flag = value; }

int getMapSelectedID() { return fly().selectedMap; }

void setMapSelectedID(int mapId) { fly().selectedMap = mapId; }

void setMissionListNum(int number) { fly().routeNumber = number; }

int getMissionListNum() { return fly().routeNumber; }

void resetFlyTo() {
    fly() = {};
    Mission_Change = false;
}

}  // namespace client
