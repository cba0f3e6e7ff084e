// The realm side's shares of the role's fight value, as the growth guide rates them.
#pragma once

#include <cstdint>

namespace client {

// The fight value of the martial soul's completed steps (client/realm/WuHunState.cpp).
int64_t g_GetWuHunFightValue();
// The realm power of the reached bonuses.
int64_t Get_MainRole_JingJieFV();

}  // namespace client
