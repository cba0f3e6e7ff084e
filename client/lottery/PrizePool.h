// The prize-pool wheel "新转盘活动01" (event family 6): its countdown, description and pool, the
// draw that the server answers with a sector (28-220), the pointer's two turns onto that sector
// and the prize announced as a share of the pool.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "client/lottery/LotteryScreens.h"
#include "engine/node/Node.h"

namespace netData {
class stLeftRedDot;
class stQueryDetailOAInfo_RET;
class stQueryGetBigComposePrize_Ret;
}  // namespace netData

namespace client {

inline constexpr int kPrizePoolFamily = 6;
inline constexpr int kPrizeAnnounceMsg = 380221;
inline constexpr int kPrizeRefusedBase = 163000;
// Below this the pool label shows 0.
inline constexpr int64_t kPoolShownFrom = 300;

// Widgets of "新转盘活动01".
inline constexpr int kWheelClose = 3, kWheelDraw = 4, kWheelRecharge = 5, kWheelPointer = 6, kWheelTime = 7,
                     kWheelText = 8, kWheelPool = 9, kWheelDisc = 10;

// The pointer's angle and the share of the pool (in percent) of a sector 1..7; nothing for
// another index.
struct PrizeStop {
    double angle;
    int64_t share;
};
std::optional<PrizeStop> prizeStop(int64_t stopindex);
// ⌊share × pool / 100⌋ in 64 bits.
int64_t prizeOf(int64_t share, int64_t pool);

// The last pool a detail gave.
extern int64_t nDBIndexValue;

void InitUI_Lottery_Activity(const netData::stLeftRedDot& message);
void UpdateUI_Lottery_Activity();
void SetVisibleUI_Lottery_Activity(bool on);
std::optional<bool> GetVisibleUI_Lottery_Activity();
void CallBack_28_220(const netData::stQueryGetBigComposePrize_Ret& msg);

// The open wheel's root, its row, its masks (32 elements each, or empty) and the seconds left.
engine::Node* lotteryWheelRoot();
int64_t lotteryWheelRow();
const std::vector<int64_t>& lotteryCanAward();
const std::vector<int64_t>& lotteryAwarded();

void loadPrizePoolModule();
void resetPrizePool();

}  // namespace client
