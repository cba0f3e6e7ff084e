/*
 * Times the idle pointing hand on the main-line quest and owns the toast queue.
 * Player_AddFingerAni checks the role and its level, then passes the elapsed seconds to
 * MainMission_FingerAni, which adds them up until main-line activity clears the count.
 */
#include "client/quests/QuestHud.h"

#include "client/quests/MissionTrack.h"
#include "client/quests/QuestServices.h"
#include "client/world/Actors.h"
#include "engine/core/Log.h"

namespace client {

std::optional<bool> b_GameBegin = true;

namespace {
std::vector<Mission_Ani_Data> g_missionAni;

constexpr int64_t kFingerLevelLimit = 60;
constexpr double kFingerIdleSeconds = 8;
// Set after the hand is shown, so that it shows once per idle spell.
constexpr double kFingerShown = -10000000;
bool g_fingerOff = false;
double g_fingerIdle = 0;

void removeFinger() {
    if (getMissionTotal().size() == 1) {
        removePanelFingerAni();
    } else {
        const std::optional<size_t> main = Find_ZhuXianMission();
        // Rows count from 1 and the list index from 0, so a main quest at index 2 has its hand on
        // row 3.
        if (main) UpdateUI_DeleteFingerAni(*main + 1);
    }
}
}  // namespace

void Player_AddFingerAni(double dt) {
    if (g_fingerOff) return;
    // No finger before the main role exists.
    if (!Player_GetPlayers()) return;
    if (mainRoleLevel() >= kFingerLevelLimit) {
        removeFinger();
        g_fingerOff = true;
        return;
    }
    MainMission_FingerAni(dt);
}

void MainMission_FingerAni(double dt) {
    if (getMainMissionbState()) {
        removeFinger();
        g_fingerIdle = 0;
        setMainMissionbState(false);
        return;
    }
    g_fingerIdle += dt;
    if (g_fingerIdle >= kFingerIdleSeconds) {
        Update_MainMissionFingerAni();
        // From here the count needs about 115 days to climb back to 8, so in practice only
        // main-line activity, which sets it to 0, brings the hand back.
        g_fingerIdle = kFingerShown;
    }
}
std::vector<Mission_Ani_Data>& getMissionAni() { return g_missionAni; }

void resetQuestHud() {
    b_GameBegin = true;
    g_missionAni.clear();
    g_fingerOff = false;
    g_fingerIdle = 0;
}


}  // namespace client
