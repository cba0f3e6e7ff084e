/*
 * Runs the tower fight's HUD with its opening countdown, remaining time, warning sword and result
 * stamps, and the reward screen that follows a challenge. The HUD opens and closes by the current
 * map, and its timers hang on its page. Server messages just store time, monsters and the passed
 * flag in the shared FightState; the time timer acts on them at its next firing. The result waits
 * until the countdown is over, then the stamps land one after another on a separate overlay. The
 * reward screen has its own page and timers and does not need the HUD to be open.
 */
#include "client/instances/MarsTowerFight.h"

#include <cmath>
#include <algorithm>
#include <memory>

#include "about_equip.pb.h"
#include "about_pet_3.pb.h"
#include "client/effects/NodeLooks.h"
#include "client/frame/Binding.h"
#include "client/frame/Colors.h"
#include "client/frame/Commands.h"
#include "client/frame/NumberText.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/TimerSeconds.h"
#include "client/instances/BossText.h"
#include "client/instances/InstanceCalls.h"
#include "client/instances/InstanceScreens.h"
#include "client/instances/MarsTower.h"
#include "client/items/DropsManager.h"
#include "client/items/ItemBase.h"
#include "client/items/ItemIcons.h"
#include "client/effects/ScreenTweens.h"
#include "client/world/GameScene.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

constexpr const char* kTag = "instances";
constexpr const char* kMission = "res/UIEditor/zerarurezudare/mission/";
constexpr const char* kStamps = "res/UIEditor/zerarurezudare/duoren/";
constexpr const char* kSword = "res/img/10575.png";
constexpr int kCountdownStart = 3;
constexpr int64_t kTimeStart = 300, kWarnAt = 20;
// The swing angle starts at 90 and shrinks by a tenth per firing until it is 2 or less, which
// takes 37 firings; after that the wobble moves the sword up to 5 to either side.
constexpr double kSwingStart = 90, kSwingFactor = 0.9, kSwingRest = 2, kWobble = 5, kWobbleStep = 0.1;
// Four stamps 93 apart span 279, and half of that is 139.5, so the row is centred on the screen.
constexpr float kStampLeft = 139.5f, kStampGap = 93, kStampY = 480;
// The scale drops by 1 per firing, so a stamp takes 9 firings to go from 10 to 1.
constexpr double kStampScale = 10, kStampStep = 0.02;

ScreenSlot& page() {
    static ScreenSlot slot(kMarsTowerFightLayout, {.logTag = kTag,
                                                   .missing = SlotMissingLine::isMissing("tower HUD widget"),
                                                   .tap = {.enableTouch = true}});
    return slot;
}

// The stamp overlay, made on first use.
ScreenSlot& overlaySlot() {
    static ScreenSlot slot({}, {.logTag = kTag});
    return slot;
}

struct FightState {
    int countdown = kCountdownStart;
    int64_t timeLeft = kTimeStart, monstersLeft = 0;
    // The part of a second the time's firings handed over beyond whole seconds.
    double timeCarry = 0;
    // The sword flag is true while either sword has been hung. It keeps the warning and the result
    // from being raised again on each tick.
    bool passed = false, sword = false;
    // 0 means no time timer is running, which lets CallBack_19_78 start a new one.
    int timeTimer = 0;
};
FightState& state() {
    static FightState s;
    return s;
}

void drawTime() {
    if (auto* t = page().find<engine::Text>(kFightTime)) t->setString(Return_BigTime_All(static_cast<double>(state().timeLeft)));
}

// Hangs the sword from its top centre at the point, swinging in and then wobbling sideways.
void hangSword(engine::Node* parent, engine::Vec2 at, int tag) {
    if (!parent) return;
    engine::Ref<engine::ImageView> sword = engine::ImageView::create(kSword);
    if (!sword) return;
    FUN_Shader_MiaoBian(sword.get(), 1, true);
    sword->setTag(tag);
    // The sword turns about its anchor, so with the top centre as anchor it swings from the point
    // it hangs on.
    sword->setAnchorPoint({0.5f, 1});
    sword->setPosition(at);
    sword->setRotation(0);
    parent->addChild(sword.get());
    const engine::NodeHandle handle(sword.get());
    // Held by shared pointers so the values carry over from one firing to the next and live as
    // long as the callback.
    auto angle = std::make_shared<double>(kSwingStart);
    auto t = std::make_shared<double>(0);
    page().timer(
        [handle, angle, t, at](double) {
            engine::Node* s = handle.get();
            // A sword that was taken off its parent ends its timer here.
            if (!s || !s->getParent()) return false;
            if (*angle > kSwingRest) {
                *angle *= kSwingFactor;
                s->setRotation(static_cast<float>(kSwingStart - *angle));
                return true;
            }
            *t += kWobbleStep;
            s->setPositionX(at.x + static_cast<float>(kWobble * std::sin(*t)));
            return true;
        },
        "战神塔宝剑");
}

// Removes the low-time sword and clears the flag, so that tickTime can go on to the result. The
// flag is left alone when no such sword is found: a sword on the leave button means the result has
// already been shown.
void takeWarningSword() {
    if (engine::Node* time = page().find(kFightTime)) {
        if (engine::Node* parent = time->getParent()) {
            if (engine::Node* warning = parent->getChildByTag(kFightWarningSword)) {
                warning->removeFromParent();
                state().sword = false;
            }
        }
    }
}

// Counts the time down and raises the result or the low-time warning. Time running out is handled
// first and ends the timer, so no result is shown in that firing. A remaining time of exactly 0
// still goes through the checks below.
bool tickTime(double seconds) {
    FightState& s = state();
    // The whole seconds passed, so the count keeps time at any frame rate.
    s.timeLeft -= takeWholeSeconds(s.timeCarry, seconds);
    if (s.timeLeft < 0) {
        s.timeLeft = 0;
        drawTime();
        // Marks the timer as ended, so a later message with new time can start it again.
        s.timeTimer = 0;
        return false;
    }
    drawTime();
    // A pass that arrives during the opening countdown waits until the countdown reaches 0.
    if (s.passed && s.countdown == 0) {
        takeWarningSword();
        if (!s.sword) {
            // Set before the result so that it is shown once. It also keeps the low-time check
            // below from hanging a second sword after a pass.
            s.sword = true;
            PushUI(MarsTowerFightResult(true, 1, 4));
            if (engine::Node* leave = page().find(kFightLeave)) {
                const engine::Size size = leave->getContentSize();
                hangSword(leave, {size.width / 2, size.height}, kFightLeaveSword);
            }
        }
    }
    if (s.timeLeft <= kWarnAt && !s.sword) {
        s.sword = true;
        if (engine::Node* time = page().find(kFightTime)) {
            const engine::Vec2 at = time->getPosition();
            hangSword(time->getParent(), {at.x + time->getContentSize().width + 20, at.y}, kFightWarningSword);
        }
    }
    return true;
}

void startTimeTimer() {
    // A fraction left from an earlier run would otherwise shorten the first second of the new one.
    state().timeCarry = 0;
    state().timeTimer = page().timer([](double seconds) { return tickTime(seconds); }, 1, std::nullopt, "战神塔剩余时间");
}

// Steps from 3 to 2 to 1 and hides the picture at 0, which ends the timer. The picture for 1 has
// no number in its name, unlike those for 2 and 3.
bool tickCountdown() {
    FightState& s = state();
    s.countdown = std::max(0, s.countdown - 1);
    auto* image = page().find<engine::ImageView>(kFightCountdown);
    if (s.countdown == 0) {
        if (image) image->setVisible(false);
        return false;
    }
    if (image) {
        image->loadTexture(std::string(kMission) +
                           (s.countdown == 1 ? "FB02_07.png" : "FB02_07_" + std::to_string(s.countdown) + ".png"));
    }
    return true;
}

// After a pass the leave request goes out at once; before it, the player is asked first and the
// request is sent on confirmation.
void leave() {
    if (state().passed) {
        send_msg(make_cmd(7, 51));
        return;
    }
    PushUI(UI_FuBen_Trips(bossRun(g_rich_color.White, "是否退出战神塔挑战？") +
                              bossRun(g_rich_color.Red, "退出后无法获得奖励，但不会扣除次数"),
                          [] { send_msg(make_cmd(7, 51)); }, nullptr));
}

// Drops stamp number first onto the overlay and, when it lands, calls itself for the next one.
// Once first exceeds last the chain is complete and onDone runs. A closed HUD, a missing overlay
// or a missing picture ends the chain without calling onDone.
void stamp(bool success, int first, int last, std::function<void()> onDone) {
    if (!page().isOpen()) return;
    if (first > last) {
        if (onDone) onDone();
        return;
    }
    engine::Node* overlay = overlaySlot().root();
    if (!overlay) return;
    engine::Ref<engine::ImageView> image = engine::ImageView::create(
        std::string(kStamps) + (success ? "tc_" : "ts_") + std::to_string(first) + ".png");
    if (!image) return;
    image->setPosition({visibleSize.width / 2 - kStampLeft + static_cast<float>(first - 1) * kStampGap, kStampY});
    image->setScale(static_cast<float>(kStampScale));
    overlay->addChild(image.get());
    const engine::NodeHandle handle(image.get());
    auto scale = std::make_shared<double>(kStampScale);
    page().timer(
        [handle, scale, success, first, last, onDone](double) {
            engine::Node* s = handle.get();
            if (!s) return false;
            *scale = std::max(1.0, *scale - 1);
            s->setScale(static_cast<float>(*scale));
            if (*scale > 1) return true;
            // The next stamp gets its own timer, so this one ends by returning false.
            stamp(success, first + 1, last, onDone);
            return false;
        },
        kStampStep, std::nullopt, "战神塔印章");
}

}  // namespace

engine::Node* UI_MarsTowerFightInfo() {
    if (page().isOpen()) return nullptr;
    engine::Node* root = page().open("no war-god tower HUD");
    if (!root) return nullptr;
    InitUI_MarsTowerFightInfo();
    return root;
}

void InitUI_MarsTowerFightInfo() {
    if (!page().isOpen()) return;
    page().onTap(kFightLeave, leave);
    if (auto* image = page().find<engine::ImageView>(kFightCountdown)) {
        image->setVisible(true);
        // The picture must match kCountdownStart, because the timer loads a new one only after its
        // first step.
        image->loadTexture(std::string(kMission) + "FB02_07_3.png");
    }
    // The floor comes from the tower screen's selection, or 0 when nothing was selected.
    if (auto* floor = page().find<engine::Text>(kFightFloor)) floor->setString(std::to_string(g_getSelectFloor().value_or(0)));
    page().timer([](double) { return tickCountdown(); }, 1, std::nullopt, "战神塔倒计时");
    startTimeTimer();
}

// The seconds are kept even while the HUD is closed and appear at the next tick; the floor is just
// written to the label, so it is lost when the HUD is not open.
void UpdateUI_MarsTowerFightInfo(std::optional<int64_t> seconds, std::optional<int64_t> floor) {
    if (seconds) state().timeLeft = *seconds;
    if (!page().isOpen()) return;
    if (auto* label = page().find<engine::Text>(kFightFloor); label && floor) label->setString(std::to_string(*floor));
}

void CloseUI_MarsTowerFightInfo() {
    if (!page().isOpen()) return;
    // Resets the flags of this visit so the next opening starts with a fresh countdown. The
    // remaining time and monsters are kept, since CallBack_19_78 may set them before the HUD
    // opens.
    FightState& s = state();
    s.passed = false;
    s.sword = false;
    s.countdown = kCountdownStart;
    s.timeTimer = 0;
    overlaySlot().close();
    page().close();
}

void SetVisibleUI_MarsTowerFightInfo(bool visible) { page().setVisible(visible); }
std::optional<bool> GetVisibleUI_MarsTowerFightInfo() { return page().visible(); }
engine::Node* getMarsTowerFightNode() { return page().root(); }
bool isInMarsTower() { return page().isOpen(); }

void g_CheckUI_MarsTowerFightInfo() {
    if (GameScene_GetNowMapID() == kMarsTowerMap) {
        PushUI(UI_MarsTowerFightInfo());
    } else {
        CloseUI_MarsTowerFightInfo();
    }
}

// Plays stamps first to last and returns the overlay. It needs the open HUD, because the stamps'
// timers run on its page. An empty range calls onDone at once and returns null.
engine::Node* MarsTowerFightResult(bool success, int first, int last, std::function<void()> onDone) {
    if (!page().isOpen()) return nullptr;
    if (first > last) {
        if (onDone) onDone();
        return nullptr;
    }
    if (!overlaySlot().isOpen()) {
        // A full-screen layer without a touch listener: touches pass through to the scene.
        engine::Ref<engine::Node> layer = engine::Node::create();
        layer->setContentSize(visibleSize);
        overlaySlot().hold(layer.get());
    }
    stamp(success, first, last, std::move(onDone));
    return overlaySlot().root();
}

engine::Node* marsTowerStampOverlay() { return overlaySlot().root(); }
int marsTowerCountdown() { return state().countdown; }
int64_t marsTowerTimeLeft() { return state().timeLeft; }
int64_t marsTowerMonstersLeft() { return state().monstersLeft; }
bool marsTowerPassed() { return state().passed; }

namespace {

ScreenSlot& awardPage() {
    static ScreenSlot slot(kMarsTowerChallengeAwardLayout, {.logTag = kTag, .tap = {.enableTouch = true}});
    return slot;
}

constexpr double kAwardZoom = 0.3, kLightTurn = 3, kAutoClaim = 10;

// Called by both the claim button and the timer. The first call closes the page, so a later one
// stops at the open check and sends nothing.
void claimChallengeAward() {
    if (!awardPage().isOpen()) return;
    send_msg(make_cmd(7, 51), netData::InsStatus());
    std::vector<int> icons;
    std::vector<engine::Vec2> points;
    for (int k = 0; k < kChallengeAwardSlots; ++k) {
        engine::Node* slot = awardPage().find(kChallengeAwardSlot1 + k);
        engine::Node* cell = slot ? slot->getChildByTag(1) : nullptr;
        if (!cell) continue;
        // The name must hold the item id as digits, as UI_MarsTowerChallengeAward writes it,
        // because stoll throws on other text.
        const Item_Base_Data* base = findItemBase(std::stoll(cell->getName()));
        if (!base) continue;
        icons.push_back(static_cast<int>(base->IconID));
        const engine::Size size = slot->getContentSize();
        // Icons and points are added together, so each icon flies from its own slot. The positions
        // are read before the page is closed below.
        points.push_back(slot->convertToWorldSpace({size.width / 2, size.height / 2}));
    }
    if (!icons.empty()) DropsManager::get_instance().RewardMoveToBag(icons, points);
    CloseUI_MarsTowerChallengeAward();
}

}  // namespace

// Places the items in the slots and lets the player claim them, or claims them itself after a
// delay. Items beyond the number of slots are not shown.
engine::Node* UI_MarsTowerChallengeAward(const std::vector<std::pair<int64_t, int64_t>>& items) {
    if (awardPage().isOpen()) return nullptr;
    engine::Node* root = awardPage().open("no challenge reward screen");
    if (!root) return nullptr;
    UI_Zoom(root, kAwardZoom);
    int slot = 0;
    for (const auto& [id, count] : items) {
        if (slot >= kChallengeAwardSlots) break;
        if (id <= 0 || count <= 0) continue;
        // The slot advances for valid items alone, so skipped ones leave no gap: with counts 2, 0
        // and 1 the first and third items take slots 1 and 2.
        engine::Node* place = awardPage().find(kChallengeAwardSlot1 + slot++);
        if (!place) continue;
        if (engine::Ref<engine::ImageView> cell = Item_GetSender_ModelID(id, false, count)) {
            // claimChallengeAward finds the cell by this tag and reads the id from its name, so
            // these two must change together with it.
            cell->setTag(1);
            cell->setName(std::to_string(id));
            place->addChild(cell.get());
        }
    }
    if (engine::Node* light = awardPage().find(kChallengeAwardLight)) {
        if (auto* w = dynamic_cast<engine::Widget*>(light)) ChangeAnchor(w, 0.5f, 0.5f);
        const engine::NodeHandle handle(light);
        awardPage().timer(
            [handle](double) {
                engine::Node* l = handle.get();
                if (!l) return false;
                l->setRotation(l->getRotation() + static_cast<float>(kLightTurn));
                return true;
            },
            "战神塔奖励光");
    }
    awardPage().onTap(kChallengeAwardClaim, claimChallengeAward);
    awardPage().timer([](double) { claimChallengeAward(); return false; }, kAutoClaim, 0, "战神塔奖励自动领取");
    return root;
}

void CloseUI_MarsTowerChallengeAward() { awardPage().close(); }
engine::Node* getMarsTowerChallengeAwardNode() { return awardPage().root(); }

// Stores the time and monsters even when the HUD is closed, so a HUD opened later starts from the
// right time.
void CallBack_19_78(const netData::stBattleTowerCopyInfo& msg) {
    FightState& s = state();
    s.timeLeft = msg.nlefttime();
    s.monstersLeft = msg.nleftmon();
    // A visit whose time ran out gets its timer back with the new time.
    if (page().isOpen() && s.timeTimer == 0) startTimeTimer();
}

// Sets the flag alone; tickTime shows the result at its next firing, so a running time timer is
// needed for it to appear.
void CallBack_19_80(const netData::stBattleTowerSuccPass&) { state().passed = true; }

void loadMarsTowerFightModule() {
    bindMsg(19, 78, CallBack_19_78, {"CallBack_19_78", "instances"});
    bindMsg(19, 80, CallBack_19_80, {"CallBack_19_80", "instances"});
}

void resetMarsTowerFight() { state() = FightState(); }

}  // namespace client
