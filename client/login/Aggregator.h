// The two channels reached through objects of their own rather than through the Android
// application class:
// - the 易接 aggregator, driven through YijieInterface, whose methods each forward to one static
//   method of the aggregator's adapter class; the adapter answers later through the listeners
//   it was given, each with one JSON text;
// - UC, driven through the native functions that the application's native code registers;
//   some answer later through client functions (storageCallBack, g_jni_exitStatusCallBack),
//   and g_JNI_SDK_MANAGER holds the two polls that wait for those answers.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Scheduler.h"

namespace client {

inline constexpr const char* kAggregatorAdapterClass = "com/snowfish/cn/ganga/base/SFLuaAdaper";
inline constexpr const char* kYijieInterfaceModule = "src/YijieInterface";
inline constexpr const char* kJniSdkManagerModule = "src/tools/G_JNI_SDK_MANAGER";

// The aggregator interface: no state of its own. The methods return nothing; a failed call is
// not reported.
class YijieInterface {
public:
    // A script function that the adapter calls later with one JSON text.
    using Listener = std::function<void(const std::string& json)>;

    void setSDKInitListener(Listener fn) const;
    void setLoginListener(Listener fn) const;
    // Opens the channel's login ("login" at every call).
    void login(const std::string& text) const;
    // The channel's exit dialog.
    void exit(Listener fn) const;
    // amount in fen; the adapter gets int, text, int, text, text, callback.
    void pay(int amount, const std::string& itemName, int count, const std::string& zone,
             const std::string& url, Listener fn) const;
    void setRoleData(const std::string& roleId, const std::string& roleName,
                     const std::string& roleLevel, const std::string& zoneId,
                     const std::string& zoneName) const;
    void setDataString(const std::string& key, const std::string& value) const;
};

// The UC native functions. A function the native code does not provide is logged.
void g_RUN_UC_LOGIN_UI();
void g_jni_getAccountID();
void g_jni_exitUc();
void g_jni_getExitStatus();
void g_jni_getInitVar();
// The chosen server: its id and the list page joined by "-".
void g_jni_setSerId(const std::string& serverAndPage);
void g_jni_submitExtendData(const std::string& level, const std::string& roleName,
                            const std::string& serverName, const std::string& userId,
                            const std::string& zoneId);

// The UC manager: the account poll and the exit poll, each a scheduler entry or none.
// Starting a poll while one runs remembers only the newest, so only the newest can be
// stopped.
class JNI_SDK_MANAGER {
public:
    // Asks the native code for the UC account every 2 s until storageCallBack reports one.
    void getAccountIdAndSerList();
    // Asks for the exit status every 1 s until g_jni_exitStatusCallBack reports "1".
    void startExitPoll();
    void stopAccountPoll();
    void stopExitPoll();
    engine::ScheduleId accountPoll() const { return accountPoll_; }
    engine::ScheduleId exitPoll() const { return exitPoll_; }

private:
    engine::ScheduleId accountPoll_ = 0;
    engine::ScheduleId exitPoll_ = 0;
};
extern JNI_SDK_MANAGER g_JNI_SDK_MANAGER;

// The native code's answers. A non-empty account stops the account poll, sets the account of
// the server-select screen and shows its server controls; an empty one is logged and the poll
// goes on.
void storageCallBack(const std::string& account);
// Starts the UC exit: g_jni_exitUc, then the exit poll.
void g_jni_exitUcCallBack();
// "1" stops the exit poll and leaves the game (ExitGame); any other status changes nothing.
void g_jni_exitStatusCallBack(const std::string& status);

// What loading the UC manager's module does: the manager anew (no polls), g_jni_getInitVar
// registered for the entry's readiness question, and the native code's four answers
// (g_UC_SDK_INIT_RES and the three above) defined for the phone.
void loadJniSdkManagerModule();

}  // namespace client
