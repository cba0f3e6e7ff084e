// The daily activity table as this run offers it, and the timed-activity table beside it. Every
// reader of the daily activity table in this folder goes through here, so that the store-review
// build's removal of entries 11 and 12 holds everywhere at once.
#pragma once

#include <cstdint>
#include <vector>

#include "client/frame/DataTables.h"

namespace client {

inline constexpr const char* kDailyActivityTable = "mydb_DailyActivity_tbl";
inline constexpr const char* kDayActivityInfoTable = "mydb_huodong_tbl";
// The activeness chests of the daily list and the carnival's level brackets.
inline constexpr const char* kDailyRewardTable = "mydb_DailyReward_tbl";
inline constexpr const char* kKillSpreeTable = "mydb_killSpree_tbl";

// The rows of the daily activity table by ascending id, without entries 11 and 12 while the
// store-review flag is set; empty while the table is not loaded.
std::vector<const DataRow*> dailyActivityRows();
// One row of them, or null (also for a row the review build leaves out).
const DataRow* dailyActivityRow(int64_t id);
// The timed-activity row of a day-activity index, or null.
const DataRow* dayActivityInfoRow(int64_t index);

}  // namespace client
