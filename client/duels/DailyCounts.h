// The day's used and allowed counts of the limited activities (2-15 stVipDayTimes): the
// ranking duel keeps its challenge and purchase counts and the purchase tip's record, and
// hands every other kind it reads to its feature (the personal instances, the sign-in
// make-up, the beast hunt, the daily and the tower instances' reset records).
#pragma once

#include <cstdint>

#include "client/duels/DuelCalls.h"

namespace netData {
class stVipDayTimes;
}  // namespace netData

namespace client {

inline constexpr const char* kDailyCountsModule = "res/UIEditor/Code/duels/4-1";

// What the duel's purchase confirmation reads: the ordinal of the next purchase today and the
// purchases still allowed today. Only the 2-15 handler writes it.
struct DaoHuBuyTips {
    int64_t BuyTimes = 0;
    int64_t LeftTimes = 0;
};

// 2-15: kind k is entry k of InsTimes and MaxTimes (the first wire element is kind 1); a
// kind a list does not reach reads 0. Redraws no duel screen and shows no message.
void CallBack_2_15(const netData::stVipDayTimes& msg);

// setDaohuUseTime adds n to the duel challenges used today (getDaohuUseTime, with
// getDaohuBuyTime in DuelCalls.h): an accepted challenge counts before the next 2-15 replaces
// the figure.
void setDaohuUseTime(int64_t n);
const DaoHuBuyTips& getDaoHu_BuyTips();

// The ask-before-buying flag of the purchase confirmation: 1 asks, -1 buys at once. 1 at
// load, never saved; the confirmation's check box negates it.
int getBoolDengLuTips();
void negateDengLuTips();

// Every count, the record and the flag back to their values at load.
void resetDailyCounts();
void loadDailyCountsModule();

}  // namespace client
