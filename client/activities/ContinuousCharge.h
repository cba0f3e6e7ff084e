// The continuous-charge page "连续充值新" of the welfare hall's tab 7: five days of 300
// yuanbao charged, each day's items, the period's grand prize.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/node/Node.h"

namespace client {

// Builds the page inside the hall's content (hidden) and binds its buttons.
engine::Node* buildContinuousCharge(engine::Node* content);
void closeContinuousCharge();
void showContinuousCharge(bool shown);
// The period text, then the page.
void drawContinuousChargeWithPeriod();
// The page (the header, markers, bar and the selected day); nothing while it is not built.
void drawContinuousCharge();
// Day d of the five; a day outside them has no row and draws nothing.
void drawContinuousChargeDay(int64_t day);
int64_t continuousSelectedDay();
void resetContinuousCharge();

}  // namespace client
