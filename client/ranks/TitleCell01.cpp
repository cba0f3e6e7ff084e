/*
 * Builds one name cell of the title list and lets the list change its text, colour and selection.
 * The constructor looks the label and the background up by tag once and keeps them as node
 * handles. The setters test those handles on every call and do nothing without the widget, so a
 * cell whose layout is missing can still be used.
 */
#include "client/ranks/TitleCell01.h"

#include "client/frame/Colors.h"
#include "client/frame/ScreenBuilder.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

constexpr const char* kLayout = "称号成就06";

}  // namespace

CTitleCell01::CTitleCell01() {
    setContentSize({kWidth, kHeight});
    setAnchorPoint({0, 0});
    if (engine::Ref<engine::Layout> root = LoadUI(kLayout)) {
        root->setPosition(0, 0);
        addChild(root.get());
        name_ = engine::NodeHandle(FindWidByTagEx(root.get(), kNameTag));
        select_ = engine::NodeHandle(FindWidByTagEx(root.get(), kSelectTag));
        if (auto* label = dynamic_cast<engine::Text*>(name_.get()))
            label->setTextHorizontalAlignment(engine::TextHAlignment::Center);
    } else {
        engine::logWarn("ranks", "layout \"", kLayout, "\" is missing; the title cell stays empty");
    }
    // Added whether or not the layout loaded, so touchLayer is set on every cell. The child list
    // keeps the layer alive, and touchLayer only borrows it.
    engine::Ref<engine::Layout> layer = engine::make<engine::Layout>();
    layer->setContentSize({kWidth, kHeight});
    layer->setAnchorPoint({0, 0});
    layer->setPosition(0, 0);
    addChild(layer.get(), kTouchZOrder);
    touchLayer = layer.get();
}

engine::Ref<CTitleCell01> CTitleCell01::create() { return engine::make<CTitleCell01>(); }

void CTitleCell01::setNameString(const std::string& text, int quality) {
    auto* label = dynamic_cast<engine::Text*>(name_.get());
    if (!label) return;
    label->setString(text);
    if (const std::optional<engine::Color3B> colour = g_title_quality_color[quality])
        label->setTextColor({colour->r, colour->g, colour->b, 255});
}

void CTitleCell01::setSelect(bool on) {
    if (engine::Node* background = select_.get()) background->setVisible(on);
}

}  // namespace client
