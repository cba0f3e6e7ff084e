// The quest tracker and quest hints as the world reaches them.
// The tracker panel itself is MissionList.cpp's.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>
#include "engine/node/Node.h"

namespace client {

// The main HUD's quest arrow's tag.
inline constexpr int kQuestArrowTag = 666;

// Shows the quest tracker (at y 0) or moves it off the screen (y -3000); on a boss-room map
// it stays invisible, and while other players' names are masked it stays off the screen.
void SetVisibleUI_UI_Mission_List(bool visible);
// The tracker's shown state as last asked; nothing before the first call.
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
engine::Node* getMissionListNode();
// Builds the tracker panel ("任务04") once, for the HUD to push; nothing once built.
engine::Node* UI_UI_Mission_List();
// The tracker's first drawing (the toggle icon's anchor, the hint bubble hidden with its text
// written, the hint mark hidden); the constructor calls it. Nothing before the panel is built.
void InitUI_UI_Mission_List();
// Tears the row list view down, removes the panel's root and forgets it; nothing in the game
// calls it (the panel lives for the run).
void CloseUI_UI_Mission_List();
// Takes the get-stronger pointer out of the tracker's hint bubble.
void removePointer();

}  // namespace client
