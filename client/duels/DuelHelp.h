// The ranking duel's read-only screens: the help popup ("道湖争锋03", rows "道湖争锋04"), the
// log of the last three bouts ("道湖争锋16", rows "道湖争锋17") and the rank rewards
// ("道湖争锋12", rows "道湖争锋11"), which no control opens.
// Least form: none of the three is built yet; each opener returns nothing.
#pragma once

#include <cstdint>

#include "engine/node/Node.h"

namespace client {

engine::Node* UI_DaoHu_Info(int64_t rank);
void CloseUI_DaoHu_Info();
engine::Node* UI_DaoHu_TiaoZhanRiZhi();
void CloseUI_DaoHu_TiaoZhanRiZhi();

}  // namespace client
