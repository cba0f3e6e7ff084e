// What the pet growth screens share (the step-up, training and spirit panels, the recruitable
// pets popup, the trials and the bond skills): rich-text runs, the held/need count, bobbing
// arrows, item cells in a frame, faces, plain labels and the full-size layer that closes a
// popup on any tap.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/math/Geometry.h"
#include "engine/node/Node.h"

namespace client {

// "</F" + font + "," + size + "," + colour + ",noneF/>".
std::string growthRun(int font, int size, std::string_view colour);
// The held count in red below the need, else in green, then "/" + need in white.
std::string growthCount(int64_t held, int64_t need, int size, int font = 1);
// The shortest form of a number with at most 14 significant digits ("1.5", "30").
std::string growthNumber(double value);
// Up by rise in upTime, down again in downTime, for ever (earlier actions stopped).
void growthBob(engine::Node* node, float rise, float upTime, float downTime);
// An item cell of the template centred in the frame at the scale, named name (an earlier
// child of that name goes first); touch opens the item's tip. Null without a frame.
engine::Node* growthItemCell(engine::Node* frame, int64_t templateId, float scale, bool touch,
                             const std::string& name);
// "res/img/Face/" + HeadID + ".png".
std::string growthFace(int64_t headId);
// A label's text and colour; nothing for another kind of node.
void growthLabel(engine::Node* node, const std::string& text);
void growthLabel(engine::Node* node, const std::string& text, engine::Color3B colour);
// A transparent, touchable layout of size x size anchored at its centre at the root's origin
// whose tap runs action.
void growthCloseLayer(engine::Node* root, float size, std::function<void()> action);

}  // namespace client
