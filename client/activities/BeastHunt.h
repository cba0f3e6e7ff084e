// The beast hunt (day activity 10): the find screen "奇兽追踪01" that sends the player to the
// bracket's map, the challenge dialog "任务07" at the beast, the fight panel "奇兽追踪03" on the
// instance map with its leave prompt, the reward dialog "奇兽追踪02", the rest time that the
// beasts' plates count down, and the day's challenge counts that the 2-15 handler fills.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "client/activities/ActivityCalls.h"
#include "engine/node/Node.h"

namespace netData {
class stJoinKillBeast;
class stSendKBResult;
class stGetKBAward;
class stSendKBRestTime;
}  // namespace netData

namespace client {

inline constexpr int64_t kBeastHuntActivity = 10;
inline constexpr int kBeastVipMsg = 380112, kBeastClosedMsg = 380113, kBeastOnWayMsg = 380114,
                     kBeastHereMsg = 380115, kBeastAwardRefusedMsg = 86001;

// Seconds left before the roaming beasts leave (never below 0).
int64_t getQiShouDisTime();
void setQiShouDisTime(int64_t seconds);

// Set by the kill, cleared when the fight panel closes or the player leaves after the kill.
bool getComplete_FuBen();
// Sets the flag by hand; nothing in the client calls it (the kill sets it itself; tests do).
void setComplete_FuBen(bool v);

// The beast last clicked: its server id, template and cell.
struct QiShouTarget {
    int64_t dwtmpid = 0;
    int64_t tableid = 0;
    int64_t xDes = 0;
    int64_t yDes = 0;
};
const QiShouTarget& qiShouTarget();

// The player's bracket: the key of the first beast row (in key order) whose level range holds
// the level, or nothing.
std::optional<int64_t> qiShouBracket(int64_t level);
// The bracket map's name, or "无".
std::string QiShou_AddMapName();

// Widgets of "奇兽追踪01".
inline constexpr int kFindClose = 3, kFindWalk = 4, kFindFly = 5, kFindItems = 6, kFindLevel = 7,
                     kFindFighting = 8, kFindTime = 9, kFindRules = 10, kFindVipPanel = 11, kFindVipText = 12,
                     kFindCount = 13, kFindHint = 14;
engine::Node* UI_QiShou_Find();
void InitUI_QiShou_Find();
void UpdateUI_QiShou_Find();
void CloseUI_QiShou_Find();
void SetVisibleUI_QiShou_Find(bool visible);
std::optional<bool> GetVisibleUI_QiShou_Find();
engine::Node* qiShouFindRoot();

// Widgets of "任务07".
inline constexpr int kDiaDim = 2, kDiaPortrait = 4, kDiaName = 5, kDiaText = 6, kDiaChallenge = 7, kDiaOk = 8,
                     kDiaClose = 9;
engine::Node* InitUI_QiShou_Dia();
void CloseUI_QiShou_Dia();
void SetVisibleUI_QiShou_Dia(bool visible);
std::optional<bool> GetVisibleUI_QiShou_Dia();
engine::Node* qiShouDiaRoot();

// Widgets of "奇兽追踪03"; the kill marker's tag on the leave button.
inline constexpr int kHuntFightTime = 3, kHuntFightLeave = 4;
inline constexpr int kKillMarkTag = 7101;
void InitUI_QiShou_Display();
void UpdateUI_QiShou_Display();
void SetVisibleUI_QiShou_Display(bool visible);
std::optional<bool> GetVisibleUI_QiShou_Display();
engine::Node* qiShouDisplayRoot();
// "mm:ss" of a time in milliseconds (minutes above 99 whole).
std::string qiShouClock(int64_t ms);

// The leave prompt on "系统提示03".
engine::Node* UI_Qishou_TiShi();
void InitUI_Qishou_TiShi();
void CloseUI_Qishou_TiShi();
void SetVisibleUI_Qishou_TiShi(bool visible);
std::optional<bool> GetVisibleUI_Qishou_TiShi();
engine::Node* qishouTiShiRoot();

// Widgets of "奇兽追踪02" (its four cells are kRewardCell1 ..).
inline constexpr int kRewardClaim = 3, kRewardCountdown = 4, kRewardText = 5, kRewardCell1 = 11;
engine::Node* UI_QiShou_Reward(int64_t templateId);
void InitUI_QiShou_Reward(int64_t templateId);
void CloseUI_QiShou_Reward();
void SetVisibleUI_QiShou_Reward(bool visible);
std::optional<bool> GetVisibleUI_QiShou_Reward();
engine::Node* qiShouRewardRoot();
const std::vector<int>& qiShouRewardIcons();
const std::vector<engine::Vec2>& qiShouRewardPoints();

void CallBack_28_167(const netData::stJoinKillBeast& msg);
void CallBack_28_168(const netData::stSendKBResult& msg);
void CallBack_28_169(const netData::stGetKBAward& msg);
void CallBack_28_170(const netData::stSendKBRestTime& msg);

// "id,count;id,count": the pairs that read as numbers (others skipped with a log line), at
// most `most`; "id|id": the ids that read as numbers.
std::vector<std::pair<int64_t, int64_t>> beastAwardItems(const std::string& text, size_t most);
std::vector<int64_t> beastShowItems(const std::string& text);

void declareBeastHuntTables();
void loadBeastHuntModule();
void resetBeastHunt();

}  // namespace client
