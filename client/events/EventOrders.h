// The operating events as the HUD's event buttons and the family screens reach them: asking
// for a family's screen and a row's detail, sending a line's claim, and the tab record every
// family screen keeps.
// Least form: the family messages' replies (28-13, 28-33, 28-38, 28-128, 28-130) are not read here.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "about_activities_2.pb.h"

namespace client {

// Asks for the screen of an event family (28-37 with that mainid): 1 open-server,
// 2 operating, 3 merged-server, 4 festival, 6 lottery, 9 lucky star 2, 10 mid-autumn.
void g_OrderActivity(int64_t mainid);
// Asks for the detail of an event row of a family (28-129).
void g_OrderActivityLabel(int64_t mainid, int64_t subid);
// Claims, buys or exchanges line subId of event row rowId (28-38 with code 0).
void sendMsg_ActivityOprate(int64_t rowId, int64_t subId);

// One tab of a family screen: its event row, whether it runs and shows a dot, and what the
// row's last detail brought (nothing before it).
struct OA_TabData {
    int64_t mainid = 0;
    int64_t isopen = 0;
    int64_t hasdot = 0;
    std::vector<netData::OADetailInfo> subinfos;
    std::optional<int64_t> awardedBit;
    std::optional<int64_t> canAwardBit;
};

}  // namespace client
