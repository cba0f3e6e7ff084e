/*
 * Puts named looping or one-time effects on nodes and supplies the slot options and the arrow
 * motion, keeping no state of its own.
 */
#include "client/realm/WuHunEffects.h"

#include <utility>

#include "engine/action/Action.h"
#include "engine/ui/Layout.h"

namespace client {

engine::Node* wuHunPutEffect(engine::Node* node, const std::string& name, int tag, double loops,
                             AnimationEnd onEnd) {
    if (!node) return nullptr;
    // The tag is emptied before the load, so a name that does not load leaves the node without an
    // effect there.
    if (engine::Node* old = node->getChildByTag(tag)) old->removeFromParent();
    engine::Ref<engine::Layout> effect = loadAnimation_Plus(
        "Effect_Action/" + name, 0.5, 0.5, loops, {}, AnimationOwner(int64_t{1}), std::move(onEnd));
    if (!effect) return nullptr;
    const engine::Size size = node->getContentSize();
    effect->setPosition(size.width / 2, size.height / 2);
    effect->setTag(tag);
    effect->setName(name);
    node->addChild(effect.get());
    return effect.get();
}

SlotOptions wuHunSlotOptions() {
    return {.logTag = "wuhun", .missing = SlotMissingLine::isMissing("widget")};
}

void wuHunBounce(engine::Node* arrow) {
    if (!arrow) return;
    // The two moves cancel out (+5, then -5), so endless repetition does not let the arrow drift.
    engine::runAction(arrow, engine::RepeatForever(engine::Sequence(
                                 {engine::MoveBy(0.1f, {0, 5}), engine::MoveBy(0.5f, {0, -5})})));
}

}  // namespace client
