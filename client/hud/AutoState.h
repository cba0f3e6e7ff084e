// What the drop manager asks of auto-fight: whether it is in its automatic state and whether
// its pick-up filter accepts an item.
// Least form: the pick-up filter has no settings yet; it accepts every item unless a test or
// the settings screen installs a filter.
#pragma once

#include <cstdint>
#include <functional>

namespace client {

// True while auto-fight runs and is not paused by a manual move.
bool g_GetAutoState();

// True when the auto-fight pick-up filter accepts the template.
bool g_can_collect(int64_t itemId);

// Installs the filter g_can_collect asks; an empty one accepts every item.
void setAutoPickFilter(std::function<bool(int64_t itemId)> filter);

}  // namespace client
