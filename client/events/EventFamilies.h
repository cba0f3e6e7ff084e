// The event families' protocol as the lottery's wheel, lucky star 2 and board game meet it: the
// snapshot of open families (28-13), the screens opened by 28-128, the row details of 28-130,
// the daily reset 28-178, the two requests a family screen sends, and the tab record.
// Least form: only families 6 (the prize-pool wheel), 9 (lucky star 2) and 11 (the board game)
// are read: the other families' buttons, dots, screens and details, the dots of 28-33 and the
// claim answers of 28-38 are not built, and the daily reset closes only the wheel.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace netData {
class stNoticeOAInitInfo;
class stLeftRedDot;
class stQueryDetailOAInfo_RET;
class stClearDay;
class OADetailInfo;
}  // namespace netData

namespace client {

// One tab of a family screen.
struct OA_TabData {
    int64_t mainid = 0;
    int64_t isopen = 0;
    int64_t hasdot = 0;
    int64_t awardedBit = 0;
    int64_t canAwardBit = 0;
    std::vector<int64_t> subinfos;
};

// 28-129: the detail of an event row of a family; 28-38: claims line subId of an event row.
void g_OrderActivityLabel(int64_t mainid, int64_t subid);
void sendMsg_ActivityOprate(int64_t rowId, int64_t subId);

void CallBack_28_13(const netData::stNoticeOAInitInfo& msg);
void CallBack_28_128(const netData::stLeftRedDot& msg);
void CallBack_28_130(const netData::stQueryDetailOAInfo_RET& msg);
void CallBack_28_178(const netData::stClearDay& msg);

// What the families ask of the HUD above them, installed by the HUD when it registers: the
// buttons of families 6, 9 and 11 and the wheel's dot.
struct EventHudHooks {
    std::function<void(bool visible)> setLotteryActivity = [](bool) {};
    std::function<void(bool visible)> setLuckyStar2 = [](bool) {};
    std::function<void(bool visible)> setBigRich = [](bool) {};
    std::function<void(int tag, bool on)> functionTipsShow = [](int, bool) {};
};
EventHudHooks& eventHudHooks();

void loadEventFamiliesModule();

}  // namespace client
