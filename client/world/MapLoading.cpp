#include "client/world/MapLoading.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "client/effects/NodeLooks.h"
#include "client/effects/Particles.h"
#include "client/frame/BuildConfig.h"
#include "client/frame/DataTables.h"
#include "client/frame/FrameServices.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/StringTools.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Random.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

constexpr const char* kLayout = "Loading界面2";
constexpr const char* kInkDot = "res/UIEditor/zerarurezudare/dengru/londing_2/01.png";
constexpr const char* kBrandBackground = "res/ios/05_2.png";
constexpr const char* kPetals = "桃花飘飘";
constexpr int kSpeed = 4;
constexpr int kHold = 1000;
constexpr int kRootZ = 99999999;
constexpr float kDesignWidth = 1136;
constexpr float kDesignHeight = 640;
constexpr float kCloudStart = -485;

// Every widget the fades act on.
constexpr int kWidgets[] = {kLoadingBackgroundTag, kLoadingBlockTag,   kLoadingWaterTag,
                            kLoadingRingTag,       kLoadingPercentTag, kLoadingSwayLeftTag,
                            kLoadingSwayRightTag,  kLoadingCloudTag,   kLoadingTipTag};

// What one opening knows; the close forgets it all.
struct Opening {
    bool shown = false;
    bool opaque = false;
    int percent = 0;
    std::function<void()> onShown;
    std::function<void()> onNearlyDone;
};

Opening& opening() {
    static Opening o;
    return o;
}

ScreenSlot& screen() {
    static ScreenSlot slot(kLayout, {.logTag = "loading", .emptyOnClose = true});
    return slot;
}

void setOpacity(int value, bool withWater) {
    for (int tag : kWidgets) {
        if (tag == kLoadingWaterTag && !withWater) continue;
        if (engine::Node* w = screen().find(tag)) w->setOpacity(value);
    }
}

void startInkDots() {
    engine::Node* background = screen().find(kLoadingBackgroundTag);
    if (!background) return;
    auto wait = std::make_shared<double>(0.1);
    screen().timer(
        [wait](double dt) -> bool {
            *wait -= dt;
            if (*wait > 0) return true;
            engine::Random& random = engine::randomSource();
            *wait = static_cast<double>(random.uniformInt(1, 2000)) / 1000.0;
            engine::Node* bg = screen().find(kLoadingBackgroundTag);
            engine::Ref<engine::Sprite> dot = getSprite(kInkDot);
            if (!bg || !dot) return true;
            dot->setPosition(static_cast<float>(100 + random.uniformInt(1, 940)),
                             static_cast<float>(40 + random.uniformInt(1, 540)));
            dot->setScale(0.01f);
            bg->addChild(dot.get(), 2);
            // Grows for 0.2 s, then lives 3 s while it widens and fades.
            auto grow = std::make_shared<double>(0.2);
            auto life = std::make_shared<double>(3.0);
            engine::Sprite* node = dot.get();
            screen().timer(
                [grow, life, node, handle = engine::Ref<engine::Sprite>(dot)](double step) -> bool {
                    if (!node->getParent()) return false;
                    if (*grow > 0) {
                        *grow = std::max(0.0, *grow - step);
                        node->setScale(static_cast<float>((0.2 - *grow) / 0.2 * 0.5));
                        return true;
                    }
                    *life -= step;
                    if (*life <= 0) {
                        node->removeFromParent();
                        return false;
                    }
                    node->setScale(static_cast<float>((3 - *life) / 3 * 0.5 + 0.5));
                    node->setOpacity(static_cast<int>(*life / 3 * 255));
                    return true;
                },
                "墨点");
            return true;
        },
        "点墨特效");
}

void showPercent(int shown) {
    opening().percent = shown;
    auto* label = screen().find<engine::Text>(kLoadingPercentTag);
    if (!label) return;
    label->setString(std::to_string(shown));
    label->setPositionX(-14 - label->getContentSize().width / 2);
}

void startRing() {
    if (engine::Node* ring = screen().find(kLoadingRingTag)) ChangeAnchor(ring, 0.5f, 0.5f);
    auto angle = std::make_shared<int>(0);
    auto called = std::make_shared<bool>(false);
    screen().timer(
        [angle, called]() -> bool {
            *angle = std::min(360, *angle + kSpeed);
            if (engine::Node* ring = screen().find(kLoadingRingTag)) {
                ring->setRotation(static_cast<float>(-2 * *angle));
            }
            const int shown = static_cast<int>(std::floor(*angle / 3.61));
            showPercent(shown);
            if (shown >= 99 && !*called && opening().onNearlyDone) {
                *called = true;
                auto fn = opening().onNearlyDone;
                fn();
            }
            return true;
        },
        "转圈");
}

void startSway() {
    if (engine::Node* right = screen().find(kLoadingSwayRightTag)) ChangeAnchor(right, 1, 0);
    auto phase = std::make_shared<double>(0);
    screen().timer(
        [phase](double dt) {
            *phase += 3 * dt;
            if (engine::Node* left = screen().find(kLoadingSwayLeftTag)) {
                left->setRotation(static_cast<float>(std::sin(*phase) * 2));
            }
            if (engine::Node* right = screen().find(kLoadingSwayRightTag)) {
                right->setRotation(static_cast<float>(std::cos(*phase) * 2));
            }
        },
        "风中摇曳");
}

void startPetals() {
    engine::Node* background = screen().find(kLoadingBackgroundTag);
    if (!background) return;
    engine::Ref<engine::Node> emitter = Create_Particle(
        kPetals,
        [](Particle_Unit& unit) {
            // 0.505 to 1.0 in steps of 0.005.
            const int step = static_cast<int>(engine::randomSource().uniformInt(1, 100));
            if (unit.Sender) unit.Sender->setScale(static_cast<float>(0.5 + step * 0.005));
        },
        [](Particle_Unit& unit) {
            if (!unit.Sender || unit.maxage <= 0) return;
            unit.Sender->setRotation(
                static_cast<float>(std::sin(unit.ageLeft / unit.maxage) * 500));
        },
        0.5);
    if (emitter) background->addChild(emitter.get(), 2);
}

void startCloud() {
    if (engine::Node* cloud = screen().find(kLoadingCloudTag)) cloud->setPositionX(kCloudStart);
    screen().timer(
        [] {
            engine::Node* cloud = screen().find(kLoadingCloudTag);
            if (!cloud) return;
            float x = cloud->getPositionX() + 2;
            if (x > kDesignWidth) x = kCloudStart;
            cloud->setPositionX(x);
        },
        "云海茫茫");
}

void showTip() {
    engine::Node* widget = screen().find(kLoadingTipTag);
    const DataTable* tips = findDataTable("loadingTips");
    if (!widget || !tips || tips->rows.empty()) return;
    const int64_t pick =
        engine::randomSource().uniformInt(0, static_cast<int64_t>(tips->rows.size()) - 1);
    auto it = std::next(tips->rows.begin(), pick);
    frameServices().richText(widget, it->second.text("str"), "居中", kDesignWidth);
}

void startFadeIn() {
    auto value = std::make_shared<int>(opening().opaque ? 255 : 0);
    screen().timer(
        [value]() -> bool {
            *value += 3 * kSpeed;
            if (*value < 255) {
                // The water stays clear until the screen is fully shown.
                setOpacity(*value, false);
                return true;
            }
            setOpacity(255, true);
            opening().shown = true;
            if (auto fn = opening().onShown) fn();
            return false;
        },
        "Loading加载");
}

}  // namespace

engine::Node* UI_Loading_2(std::function<void()> onShown, std::function<void()> onNearlyDone,
                           std::optional<double> /*speed*/, bool opaque) {
    if (screen().isOpen()) return nullptr;
    engine::Layout* root = screen().open("no map loading screen");
    if (!root) return nullptr;
    if (auto* background = screen().find<engine::ImageView>(kLoadingBackgroundTag)) {
        if (Game_Ver_Name == "岚渊纪") background->loadTexture(kBrandBackground);
        ChangeAnchor(background, 0.5f, 0.5f);
        const engine::Size visible = engine::visibleSize();
        background->setScaleX(visible.width / kDesignWidth);
        background->setScaleY(visible.height / kDesignHeight);
    }
    if (auto* block = screen().find<engine::Widget>(kLoadingBlockTag)) {
        ScreenSlot::bindTap(block, [] {}, {.enableTouch = true});
    }
    opening() = Opening{
        .opaque = opaque, .onShown = std::move(onShown), .onNearlyDone = std::move(onNearlyDone)};
    FinishUI_Loading_2();
    InitUI_Loading_2();
    root->setLocalZOrder(kRootZ);
    return root;
}

bool Is_Loading_2() { return screen().isOpen(); }

void FinishUI_Loading_2() {
    if (!screen().isOpen()) return;
    auto value = std::make_shared<int>(255 + kHold);
    screen().timer(
        [value]() -> bool {
            if (!opening().shown) return true;
            *value = std::max(0, *value - 3 * kSpeed);
            if (*value > 255) {
                setOpacity(255, true);
                return true;
            }
            if (engine::Node* water = screen().find(kLoadingWaterTag)) {
                water->setOpacity(0);
                FUN_Shader_Close(water);
            }
            setOpacity(*value, false);
            if (*value > 0) return true;
            CloseUI_Loading_2();
            return false;
        },
        "Loading关闭");
}

void CloseUI_Loading_2() {
    screen().close();
    opening() = Opening{};
}

void ChangeFun_Loading_2(std::function<void()> /*fn*/) {}

void InitUI_Loading_2() {
    if (!screen().isOpen()) return;
    if (engine::Node* water = screen().find(kLoadingWaterTag)) {
        FUN_Shader_Water(water);
        water->setOpacity(0);
    }
    startInkDots();
    startRing();
    startSway();
    startPetals();
    startCloud();
    showTip();
    setOpacity(0, true);
    startFadeIn();
}

void UpdateUI_Loading_2() {}

void SetVisibleUI_Loading_2(bool visible) { screen().setVisible(visible); }

std::optional<bool> GetVisibleUI_Loading_2() { return screen().visible(); }

engine::Node* loadingRoot() { return screen().root(); }

int loadingPercent() { return opening().percent; }

}  // namespace client
