// The day's used and allowed counts of the limited activities (2-15), as far as the instances
// read them: the resets used today of the daily instances and of the tower difficulties, and
// the personal instances' extra entries used and allowed (kind 7).
// Least form: nothing of its own is read yet: only the instances' page records are written.
#pragma once

namespace netData {
class stVipDayTimes;
}  // namespace netData

namespace client {

inline constexpr const char* kDailyCountsModule = "res/UIEditor/Code/duels/4-1";

// 2-15 stVipDayTimes: kind k is InsTimes entry k (counted from 1); a kind the list does not
// reach reads 0.
void CallBack_2_15(const netData::stVipDayTimes& msg);
void loadDailyCountsModule();

}  // namespace client
