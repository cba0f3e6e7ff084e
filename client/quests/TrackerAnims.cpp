#include "client/quests/TrackerAnims.h"

namespace client {
namespace {

int g_newMission = 0;
int g_rows = 0;

}  // namespace

void NewMission_Ani() { ++g_newMission; }
engine::Node* getMissionItemNode() { return nullptr; }
void MissionItem_Ani(engine::Node*, size_t) { ++g_rows; }
int newMissionAnimations() { return g_newMission; }
int missionItemAnimations() { return g_rows; }
void resetTrackerAnims() { g_newMission = g_rows = 0; }

}  // namespace client
