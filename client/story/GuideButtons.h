// The novice guide's button registry: the handlers a forced guide step runs when the player
// taps the highlighted widget of a layout; and the clone makers of guide tips that show a copy
// of a screen's widget over the guide's overlay.
// Least form: the guide runner is not built; the registries are only kept, for it to read.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/node/Node.h"

namespace client {

// Registers the handler of widget tag in the layout; a later one for the same widget wins.
void Res_Btns_CallFuns(const std::string& layoutName, int tag, std::function<void()> handler);
// The handler registered for the widget, or an empty one.
std::function<void()> guideButtonHandler(const std::string& layoutName, int tag);
// A clone for a guide tip and where it goes, in world coordinates.
struct GuideCellClone {
    engine::Ref<engine::Node> node;
    float x = 0;
    float y = 0;
};
using GuideCloneMaker = std::function<std::optional<GuideCellClone>()>;
// A disabled, untouchable copy of the widget at its world position; nothing without a widget.
std::optional<GuideCellClone> guideDisabledClone(engine::Node* widget);
// Registers the clone maker of (layout, key); a later one for the same pair wins.
void Res_Cell_DrawClone(const std::string& layoutName, int key, GuideCloneMaker maker);
// The maker registered for the pair, or an empty one.
GuideCloneMaker guideCloneMaker(const std::string& layoutName, int key);
// Empty registries (tests).
void resetGuideButtons();

// The widget's place in game-scene coordinates: the sum of its position and its ancestors' up
// to the one whose parent is the game scene (anchors and scales left out). Nothing, with a log
// line, for a missing widget; nothing for one without a parent or grandparent.
std::optional<engine::Vec2> ReturnWorldPosition(const engine::Node* widget);

}  // namespace client
