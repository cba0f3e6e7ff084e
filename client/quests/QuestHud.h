// The quest tracker and quest hints as the world reaches them.
// Least form: the tracker is not built yet; only its shown state is kept.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>
#include "engine/node/Node.h"

namespace client {

// Shows or hides the quest tracker on the HUD.
void SetVisibleUI_UI_Mission_List(bool visible);
// The tracker's shown state as last set; nothing before the first call.
std::optional<bool> GetVisibleUI_UI_Mission_List();
// The idle pointing hand on the main-line quest, given the seconds gathered since the last
// call: below level 60 the tracker shows it once the main line has been idle for 8 s (once per
// idle spell; main-line activity takes it off and restarts the wait); from level 60 on it is
// taken off once and never shown again.
void Player_AddFingerAni(double dt);
void MainMission_FingerAni(double dt);
// Every 2 s from the world: a clan collect ring in progress takes the bag count of its item
// (level 60 and a clan only).
void Update_CheckItemNum();
// When the main role's data first arrive and after each clan information update: without a
// clan the clan entry goes; a clan member of level 60 or more with an empty clan quest record
// gets the placeholder entry; otherwise the record is applied. How often it ran (tests).
void JiaZuMission_AddorErase();
int jiaZuMissionSyncCount();

// One entry of the HUD's quest toast queue. category: 0 a new main-line quest, 1 to 5 a new
// quest of that kind, 999 the level-up effect on the main role, -1 quest completed.
struct Mission_Ani_Data {
    int64_t category = 0;
    std::optional<std::string> MissionName = std::nullopt;  // banner text
    int64_t Offset_height = 0;               // extra height of the banner, in points
    std::optional<int64_t> Mission_category = std::nullopt;  // colour: none orange, 3 bright
};
// The queue the HUD's toast runner plays one entry at a time.
std::vector<Mission_Ani_Data>& getMissionAni();

// Set when the quest module loads; the first map entry of the run clears it, and so does the
// teleport reply. Absent: any later entry.
extern std::optional<bool> b_GameBegin;

// As the quest module loads: b_GameBegin set, the tracker's state unknown.
void resetQuestHud();

// The root of the HUD quest tracker, or null while it is not built; its button 29322 opens
// the daily bounty.
// Least form: the tracker is never built, so there is no root.
engine::Node* getMissionListNode();
// The daily bounty screen.
// Least form: not built yet; it opens nothing.
engine::Node* UI_OfferReward();

// Least form: the tracker panel has no constructor that builds it yet; it opens nothing.
engine::Node* UI_UI_Mission_List();
// Takes the tracker's pointing hand away; only logged.
void removePointer();

}  // namespace client
