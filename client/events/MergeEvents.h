// The merged-server event family (3): whether the server lists it as open, opening it on one
// event row, and its screen: a tab per open row, with claim lists, recharge goals, discount
// pairs and the login days.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "about_activities_2.pb.h"
#include "client/events/EventData.h"
#include "engine/node/Node.h"

namespace client {

inline constexpr const char* kMergeLayout = "合服活动01";

// True when the last family list (28-13) named the family.
bool g_GetMergeActivityIsOpen();
// Asks for family 3 (28-37) and keeps the row as the tab its screen opens on.
void g_OpenSelectMergeActivity(int64_t rowId);
// The preselected row; nothing before one or after the screen closed.
std::optional<int64_t> mergeActivitySelected();

// The screen for a family-3 opening message (28-128); nothing while it is open.
engine::Node* UI_Merge_Activity(const netData::stLeftRedDot& msg);
void InitUI_Merge_Activity(const netData::stLeftRedDot& msg);
void UpdateUI_Merge_Activity();
void CloseUI_Merge_Activity();
void SetVisibleUI_Merge_Activity(bool visible);
std::optional<bool> GetVisibleUI_Merge_Activity();
// A family-3 detail (28-130 with thecode 0); ignored while the screen is closed.
void g_update_MergeDetailed(const netData::stQueryDetailOAInfo_RET& detail);
// The rows of family 3 with something to claim (28-33 type 2).
void updateRedDot_Mergin(const std::vector<int64_t>& rowIds);

// What the screen holds (tests).
struct MergeView {
    std::optional<int64_t> selectedRow;
    std::optional<int64_t> loginRow;
    int64_t counter = 0;
    int loginDay = 0;
};
MergeView mergeView();

// Closed again, no row selected, the counter back to 0 (the state reset).
void resetMergeEvents();

}  // namespace client
