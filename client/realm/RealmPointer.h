// The swinging pointer that marks a control of a realm screen: "res/img/10575.png" with a red
// outline, hung by its top centre on the control, turning from 0 towards 90 degrees (the
// remaining angle from 90 times 0.9 a frame, until it is 2 or less: 37 frames) and then
// swaying x = 5 sin t, t growing by 0.1 a frame, for as long as the owner's screen is open.
#pragma once

#include "client/frame/ScreenSlot.h"
#include "engine/node/Node.h"

namespace client {

inline constexpr const char* kRealmPointerImage = "res/img/10575.png";
inline constexpr int kRealmPointerTag = 10575;

// The pointer added to the control; null without a control. A control keeps one pointer: one
// already there is returned as it is, swinging on, so a repeated mark adds no node or timer.
engine::Node* addRealmPointer(engine::Node* control, ScreenSlot& owner);

}  // namespace client
