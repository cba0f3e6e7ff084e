/*
 * Drives one sort button between its ready and cooling looks from a single stored end second. A
 * tap runs start, which greys the button and registers tick; tick is then what enables the button
 * again. showOnOpen rebuilds the look from the same end second, so closing the screen loses
 * nothing. Widgets are looked up by tag at each use and not kept between calls.
 */
#include "client/items/SortCooldown.h"

#include "client/effects/Animation.h"
#include "client/effects/NodeLooks.h"
#include "client/frame/Colors.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/TimeManager.h"
#include "client/kit/RichText.h"

namespace client {
namespace {

constexpr int kCountdownFontSize = 25;

void setCountdown(engine::Node* host, int64_t seconds, float width) {
    if (!host) return;
    host->setVisible(true);
    const std::string text = "</F0," + std::to_string(kCountdownFontSize) + "," +
                             std::string(g_rich_color.BightOrange) + ",noneF/>" +
                             std::to_string(seconds);
    MMR_EditRichText_Plus(host, text, "居中", 0.0f, host->getContentSize().height, width);
}

void removeGlow(engine::Widget* button) {
    if (button->getChildByTag(kSortGlowTag)) button->removeChildByTag(kSortGlowTag);
}

}  // namespace

// The old glow goes first, so the button does not collect several children under one tag. If the
// animation does not load, the button simply has no glow.
void SortCooldown::showGlow(engine::Widget* button) {
    removeGlow(button);
    engine::Ref<engine::Layout> glow =
        loadAnimation_Plus(kSortGlow, 0.5, 0.5, -1, {}, AnimationOwner(1));
    if (!glow) return;
    const engine::Size size = button->getContentSize();
    glow->setPosition(size.width / 2, size.height / 2);
    button->addChild(glow.get(), 0, kSortGlowTag);
}

void SortCooldown::showRunning(engine::Widget* button, int64_t left) {
    setCountdown(slot_.find(look_.countdownTag), left, look_.countdownWidth);
    if (engine::Node* ready = slot_.find(look_.readyTag)) ready->setVisible(false);
    FUN_Shader_HD(button, true);
    button->setEnabled(false);
    button->setTouchEnabled(false);
}

void SortCooldown::showOnOpen() {
    auto* button = slot_.find<engine::Widget>(look_.buttonTag);
    if (!button) return;
    const int64_t now = TimeManager.GetServerTimeSeconds();
    // tick does nothing while the screen is closed, so end_ may lie in the past here and then
    // counts as ready. With end_ 1030, opening at 1010 shows 20.
    if (end_ > now) {
        showRunning(button, end_ - now);
        return;
    }
    if (engine::Node* countdown = slot_.find(look_.countdownTag)) countdown->setVisible(false);
    showGlow(button);
}

void SortCooldown::start() {
    if (auto* button = slot_.find<engine::Widget>(look_.buttonTag)) {
        removeGlow(button);
        FUN_Shader_HD(button, true);
        button->setEnabled(false);
        button->setTouchEnabled(false);
    }
    end_ = TimeManager.GetServerTimeSeconds() + kSortCooldownSeconds;
    // The function captures this, so the object has to outlive its registration. The first
    // countdown text comes from tick, not from here.
    TimeManager.AddSchedulerFunction(look_.key, [this] { tick(); });
}

void SortCooldown::tick() {
    if (!slot_.isOpen()) return;
    auto* button = slot_.find<engine::Widget>(look_.buttonTag);
    if (!button) return;
    removeGlow(button);
    // The grey is taken off on each run, and showRunning puts it back while seconds are left.
    FUN_Shader_Close(button);
    const int64_t now = TimeManager.GetServerTimeSeconds();
    if (end_ > now) {
        showRunning(button, end_ - now);
        return;
    }
    if (engine::Node* countdown = slot_.find(look_.countdownTag)) countdown->setVisible(false);
    if (engine::Node* ready = slot_.find(look_.readyTag)) ready->setVisible(true);
    button->setEnabled(true);
    button->setTouchEnabled(true);
    TimeManager.RemoveSchedulerFunction(look_.key);
    showGlow(button);
    end_ = 0;
}

}  // namespace client
