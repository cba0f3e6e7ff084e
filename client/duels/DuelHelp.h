// The ranking duel's read-only screens: the help popup ("道湖争锋03", rows "道湖争锋04") with
// the points per payment at the player's rank and the rules, the log of the last three bouts
// kept on the device ("道湖争锋16", rows "道湖争锋17"), and the rank rewards ("道湖争锋12", rows
// "道湖争锋11"), which no control opens. Each opener returns nothing while its screen is open.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/node/Node.h"

namespace engine {
class Widget;
}

namespace client {

inline constexpr int kHelpClose = 301, kHelpList = 302, kHelpText = 401;
inline constexpr int kLogList = 1601, kLogTime = 1701, kLogLine = 1702;
inline constexpr int kRankClose = 1201, kRankList = 1202, kRankTouchA = 1101, kRankTouchB = 1102,
                     kRankLabel = 1103, kRankBadge = 1104;
inline constexpr const char* kRankSelection = "res/UIEditor/zerarurezudare/daohu/hu_34.png";
// The height under which the help's two blocks fit without scrolling.
inline constexpr float kHelpFitHeight = 355;

// One help entry: 1 the rules, 2 the rewards of ranks 1 to 3.
struct DaoHuInfoItem {
    int index = 0;
    int64_t myrank = 0;
    int64_t JiFen = 0;
    float height = 0;
};
const std::vector<DaoHuInfoItem>& T_InfoItem();
// The help's two rich texts at a rank.
std::string duelHelpRules(int64_t rank);
std::string duelHelpTopRewards();

engine::Node* UI_DaoHu_Info(int64_t rank);
void CloseUI_DaoHu_Info();
// The help popup's list, or null while it is closed.
engine::Widget* duelHelpList();

// One logged bout as the log shows it.
struct DuelLogEntry {
    std::string time;       // as stored
    std::string shownTime;  // "%Y-%m-%d %H:%M:%S" in the device's time zone
    int64_t result = 0;     // 1 won, 2 lost
    std::string rank;
    std::string name;
};
// The filled slots of the device's log ring, newest (greatest stored time) first.
std::vector<DuelLogEntry> duelLogEntries();
// Seconds since the epoch as "%Y-%m-%d %H:%M:%S" in the device's local time zone (TZ honoured).
std::string duelLocalTime(int64_t seconds);
// A log row's line: the opponent and the result; empty for another result.
std::string duelLogLine(const DuelLogEntry& entry);
engine::Node* UI_DaoHu_TiaoZhanRiZhi();
void CloseUI_DaoHu_TiaoZhanRiZhi();

// The rank rewards (no control opens it) and its root, or null.
engine::Node* UI_DaoHu_Rank();
void CloseUI_DaoHu_Rank();
engine::Node* getDaoHuRankNode();

void resetDuelHelp();

}  // namespace client
