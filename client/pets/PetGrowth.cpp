/*
 * Builds the small pieces the pet growth screens put together: rich-text strings, and nodes added
 * to or changed on a screen the caller owns. The text helpers return plain strings and keep no
 * state. The node helpers accept a null node and do nothing then, so callers can pass the result
 * of a lookup straight in.
 */
#include "client/pets/PetGrowth.h"

#include <cstdio>

#include "client/frame/Colors.h"
#include "client/frame/ScreenSlot.h"
#include "client/items/BagCell.h"
#include "engine/action/Action.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace client {

std::string growthRun(int font, int size, std::string_view colour) {
    return "</F" + std::to_string(font) + "," + std::to_string(size) + "," + std::string(colour) + ",noneF/>";
}

// Holding 3 of 5 gives a red "3" and a white "/5"; holding exactly 5 of 5 is already green. Size
// comes before font here, the reverse of growthRun.
std::string growthCount(int64_t held, int64_t need, int size, int font) {
    return growthRun(font, size, held < need ? g_rich_color.Red : g_rich_color.Green) + std::to_string(held) +
           growthRun(font, size, g_rich_color.White) + "/" + std::to_string(need);
}

std::string growthNumber(double value) {
    // Room for the longest result: sign, 14 digits, point and a three-digit exponent.
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.14g", value);
    return buf;
}

void growthBob(engine::Node* node, float rise, float upTime, float downTime) {
    if (!node) return;
    // Without this a second call would add its moves to those of the first.
    engine::stopAllActions(node);
    engine::runAction(node, engine::RepeatForever(engine::Sequence(
                                {engine::MoveBy(upTime, {0, rise}), engine::MoveBy(downTime, {0, -rise})})));
}

engine::Node* growthItemCell(engine::Node* frame, int64_t templateId, float scale, bool touch,
                             const std::string& name) {
    if (!frame) return nullptr;
    frame->removeChildByName(name);
    engine::Ref<CBagCell> cell = CBagCell::create();
    cell->setItem(templateId);
    if (touch) cell->setTouchEvent();
    cell->setTouchEnabled(touch);
    cell->setName(name);
    cell->setAnchorPoint({0.5f, 0.5f});
    const engine::Size size = frame->getContentSize();
    cell->setPosition(size.width / 2, size.height / 2);
    cell->setScale(scale);
    frame->addChild(cell.get());
    // The frame holds the cell once it is added, so the pointer outlives the local reference and
    // lasts as long as the cell stays in the frame.
    return cell.get();
}

std::string growthFace(int64_t headId) { return "res/img/Face/" + std::to_string(headId) + ".png"; }

void growthLabel(engine::Node* node, const std::string& text) {
    if (auto* label = dynamic_cast<engine::Text*>(node)) label->setString(text);
}

void growthLabel(engine::Node* node, const std::string& text, engine::Color3B colour) {
    if (auto* label = dynamic_cast<engine::Text*>(node)) {
        label->setString(text);
        label->setColor(colour);
    }
}

void growthCloseLayer(engine::Node* root, float size, std::function<void()> action) {
    if (!root) return;
    engine::Ref<engine::Layout> layer = engine::Layout::create({size, size});
    layer->setAnchorPoint({0.5f, 0.5f});
    layer->setPosition(0, 0);
    // Order -1 puts the layer behind the root's ordinary children, so a button or face in front
    // gets its own tap first.
    root->addChild(layer.get(), -1);
    ScreenSlot::bindTap(layer.get(), std::move(action), {.enableTouch = true});
}

}  // namespace client
