#include "client/quests/MissionTrack.h"

namespace client {

namespace {
std::vector<Mission_Track_Data> g_missionTotal;
int64_t g_jiaNpcId = 0;
int g_richangState = 0;
}  // namespace

std::vector<Mission_Track_Data>& getMissionTotal() { return g_missionTotal; }
int64_t getJiaNpc_Id() { return g_jiaNpcId; }
void setJiaNpc_Id(int64_t npcId) { g_jiaNpcId = npcId; }
int getRichangState() { return g_richangState; }
void setRichangState(int state) { g_richangState = state; }

void resetMissionTrack() {
    g_missionTotal.clear();
    g_jiaNpcId = 0;
    g_richangState = 0;
}

}  // namespace client
