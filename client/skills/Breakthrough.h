// The weapon specializations and their breakthrough.
//
// Each weapon has a specialization level (1 until the server's first 7-30). The breakthrough
// overview "技能整合面板09" shows both levels and leads to the star-up screen, the two
// breakthrough dialogs and the other overview tabs; the dialogs ("技能突破01" for the sword,
// "技能突破02" for the staff) show the current and the next level with what the step costs,
// and their confirm sends 7-25. The server answers 7-26 (a success closes the dialogs) and
// sends the new levels with 7-30, which redraws the overview.
//
//     PushUI(UI_new_All_Skill_1(onClose));   // onClose runs when it closes
//     PushUI(UI_SwordUp(getSwordLevel()));   // null when refused (380105, 380106)
//
// One row of mydb_Specialization_tbl serves both the requirement shown and the check on
// confirm: the next level's row (type, L + 1), or the next fall-back key.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>

#include "client/skills/SkillCalls.h"
#include "engine/node/Node.h"

namespace netData {
class stSpeSkillLevel;
class stSkillBreakThroughRet;
}  // namespace netData

namespace client {

inline constexpr const char* kSpecializationTable = "mydb_Specialization_tbl";
inline constexpr const char* kBreakthroughOverviewLayout = "技能整合面板09";
inline constexpr const char* kSwordUpLayout = "技能突破01";
inline constexpr const char* kStaffUpLayout = "技能突破02";

// Overview widgets (its tab bar's tags are the skill overview's, SkillOverview.h).
inline constexpr int kOverviewStarUpTag = 22456;
inline constexpr int kSwordBreakButtonTag = 33089;
inline constexpr int kStaffBreakButtonTag = 46947;
inline constexpr int kSwordLockNoticeTag = 8110;
inline constexpr int kSwordOpenLevelTag = 11218;
inline constexpr int kGuideCloneTag = 25487;
// Level picture, weapon picture, Desc1, Desc3, Desc2, skill text of each side.
inline constexpr int kStaffSideTags[6] = {54009, 27633, 56504, 25319, 33718, 42334};
inline constexpr int kSwordSideTags[6] = {34173, 37739, 8329, 39587, 30994, 54253};

// Dialog widgets.
inline constexpr int kDialogCloseTag = 3902;
inline constexpr int kDialogConfirmTag = 33168;
inline constexpr int kSwordSourceTag = 29867;
inline constexpr int kStaffSourceTag = 10362;
inline constexpr int kDialogCurrentTags[6] = {25805, 38612, 31356, 3409, 131356, 103409};
inline constexpr int kDialogNextTags[6] = {16781, 37587, 131357, 103410, 231356, 203410};
inline constexpr int kDialogNeedLevelTag = 45102;
inline constexpr int kDialogItemHostTag = 35853;
inline constexpr int kDialogItemCountTag = 46592;

// The breakthrough material's resource kind (SkillUpgrade of g_BagInfoType).
inline constexpr int kSkillUpgradeResource = 211;

// Staff level, then sword level.
std::pair<int64_t, int64_t> g_GetSkillBreakThrougLevel();
// The mydb_skill_tbl keys of the staff and the sword specialization skills at their levels
// (nothing for a side whose rows are missing).
std::pair<std::optional<int64_t>, std::optional<int64_t>> g_GetSkillBreakThrougID();

void InitUI_new_All_Skill_1();
void UpdateUI_new_All_Skill_1();
// Closes it, then runs onClose and the open-service hook; nothing while closed.
void CloseUI_new_All_Skill_1();
void SetVisibleUI_new_All_Skill_1(bool visible);
std::optional<bool> GetVisibleUI_new_All_Skill_1();

void InitUI_SwordUp();
void InitUI_StaffUp();
void UpdateUI_SwordUp();
void UpdateUI_StaffUp();
void CloseUI_SwordUp();
void CloseUI_StaffUp();
void SetVisibleUI_SwordUp(bool visible);
std::optional<bool> GetVisibleUI_SwordUp();
void SetVisibleUI_StaffUp(bool visible);
std::optional<bool> GetVisibleUI_StaffUp();

// 7-30: the new levels, then the overview's redraw. A level below 1 or above 9 changes
// nothing (a log line).
void CallBack_7_30(const netData::stSpeSkillLevel& msg);
// 7-26: 85000 + code; a success closes both dialogs.
void CallBack_7_26(const netData::stSkillBreakThroughRet& msg);

// Defines the modules of the overview and the dialogs (their loads bind 7-26 and 7-30 by name
// and register with the guide).
void registerBreakthrough();
// Both levels back to 1, every screen forgotten (the state reset).
void resetBreakthrough();

}  // namespace client
