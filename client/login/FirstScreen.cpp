/*
 * Picks the first screen by platform and Game_SDK, starts the channel login that belongs to it and
 * takes the iOS answers back. Where a channel has its own login, the server-select screen is
 * pushed with its enter controls hidden before that login starts. Android logins run through
 * registrars looked up by name, iOS logins through a static bridge call with a callback.
 * callbackGGodSdk shows the controls itself, while callbackYiJieSdk hands the record on to
 * loginCheck. ReloadingGame stands apart: it deletes the world and goes back to the login screen
 * with the stored server.
 */
#include "client/login/FirstScreen.h"

#include <string>

#include "client/frame/BuildConfig.h"
#include "client/frame/DebugLog.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/Startup.h"
#include "client/login/ChannelVerify.h"
#include "client/login/LoginScreen.h"
#include "client/login/Notice.h"
#include "client/login/ServerSelect.h"
#include "client/world/TapOffset.h"
#include "engine/core/Log.h"
#include "engine/net/Http.h"
#include "engine/platform/Platform.h"
#include "engine/storage/KeyValueStore.h"

namespace client {
namespace {

// The log tags of the start-up driver and of the platform layer, where these steps belong.
constexpr const char* kStartTag = "startup";
constexpr const char* kBridgeTag = "bridge";
constexpr const char* kAppController = "AppController";
constexpr int kReloadServerWhenNone = 5;

int g_reloadServer = 0;

// Gives an empty string for a key the answer lacks, so callers can read optional fields without a
// check. The result refers into the record or to the static empty string, so it must not be kept
// longer than the record.
const std::string& valueOf(const BridgeRecord& r, const std::string& name) {
    static const std::string empty;
    auto it = r.find(name);
    return it == r.end() ? empty : it->second;
}

void callChannelEntry(const char* name) {
    if (Registrar entry = findRegistrar(name)) {
        entry();
    } else {
        // A missing registrar costs only this log line; the screen pushed before the call stays
        // up.
        engine::logError(kStartTag, "channel entry ", name, " is not available; not started");
    }
}

// The server-select screen with its enter controls hidden until a channel login reports an
// account.
void pushHiddenServerSelect() {
    PushUI(UI_SererListUi());
    setServerUiVisible(false);
}

void openFirstScreen() {
    const engine::TargetPlatform platform = engine::targetPlatform();
    if (engine::isIOS(platform)) {
        if (Game_SDK == "GGOD") {
            pushHiddenServerSelect();
            iosChannelLoginGGod();
        } else if (Game_SDK == "易接") {
            pushHiddenServerSelect();
            iosChannelLoginYiJie();
        } else if (Game_SDK == "LJ") {
            PushUI(UI_SererListUi());
        } else {
            SetMainUI(UI_Login());
        }
        return;
    }
    if (platform != engine::TargetPlatform::Android) {
        SetMainUI(UI_Login());
        return;
    }
    const std::string& sdk = Game_SDK;
    if (sdk == "UC") {
        pushHiddenServerSelect();
        callChannelEntry(kUcLoginEntry);
        callChannelEntry(kUcAccountPollEntry);
    } else if (sdk == "无") {
        // No channel login follows, so the enter controls are not hidden here.
        PushUI(UI_SererListUi());
    } else if (sdk == "易接") {
        pushHiddenServerSelect();
        callChannelEntry(kYiJieLoginEntry);
    } else if (sdk == "安智" || sdk == "39" || sdk == "征游" || sdk == "九度" || sdk == "木蚂蚁" ||
               sdk == "腾讯") {
        pushHiddenServerSelect();
        callChannelEntry(kReLoginEntry);
    } else if (sdk == "华为") {
        pushHiddenServerSelect();
        callChannelEntry(kInitSdkEntry);
    } else {
        SetMainUI(UI_Login());
    }
}

}  // namespace

void showFirstScreen() {
    openFirstScreen();
    // Pushed second so that the notice lies over the first screen. On iOS it is left out here;
    // callbackGGodSdk pushes it once the account has arrived.
    if (!engine::isIOS()) PushUI(UI_ShowNotice());
}

void iosChannelLoginGGod() {
    cclog("GGOD iOS login");
    BridgeArgs args{{}, [](const BridgeRecord& answer) { callbackGGodSdk(answer); }};
    g_luaoc_instance().callStaticMethod(kAppController, "gameLogin", args);
}

void iosChannelLoginYiJie() {
    cclog("易接 iOS login");
    BridgeArgs args{{}, [](const BridgeRecord& answer) { callbackYiJieSdk(answer); }};
    g_luaoc_instance().callStaticMethod(kAppController, "gameLogin", args);
}

void callbackGGodSdk(const BridgeRecord& answer) {
    const std::string& info = valueOf(answer, "info");
    const std::string& idfa = valueOf(answer, "idfa");
    const std::string& channel = valueOf(answer, "channel");
    cclog("callbackGGodSdk id:", info);
    cclog("callbackGGodSdk idfa:", idfa);
    cclog("callbackGGodSdk channel:", channel);
    setAccout(info);
    IOS_DEVICE_CODE = idfa;
    int64_t number = 0;
    // A channel of "12" gives Kind::Number with 12; text that readChannelNumber rejects gives a
    // default IosChannelValue.
    IOS_CHANNEL = readChannelNumber(channel, number)
                      ? IosChannelValue{IosChannelValue::Kind::Number, number}
                      : IosChannelValue{};
    setServerUiVisible(true);
    if (!Game_IOS_DEBUG) PushUI(UI_ShowNotice());
    // The controls are already shown by now, and only the reply's callback touches the
    // sub-channel, so the screen does not wait for the host.
    engine::http().post(
        iosServiceHost() + kDeviceIdPath, "idfa=" + IOS_DEVICE_CODE,
        [](const engine::HttpResponse& reply) {
            // Without an answer the sub-channel stays as it was.
            if (!reply.ok) return;
            set_Sub_Channel(reply.body);
            cclog("php返回值为=" + reply.body);
        },
        "application/x-www-form-urlencoded");
}

void callbackYiJieSdk(const BridgeRecord& answer) {
    const std::string& info = valueOf(answer, "info");
    if (info != "success") {
        cclog("易接 iOS login failed:", info);
        // After a failed login the enter controls stay hidden, IOS_CHANNEL keeps its old value and
        // loginCheck is not reached.
        return;
    }
    auto channel = answer.find("channel");
    int64_t number = 0;
    // Three cases: no channel key gives the default value, "12" gives the number 12, and a key
    // whose text is not a number gives Kind::Absent.
    if (channel == answer.end()) {
        IOS_CHANNEL = IosChannelValue{};
    } else if (readChannelNumber(channel->second, number)) {
        IOS_CHANNEL = IosChannelValue{IosChannelValue::Kind::Number, number};
    } else {
        IOS_CHANNEL = IosChannelValue{IosChannelValue::Kind::Absent, 0};
    }
    loginCheck(answer);
}

// A stored "12" gives server 12, an empty value gives 5 without a log line, and "abc" gives 5 with
// a warning.
void ReloadingGame() {
    deleteWorld();
    const std::string stored = engine::keyValueStore().getString("ServerChoice");
    int64_t server = kReloadServerWhenNone;
    if (!stored.empty() && !readChannelNumber(stored, server)) {
        engine::logWarn(kBridgeTag, "stored ServerChoice \"", stored, "\" is not a number; using ",
                        kReloadServerWhenNone);
        // Set again because the failed read was handed this variable and may have changed it.
        server = kReloadServerWhenNone;
    }
    g_reloadServer = static_cast<int>(server);
    engine::logInfo(kBridgeTag, "reloading: back to the start screen for server ", g_reloadServer);
    // Set before UI_Login() is called, so the new login screen is built with the choice already in
    // place.
    setLoginServerChoice(g_reloadServer);
    SetMainUI(UI_Login());
}

int reloadServerChoice() { return g_reloadServer; }

}  // namespace client
