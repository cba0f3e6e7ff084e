/*
 * Drives two HUD screens: the kill combo counter and the pulsing full-screen warning.
 * UpdateUI_ComboKill stores a new count and its time window and starts a flash, while timers made
 * by InitUI_ComboKill drain the bar and ease the group back to full size. The warning has a timer
 * of its own that pulses the picture and closes the screen at the end. Each screen pairs a
 * ScreenSlot with one static state struct. The timers check that their screen or sprite is still
 * there on each run and end themselves when it is not.
 */
#include "client/hud/ComboKill.h"

#include <cmath>
#include <string>

#include "client/effects/NodeLooks.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/Timer.h"
#include "engine/core/Log.h"
#include "engine/node/Sprite.h"
#include "engine/ui/TextAtlas.h"

namespace client {
namespace {

constexpr const char* kTag = "combo";

// The streak's window and time left before the first update.
constexpr double kWindowAtLoad = 10;
constexpr double kDrainInterval = 0.1;
// Cuts are percentages of the picture taken away: 0 shows the whole bar, 100 none of it.
constexpr double kCutFull = 0;
constexpr double kCutEmpty = 100;
// A count that restarts the window even when it repeats.
constexpr int kAlwaysRestartCount = 999;
// The first count whose multiplier is 2, so the badge never shows a multiplier of 1. It belongs
// with kCountsPerStep.
constexpr int kBadgeFromCount = 101;
constexpr int kCountsPerStep = 100;
constexpr int kMaxMultiplier = 10;
// The pop is what the group lacks of full size: scales run 0.5, 0.55, 0.595 and so on towards 1.
constexpr double kPopStart = 0.5;
constexpr double kPopDecay = 0.9;

constexpr const char* kBadgeImage = "res/UIEditor/zerarurezudare/mission/jb2.png";
const engine::Rect kBadgeRect{0, 0, 93, 40};
const engine::Vec2 kBadgePos{70, -15};
constexpr float kBadgeScale = 0.8f;
constexpr const char* kBadgeDigits = "res/UIEditor/zerarurezudare/mission/jb2_2.png";
constexpr int kBadgeDigitWidth = 24;
constexpr int kBadgeDigitHeight = 32;

constexpr const char* kFlashImage = "res/img/10575_2.png";
const engine::Vec2 kFlashPos{60, 60};
// Each frame the flash's cut becomes cut x 0.9 - 5; at 1 or less it goes.
constexpr double kFlashDecay = 0.9;
constexpr double kFlashStep = 5;
constexpr double kFlashEnd = 1;

// The warning's picture is 96 x 64, stretched over the visible area.
constexpr float kWarningWidth = 96;
constexpr float kWarningHeight = 64;
// The phase takes about 60 runs to reach 12, a little under two full waves of the sine.
constexpr double kWarningStep = 0.2;
constexpr double kWarningEnd = 12;

struct Combo {
    int count = 0;
    double timeLeft = kWindowAtLoad;
    double window = kWindowAtLoad;
    double pop = 0;
    // Empty until the first accepted update. Closing the counter leaves it as it was;
    // resetComboKill clears it.
    std::optional<int> multiplier;
    double barCut = kCutEmpty;
    double flashCut = 0;
    // Timer ids, with 0 for none. A timer callback that ends itself must set its id back to 0, or
    // InitUI_ComboKill would take it for running.
    int drainTimer = 0;
    int popTimer = 0;
    int flashTimer = 0;
    // Children of the counter group: they live while the root does.
    engine::Sprite* badge = nullptr;
    engine::TextAtlas* badgeDigits = nullptr;
    engine::Sprite* flash = nullptr;
};

Combo& combo() {
    static Combo c;
    return c;
}

ScreenSlot& comboSlot() {
    static ScreenSlot slot(kComboKillLayout, {.logTag = kTag,
                                              .missing = SlotMissingLine::isMissing("widget")});
    return slot;
}

struct Warning {
    double phase = 0;
    int timer = 0;
};

Warning& warning() {
    static Warning w;
    return w;
}

ScreenSlot& warningSlot() {
    static ScreenSlot slot(kBeenAttackLayout,
                           {.logTag = kTag, .missing = SlotMissingLine::isMissing("widget")});
    return slot;
}

engine::Node* group() { return comboSlot().find(kComboGroupTag); }

// Keeps the value as well as applying it, so that comboKillView can report it.
void setBarCut(double cut) {
    combo().barCut = cut;
    FUN_Shader_CutY(comboSlot().find(kComboBarTag), cut);
}

void showCount(int count) {
    if (auto* label = comboSlot().find<engine::TextAtlas>(kComboCountTag)) {
        label->setString(std::to_string(count));
    }
}

// Counts the window down by the time elapsed. When it has run out the timer goes on, since the
// next update needs it again.
bool drain(double elapsed) {
    Combo& c = combo();
    if (!comboSlot().isOpen()) {
        c.drainTimer = 0;
        return false;
    }
    c.timeLeft -= elapsed;
    if (c.timeLeft <= 0) {
        showCount(0);
        // With the count back at 0, a new streak that starts at the old number is not taken for a
        // repeat.
        c.count = 0;
        c.timeLeft = 0;
        if (c.badge) c.badge->setVisible(false);
        return true;
    }
    // With a window of 10 s and 7.5 s left the cut is 25. The window cannot be 0 here, because it
    // is at least the time left, which is above 0.
    setBarCut(kCutFull + (c.window - c.timeLeft) / c.window * (kCutEmpty - kCutFull));
    return true;
}

bool popStep() {
    Combo& c = combo();
    engine::Node* g = group();
    if (!comboSlot().isOpen() || !g) {
        c.popTimer = 0;
        return false;
    }
    // Scaled before the decay, so the first run after an update shows the full pop.
    g->setScale(static_cast<float>(1 - c.pop));
    c.pop *= kPopDecay;
    return true;
}

// Makes the badge once per opening and leaves an existing one alone. The digits are optional:
// callers must check badgeDigits apart from badge.
void makeBadge() {
    Combo& c = combo();
    engine::Node* g = group();
    if (c.badge || !g) return;
    engine::Ref<engine::Sprite> badge = engine::Sprite::create(kBadgeImage, kBadgeRect);
    if (!badge) return;
    badge->setPosition(kBadgePos);
    badge->setScale(kBadgeScale);
    engine::Ref<engine::TextAtlas> digits =
        engine::TextAtlas::create("0", kBadgeDigits, kBadgeDigitWidth, kBadgeDigitHeight, "0");
    if (digits) {
        // Anchored at the left middle and placed on the badge's right edge, so a second digit
        // grows away from the picture.
        digits->setAnchorPoint({0, 0.5f});
        const engine::Size size = badge->getContentSize();
        digits->setPosition(size.width, size.height / 2);
        badge->addChild(digits.get());
        c.badgeDigits = digits.get();
    }
    g->addChild(badge.get());
    c.badge = badge.get();
}

// Stops the timer before removing the sprite, and clears both fields so that a further call finds
// nothing to do.
void endFlash() {
    Combo& c = combo();
    Timer_Delete(c.flashTimer);
    c.flashTimer = 0;
    if (c.flash) c.flash->removeFromParent();
    c.flash = nullptr;
}

void startFlash() {
    // A flash still running is ended first, so quick updates never stack two sprites or two
    // timers.
    endFlash();
    Combo& c = combo();
    engine::Node* g = group();
    if (!g) return;
    engine::Ref<engine::Sprite> flash = engine::Sprite::create(kFlashImage);
    if (!flash) return;
    flash->setBlendFunc(engine::BlendFunc::additive());
    flash->setPosition(kFlashPos);
    g->addChild(flash.get());
    c.flash = flash.get();
    c.flashCut = kCutEmpty;
    FUN_Shader_CutY(c.flash, c.flashCut);
    c.flashTimer = Timer_Create(
        [] {
            Combo& s = combo();
            // The pointer is cleared when the state is reset, which ends a timer that was still
            // running.
            if (!s.flash) {
                s.flashTimer = 0;
                return false;
            }
            // From 100 the cut goes 85, 71.5, 59.35 and so on; the eleventh run falls below 0 and
            // removes the sprite.
            s.flashCut = s.flashCut * kFlashDecay - kFlashStep;
            if (s.flashCut <= kFlashEnd) {
                s.flash->removeFromParent();
                s.flash = nullptr;
                s.flashTimer = 0;
                return false;
            }
            FUN_Shader_CutY(s.flash, s.flashCut);
            return true;
        },
        "CutMovie");
}

// Rounds up to whole hundreds: 0 gives 0, 1 to 100 give 1, 101 gives 2, and 901 or more give 10.
// Negative counts are turned away by UpdateUI_ComboKill.
int multiplierOf(int count) {
    // In 64 bits: a count near the integer's limit still rounds up without overflowing.
    const int64_t steps = (int64_t{count} + kCountsPerStep - 1) / kCountsPerStep;
    return steps > kMaxMultiplier ? kMaxMultiplier : static_cast<int>(steps);
}

bool pulseWarning() {
    Warning& w = warning();
    w.phase += kWarningStep;
    if (w.phase >= kWarningEnd) {
        // Cleared before the close, which would otherwise delete the timer whose callback is
        // running; returning false ends it instead.
        w.timer = 0;
        CloseUI_FullScreenBeenAttack();
        return false;
    }
    engine::Node* picture = warningSlot().find(kBeenAttackPictureTag);
    if (!warningSlot().isOpen() || !picture) {
        w.timer = 0;
        return false;
    }
    // Maps the sine from -1..1 to an opacity of 0..255, starting near half: a phase of 0.2 gives
    // 152.
    picture->setOpacity(static_cast<int>(255 * (std::sin(w.phase) + 1) / 2));
    return true;
}

}  // namespace

// Restarts an open counter from scratch. The time left is set to 0 so that the bar stays empty
// until the first update brings a window.
engine::Node* UI_ComboKill() {
    CloseUI_ComboKill();
    if (!comboSlot().open("no combo counter")) return nullptr;
    setBarCut(kCutEmpty);
    combo().timeLeft = 0;
    InitUI_ComboKill();
    return comboSlot().root();
}

void InitUI_ComboKill() {
    if (!comboSlot().isOpen()) return;
    if (engine::Node* g = comboSlot().need(kComboGroupTag)) ChangeAnchor(g, 0, 1);
    Combo& c = combo();
    // The id checks let this be called again on an open counter without doubling its timers.
    if (c.drainTimer == 0) c.drainTimer = Timer_Create(drain, kDrainInterval, std::nullopt, "ComboKill");
    if (c.popTimer == 0) c.popTimer = Timer_Create(popStep, "RunAction_ScaleTo");
}

void UpdateUI_ComboKill(int count, double seconds) {
    Combo& c = combo();
    if (!comboSlot().isOpen()) return;
    if (count < 0) {
        engine::logWarn(kTag, "combo count ", count, " is negative; ignored");
        return;
    }
    // A repeated count neither refills the window nor flashes, with the exception of 999.
    if (count == c.count && count != kAlwaysRestartCount) return;
    // Both are set to the same length, so the next drain starts from a full bar.
    c.timeLeft = seconds;
    c.window = seconds;
    c.count = count;
    showCount(count);
    makeBadge();
    if (c.badge) c.badge->setVisible(count >= kBadgeFromCount);
    c.multiplier = multiplierOf(count);
    if (c.badgeDigits) c.badgeDigits->setString(std::to_string(*c.multiplier));
    startFlash();
    c.pop = kPopStart;
}

std::optional<int> throughIconnum() { return combo().multiplier; }

// The flash and the badge are removed and their pointers cleared before the slot closes, because
// they are children of its group and must not be reached afterwards.
void CloseUI_ComboKill() {
    if (!comboSlot().isOpen()) return;
    Combo& c = combo();
    endFlash();
    if (c.badge) c.badge->removeFromParent();
    c.badge = nullptr;
    c.badgeDigits = nullptr;
    comboSlot().close();
    c.count = 0;
    Timer_Delete(c.drainTimer);
    Timer_Delete(c.popTimer);
    c.drainTimer = 0;
    c.popTimer = 0;
}

ComboKillView comboKillView() {
    const Combo& c = combo();
    ComboKillView v;
    v.open = comboSlot().isOpen();
    v.count = c.count;
    v.timeLeft = c.timeLeft;
    v.window = c.window;
    v.barCut = c.barCut;
    v.badgeShown = c.badge && c.badge->isVisible();
    v.flashShown = c.flash != nullptr;
    // The last cut may linger in the state after a flash, so it is reported only while the sprite
    // exists.
    v.flashCut = c.flash ? c.flashCut : 0;
    if (engine::Node* g = group()) v.groupScale = g->getScaleX();
    return v;
}

engine::Node* UI_FullScreenBeenAttack() {
    // Null for a warning already open tells showFullScreenBeenAttack not to push it a second time.
    if (warningSlot().isOpen()) return nullptr;
    if (!warningSlot().open("no attack warning")) return nullptr;
    if (engine::Node* picture = warningSlot().need(kBeenAttackPictureTag)) {
        picture->setAnchorPoint({0.5f, 0.5f});
        // Each axis is stretched on its own, so the picture fills the area whatever its
        // proportions: a visible width of 960 gives a factor of 10.
        picture->setScale(visibleSize.width / kWarningWidth, visibleSize.height / kWarningHeight);
        picture->setPosition(visibleSize.width / 2 - rootOffset(), visibleSize.height / 2);
    }
    InitUI_FullScreenBeenAttack();
    return warningSlot().root();
}

void InitUI_FullScreenBeenAttack() {
    Warning& w = warning();
    w.phase = 0;
    // A timer from an earlier call is deleted first, so two never advance the same phase.
    Timer_Delete(w.timer);
    w.timer = Timer_Create(pulseWarning, "你正遭受玩家的攻击！");
}

void UpdateUI_FullScreenBeenAttack() {}

void CloseUI_FullScreenBeenAttack() {
    Warning& w = warning();
    if (w.timer != 0) {
        Timer_Delete(w.timer);
        w.timer = 0;
    }
    warningSlot().close();
}

void SetVisibleUI_FullScreenBeenAttack(bool visible) { warningSlot().setVisible(visible); }
std::optional<bool> GetVisibleUI_FullScreenBeenAttack() { return warningSlot().visible(); }

// While a warning is up, further calls neither push it again nor restart its pulse.
void showFullScreenBeenAttack() {
    if (engine::Node* root = UI_FullScreenBeenAttack()) PushUI(root);
}

void resetComboKill() {
    comboSlot().release();
    warningSlot().release();
    combo() = Combo();
    warning() = Warning();
}

}  // namespace client
