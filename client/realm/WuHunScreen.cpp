/*
 * Runs the martial-soul screen: it opens the layout, reads the current step and turns it into
 * texts, marks and a growing ring. UI_newWuHun opens the slot, InitUI_newWuHun builds a progress
 * part and a numbers part in the shared state, and UpdateUI_newWuHun feeds both. The progress
 * part's nFast picks the path: while it is 1 the icons fan out and the ring fills up to the
 * current step, afterwards an update plays the upgrade animation. Timers and ball arrivals outlive
 * the call that starts them, so they carry the number of their opening and check it before they
 * touch a part, because closing the screen destroys the parts.
 */
#include "client/realm/WuHunScreen.h"

#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "client/effects/Animation.h"
#include "client/effects/NodeLooks.h"
#include "client/equip/EquipCalls.h"
#include "client/frame/DebugLog.h"
#include "client/frame/FrameRedraw.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/StringTools.h"
#include "client/frame/Timer.h"
#include "client/items/BagInfoJumper.h"
#include "client/kit/RichText.h"
#include "client/kit/TouchHelpers.h"
#include "client/realm/WuHunAppearance.h"
#include "client/realm/WuHunEffects.h"
#include "client/story/GuideButtons.h"
#include "engine/action/Action.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/platform/Random.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

namespace client {

int newWuHunStatus = 0;

namespace {

constexpr const char* kTag = "wuhun";
constexpr const char* kImages = "res/UIEditor/zerarurezudare/wuhun/";
constexpr const char* kRingImage = "res/img/wuhuncir.png";
constexpr const char* kBallImage = "res/UIEditor/zerarurezudare/wuhun/wh_06_02.png";
constexpr const char* kCurrentMark = "44157_start";
constexpr const char* kDoneMark = "44159_start";
// Eight segments of 45 degrees close the circle, while there are seven icons; the segment that
// completes the ring has no icon of its own.
constexpr double kSegment = 45;
// 45 is not a multiple of 2, so a ring that counts in whole steps passes its target: 22 steps give
// 44 and the 23rd gives 46. fNextLv accepts this, runClamped cuts it off.
constexpr double kRingStep = 2;
constexpr double kFullCircle = 360;
constexpr double kTick = 0.5;
constexpr float kTipX = 213, kPowerX = 282;
constexpr float kActivatingWidth = 200, kCostWidth = 180;
constexpr uint8_t kGreyTint = 178;  // 70 % of 255
const engine::Vec2 kBallStart{700, 130}, kBallEnd{200, 300};
// The two control points of each possible flight; the start and end points are shared by both
// curves.
const std::array<std::pair<engine::Vec2, engine::Vec2>, 2> kBallCurves = {{
    {{500, 330}, {300, 320}},
    {{500, 160}, {300, 200}},
}};
// The longest delay has to stay last: afterUpgrade hangs the ring's growth on the last entry, and
// with a flight of 1 s that ball lands after 1.8 s, when the other five are already in.
constexpr std::array<double, 6> kBallDelays = {0.2, 0.3, 0.5, 0.6, 0.7, 0.8};
// Final places of icons 1 to 7, in index order. The first and the last share y 191 and leave a gap
// between x 102 and x 276.
const std::array<engine::Vec2, 7> kIconPlaces = {
    {{102, 191}, {59, 284}, {93, 374}, {188, 421}, {282, 374}, {321, 284}, {276, 191}}};
// Indexed directly by the appearance level, so the order is the meaning. Entry 0 is a placeholder
// that EquipAppearanceTips does not reach, since it accepts 1 to 11.
constexpr std::array<const char*, 12> kTips = {
    "",
    "突破到第三重将获得新的武器光效",
    "突破到下一重将获得新的武器光效",
    "突破到第五重将获得新的武器光效",
    "突破到下一重将获得新的武器光效",
    "突破到第七重将获得新的武器光效",
    "突破到下一重将获得新的武器光效",
    "突破到第九重将获得新的武器光效",
    "突破到下一重将获得新的武器光效",
    "突破到武魂觉醒将获得新的武器光效",
    "突破该重所有阶段将获得新的武器光效",
    "已获得所有武器光效",
};

ScreenSlot& screen() {
    static ScreenSlot slot(kNewWuHunLayout, wuHunSlotOptions());
    return slot;
}

// Both parts are optional because they exist only between InitUI_newWuHun and the close or reset.
// Their callbacks capture raw this pointers, which is why a delayed callback must compare its
// opening first.
struct ScreenState {
    std::optional<NewWuHunShowInfoClass> numbers;
    std::optional<NewWuHunProcessInfoClass> progress;
    // Counts the openings: a schedule of an earlier opening ends at its next tick.
    uint64_t opening = 0;
    // Where the level image stands in the layout.
    std::optional<engine::Vec2> levelImageAt;
};
ScreenState& state() {
    static ScreenState s;
    return s;
}
// Kept outside ScreenState so that closing and reopening the screen does not shorten the wait
// between two upgrades; resetNewWuHun clears it.
double g_lastUpgradeTap = 0;

// Whether the opening that made a schedule is still the open screen.
bool current(uint64_t opening) { return newWuHunStatus == 1 && state().opening == opening; }

engine::Node* widget(int tag) { return screen().need(tag); }
// A widget that is not a T gives null, so callers test the result before use.
template <class T>
T* widgetAs(int tag) {
    return dynamic_cast<T*>(screen().need(tag));
}

// A null node or one that is not a Text is passed over silently, which lets callers hand in the
// result of widget() unchecked.
void setText(engine::Node* node, const std::string& text) {
    if (auto* label = dynamic_cast<engine::Text*>(node)) label->setString(text);
}

void setTouchable(engine::Node* node, bool on) {
    if (auto* w = dynamic_cast<engine::Widget*>(node)) w->setTouchEnabled(on);
}

// Bézier flight of a node from where it stands through two control points to an end.
class BezierTo final : public engine::IntervalAction {
public:
    BezierTo(float seconds, engine::Vec2 c1, engine::Vec2 c2, engine::Vec2 end)
        : IntervalAction(seconds), c1_(c1), c2_(c2), end_(end) {}
    // The start point is read here and not in the constructor, because in a sequence the flight
    // begins only after the delay before it.
    void start(engine::Node* target) override {
        IntervalAction::start(target);
        from_ = target->getPosition();
    }
    // Cubic Bézier weights, which add up to 1: t = 0 gives the start and t = 1 the end. Halfway
    // along the first ball curve the weights are 0.125, 0.375, 0.375 and 0.125, which puts the
    // ball at (412.5, 297.5).
    void update(float t) override {
        const float u = 1 - t;
        const float a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
        target_->setPosition(a * from_.x + b * c1_.x + c * c2_.x + d * end_.x,
                             a * from_.y + b * c1_.y + c * c2_.y + d * end_.y);
    }
    // from_ is not carried over; the copy reads its own when it starts.
    engine::ActionPtr clone() const override {
        return std::make_shared<BezierTo>(duration_, c1_, c2_, end_);
    }

private:
    engine::Vec2 c1_, c2_, end_, from_{};
};

// The tip centred on x 213 and the power right-aligned at x 282.
void placeTipAndPower() {
    if (engine::Node* tip = widget(kNwhTip)) {
        // Only the horizontal anchor changes. With 0.5 the tip spreads evenly around its x, with 1
        // the power grows to the left as it gains digits.
        tip->setAnchorPoint({0.5f, tip->getAnchorPoint().y});
        tip->setPositionX(kTipX);
    }
    if (engine::Node* power = widget(kNwhPower)) {
        power->setAnchorPoint({1, power->getAnchorPoint().y});
        power->setPositionX(kPowerX);
    }
}

// Both the screen's own button and the callback registered in loadNewWuHunModule come through here
// and share one throttle. A dropped tap does not move the stored time: after a tap accepted at 100
// s, one at 103 s is still dropped and one at 103.5 s is sent.
void upgradeTapped() {
    const double now = engine::clock().now();
    if (now - g_lastUpgradeTap <= kNwhUpgradeThrottle) return;
    g_lastUpgradeTap = now;
    g_sendUpWuHun();
}
void getMoreTapped() { g_resourceEnterJumper(g_BagInfoType.Soul, CloseUI_Equip_Develop); }
void appearanceTapped() { PushUI(UI_newWuHun02()); }

std::string attrNumber(double v) { return logText(v); }

}  // namespace

// ---- ball ------------------------------------------------------------------------------

void NewWuHunBallClass::create(double delay, std::function<void()> onArrive) {
    engine::Node* root = screen().root();
    if (!root) return;
    engine::Ref<engine::ImageView> ball = engine::ImageView::create(kBallImage);
    ball->setAnchorPoint({0.5f, 0.5f});
    ball->setPosition(kBallStart);
    root->addChild(ball.get(), kNwhBallZ);
    uMainLayout = ball.get();
    // One of the two curves at random, so the balls of one upgrade do not all follow the same path
    // by design.
    const auto& [c1, c2] =
        kBallCurves[static_cast<size_t>(engine::randomSource().uniformInt(0, 1))];
    engine::runAction(ball.get(),
                      engine::Sequence({engine::DelayTime(static_cast<float>(delay)),
                                        std::make_shared<BezierTo>(1.0f, c1, c2, kBallEnd),
                                        engine::CallFunc([onArrive] {
                                            if (onArrive) onArrive();
                                        }),
                                        engine::RemoveSelf()}));
}

// ---- icons -----------------------------------------------------------------------------

void NewWuHunIconClass::create() {
    nCurrIconId = wuHunLevelAndStep(wuHunCurrentStep()).step;
    engine::Node* core = widget(kNwhCore);
    for (size_t i = 0; i < tLvIcon.size(); ++i) {
        tLvIcon[i] = widgetAs<engine::Widget>(kNwhFirstIcon + static_cast<int>(i));
        if (!tLvIcon[i] || !core) continue;
        const engine::Size size = core->getContentSize();
        const engine::Vec2 at = core->getPosition();
        const engine::Vec2 anchor = core->getAnchorPoint();
        tLvIcon[i]->setAnchorPoint({0.5f, 0.5f});
        // The core's position refers to its anchor, so the offset to its centre depends on that
        // anchor: with x 200, width 100 and anchor 0 the centre is 250, with anchor 0.5 it is 200.
        tLvIcon[i]->setPosition(at.x + size.width * (0.5f - anchor.x),
                                at.y + size.height * (0.5f - anchor.y));
    }
}

// Moves all icons at once for 1 s. Only the seventh icon reports the end, so onDone runs once; it
// depends on that icon being present.
void NewWuHunIconClass::AniArray1(std::function<void()> onDone) {
    for (size_t i = 0; i < tLvIcon.size(); ++i) {
        if (!tLvIcon[i]) continue;
        const bool last = i + 1 == tLvIcon.size();
        engine::runAction(tLvIcon[i], engine::Sequence({engine::MoveTo(1.0f, kIconPlaces[i]),
                                                        engine::CallFunc([onDone, last] {
                                                            if (last && onDone) onDone();
                                                        })}));
    }
}

// Numbers are 1-based and anything outside 1 to 7 is ignored. Callers rely on this when they
// select the icon after the seventh. Both kinds of mark use the tag kNwhMarkTag, by which nextLv
// and markOf find them.
void NewWuHunIconClass::setIconSelect(int n) {
    if (n < 1 || n > 7) return;
    wuHunPutEffect(tLvIcon[static_cast<size_t>(n - 1)], kCurrentMark, kNwhMarkTag);
}

void NewWuHunIconClass::setIconOver(int n) {
    if (n < 1 || n > 7) return;
    wuHunPutEffect(tLvIcon[static_cast<size_t>(n - 1)], kDoneMark, kNwhMarkTag);
}

std::optional<std::string> NewWuHunIconClass::markOf(int n) const {
    if (n < 1 || n > 7 || !tLvIcon[static_cast<size_t>(n - 1)]) return std::nullopt;
    engine::Node* mark = tLvIcon[static_cast<size_t>(n - 1)]->getChildByTag(kNwhMarkTag);
    if (!mark) return std::nullopt;
    return mark->getName();
}

// Advances the marks by one step after the ring has grown. With icon 3 current, 3 is marked done,
// 4 is selected and 4 becomes current. At the last step of a level the marks are cleared and icon
// 1 is selected, unless the current step is already past the last one, in which case the finished
// marks stay.
void NewWuHunIconClass::nextLv() {
    if (nCurrIconId == kWuHunStepsPerLevel) {
        if (wuHunCurrentStep() <= wuHunLastStep()) {
            for (engine::Widget* icon : tLvIcon) {
                if (!icon) continue;
                if (engine::Node* mark = icon->getChildByTag(kNwhMarkTag)) mark->removeFromParent();
            }
            nCurrIconId = 1;
            setIconSelect(1);
        }
        // The burst plays twice (one extra pass) and goes.
        wuHunPutEffect(widget(kNwhCore), "44100_bomb", kNwhBurstTag, 1);
        return;
    }
    setIconOver(nCurrIconId);
    setIconSelect(nCurrIconId + 1);
    ++nCurrIconId;
}

// ---- ring ------------------------------------------------------------------------------

void NewWuHunProcessClass::create() {
    engine::Node* core = widget(kNwhCore);
    if (!core) return;
    engine::Ref<engine::Sprite> ring = getSprite(kRingImage);
    if (!ring) return;
    const engine::Size size = core->getContentSize();
    ring->setAnchorPoint({0.5f, 0.5f});
    ring->setPosition(size.width / 2, size.height / 2);
    ring->setRotation(180);
    ring->setTag(kNwhRingTag);
    core->addChild(ring.get(), -1);
    uMainLayout = ring.get();
    nProcessNumber = 0;
    nTarProcessNumber = 0;
    draw();
}

void NewWuHunProcessClass::draw() const {
    if (uMainLayout) FUN_Shader_Cir(uMainLayout, nProcessNumber, true);
}

// Raises the target by one segment and lets a repeating action on the core add 2 degrees per run
// until the target is reached. The target itself is not rounded, so overshoot does not add up: the
// ring stops at 46 for 45, then at exactly 90 for 90. onReached gets arg back, which tells the
// caller which segment is complete.
void NewWuHunProcessClass::fNextLv(std::function<void(std::optional<int>)> onReached,
                                   std::optional<int> arg) {
    fOverCallBack = onReached;
    nTarProcessNumber += kSegment;
    engine::Node* core = widget(kNwhCore);
    if (!core) return;
    engine::ActionPtr repeat = engine::RepeatForever(engine::CallFunc([this, core, onReached, arg] {
        nProcessNumber += kRingStep;
        draw();
        if (nProcessNumber < nTarProcessNumber) return;
        // Stopped before onReached runs, so that a callback which starts the next segment under
        // the same tag does not have it stopped here.
        engine::actionManager().stopByTag(core, kNwhRingActionTag);
        // A full circle starts over at 0 for the next level; angle and target have to go back
        // together, or the next segment would aim beyond 360.
        if (nProcessNumber >= kFullCircle) {
            nProcessNumber = 0;
            nTarProcessNumber = 0;
            draw();
        }
        if (onReached) onReached(arg);
    }));
    repeat->tag = kNwhRingActionTag;
    engine::runAction(core, repeat);
}

// The counterpart of fNextLv for a finished martial soul: the angle is cut to the target and a
// full ring stays at 360 instead of starting over. It runs on a timer and not on a node, so the
// opening is checked before this is used.
void NewWuHunProcessClass::runClamped(std::function<void(std::optional<int>)> onReached,
                                      std::optional<int> arg) {
    const uint64_t opening = state().opening;
    Timer_Create(
        [this, opening, onReached, arg]() -> bool {
            if (!current(opening)) return false;
            nProcessNumber = std::min(nProcessNumber + kRingStep, nTarProcessNumber);
            draw();
            if (nProcessNumber < nTarProcessNumber) return true;
            if (onReached) onReached(arg);
            return false;
        },
        "武魂动画");
}

void NewWuHunProcessClass::fNextLvMax(std::function<void(std::optional<int>)> onReached,
                                      std::optional<int> arg) {
    fOverCallBack = onReached;
    nTarProcessNumber += kSegment;
    runClamped(std::move(onReached), arg);
}

// Fills one more segment and then runs the callback kept from the latest fNextLv or fNextLvMax,
// without a number.
void NewWuHunProcessClass::maxLv() {
    nTarProcessNumber += kSegment;
    runClamped(fOverCallBack, std::nullopt);
}

// ---- progress part ---------------------------------------------------------------------

void NewWuHunProcessInfoClass::create() {
    nFast = 1;
    uActionAni.create();
    NewWuHunIcon.create();
}

void NewWuHunProcessInfoClass::EquipAppearanceTips() {
    const int64_t level = wuHunAppearanceLevel();
    if (level >= 1 && level < static_cast<int64_t>(kTips.size())) {
        setText(widget(kNwhTip), kTips[static_cast<size_t>(level)]);
    } else {
        engine::logWarn(kTag, "no weapon-glow tip for appearance level ", level);
    }
    placeTipAndPower();
}

// An id beyond the last step means everything is broken through. An id within range but without a
// row leaves the previous text in place and logs a warning.
void NewWuHunProcessInfoClass::upDateNextLvContentN(int64_t id) {
    engine::Node* text = widget(kNwhActivating);
    if (id > wuHunLastStep()) {
        MMR_EditRichText_Plus(text, "</F0,22,220-169-64-255,noneF/>武魂已全部突破", "居中",
                              std::nullopt, std::nullopt, kActivatingWidth);
        return;
    }
    const DataRow* row = wuHunRow(id);
    if (!row) {
        engine::logWarn(kTag, "step ", id, " has no row; no step name");
        return;
    }
    MMR_EditRichText_Plus(
        text,
        "</F0,20,239-116-3-255,noneF/>正在激活：</F0,20,22-210-53-255,noneF/>" + row->text("Name"),
        "居中", std::nullopt, std::nullopt, kActivatingWidth);
}

void NewWuHunProcessInfoClass::upDateNextLvImageN(int64_t level) {
    auto* image = widgetAs<engine::ImageView>(kNwhLevelImage);
    if (!image) return;
    // The layout position is remembered once per opening, before the first shift. Level 10 sits 18
    // left and 4 lower in value than that, so (100, 50) becomes (82, 46); working from the stored
    // point keeps repeated updates from adding the shift again.
    if (!state().levelImageAt) state().levelImageAt = image->getPosition();
    const engine::Vec2 at = *state().levelImageAt;
    if (level == 10) {
        image->loadTexture(std::string(kImages) + "wh_17.png");
        image->setPosition(at.x - 18, at.y - 4);
        return;
    }
    image->setPosition(at);
    if (level >= 1 && level <= 9) {
        image->loadTexture(std::string(kImages) + "wh_05_0" + std::to_string(level) + ".png");
    } else {
        engine::logWarn(kTag, "no level image for level ", level);
    }
}

void NewWuHunProcessInfoClass::drawTexts() {
    upDateNextLvImageN(nWuHunChongLv);
    upDateNextLvContentN(nWuHunNoId);
    EquipAppearanceTips();
}

void NewWuHunProcessInfoClass::setCore() {
    const int64_t last = wuHunLastStep();
    // Once all steps are done the current step lies one past the table's last row, so the last row
    // supplies the effect.
    const DataRow* row = wuHunRow(std::min(nWuHunNoId, last));
    if (!row) {
        engine::logWarn(kTag, "step ", nWuHunNoId, " has no row; no core effect");
        return;
    }
    wuHunPutEffect(widget(kNwhCore), std::to_string(row->integer("SpecificID")) + "_start",
                   kNwhCoreEffectTag);
}

namespace {

// The icons fan out; once they are in place, tick(k) runs every 0.5 s for k = 1, 2, ... until
// it returns false or the opening is over.
void fanOutThenTick(NewWuHunIconClass& icons, std::function<bool(int)> tick) {
    const uint64_t opening = state().opening;
    icons.AniArray1([opening, tick] {
        if (!current(opening)) return;
        auto k = std::make_shared<int>(0);
        Timer_Create([opening, tick, k]() -> bool { return current(opening) && tick(++*k); }, kTick,
                     std::nullopt, "武魂开场");
    });
}

}  // namespace

// Opening with every step done: tick k fills segment k and marks icon k done when the ring gets
// there. The tick after the last segment ends the opening and shows the core effect. The texts are
// set at once and do not wait for the animation.
void NewWuHunProcessInfoClass::openAllComplete() {
    fanOutThenTick(NewWuHunIcon, [this](int k) {
        if (k <= kWuHunStepsPerLevel) {
            uActionAni.fNextLvMax(
                [this](std::optional<int> reached) {
                    if (reached && *reached <= 7) NewWuHunIcon.setIconOver(*reached);
                    setTouchable(widget(kNwhUpgrade), true);
                },
                k);
            return true;
        }
        nFast = 0;
        setCore();
        return false;
    });
    drawTexts();
}

// Opening in the middle of a level. For step 4, ticks 1 to 3 fill three segments and mark icons 1
// to 3 done; when the third arrives, icon 4 is selected and the upgrade button becomes usable.
// Tick 4 then ends the opening. For step 1 no segment runs, so the first tick selects icon 1
// itself and the button is not greyed.
void NewWuHunProcessInfoClass::openCurrent() {
    if (nWuHunLv != 1) FUN_Shader_HD(widget(kNwhUpgrade));
    fanOutThenTick(NewWuHunIcon, [this](int k) {
        if (k >= nWuHunLv) {
            if (nWuHunLv == 1) NewWuHunIcon.setIconSelect(1);
            nFast = 0;
            setCore();
            return false;
        }
        // Copied because the callback runs later and an update may have changed nWuHunLv by then.
        const int step = nWuHunLv;
        uActionAni.fNextLv(
            [this, step](std::optional<int> reached) {
                // maxLv runs the stored callback without a number; there is no icon to mark then.
                if (!reached) return;
                NewWuHunIcon.setIconOver(*reached);
                if (*reached + 1 == step) NewWuHunIcon.setIconSelect(*reached + 1);
                if (*reached == step - 1) {
                    engine::Node* upgrade = widget(kNwhUpgrade);
                    setTouchable(upgrade, true);
                    FUN_Shader_Close(upgrade);
                }
            },
            k);
        return true;
    });
    drawTexts();
}

// Sends six balls and lets the last one start the ring. The texts wait for that landing too, so
// level and step name change together with the ring, whereas the numbers part updates immediately.
// Marks and button follow once the ring has arrived.
void NewWuHunProcessInfoClass::afterUpgrade() {
    for (size_t i = 0; i < kBallDelays.size(); ++i) {
        NewWuHunBallClass ball;
        std::function<void()> onArrive;
        if (i + 1 == kBallDelays.size()) {
            const uint64_t opening = state().opening;
            onArrive = [this, opening] {
                if (!current(opening)) return;
                uActionAni.fNextLv(
                    [this](std::optional<int>) {
                        NewWuHunIcon.nextLv();
                        setTouchable(widget(kNwhUpgrade), true);
                    },
                    std::nullopt);
                drawTexts();
            };
        }
        ball.create(kBallDelays[i], std::move(onArrive));
    }
}

// Refreshes the step fields first, because the animations and drawTexts read them, then chooses
// between four cases: all done or not, opening or upgrade.
void NewWuHunProcessInfoClass::upDate() {
    nWuHunNoId = wuHunCurrentStep();
    nWuHunChongLv = wuHunShownLevel();
    nWuHunLv = wuHunLevelAndStep(nWuHunNoId).step;
    engine::Node* button = widget(kNwhAppearance);
    engine::Node* image = widget(kNwhAppearanceImage);
    // The appearance button opens from level 3 on. Shader, tint and touch are set on each update,
    // so reaching level 3 with the screen open unlocks it.
    const bool open = nWuHunChongLv > 2;
    setTouchable(button, open);
    for (engine::Node* n : {button, image}) {
        if (!n) continue;
        if (open) {
            FUN_Shader_Close(n);
            n->setColor({255, 255, 255});
        } else {
            FUN_Shader_HD(n);
            n->setColor({kGreyTint, kGreyTint, kGreyTint});
        }
    }
    if (nWuHunNoId > wuHunLastStep()) {
        if (nFast == 1) {
            openAllComplete();
        } else {
            uActionAni.maxLv();
        }
        return;
    }
    if (nFast == 1) {
        openCurrent();
    } else {
        afterUpgrade();
    }
}

// ---- numbers part ----------------------------------------------------------------------

void NewWuHunShowInfoClass::create() {
    nCombat = widget(kNwhPower);
    nCombatUp = widget(kNwhPowerUp);
    uCombatUpArrow = widget(kNwhPowerArrow);
    // The three arrays fix one attribute order, which must match the consecutive widget tags,
    // kWuHunAttrLabels and WuHunSums; values, gains and arrows return the same order.
    std::array<engine::Node**, kWuHunAttrCount> v = {&nAtt, &nDef, &nHit, &nDodge, &nCrit, &nDCrit};
    std::array<engine::Node**, kWuHunAttrCount> g = {&nAttUp,   &nDefUp,  &nHitUp,
                                                     &nDodgeUp, &nCritUp, &nDCritUp};
    std::array<engine::Node**, kWuHunAttrCount> a = {&uAttUpArrow,   &uDefUpArrow,  &uHitUpArrow,
                                                     &uDodgeUpArrow, &uCritUpArrow, &uDCritUpArrow};
    for (int i = 0; i < kWuHunAttrCount; ++i) {
        *v[static_cast<size_t>(i)] = widget(kNwhFirstAttr + i);
        *g[static_cast<size_t>(i)] = widget(kNwhFirstAttrUp + i);
        *a[static_cast<size_t>(i)] = widget(kNwhFirstAttrArrow + i);
    }
    setText(nCombat, "0");
    setText(nCombatUp, "0");
    wuHunBounce(uCombatUpArrow);
    for (int i = 0; i < kWuHunAttrCount; ++i) {
        setText(values()[static_cast<size_t>(i)], "0");
        setText(gains()[static_cast<size_t>(i)], "0");
        wuHunBounce(arrows()[static_cast<size_t>(i)]);
    }
}

std::array<engine::Node*, kWuHunAttrCount> NewWuHunShowInfoClass::values() const {
    return {nAtt, nDef, nHit, nDodge, nCrit, nDCrit};
}
std::array<engine::Node*, kWuHunAttrCount> NewWuHunShowInfoClass::gains() const {
    return {nAttUp, nDefUp, nHitUp, nDodgeUp, nCritUp, nDCritUp};
}
std::array<engine::Node*, kWuHunAttrCount> NewWuHunShowInfoClass::arrows() const {
    return {uAttUpArrow, uDefUpArrow, uHitUpArrow, uDodgeUpArrow, uCritUpArrow, uDCritUpArrow};
}

// The current step is the one being activated, so what the player has comes from id - 1 and what
// it will bring from id.
void NewWuHunShowInfoClass::upDate() {
    const int64_t id = wuHunCurrentStep();
    const int64_t power = wuHunPowerOf(id - 1);
    const int64_t next = wuHunPowerOf(id);
    // A next power of 0 means there is nothing further to gain; without this case a power of 500
    // would show a gain of -500. With 1200 now and 1500 next the gain is 300.
    const int64_t gain = next == 0 ? 0 : next - power;
    const WuHunSums before = wuHunAttrSums(id - 1);
    const WuHunSums after = wuHunAttrSums(id);
    const int64_t held = wuHunMoneyHeld();
    // Stays 0 past the last step or without a row, so the cost line then ends in /0.
    int64_t need = 0;
    if (id > wuHunLastStep()) {
        if (engine::Node* done = widget(kNwhDone)) done->setVisible(true);
    } else if (const DataRow* row = wuHunRow(id)) {
        need = row->integer("_DoneValue");
    } else {
        engine::logWarn(kTag, "step ", id, " has no row; its price is left out");
    }
    setShowNumber(power, gain, before, after, held, need);
}

// Fills the texts and hides gains that do not apply. It only hides: nothing here makes a gain or
// arrow visible again.
void NewWuHunShowInfoClass::setShowNumber(int64_t power, int64_t powerGain, const WuHunSums& before,
                                          const WuHunSums& after, int64_t held, int64_t need) {
    setText(nCombat, std::to_string(power));
    placeTipAndPower();
    setText(nCombatUp, std::to_string(powerGain));
    if (powerGain == 0) {
        if (nCombatUp) nCombatUp->setVisible(false);
        if (uCombatUpArrow) uCombatUpArrow->setVisible(false);
    }
    for (size_t i = 0; i < kWuHunAttrCount; ++i) {
        setText(values()[i], std::string(kWuHunAttrLabels[i]) + attrNumber(before[i]));
        setText(gains()[i], attrNumber(after[i] - before[i]));
        // The test is on the total after the step, not on the difference, so an attribute that
        // stays at 50 shows a gain of 0, while one still at 0 shows none.
        if (after[i] == 0) {
            if (gains()[i]) gains()[i]->setVisible(false);
            if (arrows()[i]) arrows()[i]->setVisible(false);
        }
    }
    // Red when the price is not covered, green otherwise; holding exactly the price counts as
    // enough, so 300/300 is green.
    const std::string colour =
        held < need ? "</F0,20,252-0-0-255,noneF/>" : "</F0,20,22-210-53-255,noneF/>";
    MMR_EditRichText_Plus(
        widget(kNwhCost),
        colour + std::to_string(held) + "</F0,20,239-116-3-255,noneF/>/" + std::to_string(need),
        "居中", std::nullopt, std::nullopt, kCostWidth);
}

// ---- the screen ------------------------------------------------------------------------

engine::Node* UI_newWuHun() {
    if (screen().isOpen()) return nullptr;
    engine::Node* root = screen().open("the martial-soul screen is not shown");
    if (!root) return nullptr;
    newWuHunStatus = 1;
    ++state().opening;
    // Each opening measures the level image afresh from its own layout.
    state().levelImageAt.reset();
    screen().onTap(kNwhUpgrade, upgradeTapped, {.sound = playButtonSound});
    screen().onTap(kNwhGetMore, getMoreTapped, {.sound = playButtonSound});
    screen().onTap(kNwhAppearance, appearanceTapped, {.sound = playButtonSound});
    InitUI_newWuHun();
    UpdateUI_newWuHun();
    return root;
}

void InitUI_newWuHun() {
    if (!screen().isOpen()) return;
    state().numbers.emplace();
    state().numbers->create();
    state().progress.emplace();
    state().progress->create();
    placeTipAndPower();
    // Locked until the opening animation reaches the current step. At step 1 no ring segment runs
    // that could unlock it, so it is left usable.
    if (wuHunLevelAndStep(wuHunCurrentStep()).step != 1) setTouchable(widget(kNwhUpgrade), false);
}

void UpdateUI_newWuHun() {
    if (!screen().isOpen()) return;
    if (state().progress) state().progress->upDate();
    if (state().numbers) state().numbers->upDate();
}

void redrawNewWuHunAtFrame() {
    if (!screen().isOpen()) return;
    const uint64_t opening = state().opening;
    markScreenChanged("UpdateUI_newWuHun", [opening] {
        if (current(opening)) UpdateUI_newWuHun();
    });
}

// The guide target's shader is taken off while the widget still exists, then the slot is closed.
// Dropping the status first makes pending timers end at their next tick, and the parts go last,
// along with their pointers to the layout's nodes.
void CloseUI_newWuHun() {
    if (!screen().isOpen()) return;
    newWuHunStatus = 0;
    if (engine::Node* target = screen().find(kNwhGuideTarget)) FUN_Shader_Close(target);
    screen().close();
    state().numbers.reset();
    state().progress.reset();
}

void SetVisibleUI_newWuHun(bool visible) { screen().setVisible(visible); }
std::optional<bool> GetVisibleUI_newWuHun() { return screen().visible(); }
engine::Node* getNewWuHunNode() { return screen().root(); }

// Points into the shared state and is valid only until the screen closes or is reset, so callers
// should fetch it anew.
NewWuHunProcessInfoClass* newWuHunProcessPart() {
    return state().progress ? &*state().progress : nullptr;
}
NewWuHunShowInfoClass* newWuHunNumbersPart() {
    return state().numbers ? &*state().numbers : nullptr;
}
double newWuHunLastUpgradeTap() { return g_lastUpgradeTap; }

// These callbacks receive a touch phase and act on phase 2 alone. They play the sound themselves,
// which the taps bound in UI_newWuHun get through an option.
void loadNewWuHunModule() {
    auto onEnded = [](std::function<void()> action) {
        return [action = std::move(action)](engine::Widget*, int phase) {
            if (phase == 2) {
                playButtonSound();
                action();
            }
        };
    };
    Res_Btns_CallFuns(kNewWuHunLayout, kNwhGetMore, onEnded(getMoreTapped));
    Res_Btns_CallFuns(kNewWuHunLayout, kNwhUpgrade, onEnded(upgradeTapped));
}

// The opening counter is deliberately left out: starting it again at 0 could give a new opening
// the number that an old schedule still carries.
void resetNewWuHun() {
    newWuHunStatus = 0;
    g_lastUpgradeTap = 0;
    state().numbers.reset();
    state().progress.reset();
    state().levelImageAt.reset();
}

}  // namespace client
