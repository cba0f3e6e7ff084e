// The realm side's shares of the role's fight value, as the growth guide rates them.
// Least form: neither the martial soul's steps nor the realm levels' bonuses are valued yet, so
// both are 0.
#pragma once

#include <cstdint>

namespace client {

// The fight value of the martial soul's reached steps.
int64_t g_GetWuHunFightValue();
// The fight value of the current realm level's bonuses.
int64_t Get_MainRole_JingJieFV();

}  // namespace client
