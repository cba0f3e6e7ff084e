/*
 * Keeps the row last asked for in one variable of the file, which g_OpenSelectMergeActivity sets,
 * mergeActivitySelected reads and resetMergeEvents clears. Whether the family is open is passed on
 * from familyOpen. The message handlers write a debug line with the row or the number of rows, and
 * the opening call returns no node.
 */
#include "client/events/MergeEvents.h"

#include "client/events/EventData.h"
#include "client/events/EventFamilies.h"
#include "engine/core/Log.h"

namespace client {
namespace {

std::optional<int64_t> g_mergeSelected;

}  // namespace

bool g_GetMergeActivityIsOpen() { return familyOpen(OA_MainID.Merge); }

void g_OpenSelectMergeActivity(int64_t rowId) {
    g_mergeSelected = rowId;
    engine::logDebug("events", "g_OpenSelectMergeActivity ", rowId);
}

std::optional<int64_t> mergeActivitySelected() { return g_mergeSelected; }

engine::Node* UI_Merge_Activity(const netData::stLeftRedDot& msg) {
    engine::logDebug("events", "UI_Merge_Activity with ", msg.infos_size(), " rows");
    return nullptr;
}

void g_update_MergeDetailed(const netData::stQueryDetailOAInfo_RET& msg) {
    engine::logDebug("events", "g_update_MergeDetailed row ", msg.subid());
}

void updateRedDot_Mergin(const std::vector<int64_t>& values) {
    engine::logDebug("events", "updateRedDot_Mergin ", values.size(), " rows");
}

void CloseUI_Merge_Activity() {}

void resetMergeEvents() { g_mergeSelected.reset(); }

}  // namespace client
