/*
 * Works out positions from node sizes and anchors and wires taps through ScreenSlot::bindTap. No
 * state is kept between calls: nodes handed in are changed in place, while the list is returned
 * for the caller to attach. A null label, dialog panel or button is skipped.
 */
#include "client/gems/GemsCommon.h"

#include <algorithm>

#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/kit/RichText.h"
#include "client/kit/TouchHelpers.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widget.h"

namespace client {

engine::Ref<engine::ScrollView> stackedList(engine::Size size, const std::vector<StackedRow>& rows, float gap) {
    float total = 0;
    for (const StackedRow& r : rows) total += r.second + gap;
    engine::Ref<engine::ScrollView> list = engine::ScrollView::create();
    list->setDirection(engine::ScrollDirection::Vertical);
    list->setBounceEnabled(true);
    list->setContentSize(size);
    // Heights run upwards, so a short list is padded to the view's height to keep its rows at the
    // top: two rows of 24 in a list 100 high get bottom edges at 76 and 52.
    const float inner = std::max(total, size.height);
    list->setInnerContainerSize({size.width, inner});
    float top = inner;
    for (const auto& [node, height] : rows) {
        top -= height;
        // top is the row's bottom edge here, so a row 24 high with anchor 0.5 is placed at top +
        // 12.
        node->setPosition({node->getPosition().x, top + height * node->getAnchorPoint().y});
        list->getInnerContainer()->addChild(node.get());
        top -= gap;
    }
    return list;
}

void labelRich(engine::Node* label, const std::string& markup, const std::string& align,
               std::optional<float> wrapWidth) {
    if (!label) return;
    MMR_EditRichText_Plus(label, markup, align, 0.0f, label->getContentSize().height, wrapWidth);
}

void closeOnTapOutside(engine::Node* root, engine::Widget* panel, std::function<void()> close) {
    engine::Ref<engine::Layout> layer = engine::Layout::create(visibleSize);
    layer->setPosition({-rootOffset(), 0});
    layer->setTouchEnabled(true);
    ScreenSlot::bindTap(layer.get(), std::move(close));
    root->addChild(layer.get(), 1);
    if (panel) {
        panel->setLocalZOrder(2);
        panel->setTouchEnabled(true);
    }
}

std::vector<int> fillButtonPlaces(engine::Node* panel, std::span<const int> places, const std::vector<TipButton>& shown) {
    std::vector<engine::Vec2> at;
    for (int tag : places) {
        engine::Node* b = FindWidByTagEx(panel, tag);
        // Positions are all read before a button moves, because a shown button may take another's
        // place: with places A, B, C and just C shown, C goes to A's position.
        at.push_back(b ? b->getPosition() : engine::Vec2{0, 0});
        if (b) b->setVisible(false);
    }
    std::vector<int> out;
    for (size_t i = 0; i < shown.size() && i < at.size(); ++i) {
        auto* b = dynamic_cast<engine::Widget*>(FindWidByTagEx(panel, shown[i].first));
        if (!b) continue;
        b->setVisible(true);
        b->setPosition(at[i]);
        ScreenSlot::bindTap(b, shown[i].second, {.enableTouch = true, .sound = playButtonSound});
        out.push_back(shown[i].first);
    }
    return out;
}

}  // namespace client
