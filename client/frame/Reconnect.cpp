/*
 * Turns socket errors and failed logins into either a timed new login or the final failure dialog.
 * On_Service_Error and Try_reconnect share the reconnect screen and scheduleLogin, differing in
 * delay and in whether a pending login is replaced. The timer's callback calls the installed
 * login; its outcome comes back through Try_reconnect or Connected_Succ, which count failures up
 * or clear them. One State holds the count, timer ids and dialog handle, while the registered
 * functions live apart from it. The screen must be open before InitUI_Reconnect does anything.
 */
#include "client/frame/Reconnect.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "client/frame/DebugLog.h"
#include "client/frame/FrameServices.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/Timer.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "native/SocketEngine.h"

namespace client {

// The extern declaration in the header gives this constant external linkage; without that include
// it would be local to this file.
const char* const kNetErrorText =
    "</F0,22,246-208-162-255,noneF/>连接失败！请检查网络后重启游戏\n"
    "(部分手机需要在设置中勾选“始终链接数据业务”)";

namespace {

constexpr const char* kTag = "reconnect";
constexpr const char* kLayout = "断线重连";
constexpr int kDimTag = 99999;
constexpr int kSpinnerTag = 39885;
constexpr int kTextTag = 12025;
constexpr int kDimOpacity = 128;
constexpr float kTextWidth = 358;
constexpr const char* kText = "</F0,25,255-255-255-255,noneF/>断线重连中\n请稍候";
// Degrees per timer call: 143 steps reach 357.5, and the 144th reaches 360, which is set back to
// 0.
constexpr float kSpinStep = 2.5f;
constexpr float kFullTurn = 360;

constexpr double kFirstRetrySeconds = 3;
constexpr double kNextRetrySeconds = 5;
constexpr double kStaleScreensSeconds = 0.6;
// Failed connects 1 to 3 each schedule another login; the 4th in a row opens the failure dialog
// instead.
constexpr int kGiveUpAttempt = 4;

// What resetReconnect puts back. Anything that must outlast a reset belongs in Registered.
struct State {
    int attempts = 0;
    std::string address;
    float angle = 0;
    // The spinner's "转圈" timer; it ends on the first frame after the screen closed.
    int spinTimer = 0;
    // The "重连" timer while it has not fired; 0 when none is pending.
    int pendingTimer = 0;
    // The connection-failure dialog while it is up.
    engine::NodeHandle netErrorDialog;
};

State& state() {
    static State s;
    return s;
}

// The reconnect screen.
ScreenSlot& screen() {
    static ScreenSlot slot(kLayout, {.logTag = kTag, .emptyOnClose = true});
    return slot;
}

// The registrations: made once, when the client is wired, and kept for the run.
struct Registered {
    std::map<ConnectionMoment, std::vector<std::function<void()>>> moments;
    // Does nothing until setReconnectLogin replaces it, so a timer that fires earlier is harmless:
    // calling an empty function would throw.
    std::function<void()> login = [] {};
};

Registered& registered() {
    static Registered r;
    return r;
}

// A function run here must not call onConnection for the same moment, since growing the vector
// would invalidate this loop.
void run(ConnectionMoment moment) {
    for (const auto& fn : registered().moments[moment]) fn();
}

bool atMapWithoutRetry() {
    const int map = frameServices().nowMapId();
    return map == 0 || frameServices().onPrologueMap();
}

void cancelPending() {
    State& s = state();
    Timer_Delete(s.pendingTimer);
    s.pendingTimer = 0;
}

// One pending login at a time. `replace` drops a pending one first (the retry after a failed
// connect); otherwise a pending one keeps its deadline and nothing new is scheduled.
void scheduleLogin(double seconds, bool replace) {
    State& s = state();
    if (s.pendingTimer != 0) {
        if (!replace) {
            cclog("重连已在等待中，不再安排新的重连");
            return;
        }
        cancelPending();
    }
    // The id is only known once Timer_Create returns; the callback compares against it then.
    auto id = std::make_shared<int>(0);
    *id = Timer_Create(
        [id] {
            State& now = state();
            // Cleared before the login runs, so a login that fails at once finds no pending timer
            // and can schedule the next. The comparison keeps this callback from clearing the id
            // of a later timer.
            if (now.pendingTimer == *id) now.pendingTimer = 0;
            registered().login();
        },
        seconds, 0.0, std::string("重连"));
    s.pendingTimer = *id;
}

void pushReconnectScreen() { PushUI(UI_Reconnect()); }

}  // namespace

void On_Service_Error() {
    cclog("error: socket错误，代码：");
    cclog("网络连接失败！");
    // Tested before anything else, so an error behind the final dialog neither runs the Lost
    // functions nor opens the spinner.
    if (netErrorShown()) {
        engine::logInfo(kTag, "connection error while the failure dialog is up; no reconnection");
        return;
    }
    if (atMapWithoutRetry()) {
        On_Net_Error();
        return;
    }
    run(ConnectionMoment::Lost);
    pushReconnectScreen();
    // With no replacement, errors at 0 s and 2 s still give one login at 3 s; restarting the wait
    // would let repeated errors postpone it.
    scheduleLogin(kFirstRetrySeconds, false);
}

void Try_reconnect() {
    if (netErrorShown()) {
        engine::logInfo(kTag, "failed connect while the failure dialog is up; no reconnection");
        return;
    }
    if (frameServices().nowMapId() == 0) {
        On_Net_Error();
        return;
    }
    State& s = state();
    ++s.attempts;
    if (s.attempts >= kGiveUpAttempt) {
        engine::logWarn(kTag, "connect failed ", s.attempts, " times in a row; giving up");
        // On_Net_Error gets no dialog while another notice is open, so the notice is closed first.
        frameServices().closeSingleOkNotice();
        CloseUI_Reconnect();
        On_Net_Error();
        return;
    }
    frameServices().closeSingleOkNotice();
    pushReconnectScreen();
    scheduleLogin(kNextRetrySeconds, true);
}

void Connected_Succ() {
    // Only failures in a row count: after two failed connects and a success, the next failure is
    // number 1 again.
    state().attempts = 0;
    CloseUI_Reconnect();
    frameServices().closeSingleOkNotice();
    run(ConnectionMoment::LoginAccepted);
    Timer_Create([] { run(ConnectionMoment::LoginAcceptedLater); }, kStaleScreensSeconds, 0.0,
                 std::string("关闭废弃UI"));
}

void On_Net_Error() {
    // Cancelled before the dialog is requested, so no login fires behind it, even when the dialog
    // cannot be shown.
    cancelPending();
    engine::Node* dialog =
        frameServices().singleOkNotice(kNetErrorText, [] { engine::Director::instance().end(); });
    if (!dialog) {
        engine::logWarn(kTag, "connection-failure dialog not shown: a notice is open already");
        // The handle stays unset here, so netErrorShown does not report a dialog and later errors
        // are still handled.
        return;
    }
    state().netErrorDialog = engine::NodeHandle(dialog);
    PushUI(dialog);
}

void setIpv6(const std::string& address) { state().address = address; }

// The reference points into the shared state, so a later setIpv6 or reset changes what its holder
// sees; copy it to keep the value.
const std::string& getIpv6() { return state().address; }

engine::Node* UI_Reconnect() {
    if (screen().isOpen()) return nullptr;
    engine::Node* root = screen().open("no reconnect screen");
    if (!root) return nullptr;
    if (engine::Node* dim = screen().find(kDimTag)) dim->setOpacity(kDimOpacity);
    InitUI_Reconnect();
    return root;
}

void InitUI_Reconnect() {
    if (!screen().isOpen()) return;
    State& s = state();
    s.angle = 0;
    // One spinner per open screen, however often the set-up runs.
    screen().deleteTimer(s.spinTimer);
    s.spinTimer = screen().timer(
        [] {
            State& now = state();
            now.angle += kSpinStep;
            if (now.angle >= kFullTurn) now.angle = 0;
            // Looked up at each tick rather than captured, so no node pointer outlives the screen.
            // Without the image the angle still advances.
            if (engine::Node* image = screen().find(kSpinnerTag)) {
                image->setAnchorPoint({0.5f, 0.5f});
                image->setRotation(-now.angle);
            }
        },
        "转圈", ScreenSlot::TimerEnd::NextTick);
    if (engine::Node* text = screen().find(kTextTag)) {
        frameServices().richText(text, kText, "居中", kTextWidth);
    }
    run(ConnectionMoment::SpinnerShown);
}

void UpdateUI_Reconnect() {}

void CloseUI_Reconnect() { screen().close(); }

void SetVisibleUI_Reconnect(bool visible) { screen().setVisible(visible); }

std::optional<bool> GetVisibleUI_Reconnect() { return screen().visible(); }

void installReconnect() { native::SocketEngine::getInstance().setErrorHook(On_Service_Error); }

// There is no removal and no check for duplicates: a function added twice runs twice, and what it
// captures must stay valid for the run.
void onConnection(ConnectionMoment moment, std::function<void()> fn) {
    registered().moments[moment].push_back(std::move(fn));
}

void setReconnectLogin(std::function<void()> login) { registered().login = std::move(login); }

int reconnectAttempts() { return state().attempts; }

float reconnectSpinnerAngle() { return state().angle; }

bool reconnectPending() { return state().pendingTimer != 0; }

// The dialogs module holds the notice while it is open and lets it go when it closes.
bool netErrorShown() { return state().netErrorDialog.alive(); }

// The registered functions and the login stay, as they are made only once. The spinner timer is
// deleted explicitly because closing the screen leaves it until the next frame. The dialog's
// handle is dropped without closing the dialog.
void resetReconnect() {
    cancelPending();
    CloseUI_Reconnect();
    State& s = state();
    screen().deleteTimer(s.spinTimer);
    s.spinTimer = 0;
    s.attempts = 0;
    s.address.clear();
    s.angle = 0;
    s.netErrorDialog = engine::NodeHandle();
}

}  // namespace client
