#include "client/quests/QuestHud.h"

namespace client {

std::optional<bool> b_GameBegin = true;

namespace {
std::optional<bool> g_missionListVisible;
std::vector<Mission_Ani_Data> g_missionAni;
int g_clanQuestSyncs = 0;
}  // namespace

void SetVisibleUI_UI_Mission_List(bool visible) { g_missionListVisible = visible; }
std::optional<bool> GetVisibleUI_UI_Mission_List() { return g_missionListVisible; }
void Player_AddFingerAni(double) {}
void Update_CheckItemNum() {}
void JiaZuMission_AddorErase() { ++g_clanQuestSyncs; }
int jiaZuMissionSyncCount() { return g_clanQuestSyncs; }
std::vector<Mission_Ani_Data>& getMissionAni() { return g_missionAni; }

void resetQuestHud() {
    b_GameBegin = true;
    g_missionListVisible.reset();
    g_missionAni.clear();
    g_clanQuestSyncs = 0;
}

}  // namespace client
