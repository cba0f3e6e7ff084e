// The open-service event screen (family 1): one tab per event row of the family's 28-128,
// the selected row's window, description, counter and lines, and a ranking tab with five
// rankings.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "about_activities_2.pb.h"
#include "client/events/EventData.h"
#include "engine/node/Node.h"
#include "engine/ui/Widget.h"

namespace client {

// The screen's root for PushUI; nothing when it is open.
engine::Node* UI_OpenService_Activity(const netData::stLeftRedDot& msg);
void InitUI_OpenService_Activity(const netData::stLeftRedDot& msg);
// Does nothing.
void UpdateUI_OpenService_Activity();
void CloseUI_OpenService_Activity();
void SetVisibleUI_OpenService_Activity(bool visible);
std::optional<bool> GetVisibleUI_OpenService_Activity();
// A 28-130 of the family.
void g_update_OADetailed(const netData::stQueryDetailOAInfo_RET& msg);
// The row dots of a 28-33 of type 2 for the family.
void updateRedDot_OpenService(const std::vector<int64_t>& values);
// A stock counter changed (28-151): the line is the lowest-key line of that counter.
void openServiceStockChanged(const OALine& line, int64_t value);

// The open screen's state (tests and benchmarks): the selected row, the item widget of a
// line-list entry (from 1) while it is held, the entries, and the progress counters.
std::optional<int64_t> openServiceSelectedRow();
engine::Node* openServiceRoot();
engine::Widget* openServiceLine(int entry);
int openServiceLineCount();
// The entry the last applied detail scrolled the list to.
std::optional<int> openServiceScrolledTo();
int64_t openServiceGoalCounter();
int64_t openServiceRechargeCounter();
// The tab button of a tab list position, null for a tab without one.
engine::Widget* openServiceTabButton(size_t position);

// The screen's state back to closed (the state reset).
void resetOpenService();

}  // namespace client
