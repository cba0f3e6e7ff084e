#include "client/ranks/TitleCell02.h"

#include "client/frame/ScreenBuilder.h"
#include "engine/core/Log.h"

namespace client {
namespace {

constexpr const char* kLayout = "称号成就07";
constexpr int kLabel = 14760;

}  // namespace

engine::Ref<CTitleCell02> CTitleCell02::create() {
    engine::Ref<CTitleCell02> cell = engine::make<CTitleCell02>();
    cell->setContentSize({kWidth, kHeight});
    cell->setAnchorPoint({0, 0});
    if (engine::Ref<engine::Layout> layout = LoadUI(kLayout)) {
        cell->label_ = FindWidByTag<engine::Text>(layout.get(), kLabel, kLayout);
        cell->addChild(layout.get());
    } else {
        engine::logError("ranks", "layout \"", kLayout, "\" is missing; the attribute line is empty");
    }
    return cell;
}

void CTitleCell02::setAttrString(const std::string& text) {
    if (label_) label_->setString(text);
}

}  // namespace client
