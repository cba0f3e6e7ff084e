#include "client/instances/DaoJiShi.h"

#include <string>

#include "client/frame/ScreenBuilder.h"
#include "client/frame/Timer.h"
#include "client/world/GameScene.h"
#include "engine/ui/ImageView.h"

namespace client {
namespace {

constexpr const char* kFolder = "res/UIEditor/zerarurezudare/mission/";
constexpr float kAboveMiddle = 153;
constexpr int kZOrder = 999999;
constexpr int kFirst = 5;

struct Countdown {
    engine::NodeHandle image;
    int shown = 0;  // the number on show, 0 while none
    int timer = 0;
};

Countdown& countdown() {
    static Countdown c;
    return c;
}

std::string imageOf(int n) { return std::string(kFolder) + (n == 1 ? "FB02_07.png" : "FB02_07_" + std::to_string(n) + ".png"); }

void removeImage() {
    Countdown& c = countdown();
    if (engine::Node* image = c.image.get()) image->removeFromParent();
    c.image = {};
}

bool showNumber(int n) {
    engine::Node* layer = game_MainLayer_Return();
    if (!layer) return false;
    engine::Ref<engine::ImageView> image = engine::ImageView::create(imageOf(n));
    image->setAnchorPoint({0.5f, 0.5f});
    image->setPosition(visibleSize.width / 2, visibleSize.height / 2 + kAboveMiddle);
    layer->addChild(image.get(), kZOrder);
    countdown().image = engine::NodeHandle(image.get());
    countdown().shown = n;
    return true;
}

}  // namespace

void ShowDaoJiShi_5(std::optional<bool>) {
    Countdown& c = countdown();
    if (c.shown > 0) return;
    if (!showNumber(kFirst)) return;
    c.timer = Timer_Create(
        [] {
            Countdown& now = countdown();
            removeImage();
            if (now.shown <= 1 || !showNumber(now.shown - 1)) {
                now.shown = 0;
                now.timer = 0;
                return false;
            }
            return true;
        },
        1.0, std::nullopt, "开场倒计时");
}

void CloseDaoJiShi_5() {
    Countdown& c = countdown();
    removeImage();
    Timer_Delete(c.timer);
    c = Countdown();
}

std::optional<int> daoJiShiShown() {
    const Countdown& c = countdown();
    if (c.shown <= 0 || !c.image.get()) return std::nullopt;
    return c.shown;
}

void resetDaoJiShi() { countdown() = Countdown(); }

}  // namespace client
