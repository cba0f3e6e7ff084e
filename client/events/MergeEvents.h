// The merged-server event family as the family protocol and other screens reach it: whether
// the server lists it as open, its screen, and opening it with one event row selected.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "about_activities_2.pb.h"
#include "engine/node/Node.h"

namespace client {

// True while the last 28-13 lists the family.
bool g_GetMergeActivityIsOpen();
// Least form: the family's screen is not built; opening it on a row logs the row and opens nothing.
void g_OpenSelectMergeActivity(int64_t rowId);
// The row of the last opening; nothing before one.
std::optional<int64_t> mergeActivitySelected();

// Least form: the merged-server screen is not built; it logs the call and opens nothing.
engine::Node* UI_Merge_Activity(const netData::stLeftRedDot& msg);
// Least form: the merged-server screen is not built; the detail is logged.
void g_update_MergeDetailed(const netData::stQueryDetailOAInfo_RET& msg);
// Least form: the merged-server screen is not built; the rows with dots are logged.
void updateRedDot_Mergin(const std::vector<int64_t>& values);
// Least form: the merged-server screen is not built, so there is nothing to close.
void CloseUI_Merge_Activity();

// No row selected (the state reset).
void resetMergeEvents();

}  // namespace client
