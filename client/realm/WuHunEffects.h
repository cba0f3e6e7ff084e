// What the martial-soul screens share: their slot options, a named effect centred on a node
// under a tag (replacing what the tag held), and the endless bounce of their gain arrows.
#pragma once

#include <string>

#include "client/effects/Animation.h"
#include "client/frame/ScreenSlot.h"
#include "engine/node/Node.h"

namespace client {

// "Effect_Action/" + name centred on node under tag, named after name; loops -1 for ever.
// Null (and nothing replaced) without a node or a frame row.
engine::Node* wuHunPutEffect(engine::Node* node, const std::string& name, int tag,
                             double loops = -1, AnimationEnd onEnd = nullptr);
// The screen slot options of the martial-soul screens: their log tag and the missing-widget line.
SlotOptions wuHunSlotOptions();
// Up 5 points in 0.1 s and down 5 in 0.5 s, for ever.
void wuHunBounce(engine::Node* arrow);

}  // namespace client
