// The quest tracker and quest hints as the world reaches them.
// Least form: the tracker and the finger hint are not built yet, and there are no clan
// collection quests to recount nor a clan quest to synchronise; only the tracker's shown
// state, the first-entry mark, the toast queue (nothing plays it yet) and the count of clan
// quest synchronisations are kept.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace client {

// Shows or hides the quest tracker on the HUD.
void SetVisibleUI_UI_Mission_List(bool visible);
// The tracker's shown state as last set; nothing before the first call.
std::optional<bool> GetVisibleUI_UI_Mission_List();
// The finger hint on the main quest, given the seconds since the last hint step.
void Player_AddFingerAni(double dt);
// Recounts the items of the clan collection quests.
void Update_CheckItemNum();
// Synchronises the clan quest entry with the clan state; how often it ran (tests).
void JiaZuMission_AddorErase();
int jiaZuMissionSyncCount();

// One entry of the HUD's quest toast queue; category 999 asks for the level-up effect on the
// main role.
struct Mission_Ani_Data {
    int64_t category = 0;
};
// The queue the HUD's toast runner plays one entry at a time.
std::vector<Mission_Ani_Data>& getMissionAni();

// Set when the quest module loads; the first map entry of the run clears it, and so does the
// teleport reply. Absent: any later entry.
extern std::optional<bool> b_GameBegin;

// As the quest module loads: b_GameBegin set, the tracker's state unknown.
void resetQuestHud();

}  // namespace client
