// The novice guide's two registries: the handlers a forced guide step runs when the player
// taps the copy of a layout's control, and the clone makers of guide tips that lift a copy of
// a screen's live widget above the guide's overlay. Both exist from program start, so a
// screen module registers when it loads whatever else has loaded; entries live for the run.
//
//     Res_Btns_CallFuns("任务04", 42561, [](engine::Widget*, int) { Click_42561_Btns(); });
//     Res_Cell_DrawClone("装备强化03", 31702, cloneOfRefineRow);
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/node/Node.h"

namespace engine {
class Widget;
}

namespace client {

// What a guide press runs: the copy the player released (not the screen's own widget) and
// the release phase. It does what the real control does, from its own screen's state.
using GuideButtonHandler = std::function<void(engine::Widget* copy, int phase)>;

// Registers the handler of widget tag in the layout; a later one for the same widget wins, and
// one without a function clears the entry.
void Res_Btns_CallFuns(const std::string& layoutName, int tag, GuideButtonHandler handler);
// The handler registered for the widget, or an empty one.
GuideButtonHandler guideButtonHandler(const std::string& layoutName, int tag);
// A clone for a guide tip and where it goes, in world coordinates.
struct GuideCellClone {
    engine::Ref<engine::Node> node;
    float x = 0;
    float y = 0;
};
using GuideCloneMaker = std::function<std::optional<GuideCellClone>()>;
// A disabled, untouchable copy of the widget at its world position; nothing without a widget.
std::optional<GuideCellClone> guideDisabledClone(engine::Node* widget);
// Registers the clone maker of (layout, key); a later one for the same pair wins, and one
// without a function clears the entry.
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
