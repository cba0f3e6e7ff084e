// The progress screen ("幻境02"): the chosen scene, one page of ten levels with the level path
// in a scroll view, the levels passed, the attempts with their refill countdown, the five
// progress chests and the button to the attempt item. It draws the model and keeps none of
// the progress itself; the model lives in this module (DreamlandData).
#include <array>
#include <cmath>
#include <cstdio>
#include <string>

#include "client/effects/NodeLooks.h"
#include "client/frame/Colors.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/TimerSeconds.h"
#include "client/kit/TouchHelpers.h"
#include "client/realm/DreamlandData.h"
#include "client/realm/DreamlandParts.h"
#include "client/realm/DreamlandScreens.h"
#include "engine/action/Action.h"
#include "engine/core/Clock.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"

namespace client {
namespace {

constexpr const char* kLayout = "幻境02";
constexpr int kClose = 57201, kItemButton = 57202, kPrevPage = 57203, kNextPage = 57204;
constexpr int kPageText = 57205, kScenePicture = 57207, kSceneTitle = 57208;
constexpr int kBar = 57209, kPassedText = 57210, kTimesText = 57211, kRefillText = 57212;
constexpr int kChest = 57220;  // + i for chest i (1..5)
constexpr int kLeftArrow = 57231, kRightArrow = 57232;
constexpr int kScroll = 57240;
constexpr int kMask = 57250, kMaskRaised = 57251, kCaption = 57252;

constexpr const char* kScenePicturePrefix = "res/UIEditor/zerarurezudare/mission/hj_01_7_7_";
constexpr const char* kSceneTitlePrefix = "res/UIEditor/zerarurezudare/mission/hj_01_8_";
constexpr const char* kPathBackground = "res/UIEditor/zerarurezudare/mission/hj_04.png";
constexpr const char* kChestClaimable = "res/UIEditor/zerarurezudare/huodong/xxc_03_2.png";
constexpr const char* kChestClaimed = "res/UIEditor/zerarurezudare/huodong/xxc_03_3.png";
constexpr const char* kChestClosed = "res/UIEditor/zerarurezudare/huodong/xxc_03.png";
constexpr const char* kFullText = "自动增长历险次数已达上限";
constexpr const char* kPassedCaption = "已通关次数";
constexpr float kPageWidth = 124, kPassedWidth = 150, kTimesWidth = 91, kRefillWidth = 300;

// The path area: a 1700 x 457 panel in a scroll view 890 wide, so its x runs from 0 to -810.
constexpr float kPanelWidth = 1700, kPanelHeight = 457;
constexpr float kScrollSeconds = 0.3f;
// The arrows switch 100 before either end of the scroll range: the left one shows once x is below
// -100, the right one while x is above -810 + 100 = -710.
constexpr float kLeftArrowBelow = -100, kRightArrowAbove = -710;
constexpr float kArrowStep = 10, kArrowSeconds = 0.3f;
constexpr int kBackgroundZ = -999;
constexpr int kBackgroundTag = 57241;
// The shake of a claimable chest and the breathing of the all-passed mask.
constexpr double kShakeSpeed = 30, kShakeDegrees = 15;
// The phase grows by 30 a second, so a cycle of 60 lasts 2 s, and the chest shakes for the first
// 20 of it, about 0.7 s.
constexpr int kShakeCycle = 60, kShakeOn = 20;
// The brightness runs between 205 - 50 = 155 and 205 + 50 = 255, which just fits a colour byte; a
// larger swing would overflow it.
constexpr double kBreathSpeed = 2, kBreathMiddle = 205, kBreathSwing = 50;
constexpr int kMaskZ = 2, kMaskRaisedZ = 3;

ScreenSlot& page() {
    static ScreenSlot slot(kLayout, dreamlandSlotOptions(kLayout));
    return slot;
}

// The resting place is kept because the arrow may be stopped in the middle of a move. The flag
// tells that the endless action is running, so it is not started again.
struct Arrow {
    engine::Vec2 home;
    bool moving = false;
};

// A timer id of 0 stands for no timer. The shake timers are indexed by chest number less one.
struct State {
    int refillTimer = 0;
    // The part of a second the refill countdown's firings handed over beyond whole seconds.
    double refillCarry = 0;
    int breathTimer = 0;
    std::array<int, kDreamlandChests> shakeTimers{};
    Arrow left, right;
    engine::NodeHandle panel;
};

State& state() {
    static State s;
    return s;
}

engine::ListView* scrollView() { return page().find<engine::ListView>(kScroll); }

std::string twoDigits(int64_t n) {
    char buf[24];
    std::snprintf(buf, sizeof buf, "%02lld", static_cast<long long>(n));
    return buf;
}

// 3725 s gives 01:02:05. The hours are not wrapped at a day, so they simply grow wider from 100
// on.
std::string clockText(int64_t seconds) {
    return twoDigits(seconds / 3600) + ":" + twoDigits(seconds / 60 % 60) + ":" +
           twoDigits(seconds % 60);
}

void writeRefill(int64_t seconds) {
    const auto& c = g_rich_color;
    dreamlandText(page().find(kRefillText),
                  dreamlandRun(c.Green, clockText(seconds)) + dreamlandRun(c.PaleGold, "后增加") +
                      dreamlandRun(c.Green, "1") + dreamlandRun(c.PaleGold, "次挑战次数"),
                  kRefillWidth, false);
}

// Runs at every redraw, so the former timer is deleted first; otherwise two countdowns would lower
// the same value. With full attempts it writes the notice and starts no timer.
void drawRefill() {
    Dreamland_Data& d = dreamlandData();
    page().deleteTimer(state().refillTimer);
    state().refillTimer = 0;
    if (d.leftTimes >= d.maxTimes) {
        dreamlandText(page().find(kRefillText), dreamlandRun(g_rich_color.Red, kFullText),
                      kRefillWidth, false);
        return;
    }
    // Worked out afresh from the absolute refill time, so a countdown that stood still while the
    // screen was closed is right again. A time already past becomes 0.
    d.nextAddTimes = std::max<int64_t>(0, d.timePoint - engine::clock().epochSeconds());
    writeRefill(d.nextAddTimes);
    state().refillCarry = 0;
    state().refillTimer = page().timer(
        [](double seconds) {
            Dreamland_Data& m = dreamlandData();
            // True once the count is 0: the text is written a last time and the timer ends. The
            // attempts are not raised here; that comes with a progress update.
            if (m.nextAddTimes - 1 < 0) {
                writeRefill(0);
                state().refillTimer = 0;
                return false;
            }
            // The whole seconds passed, so the count keeps time at any frame rate.
            m.nextAddTimes = std::max<int64_t>(0, m.nextAddTimes - takeWholeSeconds(state().refillCarry, seconds));
            writeRefill(m.nextAddTimes);
            return true;
        },
        1.0, std::nullopt, "幻境次数倒计时");
}

// Called again and again by followScroll, so it acts when the wanted state differs from the
// present one. Starting the action on each call would pile up moves on the arrow.
void followArrow(int tag, Arrow& arrow, bool show) {
    engine::Node* node = page().find(tag);
    if (!node) return;
    if (show && !arrow.moving) {
        node->setVisible(true);
        engine::runAction(node, engine::RepeatForever(engine::Sequence(
                                    {engine::MoveBy(kArrowSeconds, {kArrowStep, 0}),
                                     engine::MoveBy(kArrowSeconds, {-kArrowStep, 0})})));
        arrow.moving = true;
    } else if (!show && (arrow.moving || node->isVisible())) {
        engine::stopAllActions(node);
        // The action may be cut off part of the way through its step of 10, so the arrow is put
        // back; without this it would drift a little with each showing.
        node->setPosition(arrow.home);
        node->setVisible(false);
        arrow.moving = false;
    }
}

void followScroll() {
    engine::ListView* list = scrollView();
    if (!list) return;
    const float x = list->getInnerContainerPosition().x;
    followArrow(kLeftArrow, state().left, x < kLeftArrowBelow);
    followArrow(kRightArrow, state().right, x > kRightArrowAbove);
    // The background keeps half the content's speed: it moves back by half inside the panel.
    if (engine::Node* panel = state().panel.get()) {
        // At the far end x is -810 and the background sits at +405 inside the panel, so on the
        // screen it has moved by 405 instead of 810.
        if (engine::Node* back = panel->getChildByTag(kBackgroundTag)) back->setPositionX(-x / 2);
    }
}

// Builds the panel by hand: background first, then the path on top. Old items are removed so that
// the list holds one panel, and followScroll reaches the background through the stored handle.
void buildPathArea() {
    engine::ListView* list = scrollView();
    if (!list) return;
    list->setDirection(engine::ScrollDirection::Horizontal);
    list->removeAllItems();
    engine::Ref<engine::Layout> panel = engine::Layout::create({kPanelWidth, kPanelHeight});
    engine::Ref<engine::ImageView> back = engine::ImageView::create(kPathBackground);
    back->setAnchorPoint({0, 0});
    // A placeholder image does not have the picture's size, so it is stretched to cover the panel.
    if (back->isPlaceholder()) back->setContentSize({kPanelWidth, kPanelHeight});
    panel->addChild(back.get(), kBackgroundZ, kBackgroundTag);
    list->pushBackCustomItem(panel.get());
    list->refreshView();
    state().panel = engine::NodeHandle(panel.get());
    // The path scrolls to its current node as it opens, so the panel is in place first.
    if (engine::Node* path = UI_DreamlandChildNode()) panel->addChild(path);
}

// Takes the chest number from 1 to 5. The id is held by reference, so setting it to 0 clears the
// entry in the state.
void stopShake(int i) {
    int& id = state().shakeTimers[static_cast<size_t>(i - 1)];
    page().deleteTimer(id);
    id = 0;
}

// Draws no more chests than there are states, so before the first chest message the layout's own
// pictures stay. InitRewardBox calls it again for new states.
void drawChests() {
    const Dreamland_Data& d = dreamlandData();
    for (int i = 1; i <= kDreamlandChests && i <= static_cast<int>(d.chestStates.size()); ++i) {
        engine::Node* chest = page().need(kChest + i);
        if (!chest) continue;
        // The old shake ends before the new picture is set. The rotation is cleared with it, since
        // a shake stopped halfway would leave the chest tilted.
        stopShake(i);
        chest->setRotation(0);
        if (d.chestStates[static_cast<size_t>(i - 1)] != 0) {
            dreamlandPicture(chest, kChestClaimable);
            const engine::NodeHandle handle(chest);
            auto phase = std::make_shared<double>(0);
            state().shakeTimers[static_cast<size_t>(i - 1)] = page().timer(
                [handle, phase](double dt) {
                    engine::Node* node = handle.get();
                    if (!node) return false;
                    *phase += kShakeSpeed * dt;
                    // Within the cycle the first 20 phase units shake and the other 40 hold the
                    // chest upright: phase 75 is 15 in its cycle and shakes, phase 90 is 30 and
                    // rests.
                    const bool on = static_cast<int64_t>(std::floor(*phase)) % kShakeCycle < kShakeOn;
                    node->setRotation(on ? static_cast<float>(kShakeDegrees * std::sin(*phase)) : 0.f);
                    return true;
                },
                "幻境宝箱摇晃");
        } else {
            // With nothing to claim, the passed count tells a claimed chest from one not yet
            // reached. At 36 passed levels chests 1 to 3 show as claimed, 4 and 5 as closed.
            dreamlandPicture(chest, d.passedCount >= 10 * i ? kChestClaimed : kChestClosed);
        }
    }
}

// A claim is sent for a claimable chest and also while no states are known, which leaves the
// decision to the server. A chest already claimed does nothing, and one not yet reached opens its
// reward preview.
void tapChest(int i) {
    const Dreamland_Data& d = dreamlandData();
    const bool known = i <= static_cast<int>(d.chestStates.size());
    if (!known || d.chestStates[static_cast<size_t>(i - 1)] != 0) {
        sendDreamlandChestClaim(i - 1);
        return;
    }
    if (d.passedCount >= 10 * i) return;
    engine::Node* view = UI_DreamRewardView(d.sceneID, i - 1);
    if (!view) return;
    PushUI(view);
    if (engine::Node* chest = page().find(kChest + i)) {
        const engine::Size size = chest->getContentSize();
        const engine::Vec2 at = chest->convertToWorldSpace({size.width, size.height / 2});
        // The preview goes to the middle of the chest's right edge. The point passes through world
        // coordinates because the two have different parents, and the preview may get its parent
        // only from the push above.
        if (engine::Node* parent = view->getParent()) view->setPosition(parent->convertToNodeSpace(at));
    }
}

void drawPageTexts() {
    dreamlandText(page().find(kPageText),
                  dreamlandRun(g_rich_color.ShiningGold,
                               std::to_string(dreamlandData().section) + "/" +
                                   std::to_string(kDreamlandPages)),
                  kPageWidth);
}

// Changes the page shown, not the page of the current level, so the comparison below can tell
// where the player is looking. A step past page 1 or page 5 returns before anything is redrawn.
void turnPage(int step) {
    Dreamland_Data& d = dreamlandData();
    if (step < 0 && d.section > 1) {
        --d.section;
    } else if (step > 0 && d.section < kDreamlandPages) {
        ++d.section;
    } else {
        return;
    }
    // The current page is drawn from the stored progress. A page before it holds passed levels and
    // is shown open; a page after it is shown locked.
    if (d.section == d.nowSection) {
        returnNormal();
    } else if (d.section < d.nowSection) {
        allChildUnlocked();
    } else {
        allChildLocked();
    }
    drawPageTexts();
    checkLeftAndRightButton();
}

void setButton(int tag, bool usable) {
    auto* button = page().find<engine::Widget>(tag);
    if (!button) return;
    if (usable) {
        FUN_Shader_Close(button);
    } else {
        FUN_Shader_HD(button);
    }
    button->setTouchEnabled(usable);
}

}  // namespace

// The setup has to run before the update: it clears the state, and the update then stores the id
// of the refill timer there. The other way round that id would be lost and the timer could not be
// deleted later.
engine::Node* UI_DreamlandHurdles() {
    if (page().isOpen()) return nullptr;
    engine::Layout* root = page().open("no dreamland progress screen");
    if (!root) return nullptr;
    InitUI_DreamlandHurdles();
    UpdateUI_DreamlandHurdles();
    return root;
}

void InitUI_DreamlandHurdles() {
    Dreamland_Data& d = dreamlandData();
    d.nowSection = dreamlandPageOf(d.selectLevel);
    d.section = d.nowSection;
    // Cleared before the arrows' resting places and the panel handle are recorded below.
    state() = State();
    for (auto [tag, arrow] : {std::pair{kLeftArrow, &state().left}, std::pair{kRightArrow, &state().right}}) {
        if (engine::Node* node = page().find(tag)) {
            arrow->home = node->getPosition();
            // Hidden at first; followScroll shows the arrow that fits once it knows the scroll
            // position.
            node->setVisible(false);
        }
    }
    page().onTap(kClose, CloseUI_DreamlandHurdles);
    page().onTap(kItemButton, [] { PushUI(UI_DreamlandUsingItem()); });
    page().onTap(kPrevPage, [] { turnPage(-1); });
    page().onTap(kNextPage, [] { turnPage(+1); });
    for (int i = 1; i <= kDreamlandChests; ++i) page().onTap(kChest + i, [i] { tapChest(i); });
    buildPathArea();
    page().timer(followScroll, "幻境箭头");
    drawChests();
    // Before a scene has been chosen its number is 0, which has no name row of its own, so the
    // caption falls back to scene 1.
    if (const std::optional<DreamlandScene> scene = dreamlandScene(d.sceneID == 0 ? 1 : d.sceneID)) {
        dreamlandText(page().find(kCaption), dreamlandRun(g_rich_color.ShiningGold, scene->name),
                      kPageWidth * 2);
    }
}

// Does nothing while the screen is closed; the values wait in the model until the next opening.
void UpdateUI_DreamlandHurdles() {
    if (!page().isOpen()) return;
    const Dreamland_Data& d = dreamlandData();
    if (d.sceneID != 0) {
        const std::string n = std::to_string(d.sceneID) + ".png";
        dreamlandPicture(page().find(kScenePicture), kScenePicturePrefix + n);
        dreamlandPicture(page().find(kSceneTitle), kSceneTitlePrefix + n);
    }
    drawPageTexts();
    checkLeftAndRightButton();
    if (engine::Node* bar = page().find(kBar)) {
        // The cast comes before the division, as whole numbers would give 0 for anything below 50.
        // With 36 levels passed the bar is scaled to 0.72.
        bar->setScaleX(static_cast<float>(d.passedCount) / kDreamlandLevels);
    }
    dreamlandText(page().find(kPassedText),
                  dreamlandRun(g_rich_color.Green, std::to_string(d.passedCount) + kPassedCaption),
                  kPassedWidth);
    dreamlandText(page().find(kTimesText),
                  dreamlandRun(g_rich_color.Green,
                               std::to_string(d.leftTimes) + "/" + std::to_string(d.maxTimes)),
                  kTimesWidth);
    drawRefill();
    if (d.passedCount == kDreamlandLevels) allLevelHavePassed();
}

// The path closes first because it sits inside this screen's panel. The passed count is set to 0
// in the model, which outlives the screen, so code that runs after the closing no longer finds it.
void CloseUI_DreamlandHurdles() {
    CloseUI_DreamlandChildNode();
    dreamlandData().passedCount = 0;
    page().close();
    state() = State();
}

void SetVisibleUI_DreamlandHurdles(bool visible) { page().setVisible(visible); }
std::optional<bool> GetVisibleUI_DreamlandHurdles() { return page().visible(); }

// Percentages outside 0..100 are ignored rather than clamped. A scroll still running is stopped
// first, so that it does not pull against the new one.
void scorllToPercent(double percent) {
    if (!page().isOpen() || percent < 0 || percent > 100) return;
    engine::ListView* list = scrollView();
    if (!list) return;
    list->stopAutoScroll();
    list->scrollToPercentHorizontal(static_cast<float>(percent), kScrollSeconds, false);
}

void resetDreamlandScreens() {
    state() = State();
    resetDreamlandPath();
    resetDreamlandRunAway();
    resetDreamlandPassReward();
    resetDreamlandCards();
    resetDreamlandUsingItem();
}

// The states are stored even while the screen is closed, and the setup draws them when it opens.
void InitRewardBox(const std::vector<int>& states) {
    dreamlandData().chestStates = states;
    if (page().isOpen()) drawChests();
}

void checkLeftAndRightButton() {
    const int section = dreamlandData().section;
    setButton(kPrevPage, section > 1);
    setButton(kNextPage, section < kDreamlandPages);
}

void allLevelHavePassed() {
    // A breath timer already noted means the mask is up, so a further redraw does not start a
    // second one.
    if (!page().isOpen() || state().breathTimer != 0) return;
    engine::Node* mask = page().find(kMask);
    if (mask) {
        mask->setVisible(true);
        mask->setLocalZOrder(kMaskZ);
    }
    // Lifted one step above the mask, 3 over 2, so it is not covered by it.
    if (engine::Node* raised = page().find(kMaskRaised)) raised->setLocalZOrder(kMaskRaisedZ);
    for (int tag : {kPrevPage, kNextPage, kScroll}) {
        if (auto* w = page().find<engine::Widget>(tag)) w->setTouchEnabled(false);
    }
    const engine::NodeHandle handle(mask);
    auto phase = std::make_shared<double>(0);
    state().breathTimer = page().timer(
        [handle, phase](double dt) {
            engine::Node* node = handle.get();
            if (!node) return false;
            *phase += kBreathSpeed * dt;
            // The phase grows by 2 a second, so one breath takes about 3.1 s. The same value in
            // all three channels dims the mask without tinting it.
            const auto c = static_cast<uint8_t>(std::lround(kBreathMiddle + kBreathSwing * std::sin(*phase)));
            node->setColor({c, c, c});
            return true;
        },
        "幻境通关呼吸");
}

}  // namespace client
