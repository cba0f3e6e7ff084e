// The daily activity list (layout "活跃度界面"): every entry of the daily activity table under
// three tabs, today's activeness with its bar, and the five activeness chests claimed against
// it. The module also decides the HUD activity button's red dot (CheckRedDot, ActivityCalls.h)
// and keeps, per entry, the device's local date of the last visit.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "about_quest.pb.h"
#include "engine/node/Node.h"

namespace client {

inline constexpr const char* kDailyActivityListLayout = "活跃度界面";

// The list's tags.
inline constexpr int kDailyClose = 29001;
inline constexpr int kDailyTabs[] = {29002, 29003, 29004};
inline constexpr int kDailyTabLabels[] = {29005, 29006, 29007};
inline constexpr int kDailyList = 29008, kDailyScrollBar = 29009;
inline constexpr int kDailyTotalButton = 29010, kDailyTotalNeighbour = 29011, kDailyInertButton = 29012;
inline constexpr int kDailyChests[] = {29021, 29022, 29023, 29024, 29025};
inline constexpr int kDailyChestPoints[] = {29031, 29032, 29033, 29034, 29035};
inline constexpr int kDailyBar = 29040, kDailyTotalLabel = 29041, kDailyMarker = 29042;
inline constexpr int kDailyDot = 29050;
inline constexpr int kDailyTabDots[] = {29051, 29052, 29053};
inline constexpr int kDailyTotalDot = 29054;
// The child tag of a chest's item icon, and of the claimable animation on it.
inline constexpr int kChestIconTag = 7, kChestGlowTag = 8;

// Redraws everything on a tab (nothing: "副本") with a highlight; forced refills the tab even
// when it is the current one.
void InitUI_AcitivityInfo(std::optional<int> tab, const std::optional<std::string>& highlight,
                          bool force = false);
void UpdateUI_AcitivityInfo();
void SetVisibleUI_AcitivityInfo(bool visible);
std::optional<bool> GetVisibleUI_AcitivityInfo();
// The tab shown (0 while the list is closed).
int currentActivityTab();

// Today's completions by entry id, the activeness total and the chest claim mask (bit k - 1:
// chest k claimed).
const std::map<int64_t, int64_t>& g_GetHuoyueNums();
int64_t activenessTotal();
int64_t activenessMask();

// Whether the entry was visited or done today by the device's local date, and the mark.
bool activityVisitedToday(int64_t id);
void markActivityVisited(int64_t id);

void CallBack_9_46(const netData::stSendHuoYueDuInfo& msg);
void CallBack_9_47(const netData::stFreshHuoYueDuInfo& msg);
void CallBack_9_68(const netData::stGetDailyRewardsRet& msg);

// The counts, total, mask, tab lists and screen state back to their start values.
void resetDailyActivityList();

}  // namespace client
