// The realm side's shares of the role's fight value, as the growth guide rates them.
// Least form: the realm levels' bonuses are not valued yet, so they are 0.
#pragma once

#include <cstdint>

namespace client {

// The fight value of the martial soul's completed steps (client/realm/WuHunState.cpp).
int64_t g_GetWuHunFightValue();
// The fight value of the current realm level's bonuses.
int64_t Get_MainRole_JingJieFV();

}  // namespace client
