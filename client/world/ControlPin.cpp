/*
 * Draws an on-screen joystick and turns the finger's offset from its centre into one of eight
 * running directions for the main role. An accepted touch stores the finger's place and schedules
 * a one-shot step; later moves do the same, and the step places the knob and writes the direction.
 * Releasing, cancelling or deleting the joystick goes through endHold, which stops a pending step
 * and zeroes the direction. A separate timer moves the opacity towards a target that the touch
 * handlers only set. Everything shares the one PinState, and createControlPin needs the world
 * layer to exist first.
 */
#include "client/world/ControlPin.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "client/effects/Animation.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/Timer.h"
#include "client/kit/FullScreen.h"
#include "client/kit/SysMsg.h"
#include "client/kit/Tools.h"
#include "client/world/ActorPass.h"
#include "client/world/Actors.h"
#include "client/world/MainRolePos.h"
#include "client/world/Movement.h"
#include "client/world/TapInput.h"
#include "client/world/World.h"
#include "client/world/WorldHooks.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

constexpr const char* kTag = "world";
// The delay from a finger change to its step, so a moving finger causes at most about 20 steps a
// second.
constexpr double kStepSeconds = 0.05;
constexpr int kMoveLimitedMsg = 200047;
constexpr int kFadeStep = 10;
// tan 30 and tan 60: the borders between an axis direction and a diagonal.
constexpr float kDiagonal = 0.7071f;
constexpr const char* kHintFrame = "res/UIEditor/zerarurezudare/logo/shuimo/xs_05.png";
constexpr int64_t kHintHandOwner = 1;

// The joystick and its hint sit in separate slots because the hint closes at each accepted touch
// while the joystick stays. A stepTimer or fadeTimer of 0 means that no such timer exists.
struct PinState {
    ScreenSlot screen{kControlPinLayout, {.logTag = kTag}};
    ScreenSlot hint{"", {.logTag = kTag}};
    engine::NodeHandle knob;
    std::shared_ptr<engine::TouchListener> listener;
    bool held = false;
    bool enabled = true;
    int stepTimer = 0;
    int fadeTimer = 0;
    int opacity = kControlPinHeldOpacity;
    int target = kControlPinIdleOpacity;
    // The finger's place during a hold, read by the step.
    engine::Vec2 finger;
    engine::Vec2 runDir;
};

PinState& pin() {
    static PinState s;
    return s;
}

engine::Size screenSize() { return engine::visibleSize(); }

float length(engine::Vec2 d) {
    return static_cast<float>(std::hypot(static_cast<double>(d.x), static_cast<double>(d.y)));
}

// The running direction: the main role's RunDir, which the movement follows.
void setRunDir(engine::Vec2 dir) {
    PinState& s = pin();
    s.runDir = dir;
    // The pin keeps its own copy even when there is no main role, and mainRoleRunDir returns that
    // copy, not the actor's.
    if (Actor_Data* self = Player_GetPlayers()) *self->RunDir = {dir.x, dir.y};
}

void deleteStep() {
    PinState& s = pin();
    Timer_Delete(s.stepTimer);
    s.stepTimer = 0;
}

void step() {
    PinState& s = pin();
    // Clearing the id first lets the next finger move schedule again; with a stale id scheduleStep
    // would return early each time.
    deleteStep();
    // The step goes on either way: the movement itself refuses such a role.
    if (const Actor_Data* self = Player_GetPlayers()) {
        // One message at most per step: a role both stunned and limited gets only the stun
        // message.
        if (self->Stun > 0) {
            pushMsg(kStunnedMsg);
        } else if (self->LimiteMove > 0) {
            pushMsg(kMoveLimitedMsg);
        }
    }
    const engine::Vec2 centre = controlPinCentre();
    const engine::Vec2 d{s.finger.x - centre.x, s.finger.y - centre.y};
    const float len = length(d);
    engine::Vec2 knobAt = s.finger;
    // Only the knob's drawn place is limited to the clamp circle, by scaling the offset to that
    // length. The direction below is taken from the full offset.
    if (len >= kControlPinClamp) {
        knobAt = {centre.x + d.x * kControlPinClamp / len, centre.y + d.y * kControlPinClamp / len};
    }
    setRunDir(joystickDirection(d));
    if (engine::Node* knob = s.knob.get()) knob->setPosition(knobAt);
    setUnFightMode();
    worldNoticeHooks().closeStoryHint();
}

void scheduleStep() {
    PinState& s = pin();
    // Moves that arrive while a step is pending only replace the finger's place. Three moves
    // within 0.05 s give one step, which uses the third.
    if (s.stepTimer != 0) return;
    s.stepTimer = Timer_Create([] { step(); }, kStepSeconds, std::nullopt,
                               std::string("检查轮盘移动"));
}

// The end of a hold: by the finger's release, a cancelled touch or the joystick's removal.
void endHold(bool report) {
    PinState& s = pin();
    // Makes a second end harmless: with no hold in progress nothing is stopped or sent.
    if (!s.held) return;
    // The pending step goes before the direction is zeroed, or it would fire later and set the
    // role running again with no finger down.
    deleteStep();
    setRunDir({0, 0});
    s.held = false;
    s.target = kControlPinIdleOpacity;
    if (engine::Node* knob = s.knob.get()) knob->setPosition(controlPinCentre());
    const ActorKey role = Player_GetMainRole();
    // On removal of the joystick the hold ends here: no run call, no position sent and no change
    // of action.
    if (!report) return;
    Player_RunByWay(role, -1);
    if (Actor_Data* self = Player_GetPlayers()) {
        SendMainRolePos(self->LogicPos->x, self->LogicPos->y);
        // Only a role at level 6 is moved on to 7, so a role in another action keeps it.
        if (self->ActionLevel == 6) {
            self->ActionLevel = 7;
            self->MoveAction = 0;
            Player_setActionState(role, 7);
        }
    }
}

bool touchDown(const engine::Touch& touch) {
    PinState& s = pin();
    const engine::Vec2 centre = controlPinCentre();
    const engine::Vec2 d{touch.location.x - centre.x, touch.location.y - centre.y};
    // The disabled flag is checked only here, so disabling during a hold does not end it. The
    // reach is measured from the joystick's centre, not from the knob's current place.
    if (!s.enabled || length(d) > kControlPinReach) return false;
    Cls_FULLSCREEN_UI_OPEN_MODE();
    g_ShowDirectionTips(false);
    s.finger = touch.location;
    scheduleStep();
    s.held = true;
    s.target = kControlPinHeldOpacity;
    worldNoticeHooks().removeAutoWalkMarker();
    return true;
}

void touchMoved(const engine::Touch& touch) {
    pin().finger = touch.location;
    scheduleStep();
}

void fade() {
    PinState& s = pin();
    engine::Node* root = s.screen.root();
    if (!root || s.opacity == s.target) return;
    // The min and max stop the last stride at the target, so the value cannot swing around it.
    // From 255 to 100 takes 16 calls: fifteen of 10 and a last one of 5.
    if (s.opacity < s.target) {
        s.opacity = std::min(s.opacity + kFadeStep, s.target);
    } else {
        s.opacity = std::max(s.opacity - kFadeStep, s.target);
    }
    s.opacity = std::clamp(s.opacity, 0, 255);
    root->setOpacity(s.opacity);
    for (const engine::Ref<engine::Node>& child : root->getChildren()) child->setOpacity(s.opacity);
}

engine::Ref<engine::ImageView> centredImage(const char* path, engine::Vec2 at) {
    engine::Ref<engine::ImageView> image = engine::ImageView::create(path);
    image->setAnchorPoint({0.5f, 0.5f});
    image->setPosition(at);
    image->setTouchEnabled(false);
    return image;
}

}  // namespace

engine::Node* createControlPin() {
    PinState& s = pin();
    if (!worldLayer()) {
        engine::logWarn(kTag, "no world: no joystick");
        return nullptr;
    }
    // A repeated call returns the open joystick, so no second listener or screen is made.
    if (engine::Node* root = s.screen.root()) return root;
    const engine::Size size = screenSize();
    engine::Ref<engine::Layout> root =
        engine::Layout::create({size.width / 3, size.height / 3});
    root->setName(kControlPinLayout);
    root->setTag(1);
    root->setTouchEnabled(false);
    const engine::Vec2 centre = controlPinCentre();
    root->addChild(centredImage(kControlPinPad, centre).get());
    engine::Ref<engine::ImageView> knob = centredImage(kControlPinKnob, centre);
    root->addChild(knob.get());
    s.knob = engine::NodeHandle(knob.get());
    s.screen.hold(root.get());
    s.target = kControlPinIdleOpacity;
    // deleteControlPin leaves this timer running, and fade does nothing without a root. A joystick
    // created again therefore reuses it.
    if (s.fadeTimer == 0) {
        s.fadeTimer = Timer_Create([] { fade(); }, std::nullopt, std::nullopt,
                                   std::string(" 虚拟轮盘控制"));
    }
    s.listener = std::make_shared<engine::TouchListener>();
    s.listener->onBegan = touchDown;
    s.listener->onMoved = touchMoved;
    s.listener->onEnded = [](const engine::Touch&) { endHold(true); };
    // A touch the system cancels ends the hold as a release does.
    s.listener->onCancelled = [](const engine::Touch&) { endHold(true); };
    engine::input().addTouchListener(knob.get(), s.listener);
    PushUI(root.get());
    return root.get();
}

engine::Node* controlPin() { return pin().screen.root(); }

void deleteControlPin() {
    PinState& s = pin();
    if (!s.screen.isOpen()) return;
    // Runs while the knob handle and the held flag are still set, since endHold uses both.
    endHold(false);
    // endHold returns early when nothing is held, so the direction is zeroed here for that case
    // too.
    setRunDir({0, 0});
    g_ShowDirectionTips(false);
    s.screen.close();
    s.knob = engine::NodeHandle();
    s.listener.reset();
}

engine::Vec2 controlPinCentre() {
    const engine::Size size = screenSize();
    // On a 1200 by 600 screen this gives (200, 190). Drawing, touch test and step all use this
    // point, so they must keep sharing it.
    return {size.width / 6, size.height / 6 + 90};
}

engine::Node* controlPinKnob() { return pin().knob.get(); }

int controlPinOpacity() { return pin().opacity; }

void g_ShowDirectionTips(bool show) {
    PinState& s = pin();
    if (!show) {
        s.hint.close();
        return;
    }
    // The hint needs an open joystick and is never stacked on itself.
    if (!s.screen.isOpen() || s.hint.isOpen()) return;
    const engine::Size size = screenSize();
    engine::Ref<engine::Layout> root =
        engine::Layout::create({size.width / 3, size.height / 3});
    root->setName("DirectionTips");
    root->setTouchEnabled(false);
    engine::Ref<engine::ImageView> frame = engine::ImageView::create(kHintFrame);
    frame->setScale9Enabled(true);
    frame->setContentSize({240, 33});
    frame->setAnchorPoint({0, 0});
    frame->setPosition({size.width / 6 + 70, size.height / 6 + 70});
    engine::Ref<engine::Text> words = engine::Text::create("使用方向键控制人物移动", "", 20);
    words->setAnchorPoint({0, 0.5f});
    words->setPosition({3, 30});
    frame->addChild(words.get());
    root->addChild(frame.get());
    const engine::Vec2 hand{size.width / 6 + 40, size.height / 6 + 105};
    // On a 1200 by 600 screen the hands stand at (240, 205) and (200, 188), beside the joystick's
    // centre at (200, 190).
    const engine::Vec2 hands[] = {hand, {hand.x - 40, hand.y - 17}};
    const char* names[] = {"Effect_Action/hand01_start", "Effect_Action/hand02_start"};
    for (int i = 0; i < 2; ++i) {
        engine::Ref<engine::Node> play = loadAnimation_Plus_s(
            std::string(names[i]), 0.5, 0.5, -1, {}, AnimationOwner(kHintHandOwner));
        // A hand whose animation does not load is left out, and the hint still opens with the
        // rest.
        if (!play) continue;
        play->setPosition(hands[i]);
        root->addChild(play.get());
    }
    s.hint.hold(root.get());
    PushUI(root.get());
}

engine::Node* directionTips() { return pin().hint.root(); }

// True from an accepted touch until the hold ends, also while the finger rests and no step is
// pending.
bool Get_game_PushBar() { return pin().held; }

void setPushBarEnabled(bool enabled) { pin().enabled = enabled; }

bool isPushBarEnabled() { return pin().enabled; }

engine::Vec2 joystickDirection(engine::Vec2 d) {
    const double ax = std::fabs(static_cast<double>(d.x));
    const double ay = std::fabs(static_cast<double>(d.y));
    // Map coordinates: y grows downwards, so a finger above the centre runs to -y.
    const float sx = d.x < 0 ? -1.0f : 1.0f;
    const float sy = d.y > 0 ? -1.0f : 1.0f;
    // Avoids dividing by zero for a level offset. The exact centre also lands here and gives {1,
    // 0}.
    if (ay == 0) return {sx, 0};
    const double ratio = ax / ay;
    // Offset (10, 40) has ratio 0.25, below tan 30 (about 0.577), and gives {0, -1}. Offset (30,
    // 40) has 0.75, between the borders, and gives {0.7071, -0.7071}, so a diagonal run has about
    // the same length as a straight one.
    if (ratio < kTan30) return {0, sy};
    if (ratio > kTan60) return {sx, 0};
    return {sx * kDiagonal, sy * kDiagonal};
}

engine::Vec2 mainRoleRunDir() { return pin().runDir; }

// Puts the state back to its starting values directly, without endHold: nothing is sent, and the
// actor's own RunDir is not written. Unlike deleteControlPin it also removes the fade timer and
// enables the joystick again.
void resetControlPin() {
    PinState& s = pin();
    deleteStep();
    Timer_Delete(s.fadeTimer);
    s.hint.close();
    s.screen.close();
    s.knob = engine::NodeHandle();
    s.listener.reset();
    s.held = false;
    s.enabled = true;
    s.fadeTimer = 0;
    s.opacity = kControlPinHeldOpacity;
    s.target = kControlPinIdleOpacity;
    s.finger = {};
    s.runDir = {};
}

}  // namespace client
