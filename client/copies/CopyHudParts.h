// What the copies' fight HUDs share: the copy time, the shrinking warning image, the auto-exit
// countdown, the exit question and the leave request. Each piece draws into a widget of the
// HUD's own slot (found by tag at every step) and keeps its timer in the HUD's state, so that a
// restart replaces the running one and the HUD's close ends it.
#pragma once

#include <cstdint>
#include <functional>

#include "client/frame/ScreenSlot.h"

namespace client {

// 7-51 with an empty InsStatus: leave the copy.
void leaveCopy();
// The time text: Return_BigTime_All at once and each second, "00:00" at 0 or less, where the
// count ends. A restart deletes the running timer first.
void startCopyTime(ScreenSlot& slot, int& timer, int textTag, int64_t seconds);
// The warning image shown centred at scale 5, shrinking by 1 every 0.02 s down to 1, hidden
// the given seconds later. A new warning replaces the running one.
void showCopyWarning(ScreenSlot& slot, int& timer, int imageTag, double seconds);
// The auto-exit countdown from n: n + "秒" in red size 28 then "后自动退出" in white, centred,
// 400 px; one less each second; at 0 the text hidden and 7-51 sent once.
void startCopyAutoExit(ScreenSlot& slot, int& timer, int textTag, int n);
// The exit question "确定要退出副本吗？" in pale gold size 23; OK leaves the copy, then closes.
void askCopyExit(std::function<void()> close);

}  // namespace client
