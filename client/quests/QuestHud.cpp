#include "client/quests/QuestHud.h"

namespace client {

std::optional<bool> b_GameBegin = true;

namespace {
std::optional<bool> g_missionListVisible;
}  // namespace

void SetVisibleUI_UI_Mission_List(bool visible) { g_missionListVisible = visible; }
std::optional<bool> GetVisibleUI_UI_Mission_List() { return g_missionListVisible; }
void Player_AddFingerAni(double) {}
void Update_CheckItemNum() {}

void resetQuestHud() {
    b_GameBegin = true;
    g_missionListVisible.reset();
}

}  // namespace client
