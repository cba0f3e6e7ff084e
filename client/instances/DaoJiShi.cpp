/*
 * Shows a short run of pictures above the middle of the world layer, each giving way to the next.
 * ShowDaoJiShi_5 adds them all at once with the first visible, and a repeating timer removes the
 * front picture and reveals the one behind it until the list is empty. The shared Countdown holds
 * handles that read null once a picture is gone, and a run counts as active while one of them is
 * still alive. CloseDaoJiShi_5 ends a run early, removing the pictures and deleting the timer.
 */
#include "client/instances/DaoJiShi.h"

#include <vector>

#include "client/effects/NodeLooks.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/StringTools.h"
#include "client/frame/Timer.h"
#include "client/instances/FuBenFighting.h"
#include "client/world/GameScene.h"
#include "engine/node/Node.h"

namespace client {
namespace {

constexpr const char* kImages[] = {"FB02_07_5.png", "FB02_07_4.png", "FB02_07_3.png", "FB02_07_2.png",
                                   "FB02_07.png"};
constexpr float kAbove = 153;
constexpr int kZOrder = 999999;

struct Countdown {
    std::vector<engine::NodeHandle> images;
    int timer = 0;
};
Countdown& countdown() {
    static Countdown c;
    return c;
}

bool anyLeft() {
    for (const engine::NodeHandle& h : countdown().images) {
        if (h.get()) return true;
    }
    return false;
}

}  // namespace

void ShowDaoJiShi_5(bool force) {
    // A forced start skips takeFirstStartMark entirely because of the short circuit, so the mark
    // is left untouched.
    if (!force && takeFirstStartMark()) return;
    if (anyLeft()) return;
    engine::Node* layer = game_MainLayer_Return();
    if (!layer) return;
    Countdown& c = countdown();
    c.images.clear();
    for (size_t k = 0; k < std::size(kImages); ++k) {
        engine::Ref<engine::Sprite> image =
            getSprite(std::string("res/UIEditor/zerarurezudare/mission/") + kImages[k]);
        if (!image) continue;
        image->setPosition(visibleSize.width / 2, visibleSize.height / 2 + kAbove);
        FUN_Shader_Shine(image.get(), 9999, 0.1);
        image->setVisible(k == 0);
        layer->addChild(image.get(), kZOrder);
        c.images.emplace_back(image.get());
    }
    // No picture could be made: there is nothing to count down, and no timer is left to find
    // that out at its first tick (a burst of starts would queue one each).
    if (c.images.empty()) return;
    c.timer = Timer_Create(
        [](double) {
            // Pictures that are already gone are dropped first, so that a tick is not spent on
            // them. With all five loaded, the fifth tick removes the last one and returns false,
            // which ends the timer.
            std::vector<engine::NodeHandle>& images = countdown().images;
            while (!images.empty() && !images.front().get()) images.erase(images.begin());
            if (images.empty()) return false;
            engine::Node* shown = images.front().get();
            FUN_Shader_Close(shown);
            shown->removeFromParent();
            images.erase(images.begin());
            if (images.empty()) return false;
            if (engine::Node* next = images.front().get()) next->setVisible(true);
            return true;
        },
        1, std::nullopt, "开始倒计时");
}

void CloseDaoJiShi_5() {
    Countdown& c = countdown();
    for (const engine::NodeHandle& h : c.images) {
        if (engine::Node* n = h.get()) n->removeFromParent();
    }
    c.images.clear();
    if (c.timer) Timer_Delete(c.timer);
    c.timer = 0;
}

bool daoJiShiRunning() { return anyLeft(); }

}  // namespace client
