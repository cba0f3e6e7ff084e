/*
 * Builds the pieces the dreamland screens have in common: slot options, rich text, pictures and
 * item cells. The widget helpers accept null and do nothing, so a screen can pass on the result of
 * a failed lookup unchecked. An item cell is found again by its fixed tag on the holder, which is
 * how dreamlandCell replaces an earlier one and dreamlandCellOf returns it.
 */
#include "client/realm/DreamlandParts.h"

#include "client/items/BagCell.h"
#include "client/kit/RichText.h"
#include "client/kit/TouchHelpers.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"

namespace client {
namespace {

// The tag of the item cell a dreamland holder carries.
constexpr int kCellTag = 57990;

}  // namespace

SlotOptions dreamlandSlotOptions(const char* layout, bool buttonTaps) {
    SlotOptions options{.logTag = kDreamlandTag,
                        .missing = SlotMissingLine::layoutHasNo(layout, "widget")};
    // Without buttonTaps the tap options keep their defaults.
    if (buttonTaps) options.tap = {.enableTouch = true, .sound = playButtonSound};
    return options;
}

std::string dreamlandRun(std::string_view colour, const std::string& text) {
    return "</F0,20," + std::string(colour) + ",noneF/>" + text;
}

void dreamlandText(engine::Node* widget, const std::string& richText, float width, bool centred) {
    if (!widget) return;
    MMR_EditRichText_Plus(widget, richText, centred ? "居中" : "", std::nullopt, std::nullopt,
                          width);
}

void dreamlandPicture(engine::Node* widget, const std::string& path) {
    if (!widget) return;
    // Read before the load, so that a placeholder can be put back to the size the widget had. A
    // widget that is neither an image nor a button is left alone.
    const engine::Size size = widget->getContentSize();
    if (auto* image = dynamic_cast<engine::ImageView*>(widget)) {
        image->loadTexture(path);
        if (image->isPlaceholder()) image->setContentSize(size);
    } else if (auto* button = dynamic_cast<engine::Button*>(widget)) {
        button->loadTextureNormal(path);
        if (button->isPlaceholder()) button->setContentSize(size);
    }
}

void dreamlandCell(engine::Node* holder, int64_t templateId, std::optional<int64_t> count,
                   bool tappable) {
    if (!holder) return;
    // The old cell goes first, so the holder never carries two cells under one tag.
    if (engine::Node* old = holder->getChildByTag(kCellTag)) old->removeFromParent();
    engine::Ref<CBagCell> cell = CBagCell::create();
    cell->setItem(templateId);
    // The middle anchor makes the position the cell's centre: an 80 by 60 holder puts it at (40,
    // 30).
    cell->setAnchorPoint({0.5f, 0.5f});
    const engine::Size size = holder->getContentSize();
    cell->setPosition(size.width / 2, size.height / 2);
    // The cell may have no number widget. An absent count hides the number, while a count of 0 is
    // still shown.
    if (cell->num()) {
        cell->num()->setVisible(count.has_value());
        if (count) cell->num()->setString(std::to_string(*count));
    }
    cell->setLockVisible(false);
    if (tappable) cell->setTouchEvent();
    holder->addChild(cell.get(), 1, kCellTag);
}

engine::Node* dreamlandCellOf(engine::Node* holder) {
    return holder ? holder->getChildByTag(kCellTag) : nullptr;
}

}  // namespace client
