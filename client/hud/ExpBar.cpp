/*
 * Draws the experience bar by setting the width of its fill, at once or in timed steps.
 * Display_Exp_InSec turns the pending changes into one target fraction and hands it to setExpBar
 * with the animation that fits: game_SetFightExp3 within a level, game_SetFightExp1 followed by
 * game_SetFightExp2 across one. The animations start from the fraction stored by setExpLastScePer
 * and share a single timer id, so a new one ends the old. The overlay layer has a slot of its own
 * and takes no part in this.
 */
#include "client/hud/ExpBar.h"

#include <memory>
#include <string>

#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/Timer.h"
#include "client/world/Actors.h"
#include "client/world/ValueMsg.h"
#include "engine/core/Log.h"
#include "engine/ui/Widget.h"

namespace client {
namespace {

constexpr const char* kTag = "hud";
constexpr int kBackTag = 15567;
constexpr int kFillTag = 57523;
constexpr float kDesignWidth = 960;
constexpr float kFillHeight = 12;
constexpr double kStep = 0.1;
constexpr double kStepShare = 0.1;
constexpr const char* kWithinLevel = "不升级情况下经验条增长";
constexpr const char* kAcrossLevel = "升级情况下经验条增长";

// The start fraction and the last handed fraction are separate: game_SetFightExp changes only the
// second, setExpLastScePer both. A timer of 0 means that no animation runs.
struct ExpState {
    std::vector<ExpChange> pending;
    double lastSecPer = 0;
    std::optional<int64_t> lastLevel;
    std::optional<double> handed;
    int timer = 0;
};

ExpState& exp() {
    static ExpState s;
    return s;
}

ScreenSlot& barSlot() {
    static ScreenSlot slot(kExpBarLayout, {.logTag = kTag});
    return slot;
}

ScreenSlot& overlaySlot() {
    static ScreenSlot slot(kExpOverlayLayout, {.logTag = kTag});
    return slot;
}

// W: the window's width in design units.
double windowWidth() { return visibleSize.width; }

engine::Widget* fill() { return barSlot().find<engine::Widget>(kFillTag); }

void setFill(double width) {
    if (engine::Widget* f = fill()) f->setContentSize({static_cast<float>(width), kFillHeight});
}

// Starts the animation's step timer, ending the one of an older batch first.
void startSteps(TimerCallback step, const char* comment) {
    // Two step timers at once would both set the fill, each from its own width.
    Timer_Delete(exp().timer);
    exp().timer = Timer_Create(std::move(step), kStep, std::nullopt, std::string(comment));
}

// The steps from a width on by a step each 0.1 s; the step that reaches the end width draws
// exactly it and ends the timer. A step that does not grow reaches the end at once.
TimerCallback growTo(double from, double step, double end) {
    // The width lives behind a shared pointer because the lambda is not mutable and must carry the
    // value from one tick to the next.
    auto w = std::make_shared<double>(from);
    return [w, step, end] {
        *w += step;
        // With a 960 window, start 0.2 and target 0.5, the fill begins at 192 and grows by 28.8 a
        // tick, so ten steps cover the 288 up to 480. Testing for at least the end also catches a
        // step that would overshoot.
        if (*w >= end) {
            setFill(end);
            // The timer ends by returning false; clearing the id keeps expAnimationRunning true to
            // that and keeps the next start from deleting a finished timer.
            exp().timer = 0;
            return false;
        }
        setFill(*w);
        return true;
    };
}

}  // namespace

engine::Node* UI_Exp() {
    CloseUI_Exp();
    engine::Node* root = barSlot().open("no experience bar");
    if (root) InitUI_Exp();
    return root;
}

void InitUI_Exp() {
    if (engine::Node* back = barSlot().find(kBackTag)) {
        back->setAnchorPoint({0, 0});
        // The back picture is scaled to the window: 1280 gives a factor of about 1.33.
        back->setScaleX(static_cast<float>(windowWidth() / kDesignWidth));
    }
    if (engine::Widget* f = fill()) {
        f->setAnchorPoint({0, 0});
        // Lets the fill keep the size given by setFill instead of taking the size of its picture.
        f->ignoreContentAdaptWithSize(false);
    }
}

void CloseUI_Exp() {
    // The steps stop before the layout they draw on is closed.
    Timer_Delete(exp().timer);
    exp().timer = 0;
    barSlot().close();
}

engine::Node* getExpNode() { return barSlot().root(); }

std::optional<float> expFillWidth() {
    engine::Widget* f = fill();
    if (!f) return std::nullopt;
    return f->getContentSize().width;
}

std::vector<ExpChange>& Exp_LastChange() { return exp().pending; }

double getExpLastScePer() { return exp().lastSecPer; }

void setExpLastScePer(double fraction) {
    exp().lastSecPer = fraction;
    exp().handed = fraction;
}

std::optional<int64_t> Last_Level() { return exp().lastLevel; }

void setLast_Level(int64_t level) { exp().lastLevel = level; }

std::optional<double> expBarFraction() { return exp().handed; }

void game_SetFightExp(double fraction) {
    // Recorded even when there is no bar to draw it on.
    exp().handed = fraction;
    engine::Widget* f = fill();
    if (!f) return;
    f->setVisible(true);
    setFill(windowWidth() * fraction);
}

void Display_Exp_InSec() {
    ExpState& s = exp();
    if (s.pending.empty()) return;
    const int64_t level = mainRoleLevel();
    // Before any level was drawn the last level counts as 0, so the first call at a level above 0
    // takes the across-level animation.
    const int64_t change = level - s.lastLevel.value_or(0);
    const std::optional<int64_t> need = expNeedOfLevel(level);
    if (!need || *need <= 0) {
        engine::logWarn(kTag, "no experience need for level ", level,
                        " in mydb_exp_tbl; the bar keeps its width");
        // Cleared here too, so the same changes do not log the warning again on the next call.
        s.pending.clear();
        s.lastLevel = level;
        return;
    }
    // Only the newest entry sets the target, since finalValue is already the role's experience
    // after that change; the amounts are summed just for the total.
    const double target =
        static_cast<double>(s.pending.back().finalValue) / static_cast<double>(*need);
    int64_t total = 0;
    for (const ExpChange& c : s.pending) total += c.changed;
    setExpBar(change != 0 ? game_SetFightExp1 : game_SetFightExp3, target, total);
    s.lastLevel = level;
    s.pending.clear();
}

void setExpBar(ExpAnimation animation, double target, int64_t total) {
    // Without a fill no timer is started. Display_Exp_InSec still empties its list and notes the
    // level in that case.
    engine::Widget* f = fill();
    if (!f) return;
    f->setVisible(true);
    animation(target, total);
}

void game_SetFightExp3(double target, int64_t) {
    const double full = windowWidth();
    const double p = exp().lastSecPer;
    startSteps(growTo(full * p, (target - p) * full * kStepShare, full * target), kWithinLevel);
}

void game_SetFightExp1(double target, int64_t total) {
    const double full = windowWidth();
    const double p = exp().lastSecPer;
    auto w = std::make_shared<double>(full * p);
    // The way is the rest of the old level plus the part of the new one. In a 960 window from 0.8
    // to 0.3 that is 480, so a step is 48: four steps from 768 to 960, then six from 0 to 288.
    const double step = full * (1 - p + target) * kStepShare;
    startSteps(
        [w, step, full, target, total, p] {
            *w += step;
            if (*w >= full) {
                // Must come before the second pass. That pass first deletes the stored timer,
                // which would be this running one, and then stores its own id, which a later zero
                // would wipe.
                exp().timer = 0;
                game_SetFightExp2(target, total, p);
                return false;
            }
            setFill(*w);
            return true;
        },
        kAcrossLevel);
}

void game_SetFightExp2(double target, int64_t, double start) {
    const double full = windowWidth();
    // The start fraction is passed along to get the same step as the first pass, so the speed does
    // not change at the wrap.
    startSteps(growTo(0, full * (1 - start + target) * kStepShare, full * target), kAcrossLevel);
}

bool expAnimationRunning() { return exp().timer != 0; }

void UpdateUI_Exp() {
    const Actor_Data* role = Player_GetPlayers();
    if (!role || !role->Attribute) return;
    const std::optional<int64_t> need = expNeedOfLevel(role->Attribute->Level);
    if (!need || *need <= 0) {
        engine::logWarn(kTag, "no experience need for level ", role->Attribute->Level,
                        " in mydb_exp_tbl; the bar keeps its width");
        return;
    }
    // Divides the role's own experience by the need of its level, independent of the pending list.
    game_SetFightExp(static_cast<double>(role->Attribute->Exp) / static_cast<double>(*need));
}

void set_ExpPer(double fraction) {
    setExpLastScePer(fraction);
    game_SetFightExp(fraction);
}

void setExpColor(engine::Color3B colour) {
    if (engine::Widget* f = fill()) f->setColor(colour);
}

void set_ExpBar_Ani(double target) { setExpBar(game_SetFightExp3, target, 0); }

engine::Node* UI_Exp_Test() {
    // An open overlay is kept and null is returned, unlike UI_Exp, which closes and rebuilds.
    if (overlaySlot().isOpen()) return nullptr;
    engine::Node* root = overlaySlot().open("no HUD overlay layer");
    if (!root) return nullptr;
    InitUI_Exp_Test();
    root->setLocalZOrder(kExpOverlayZ);
    return root;
}

engine::Node* getExpTestNode() { return overlaySlot().root(); }

void InitUI_Exp_Test() {}

void UpdateUI_Exp_Test() {}

void CloseUI_Exp_Test() { overlaySlot().close(); }

void SetVisibleUI_Exp_Test(bool visible) { overlaySlot().setVisible(visible); }

std::optional<bool> GetVisibleUI_Exp_Test() { return overlaySlot().visible(); }

void resetExpBar() {
    Timer_Delete(exp().timer);
    // Starts from fresh values, with no last level and no pending changes. The two screen slots
    // are not closed here.
    exp() = ExpState{};
}

}  // namespace client
