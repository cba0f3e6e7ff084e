#include "client/quests/MissionTrack.h"

namespace client {

namespace {
std::vector<Mission_Track_Data> g_missionTotal;
int64_t g_jiaNpcId = 0;
int g_richangState = 0;
std::vector<MissionAutoFightCall> g_autoFightCalls;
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
    g_autoFightCalls.clear();
}

void Mission_AutoFight(bool on, int64_t index, int64_t kind) {
    if (on) g_autoFightCalls.push_back({index, kind});
}
const std::vector<MissionAutoFightCall>& missionAutoFightCalls() { return g_autoFightCalls; }
engine::Node* getMoRenDLGNode() { return nullptr; }
int getNewMissionNode() { return 0; }

}  // namespace client
