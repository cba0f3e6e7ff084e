// The ranking duel's top-three showcase ("道湖争锋07"): the three best-ranked fighters of the
// last 7-82 as standing role models, a robot's place marked as vacant.
// Least form: the showcase is not built yet; its opener returns nothing.
#pragma once

#include "engine/node/Node.h"

namespace client {

engine::Node* UI_ZhanShen_Rank();
void CloseUI_ZhanShen_Rank();

}  // namespace client
