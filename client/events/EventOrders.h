// The requests of the event-family protocol: asking for a family's screen, for a row's detail,
// and claiming, buying or exchanging on a line.
//
//     g_OrderActivity(OA_MainID.OpenService);          // 28-37; its 28-128 opens the screen
//     sendMsg_ActivityOprate(CurMainID, line.subId);    // 28-38; the server decides
#pragma once

#include <cstdint>

namespace client {

// The table of the event rows' lines.
inline constexpr const char* kEventLineTable = "mydb_huodongzi_tbl";
// The table of the event rows (the screens' rows, the lottery's events among them).
inline constexpr const char* kEventRowTable = "mydb_huodongzhu_tbl";

// 28-37 with the family id.
void g_OrderActivity(int64_t mainid);
// 28-129 with the family id and the event row.
void g_OrderActivityLabel(int64_t mainid, int64_t subid);
// 28-38 with the event row (not the family), the line's subId and code 0.
void sendMsg_ActivityOprate(int64_t rowId, int64_t subId);

}  // namespace client
