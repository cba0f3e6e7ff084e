/*
 * Stores what the guide runs and draws for a layout's controls, and works out where a live control
 * stands. Screens register under a (layout, number) pair; a lookup with the same pair gets a copy
 * of the function, or an empty one. The two maps are separate, so one pair may hold both a handler
 * and a maker. The position helpers read the node tree at the moment of the call and keep nothing.
 */
#include "client/story/GuideButtons.h"

#include <map>
#include <utility>

#include "engine/core/Log.h"
#include "engine/ui/Widget.h"
#include "native/GameDirector.h"

namespace client {
namespace {

// Built on the first call, so a registration during another module's static initialisation finds a
// ready map whatever the order.
std::map<std::pair<std::string, int>, GuideButtonHandler>& registry() {
    static std::map<std::pair<std::string, int>, GuideButtonHandler> r;
    return r;
}

std::map<std::pair<std::string, int>, GuideCloneMaker>& cloneMakers() {
    static std::map<std::pair<std::string, int>, GuideCloneMaker> r;
    return r;
}

}  // namespace

void Res_Btns_CallFuns(const std::string& layoutName, int tag, GuideButtonHandler handler) {
    if (!handler) {
        registry().erase({layoutName, tag});
        return;
    }
    registry()[{layoutName, tag}] = std::move(handler);
}

GuideButtonHandler guideButtonHandler(const std::string& layoutName, int tag) {
    auto it = registry().find({layoutName, tag});
    return it == registry().end() ? GuideButtonHandler() : it->second;
}

std::optional<GuideCellClone> guideDisabledClone(engine::Node* widget) {
    if (!widget) return std::nullopt;
    engine::Ref<engine::Node> copy = widget->clone();
    if (!copy) return std::nullopt;
    // Only a Widget has these switches; a copy of a plain node is returned as it is.
    if (auto* w = dynamic_cast<engine::Widget*>(copy.get())) {
        w->setEnabled(false);
        w->setTouchEnabled(false);
    }
    const engine::Vec2 at = widget->convertToWorldSpace({0, 0});
    return GuideCellClone{copy, at.x, at.y};
}

void Res_Cell_DrawClone(const std::string& layoutName, int key, GuideCloneMaker maker) {
    if (!maker) {
        cloneMakers().erase({layoutName, key});
        return;
    }
    cloneMakers()[{layoutName, key}] = std::move(maker);
}

GuideCloneMaker guideCloneMaker(const std::string& layoutName, int key) {
    auto it = cloneMakers().find({layoutName, key});
    return it == cloneMakers().end() ? GuideCloneMaker() : it->second;
}

void resetGuideButtons() {
    registry().clear();
    cloneMakers().clear();
}

std::optional<engine::Vec2> ReturnWorldPosition(const engine::Node* widget) {
    if (!widget) {
        engine::logError("guide", "error:调用ReturnWordPosition函数，但参数wid为空！");
        return std::nullopt;
    }
    if (!widget->getParent() || !widget->getParent()->getParent()) return std::nullopt;
    const engine::Node* scene = native::GameDirector::getInstance().get_game_scene();
    engine::Vec2 sum{0, 0};
    for (const engine::Node* n = widget; n; n = n->getParent()) {
        sum.x += n->getPositionX();
        sum.y += n->getPositionY();
        // Stops before the scene's own position is added. A widget at (10, 20) in a panel at (100,
        // 50) directly under the scene gives (110, 70); outside the scene the sum runs up to the
        // root.
        if (!n->getParent() || n->getParent() == scene) break;
    }
    return sum;
}

}  // namespace client
