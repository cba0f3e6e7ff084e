/*
 * Shows a bar and a percentage while a map loads, driven by a timer on the screen slot rather than
 * by real loading progress. UI_Loading_2 builds the screen and starts the timer, whose runs raise
 * the shared percentage, redraw through show, call the two callbacks and finally close the screen.
 * The slot allows one open screen at a time.
 */
#include "client/world/MapLoading.h"

#include <memory>
#include <string>

#include "client/effects/Fades.h"
#include "client/frame/ScreenSlot.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

constexpr float kWidth = 960;
constexpr float kHeight = 640;
constexpr const char* kBarImage = "res/UIEditor/zerarurezudare/loading/jindutiao.png";
constexpr int kFadeStep = 25;

double& percentShown() {
    static double percent = 0;
    return percent;
}

// The screen is built in code: a bar and a figure on a layer of the design size.
ScreenSlot& screen() {
    static ScreenSlot slot;
    return slot;
}

// The percentage is stored even when no screen is open; only the drawing is skipped.
void show(double percent) {
    percentShown() = percent;
    engine::Node* root = screen().root();
    if (!root) return;
    if (auto* bar = dynamic_cast<engine::LoadingBar*>(root->getChildByTag(kLoadingBarTag))) {
        bar->setPercent(static_cast<float>(percent));
    }
    if (auto* text = dynamic_cast<engine::Text*>(root->getChildByTag(kLoadingTextTag))) {
        // The cast cuts off the fraction, so 99.5 reads as 99%.
        text->setString(std::to_string(static_cast<int>(percent)) + "%");
    }
}

}  // namespace

engine::Node* UI_Loading_2(std::function<void()> onShown, std::function<void()> onNearlyDone,
                           std::optional<double> speed, bool opaque) {
    // While a screen is open, a second call changes nothing and its callbacks are dropped.
    if (screen().isOpen()) return nullptr;
    engine::Ref<engine::Layout> root = engine::Layout::create({kWidth, kHeight});
    root->setName("Loading_2");
    root->setTouchEnabled(true);  // the map under it takes no touches while it loads
    engine::Ref<engine::LoadingBar> bar = engine::LoadingBar::create(kBarImage, 0);
    bar->setPosition(kWidth / 2, 80);
    root->addChild(bar.get(), 1, kLoadingBarTag);
    engine::Ref<engine::Text> text = engine::Text::create("0%", "res/font/msyh.ttf", 20);
    text->setPosition(kWidth / 2, 110);
    root->addChild(text.get(), 2, kLoadingTextTag);
    // The slot must hold the root before show runs, because show finds the bar and the text
    // through it.
    screen().hold(root.get());
    show(0);
    if (!opaque) UI_FadeIn(root.get(), kFadeStep);
    // At the default step of 2 the bar fills in 50 runs.
    const double step = speed.value_or(2);
    // The lambda is not mutable, so its flags sit behind shared pointers, which copies of the
    // callback also share.
    auto first = std::make_shared<bool>(true);
    auto nearlyDone = std::make_shared<bool>(false);
    screen().timer(
        [step, first, nearlyDone, onShown = std::move(onShown),
         onNearlyDone = std::move(onNearlyDone)]() -> bool {
            if (*first) {
                *first = false;
                if (onShown) onShown();
            }
            double next = percentShown() + step;
            if (next > 100) next = 100;
            show(next);
            // With step 2 the value goes from 98 to 100, so onNearlyDone and the closing fall in
            // the same run; with step 1 they are one run apart.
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
        "地图加载");
    return root.get();
}

void CloseUI_Loading_2() {
    screen().close();
    // The next opening and loadingPercent both start again from 0.
    percentShown() = 0;
}

engine::Node* loadingRoot() { return screen().root(); }

double loadingPercent() { return percentShown(); }

}  // namespace client
