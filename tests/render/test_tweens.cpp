// Frames of a screen opening (UI_ShowMode_1) and closing (UI_HideMode_1), drawn by the window
// backend: four copies of one small screen side by side, each started a different number of
// frames before the picture, over a dimming backdrop that stays half dark while the parts pop
// in, settle, zoom out and fade.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "client/effects/ScreenTweens.h"
#include "client/frame/StateReset.h"
#include "client/frame/Timer.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "render/RenderFixture.h"

using namespace engine;

namespace {

constexpr int kCellWidth = 160;
constexpr int kCellHeight = 140;
constexpr int kBackdropTag = 99999;

// A screen in the cell of column i: a full-cell backdrop at the builder's opacity, a panel
// frame, a title bar and two buttons, each a picture of its own colour.
Ref<Layout> screen(int i) {
    struct Part {
        const char* name;
        Color4B colour;
        Rect box;
    };
    const Part parts[] = {
        {"tween-frame.png", {70, 90, 140, 255}, {20, 20, 120, 100}},
        {"tween-title.png", {235, 190, 80, 255}, {30, 96, 100, 18}},
        {"tween-left.png", {60, 180, 110, 255}, {32, 30, 44, 24}},
        {"tween-right.png", {210, 80, 80, 255}, {84, 30, 44, 24}},
    };
    Ref<Layout> root = Layout::create(Size(kCellWidth, kCellHeight));
    root->setPosition(static_cast<float>(i * kCellWidth), 0);
    Ref<ImageView> backdrop = ImageView::create(
        rendertest::saveAsset("tween-backdrop.png", rendertest::solid(8, 8, {0, 0, 0, 255})));
    backdrop->setScale(kCellWidth / 8.0f, kCellHeight / 8.0f);
    backdrop->setAnchorPoint({0, 0});
    backdrop->setOpacity(204);
    backdrop->setTag(kBackdropTag);
    root->addChild(backdrop.get());
    for (const Part& p : parts) {
        Ref<ImageView> part = ImageView::create(rendertest::saveAsset(
            p.name, rendertest::solid(static_cast<int>(p.box.size.width),
                                      static_cast<int>(p.box.size.height), p.colour)));
        part->setAnchorPoint({0, 0});
        part->setPosition(p.box.origin);
        root->addChild(part.get());
    }
    return root;
}

// The client fresh, a light floor under the cells (so that the backdrop's dimming shows), and
// the tween started on each cell's screen so that, at the picture, cell i has run ages[i]
// frames of it (ages in falling order).
class Tweens {
public:
    explicit Tweens(Node* scene) : scene_(scene) {
        client::resetClientState();
        client::loadTimerFacility();
        Ref<ImageView> floor = ImageView::create(
            rendertest::saveAsset("tween-floor.png", rendertest::solid(8, 8, {225, 225, 215, 255})));
        floor->setAnchorPoint({0, 0});
        floor->setScale(4 * kCellWidth / 8.0f, kCellHeight / 8.0f);
        scene_->addChild(floor.get());
    }
    ~Tweens() { client::resetClientState(); }
    Tweens(const Tweens&) = delete;
    Tweens& operator=(const Tweens&) = delete;

    void stagger(const std::vector<int>& ages, void (*start)(Node*),
                 const std::function<void(int)>& frames) {
        std::vector<Ref<Layout>> screens;
        for (size_t i = 0; i < ages.size(); ++i) {
            screens.push_back(screen(static_cast<int>(i)));
            scene_->addChild(screens.back().get());
        }
        for (size_t i = 0; i < ages.size(); ++i) {
            start(screens[i].get());
            const int next = i + 1 < ages.size() ? ages[i + 1] : 0;
            frames(ages[i] - next);
        }
    }

private:
    Node* scene_;
};

}  // namespace

TEST_F(render_pictures, ScreenTweenShowModeFrames) {
    Tweens tweens(scene.get());
    // Popping out (3), past full size (12), settled and still fading (20), done (26).
    tweens.stagger({26, 20, 12, 3}, [](Node* n) { client::UI_ShowMode_1(n); },
                   [this](int n) { frames(n); });
    rendertest::expectPicture("weather_showmode_frames", render(4 * kCellWidth, kCellHeight));
}

TEST_F(render_pictures, ScreenTweenHideModeFrames) {
    Tweens tweens(scene.get());
    // Growing (3), shrinking (10), at 0.4 and fading (20), the last faint frame (25).
    tweens.stagger({25, 20, 10, 3}, [](Node* n) { client::UI_HideMode_1(n, nullptr); },
                   [this](int n) { frames(n); });
    rendertest::expectPicture("weather_hidemode_frames", render(4 * kCellWidth, kCellHeight));
}
