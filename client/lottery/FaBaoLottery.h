// The talisman lottery's state, one record for the run: the server fills it with 28-48 and
// changes it with the replies to a draw (28-50, 28-51), a melt (28-57), an essence change
// (28-12) and an exchange (28-59); the lottery screens read it and the formation button's red
// dot watches it each second ("addTips") until a free draw is ready.
#pragma once

#include <cstdint>
#include <string>

#include "client/lottery/LotteryScreens.h"

namespace netData {
class stFBPrizeInfo;
class stFBQueryDo_Ret;
class stFBLotteryItems;
class stQueryFBRL_Ret;
class stFBCreamChange;
class stExchangeFB_RET;
}  // namespace netData

namespace client {

// Times are seconds of the Unix clock, compared with the device clock.
struct FaBaoInfo {
    int64_t todayfreetime = 0;
    int64_t lastfreetime = 0;
    int64_t lastfreeybtime = 0;
    int64_t freecdtime = 0;
    int64_t freecdybtime = 0;
    int64_t oneyb = 0;
    int64_t tenyb = 0;
    int64_t toolitem = 0;
    int64_t daymax = 0;
    int64_t goldTimes = 0;
    int64_t fbcream = 0;
    int64_t fbcreamday = 0;
    int64_t gotcream = 0;
    int64_t changed = 0;
    int64_t daycream = 0;
    // The last draw asked for: 0 bronze single, 1 bronze ten, 2 gold single, 3 gold ten.
    int64_t _type = 0;
};
extern FaBaoInfo FaBao_Info;

// The per-second watch of the formation red dot.
inline constexpr const char* kFaBaoTipsFunction = "addTips";
// System message bases of refused draws (code - 1 added), melts and exchanges.
inline constexpr int kDrawRefusedBase = 69000;
inline constexpr int kMeltRefusedBase = 70000;
inline constexpr int kExchangeRefusedBase = 71000;
inline constexpr int kMeltGainMsg = 380051;

void CallBack_28_48(const netData::stFBPrizeInfo& msg);
void CallBack_28_50(const netData::stFBQueryDo_Ret& msg);
void CallBack_28_51(const netData::stFBLotteryItems& msg);
void CallBack_28_57(const netData::stQueryFBRL_Ret& msg);
void CallBack_28_12(const netData::stFBCreamChange& msg);
void CallBack_28_59(const netData::stExchangeFB_RET& msg);

// Single gold draws left before the guaranteed purple talisman: 10 - (goldTimes mod 10).
int64_t faBaoPityLeft();

void registerFaBaoHandlers();
void resetFaBaoLottery();

}  // namespace client
