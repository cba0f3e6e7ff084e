// The figure of a personal instance: the animation of the model of the row's SLBackIcon
// monster, model 41512's where that model has no such animation, at the scale its size asks
// for. The hub's card, the entry screen's mode buttons and the unlock popup's cards show it.
#pragma once

#include <cstdint>

#include "client/effects/Animation.h"

namespace client {

struct PersonalFigure {
    engine::Ref<engine::Layout> node;
    // The model drawn: the row's own, or the stand-in.
    int64_t model = 0;
    // 1.25 from model 41500 up, else 1.5.
    float scale = 1.5f;
    bool large = false;
};
// action is the animation's suffix ("_run", "_stand"); looping, anchored at its centre.
PersonalFigure personalFigure(int64_t row, const char* action, const AnimationOwner& owner);

}  // namespace client
