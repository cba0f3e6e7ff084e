#include "client/activities/DayActivities.h"

#include "engine/core/Log.h"

namespace client {
namespace {

std::optional<int64_t> g_opened;

}  // namespace

void g_OpenLimitAcitity(int64_t index) {
    g_opened = index;
    engine::logDebug("activities", "g_OpenLimitAcitity ", index);
}
std::optional<int64_t> lastOpenedActivity() { return g_opened; }
void resetDayActivities() { g_opened.reset(); }

}  // namespace client
