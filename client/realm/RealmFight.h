// The realm side's shares of the role's fight value, as the growth guide rates them.
// Least form: the martial soul's steps are not valued yet, so its share is 0.
#pragma once

#include <cstdint>

namespace client {

// The fight value of the martial soul's reached steps.
int64_t g_GetWuHunFightValue();
// The realm power of the reached bonuses.
int64_t Get_MainRole_JingJieFV();

}  // namespace client
