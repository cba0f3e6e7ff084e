#include "client/events/MergeEvents.h"

#include "engine/core/Log.h"

namespace client {
namespace {

bool g_mergeOpen = false;
std::optional<int64_t> g_mergeSelected;

}  // namespace

bool g_GetMergeActivityIsOpen() { return g_mergeOpen; }
void setMergeActivityIsOpen(bool open) { g_mergeOpen = open; }

void g_OpenSelectMergeActivity(int64_t rowId) {
    g_mergeSelected = rowId;
    engine::logDebug("events", "g_OpenSelectMergeActivity ", rowId);
}

std::optional<int64_t> mergeActivitySelected() { return g_mergeSelected; }

void resetMergeEvents() {
    g_mergeOpen = false;
    g_mergeSelected.reset();
}

}  // namespace client
