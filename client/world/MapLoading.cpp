#include "client/world/MapLoading.h"

#include <memory>
#include <string>

#include "client/effects/Fades.h"
#include "client/frame/Timer.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

constexpr float kWidth = 960;
constexpr float kHeight = 640;
constexpr const char* kBarImage = "res/UIEditor/zerarurezudare/loading/jindutiao.png";
constexpr int kFadeStep = 25;

struct Loading {
    engine::Ref<engine::Node> root;
    double percent = 0;
    int timer = 0;
};

// Never destroyed: the screen's root may outlive the program's statics at exit.
Loading& loading() {
    static Loading* l = new Loading;
    return *l;
}

void show(double percent) {
    Loading& l = loading();
    l.percent = percent;
    if (!l.root) return;
    if (auto* bar = dynamic_cast<engine::LoadingBar*>(l.root->getChildByTag(kLoadingBarTag))) {
        bar->setPercent(static_cast<float>(percent));
    }
    if (auto* text = dynamic_cast<engine::Text*>(l.root->getChildByTag(kLoadingTextTag))) {
        text->setString(std::to_string(static_cast<int>(percent)) + "%");
    }
}

}  // namespace

engine::Node* UI_Loading_2(std::function<void()> onShown, std::function<void()> onNearlyDone,
                           std::optional<double> speed, bool opaque) {
    Loading& l = loading();
    if (l.root) return nullptr;
    engine::Ref<engine::Layout> root = engine::Layout::create({kWidth, kHeight});
    root->setName("Loading_2");
    root->setTouchEnabled(true);  // the map under it takes no touches while it loads
    engine::Ref<engine::LoadingBar> bar = engine::LoadingBar::create(kBarImage, 0);
    bar->setPosition(kWidth / 2, 80);
    root->addChild(bar.get(), 1, kLoadingBarTag);
    engine::Ref<engine::Text> text = engine::Text::create("0%", "res/font/msyh.ttf", 20);
    text->setPosition(kWidth / 2, 110);
    root->addChild(text.get(), 2, kLoadingTextTag);
    l.root = root;
    show(0);
    if (!opaque) UI_FadeIn(root.get(), kFadeStep);
    const double step = speed.value_or(2);
    const engine::NodeHandle open(root.get());
    auto first = std::make_shared<bool>(true);
    auto nearlyDone = std::make_shared<bool>(false);
    l.timer = Timer_Create(
        [open, step, first, nearlyDone, onShown = std::move(onShown),
         onNearlyDone = std::move(onNearlyDone)]() -> bool {
            Loading& now = loading();
            if (!now.root || now.root.get() != open.get()) return false;
            if (*first) {
                *first = false;
                if (onShown) onShown();
            }
            double next = now.percent + step;
            if (next > 100) next = 100;
            show(next);
            if (next >= 99 && !*nearlyDone) {
                *nearlyDone = true;
                if (onNearlyDone) onNearlyDone();
            }
            if (next >= 100) {
                CloseUI_Loading_2();
                return false;
            }
            return true;
        },
        std::string("地图加载"));
    return root.get();
}

void CloseUI_Loading_2() {
    Loading& l = loading();
    Timer_Delete(l.timer);
    l.timer = 0;
    engine::Ref<engine::Node> root = std::move(l.root);
    if (root) root->removeFromParent();
    l.percent = 0;
}

engine::Node* loadingRoot() { return loading().root.get(); }

double loadingPercent() { return loading().percent; }

}  // namespace client
