/*
 * Takes an arena bout through its screens: the wait for a match, the start countdown, the running
 * clock, the result and the give-up confirm. Each opener returns null when its screen is already
 * open or cannot be opened, and otherwise calls its Init function, which binds taps and starts
 * timers on that screen. The two message handlers write into the shared BoutState first and then
 * push the screen that reads it. Closing the result asks the server to quit and brings the arena's
 * main screen back a little later.
 */
#include "client/duels/ArenaBout.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "about_activities.pb.h"
#include "client/activities/ActivityCalls.h"
#include "client/activities/ActivityScreens.h"
#include "client/duels/ArenaMain.h"
#include "client/duels/DuelScreens.h"
#include "client/duels/DuelsScreenSlots.h"
#include "client/effects/Animation.h"
#include "client/frame/Commands.h"
#include "client/frame/NumberText.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/Timer.h"
#include "client/frame/TimerSeconds.h"
#include "client/hud/HudCalls.h"
#include "client/kit/RichText.h"
#include "client/world/Actors.h"
#include "client/world/Movement.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

using namespace arena_bout;

// A begin notice with exactly this many seconds starts the countdown; any other value is taken as
// the length of the bout.
constexpr int kStartCountdown = 5;
constexpr double kReopenDelay = 2.0;
constexpr int kAutoCloseFrom = 10;

ScreenSlot& waitPage() { return duelsScreen("擂台战06"); }
ScreenSlot& countPage() { return duelsScreen("擂台战14"); }
ScreenSlot& boutPage() { return duelsScreen("擂台战18"); }
ScreenSlot& resultPage() { return duelsScreen("擂台战13"); }
ScreenSlot& giveupPage() { return duelsScreen("擂台战11"); }

struct BoutState {
    // Time left in the bout, set by the begin notice and run down by the bout screen's timer.
    double seconds = 0;
    int64_t kind = 0;
    int64_t merit = 0;
    int waitSeconds = 0;
    // The part of a second the wait count's firings handed over beyond whole seconds.
    double waitCarry = 0;
    // Kept so that the close can delete the timer; 0 stands for none.
    int waitTimer = 0;
    // Whether the countdown adds its start animation; set by the opener just before Init reads it.
    bool effect = false;
};
BoutState& bout() {
    static BoutState s;
    return s;
}

void drawWaitCount() {
    auto* label = waitPage().find<engine::Node>(kWaitCount);
    if (!label) return;
    char text[32];
    // 125 seconds are drawn as "02分05秒".
    std::snprintf(text, sizeof text, "%02d分%02d秒", bout().waitSeconds / 60, bout().waitSeconds % 60);
    MMR_EditRichText_Plus(label, text, "居中", 0, label->getContentSize().height, 120);
}

void drawBoutTime() {
    if (auto* label = boutPage().need<engine::Text>(kBoutTime)) {
        // Rounded down, because the timer subtracts real elapsed time and leaves fractions: 59.7
        // shows as 59.
        label->setString(Return_BigTime_All(std::floor(bout().seconds)));
    }
}

// One stage of the start countdown: its picture at scale 3 shrinking to 1 within 0.2 s, for
// one second; after the fourth, the countdown closes and the arena closes again.
void countStage(int stage) {
    auto* image = countPage().find<engine::ImageView>(kCountImage);
    if (!image) return;
    // Stages 0 to 3 index the picture array, so this test has to come before the picture is
    // loaded.
    if (stage >= 4) {
        image->setVisible(false);
        CloseUI_LeiTai_DJS();
        CloseUI_LeiTai_Main();
        return;
    }
    image->loadTexture(kArenaCountdownPictures[stage]);
    image->setAnchorPoint({0.5f, 0.5f});
    image->setScale(3);
    // Each stage has its own clock, shared between the firings of its timer.
    auto elapsed = std::make_shared<double>(0);
    countPage().timer(
        [stage, elapsed](double dt) {
            auto* i = countPage().find<engine::ImageView>(kCountImage);
            if (!i) return false;
            *elapsed += dt;
            if (*elapsed >= 1) {
                // The next stage starts its own timer, and returning false ends this one, so the
                // stages follow each other without overlapping. From stage 3 this call closes the
                // screen instead.
                countStage(stage + 1);
                return false;
            }
            // Gives 3 at the start, 2 after 0.1 s and 1 after 0.2 s; later the formula drops below
            // 1, and the next line holds the picture at its normal size.
            const double s = 1 + 2 * (1 - 5 * *elapsed);
            i->setScale(static_cast<float>(s > 1 ? s : 1));
            return true;
        },
        "擂台倒计时", ScreenSlot::TimerEnd::NextTick);
}

}  // namespace

double arenaBoutSeconds() { return bout().seconds; }
int64_t arenaResultKind() { return bout().kind; }
int64_t arenaResultMerit() { return bout().merit; }

// The wait screen.
engine::Node* UI_LeiTai_Compele() {
    if (waitPage().isOpen()) return nullptr;
    engine::Layout* root = waitPage().open("the arena wait screen does not open");
    if (!root) return nullptr;
    InitUI_LeiTai_Compele();
    return root;
}

void InitUI_LeiTai_Compele() {
    // Cancelling tells the server to stop the search and closes the wait at once, without waiting
    // for an answer.
    waitPage().onTap(kCancel, [] {
        send_msg(make_cmd(28, 164), netData::stQueryStopSign());
        CloseUI_LeiTai_Compele();
        Close_Rnd_Ani_UI_LeiTai_Main();
    });
    waitPage().timer(
        [] {
            auto* spinner = waitPage().find(kSpinner);
            if (!spinner) return false;
            // Turns 2 degrees back per firing and wraps, so -358 is followed by 0 and the angle
            // does not grow without end.
            float angle = spinner->getRotation() - 2;
            if (angle <= -360) angle += 360;
            spinner->setRotation(angle);
            return true;
        },
        "擂台匹配旋转", ScreenSlot::TimerEnd::NextTick);
    // Both parts are cleared before the first draw, so a second wait starts at 00分00秒 and does not
    // inherit the fraction left from the last one.
    bout().waitSeconds = 0;
    bout().waitCarry = 0;
    drawWaitCount();
    bout().waitTimer = waitPage().timer(
        [](double seconds) {
            // The whole seconds passed, so the count keeps time at any frame rate.
            bout().waitSeconds += static_cast<int>(takeWholeSeconds(bout().waitCarry, seconds));
            drawWaitCount();
        },
        1.0, std::nullopt, "擂台匹配计时");
}
// Nothing of its own to redraw.
void UpdateUI_LeiTai_Compele() {}
void CloseUI_LeiTai_Compele() {
    waitPage().deleteTimer(bout().waitTimer);
    bout().waitTimer = 0;
    waitPage().close();
}
void SetVisibleUI_LeiTai_Compele(bool visible) { waitPage().setVisible(visible); }
std::optional<bool> GetVisibleUI_LeiTai_Compele() { return waitPage().visible(); }

// The start countdown.
engine::Node* UI_LeiTai_DJS(std::optional<bool> noEffect) {
    if (countPage().isOpen()) return nullptr;
    engine::Layout* root = countPage().open("the arena countdown does not open");
    if (!root) return nullptr;
    // Only an explicit true turns the animation off; no value and false both leave it on.
    bout().effect = noEffect != true;
    InitUI_LeiTai_DJS();
    return root;
}

void InitUI_LeiTai_DJS() {
    // The buttons stay hidden when the countdown closes; CloseUI_LeiTai_Batter is what shows them
    // again.
    Set_FUNCTIONBTN_VISIBLE(false);
    if (bout().effect) {
        if (engine::Node* holder = countPage().find(kCountHolder)) {
            if (auto anim = loadAnimation_Plus_s("Effect_Action/44219_start", 0.5, 0.5, 0, {}, AnimationOwner(1))) {
                holder->addChild(anim.get());
            }
        }
    }
    // Starts the chain of four one-second stages, which closes this screen by itself at the end.
    countStage(0);
}
// Nothing of its own to redraw.
void UpdateUI_LeiTai_DJS() {}
void CloseUI_LeiTai_DJS() { countPage().close(); }
void SetVisibleUI_LeiTai_DJS(bool visible) { countPage().setVisible(visible); }
std::optional<bool> GetVisibleUI_LeiTai_DJS() { return countPage().visible(); }

// The bout timer.
engine::Node* UI_LeiTai_Batter() {
    if (boutPage().isOpen()) return nullptr;
    engine::Layout* root = boutPage().open("the arena bout timer does not open");
    if (!root) return nullptr;
    InitUI_LeiTai_Batter();
    return root;
}

void InitUI_LeiTai_Batter() {
    Set_FUNCTIONBTN_VISIBLE(false);
    // Drawn once here because the timer first fires a second later.
    drawBoutTime();
    boutPage().timer(
        [](double dt) {
            // Subtracts the time really passed and stops at 0. Reaching 0 does not close the
            // screen; that happens when the end notice arrives.
            bout().seconds = std::max(0.0, bout().seconds - dt);
            drawBoutTime();
        },
        1.0, std::nullopt, "擂台战斗计时", ScreenSlot::TimerEnd::NextTick);
}
// Nothing of its own to redraw.
void UpdateUI_LeiTai_Batter() {}
void CloseUI_LeiTai_Batter() {
    // Without this check, a call with no clock open would still show the function buttons.
    if (!boutPage().isOpen()) return;
    boutPage().close();
    Set_FUNCTIONBTN_VISIBLE(true);
}
void SetVisibleUI_LeiTai_Batter(bool visible) { boutPage().setVisible(visible); }
std::optional<bool> GetVisibleUI_LeiTai_Batter() { return boutPage().visible(); }
bool GetUI_LeiTai_Battle_State() { return boutPage().isOpen(); }

// The result popup.
engine::Node* UI_LeiTai_Result() {
    if (resultPage().isOpen()) return nullptr;
    engine::Layout* root = resultPage().open("the arena result does not open");
    if (!root) return nullptr;
    InitUI_LeiTai_Result();
    return root;
}

void InitUI_LeiTai_Result() {
    static const char* const kPictures[3][2] = {
        {"res/UIEditor/zerarurezudare/daohu/hu_13_2.png", "res/UIEditor/zerarurezudare/leitai/LT_17.png"},
        {"res/UIEditor/zerarurezudare/daohu/hu_13.png", "res/UIEditor/zerarurezudare/leitai/LT_17_4.png"},
        {"res/UIEditor/zerarurezudare/leitai/LT_17_2.png", "res/UIEditor/zerarurezudare/leitai/LT_17_3.png"}};
    const int64_t kind = bout().kind;
    // The kind comes straight from the message and indexes the table, so another value must not
    // get through; the layout's own pictures then stay.
    if (kind >= 0 && kind <= 2) {
        if (auto* banner = resultPage().need<engine::ImageView>(kBanner)) banner->loadTexture(kPictures[kind][0]);
        if (auto* second = resultPage().need<engine::ImageView>(kSecond)) second->loadTexture(kPictures[kind][1]);
    }
    if (auto* label = resultPage().need<engine::Text>(kPrizeLabel)) label->setString(std::to_string(bout().merit));
    resultPage().onTap(kResultClose, CloseUI_LeiTai_Result);
    resultPage().timer(
        [] {
            auto* light = resultPage().find(kLight);
            if (!light) return false;
            float angle = light->getRotation() + 3;
            // 360 itself is still allowed; the step after it would be 363 and starts again from 0.
            if (angle > 360) angle = 0;
            light->setRotation(angle);
            return true;
        },
        "擂台结果光", ScreenSlot::TimerEnd::NextTick);
    auto left = std::make_shared<int>(kAutoCloseFrom);
    resultPage().timer(
        [left] {
            // Counts before drawing, so the first firing shows 9 and the tenth closes the popup.
            // The close button and this timeout share the same close function.
            --*left;
            if (*left <= 0) {
                CloseUI_LeiTai_Result();
                return false;
            }
            if (engine::Node* text = resultPage().find(kAutoClose)) {
                MMR_EditRichText_Plus(text,
                                      "</F0,20,239-116-3-255,noneF/>" + std::to_string(*left) +
                                          "</F0,20,246-208-162-255,noneF/>秒后自动退出",
                                      "居中", 0, text->getContentSize().height, 155);
            }
            return true;
        },
        1.0, std::nullopt, "擂台结果自动退出", ScreenSlot::TimerEnd::NextTick);
}
// Nothing of its own to redraw.
void UpdateUI_LeiTai_Result() {}
void CloseUI_LeiTai_Result() {
    // Keeps the quit query and the reopening to one per popup, however often the close is called.
    if (!resultPage().isOpen()) return;
    resultPage().close();
    sendActMsg_QueryDayActivityQuit();
    // A free timer and not one of the result screen's, since that screen has just closed. The main
    // screen is created when the timer fires.
    Timer_Create([] { PushUI(UI_LeiTai_Main()); }, kReopenDelay, 0, "擂台重新打开");
}
void SetVisibleUI_LeiTai_Result(bool visible) { resultPage().setVisible(visible); }
std::optional<bool> GetVisibleUI_LeiTai_Result() { return resultPage().visible(); }

// The give-up confirm.
engine::Node* UI_LeiTai_Giveup() {
    if (giveupPage().isOpen()) return nullptr;
    engine::Layout* root = giveupPage().open("the arena give-up confirm does not open");
    if (!root) return nullptr;
    InitUI_LeiTai_Giveup();
    return root;
}
void InitUI_LeiTai_Giveup() {
    // Sends the same quit query as closing the result does, but without scheduling the main screen
    // to reopen.
    giveupPage().onTap(kGiveupOk, [] {
        sendActMsg_QueryDayActivityQuit();
        CloseUI_ActBattleView();
        CloseUI_LeiTai_Giveup();
    });
    giveupPage().onTap(kGiveupCancel, CloseUI_LeiTai_Giveup);
}
// Nothing of its own to redraw.
void UpdateUI_LeiTai_Giveup() {}
void CloseUI_LeiTai_Giveup() { giveupPage().close(); }
void SetVisibleUI_LeiTai_Giveup(bool visible) { giveupPage().setVisible(visible); }
std::optional<bool> GetVisibleUI_LeiTai_Giveup() { return giveupPage().visible(); }

void CallBack_28_165(const netData::stArFightBegin& msg) {
    CloseUI_LeiTai_Main();
    if (msg.secs() == kStartCountdown) {
        // Holds the player's own role still for the same five seconds that the notice announces.
        Player_StopMove(Player_GetMainRole(), kStartCountdown);
        PushUI(UI_LeiTai_DJS(true));
        return;
    }
    // Stored before the push, because opening the clock draws this value at once.
    bout().seconds = msg.secs();
    PushUI(UI_LeiTai_Batter());
}

void CallBack_28_144(const netData::stArFightEnd& msg) {
    // Kind and merit must be in place before the result opens, as its Init reads them once and
    // does not redraw.
    bout().kind = msg.type();
    bout().merit = msg.prizegx();
    PushUI(UI_LeiTai_Result());
    // Also brings the function buttons back, if the clock was open.
    CloseUI_LeiTai_Batter();
}

void registerArenaBoutHandlers() {
    registerHandler("CallBack_28_144", CallBack_28_144);
    registerHandler("CallBack_28_165", CallBack_28_165);
}

// Clears the record only; screens that are open and their timers keep running.
void resetArenaBout() { bout() = BoutState(); }

}  // namespace client
