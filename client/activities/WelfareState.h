// The welfare state for the run: the reward masks of the last 28-7, the online, login and
// charge figures, the daily-charge gifts, the login-lottery flags and the eight tab dots that
// light the HUD's welfare button; the claim and sign-in requests and their replies.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "client/activities/ActivityCalls.h"
#include "engine/node/Node.h"

namespace netData {
class stIconPrizeUpdateMsg;
class stIconPrizeQueryGot_Ret;
class stIconDoSign_Ret;
class stVipEverydayFull;
class stvipGetReward;
}  // namespace netData

namespace client {

inline constexpr const char* kRewardTable = "mydb_Reward_tbl";
// The reward kinds of 28-7 and of the table's `Atype`.
inline constexpr int kRewardOnline = 0, kRewardSignIn = 1, kRewardLoginDays = 2, kRewardLevel = 3,
                     kRewardContinuous = 4;
// The hall's tabs.
inline constexpr int kTabSignIn = 1, kTabLoginDays = 2, kTabOnline = 3, kTabDailyCharge = 4,
                     kTabLevel = 5, kTabFunds = 6, kTabContinuous = 7, kTabLottery = 8;
// Yuanbao charged on a day that complete a continuous-charge day.
inline constexpr int64_t kContinuousDayYuanbao = 300;
inline constexpr int kClaimItemMsg = 380100, kClaimRefusedBase = 67000, kSignResultBase = 68000,
                     kChargeClaimRefusedBase = 72000;

struct DailyCharge_Item {
    int64_t id = 0;
    int64_t num = 0;
};
struct DailyCharge_Row {
    int64_t btState = 0;  // -1 claimed, 0 claimable, above 0 the yuanbao still to charge today
    int64_t byRmb = 0;
    int64_t byIndex = 0;
    std::vector<DailyCharge_Item> itemInfos;
};

// The two masks of one reward kind as 32 elements each (element k at index k - 1).
struct RewardMasks {
    std::vector<int64_t> first;   // reached (sign-in: the day's get)
    std::vector<int64_t> second;  // claimed (sign-in: the day's reach)
};
// The 32 elements of a mask, read as unsigned 32 bits.
std::vector<int64_t> maskElements(uint32_t mask);
// The first position of 1..32 reached and not claimed, else the last reached, else 1.
int firstClaimablePosition(const RewardMasks& masks);

struct WelfareState {
    std::shared_ptr<const netData::stIconPrizeUpdateMsg> last28_7;
    int64_t daytimeonline = 0;
    int64_t logindays = 0;
    int64_t ybvalue = 0;
    int64_t createtime = 0;
    int64_t currentChargeDay = 0;
    std::optional<uint32_t> signMask;
    int signedCount = 0;
    std::vector<DailyCharge_Row> chargeRows;
    bool lotteryOpen = false;
    bool lotteryDot = false;
    // Tab dots by tab number; element 0 is unused.
    std::array<bool, 9> tabDots{};
};
const WelfareState& welfareState();
// The masks of a reward kind in the kept 28-7; nothing before one or without the kind.
std::optional<RewardMasks> keptMasks(int type);
// The local date of the device, and of a time in seconds since the epoch.
struct LocalDate {
    int year = 1970, month = 1, day = 1;
};
LocalDate localDate(int64_t epochSeconds);
LocalDate today();
// Midnight of a local date, in seconds since the epoch.
int64_t localMidnight(const LocalDate& date);

// -1 sends the daily-charge claim 28-47, any other type the claim 28-8.
void send_getReward(int type, int64_t index);
// The sign-in request send_Sign and the queries g_IsSignToday and g_GetSignCurNode are in
// ActivityCalls.h.
// Recomputes the tab dots (from the message when given, the daily-charge rows when not, and
// the funds dot when given), copies them into the hall's tabs and lights 52087.
void update_RedDot_Encouragement(const netData::stIconPrizeUpdateMsg* message, std::optional<bool> fundsDot);
// The login lottery's flags (its tab's dot), from its state message.
void g_setLoginLotteryOpen(bool open, bool dot);

void CallBack_28_7(const netData::stIconPrizeUpdateMsg& msg);
void CallBack_28_9(const netData::stIconPrizeQueryGot_Ret& msg);
void CallBack_28_11(const netData::stIconDoSign_Ret& msg);
void CallBack_28_46(const netData::stVipEverydayFull& msg);
void CallBack_28_47(const netData::stvipGetReward& msg);

// The sign-in mask as the guide's test sets it: nothing is no mask yet, else today's get.
void setSignTodayMask(std::optional<bool> signedToday);

void resetWelfareState();
void registerWelfareHandlers();

}  // namespace client
