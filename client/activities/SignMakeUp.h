// The sign-in make-ups of the month (used and allowed, as the daily counts message gives them)
// and the make-up dialog "签到05" over the welfare hall: one missed day or all still allowed,
// 99 yuanbao each.
#pragma once

#include <cstdint>
#include <optional>

#include "client/activities/ActivityCalls.h"
#include "engine/node/Node.h"

namespace client {

inline constexpr int64_t kMakeUpCost = 99;

struct BackSignCounts {
    int64_t used = 0;
    int64_t max = 0;
};

const BackSignCounts& backSignCounts();

engine::Node* UI_Encouragement_SignIn2();
void InitUI_Encouragement_SignIn2();
void UpdateUI_Encouragement_SignIn2();
void CloseUI_Encouragement_SignIn2();
void SetVisibleUI_Encouragement_SignIn2(bool visible);
std::optional<bool> GetVisibleUI_Encouragement_SignIn2();

void resetBackSign();

}  // namespace client
