// The cooldown wipe: a cover over an icon whose angle shrinks with the cooldown left, a
// countdown with one decimal in the middle, and a half-second flash when it runs out. It runs
// on the wall clock, so it keeps its pace whatever the frame rate, and follows the look rules
// of ShaderRegistry.h: it ends when its icon leaves the running scene or its parent, when
// another look is put on the icon, or when an update failed part-way; the label goes with it.
// A new wipe on an icon whose wipe runs replaces that wipe and takes over its label.
#pragma once

#include <optional>

#include "engine/node/Node.h"

namespace client {

// The countdown label: a child of the icon with this tag, font size 22, in gold.
inline constexpr int kCooldownLabelTag = 156120;
inline constexpr int kCooldownLabelSize = 22;

// remaining: seconds left; period: the full cooldown (remaining when absent); showText: the
// countdown label (true when absent); once: nothing when a wipe runs on the node already;
// kind: 1 the "_G" program, 2 the grey one, anything else the plain one. Nothing for a
// missing node or one without a look target, or for a time that is not a number.
void FUN_Shader_CD(engine::Node* node, double remaining,
                   std::optional<double> period = std::nullopt,
                   std::optional<bool> showText = std::nullopt, bool once = false,
                   std::optional<int> kind = std::nullopt);

// A wipe runs on the node.
bool Shader_CD_Running(const engine::Node* node);

// No wipe marks (tests, a new run); running wipes end at their next tick.
void resetCooldownWipes();

}  // namespace client
