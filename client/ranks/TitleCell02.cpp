/*
 * Builds one attribute line and gives access to its label's text. The label is looked up once in
 * the constructor; without it, writes are dropped and reads give an empty string.
 */
#include "client/ranks/TitleCell02.h"

#include "client/frame/ScreenBuilder.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

constexpr const char* kLayout = "称号成就07";

}  // namespace

CTitleCell02::CTitleCell02() {
    setContentSize({kWidth, kHeight});
    setAnchorPoint({0, 0});
    engine::Ref<engine::Layout> root = LoadUI(kLayout);
    if (!root) {
        engine::logWarn("ranks", "layout \"", kLayout, "\" is missing; the attribute line stays empty");
        // Size and anchor are already set, so a line without its layout still measures 215 x 25.
        return;
    }
    root->setPosition(0, 0);
    addChild(root.get());
    label_ = engine::NodeHandle(FindWidByTagEx(root.get(), kLabelTag));
}

engine::Ref<CTitleCell02> CTitleCell02::create() { return engine::make<CTitleCell02>(); }

void CTitleCell02::setAttrString(const std::string& text) {
    if (auto* label = dynamic_cast<engine::Text*>(label_.get())) label->setString(text);
}

std::string CTitleCell02::attrString() const {
    auto* label = dynamic_cast<engine::Text*>(label_.get());
    return label ? label->getString() : std::string();
}

}  // namespace client
