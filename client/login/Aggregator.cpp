/*
 * Carries the client's login, payment and exit requests to the phone's SDKs by two routes. The
 * YijieInterface methods call a Java adapter and pass their listeners along, while the g_
 * functions call native functions by name and get their answers later through client functions.
 * loadJniSdkManagerModule registers those client functions, so it has to run before an answer can
 * arrive. The account and the exit status are polled: a timer repeats the question until a
 * callback accepts the answer and stops it.
 */
#include "client/login/Aggregator.h"

#include <utility>
#include <vector>

#include "bridge/PhoneBridge.h"
#include "client/frame/ImageCache.h"
#include "client/frame/Registry.h"
#include "client/login/Channel.h"
#include "client/login/Entry.h"
#include "client/login/ServerSelect.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"

namespace client {
namespace {

constexpr const char* kTag = "channel";
constexpr float kAccountPollSeconds = 2;
constexpr float kExitPollSeconds = 1;

void adapter(const std::string& method, const std::vector<AndroidArg>& args) {
    // The adapter reports nothing back about a failed call.
    callJavaStatic(kAggregatorAdapterClass, method, args);
}

AndroidArg handle(YijieInterface::Listener fn) { return AndroidArg::callback(std::move(fn)); }
AndroidArg text(const std::string& value) { return AndroidArg::text(value); }

// A failure is only logged and the caller learns nothing of it; a polled question is simply asked
// again at the next tick.
void native(const std::string& name, const std::vector<std::string>& args = {}) {
    const BridgeResult r = bridge::phone().callNativeFunction(name, args);
    if (!r.ok) engine::logWarn(kTag, "native ", name, " failed: code ", r.code);
}

engine::Scheduler& scheduler() { return engine::Director::instance().scheduler(); }

}  // namespace

// The one holder of both poll ids, shared by the functions that start the polls and the callbacks
// that stop them.
JNI_SDK_MANAGER g_JNI_SDK_MANAGER;

void YijieInterface::setSDKInitListener(Listener fn) const {
    adapter("setInitListener", {handle(std::move(fn))});
}

void YijieInterface::setLoginListener(Listener fn) const {
    adapter("setLoginListener", {handle(std::move(fn))});
}

void YijieInterface::login(const std::string& value) const { adapter("login", {text(value)}); }

void YijieInterface::exit(Listener fn) const { adapter("exit", {handle(std::move(fn))}); }

void YijieInterface::pay(int amount, const std::string& itemName, int count,
                         const std::string& zone, const std::string& url, Listener fn) const {
    // The arguments are matched by position, so their order and types must agree with the
    // adapter's method.
    adapter("pay", {AndroidArg::integer(amount), text(itemName), AndroidArg::integer(count),
                    text(zone), text(url), handle(std::move(fn))});
}

void YijieInterface::setRoleData(const std::string& roleId, const std::string& roleName,
                                 const std::string& roleLevel, const std::string& zoneId,
                                 const std::string& zoneName) const {
    adapter("setRoleData",
            {text(roleId), text(roleName), text(roleLevel), text(zoneId), text(zoneName)});
}

void YijieInterface::setDataString(const std::string& key, const std::string& value) const {
    adapter("setDataString", {text(key), text(value)});
}

void g_RUN_UC_LOGIN_UI() { native("g_RUN_UC_LOGIN_UI"); }
void g_jni_getAccountID() { native("g_jni_getAccountID"); }
void g_jni_exitUc() { native("g_jni_exitUc"); }
void g_jni_getExitStatus() { native("g_jni_getExitStatus"); }
void g_jni_getInitVar() { native("g_jni_getInitVar"); }
void g_jni_setSerId(const std::string& serverAndPage) { native("g_jni_setSerId", {serverAndPage}); }
void g_jni_submitExtendData(const std::string& level, const std::string& roleName,
                            const std::string& serverName, const std::string& userId,
                            const std::string& zoneId) {
    native("g_jni_submitExtendData", {level, roleName, serverName, userId, zoneId});
}

// Asks every 2 seconds until storageCallBack gets an account. The field holds a single id, so a
// running poll has to be stopped before another is started.
void JNI_SDK_MANAGER::getAccountIdAndSerList() {
    accountPoll_ = scheduler().schedule([](float) { g_jni_getAccountID(); }, kAccountPollSeconds);
}

void JNI_SDK_MANAGER::startExitPoll() {
    exitPoll_ = scheduler().schedule([](float) { g_jni_getExitStatus(); }, kExitPollSeconds);
}

// An id of 0 means no poll, which makes a second stop harmless, as when a late answer arrives
// after the first was accepted.
void JNI_SDK_MANAGER::stopAccountPoll() {
    if (accountPoll_) scheduler().unschedule(accountPoll_);
    accountPoll_ = 0;
}

void JNI_SDK_MANAGER::stopExitPoll() {
    if (exitPoll_) scheduler().unschedule(exitPoll_);
    exitPoll_ = 0;
}

void storageCallBack(const std::string& account) {
    // An empty account leaves the poll running, so the question is repeated at its next tick.
    if (account.empty()) {
        engine::logInfo(kTag, "UC account is empty; still waiting");
        return;
    }
    g_JNI_SDK_MANAGER.stopAccountPoll();
    // The account is stored before the server screen is shown, so whatever that screen reads is
    // already current.
    setAccout(account);
    setServerUiVisible(true);
}

// Requests the exit once, then asks for its status every second; g_jni_exitStatusCallBack receives
// the replies.
void g_jni_exitUcCallBack() {
    g_jni_exitUc();
    g_JNI_SDK_MANAGER.startExitPoll();
}

void g_jni_exitStatusCallBack(const std::string& status) {
    // Only the exact text "1" ends the game; any other status leaves the poll asking.
    if (status != "1") return;
    g_JNI_SDK_MANAGER.stopExitPoll();
    ExitGame();
}

void loadJniSdkManagerModule() {
    g_JNI_SDK_MANAGER = JNI_SDK_MANAGER{};
    // The entry asks the UC SDK whether it is ready through this name.
    registerRegistrar(kUcInitQueryEntry, g_jni_getInitVar);
    // The phone side finds these functions by their strings, so renaming a C++ function must leave
    // its string as it is.
    bridge::Phone& phone = bridge::phone();
    phone.defineClientFunction("g_UC_SDK_INIT_RES", g_UC_SDK_INIT_RES);
    phone.defineClientFunction("storageCallBack", storageCallBack);
    phone.defineClientFunction("g_jni_exitStatusCallBack", g_jni_exitStatusCallBack);
    // Wrapped because client functions are called with a string, which this one has no use for.
    phone.defineClientFunction("g_jni_exitUcCallBack",
                               [](const std::string&) { g_jni_exitUcCallBack(); });
}

}  // namespace client
