// The daily activities as the HUD's reminder slot reaches them.
// Least form: no activity feature is built: opening one only keeps the index asked for.
#pragma once

#include <cstdint>
#include <optional>

namespace client {

// Opens the feature of the daily activity of that index; nothing when there is none.
void g_OpenLimitAcitity(int64_t index);
std::optional<int64_t> lastOpenedActivity();
void resetDayActivities();

}  // namespace client
