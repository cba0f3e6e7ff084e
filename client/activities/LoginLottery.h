// The login lottery of the welfare hall's tab 8 ("登入有礼01"): a draw a login day within a
// seven-day period, a pointer spun over a wheel of seven prizes; the state message 28-218.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/node/Node.h"

namespace netData {
class stQueryLoginHasPrizeInfo;
}  // namespace netData

namespace client {

inline constexpr const char* kLotteryTable = "mydb_loginhasprize_tbl";
inline constexpr int kLotteryRefusedBase = 164000;

struct LoginLotteryState {
    int64_t totaldays = 0;
    int64_t starttime = 0;
    int64_t drawsLeft = 0;
    float x = 0, y = 0;
    int spinTimer = 0;
    double angle = 0;
};
const LoginLotteryState& loginLotteryState();
// The wheel angle of a prize's slot.
double lotterySlotAngle(int64_t sort);

// The page's root, null while it is closed.
engine::Node* loginLotteryNode();
engine::Node* UI_LoginLottery(float x, float y);
void InitUI_LoginLottery();
void UpdateUI_LoginLottery(std::optional<int64_t> key);
void CloseUI_LoginLottery();
void SetVisibleUI_LoginLottery(bool visible);
std::optional<bool> GetVisibleUI_LoginLottery();

void CallBack_28_218(const netData::stQueryLoginHasPrizeInfo& msg);

void resetLoginLottery();
void registerLoginLotteryHandlers();

}  // namespace client
