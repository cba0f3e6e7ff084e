/*
 * Fills event-screen slots with item cells and switches the look, touch and text of their buttons
 * and labels. fillEventSlots parses an item string and hands each pair to placeEventCell, which
 * tags its cell so a later redraw can find and remove it. Nothing is remembered here between
 * calls; the tag on the slot's child is the only link. The helpers accept null nodes, so callers
 * may pass lookups that found nothing.
 */
#include "client/events/EventCells.h"

#include <string>

#include "client/effects/NodeLooks.h"
#include "client/frame/ScreenSlot.h"
#include "client/items/BagCell.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

namespace client {
namespace {

constexpr engine::Color3B kGreyTint{178, 178, 178};
constexpr engine::Color3B kWhite{255, 255, 255};

}  // namespace

CBagCell* placeEventCell(engine::Node* slot, const OAItemCount& item, float scale) {
    if (!slot) return nullptr;
    // Without this a redraw would stack a second cell under the same tag.
    slot->removeChildByTag(kLineCellTag);
    engine::Ref<CBagCell> cell = CBagCell::create();
    cell->setAnchorPoint({0.5f, 0.5f});
    cell->setScale(scale);
    const engine::Size size = slot->getContentSize();
    cell->setPosition(size.width / 2, size.height / 2);
    slot->addChild(cell.get(), 1, kLineCellTag);
    cell->setItem(item.id);
    if (cell->num()) {
        cell->num()->setString(std::to_string(item.count));
        cell->num()->setVisible(true);
    }
    cell->setTouchEvent();
    // The local Ref ends here, so the raw pointer relies on the slot keeping its child; do not
    // hold it past the slot's next clear or refill.
    return cell.get();
}

void clearEventCell(engine::Node* slot) {
    if (slot) slot->removeChildByTag(kLineCellTag);
}

void fillEventSlots(const std::vector<engine::Node*>& slots, std::string_view items, std::string_view where,
                    float scale, bool hideEmpty) {
    // Clears every slot first, since slots beyond the last pair are not reached by placeEventCell.
    for (engine::Node* slot : slots) clearEventCell(slot);
    const std::vector<OAItemCount> pieces = readItemCounts(items, where);
    for (size_t n = 0; n < slots.size(); ++n) {
        const bool filled = n < pieces.size();
        if (filled) placeEventCell(slots[n], pieces[n], scale);
        // With four slots and two pairs, slots 0 and 1 are shown and 2 and 3 hidden. Without
        // hideEmpty, visibility is left as it was.
        if (hideEmpty) showNode(slots[n], filled);
    }
}

void showNode(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

void setTouchable(engine::Node* node, bool on) {
    // The cast yields null for a null node and for one that is not a widget, and both are ignored.
    if (auto* w = dynamic_cast<engine::Widget*>(node)) w->setTouchEnabled(on);
}

void greyedButton(engine::Node* button, engine::Node* caption) {
    for (engine::Node* n : {button, caption}) {
        if (!n) continue;
        FUN_Shader_HD(n);
        n->setColor(kGreyTint);
    }
    // Only the button loses its touch; the caption just changes its look.
    setTouchable(button, false);
}

// Undoes each step of greyedButton, so a button reused across redraws can switch freely between
// the two.
void normalButton(engine::Node* button, engine::Node* caption) {
    for (engine::Node* n : {button, caption}) {
        if (!n) continue;
        FUN_Shader_Close(n);
        n->setColor(kWhite);
    }
    setTouchable(button, true);
}

void bindEventTap(engine::Node* button, std::function<void()> action) {
    auto* w = dynamic_cast<engine::Widget*>(button);
    if (!w) return;
    if (!action) {
        w->addTouchEventListener(nullptr);
        return;
    }
    ScreenSlot::bindTap(w, std::move(action));
}

void setLabelText(engine::Node* label, const std::string& text) {
    if (auto* t = dynamic_cast<engine::Text*>(label)) t->setString(text);
}

}  // namespace client
