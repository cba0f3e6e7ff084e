// The welfare hall "签到01": a column of tabs beside the page of the chosen tab. The tab list
// lives for the run in display order; a tab whose offer is over leaves it for good.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "client/activities/ActivityCalls.h"
#include "engine/node/Node.h"

namespace client {

struct Welfare_TabEntry {
    int index = 0;
    std::string res;
    bool bDot = false;
};
// The tabs still in the hall, in display order.
const std::vector<Welfare_TabEntry>& welfareTabs();

// The hall's opener UI_Encouragement and its close are in ActivityCalls.h.
void InitUI_Encouragement(int tab, bool keepTab);
void UpdateUI_Encouragement();
void SetVisibleUI_Encouragement(bool visible);
std::optional<bool> GetVisibleUI_Encouragement();

bool welfareHallOpen();
// The tab shown; nothing while the hall is closed.
std::optional<int> welfareCurrentTab();
// Shows tab n (nothing when it shows already).
void selectWelfareTab(int n);
// Takes the tabs whose offer is over out of the list (once a 28-7 has arrived); an open hall's
// column redraws at the frame.
void removeWelfareTabs();
// Copies the dots into the tab entries; an open hall's column redraws at the frame.
void setWelfareTabDots(const std::array<bool, 9>& dots);
// Writes "累计签到N天" at the frame while the hall is open.
void writeSignedCount();
// The days of a month of the Gregorian calendar.
int daysInMonth(int year, int month);

void resetWelfareHall();

}  // namespace client
