/*
 * Routes calls to the phone through one replaceable function per platform, falling back to
 * bridge::phone() when none is installed. The iOS wrapper logs failed calls, while the Android
 * path returns its result unlogged. The login record is shared global state that copyReLoginRecord
 * carries into the request message. definePlatformBridges replaces that record with a fresh one,
 * so it has to run before login fills it, and it also switches breadcrumbs to the chunked form.
 */
#include "client/frame/PlatformBridge.h"

#include <charconv>
#include <cmath>
#include <utility>

#include "about_login.pb.h"
#include "client/frame/BuildConfig.h"
#include "client/frame/FrameServices.h"
#include "client/frame/ScreenStack.h"
#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"

namespace client {
namespace {

constexpr const char* kTag = "bridge";
constexpr const char* kAppController = "AppController";

// An empty function here means no replacement is installed. The local static is built on first
// use, so installing one does not depend on the initialization order of globals.
IosStaticCall& iosCall() {
    static IosStaticCall call;
    return call;
}

AndroidStaticCall& androidCall() {
    static AndroidStaticCall call;
    return call;
}

// The answer is dropped, but the phone side still gets a callback it can call.
BridgeArgs withIgnoredAnswer(BridgeRecord values) {
    return BridgeArgs{std::move(values), [](const BridgeRecord&) {}};
}

}  // namespace

std::string IOS_DEVICE_CODE;
IosChannelValue IOS_CHANNEL;
ReLoginRecord Game_stUserReLoginGameSvr;

const char* bridgeErrorText(int code) {
    switch (code) {
        case bridge::kInvalidParameters: return "INVALID PARAMETERS";
        case bridge::kClassNotFound: return "CLASS NOT FOUND";
        case bridge::kMethodNotFound: return "METHOD NOT FOUND";
        case bridge::kExceptionOccurred: return "EXCEPTION OCCURRED";
        case bridge::kInvalidMethodSignature: return "INVALID METHOD SIGNATURE";
        default: return "UNKNOWN";
    }
}

BridgeResult LuaocBridge::callStaticMethod(const std::string& className,
                                           const std::string& methodName,
                                           const BridgeArgs& args) const {
    // The replacement is looked up on each call, so installing or removing one takes effect from
    // the next call.
    BridgeResult result = iosCall() ? iosCall()(className, methodName, args)
                                    : bridge::phone().callStaticMethod(className, methodName, args);
    if (!result.ok) {
        engine::logWarn(kTag, "callStaticMethod ", className, ".", methodName, " failed: code ",
                        result.code, " ", bridgeErrorText(result.code));
    }
    return result;
}

const LuaocBridge& g_luaoc_instance() {
    static const LuaocBridge bridge;
    return bridge;
}

BridgeResult callAndroidStaticMethod(const std::string& methodName,
                                     const std::vector<std::string>& args) {
    if (androidCall()) return androidCall()(methodName, args);
    return bridge::phone().callAndroidStaticMethod(methodName, args);
}

void setIosStaticCall(IosStaticCall call) { iosCall() = std::move(call); }

void setAndroidStaticCall(AndroidStaticCall call) { androidCall() = std::move(call); }

bool readChannelNumber(const std::string& text, int64_t& out) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return false;
    const size_t last = text.find_last_not_of(" \t\r\n");
    const char* begin = text.data() + first;
    const char* end = text.data() + last + 1;
    double value = 0;
    auto [stop, ec] = std::from_chars(begin, end, value);
    if (ec != std::errc() || stop != end || !std::isfinite(value) || std::fabs(value) > 9.0e18) {
        return false;
    }
    out = static_cast<int64_t>(value);
    return true;
}

// Fields that serve only the client, such as ZoneName and the display switches, are left out. A
// field added to the request needs its own line here.
void copyReLoginRecord(const ReLoginRecord& record, netData::stUserReLoginGameSvr& out) {
    out.set_szaccount(record.szAccount);
    out.set_szplayername(record.szPlayerName);
    out.set_dwuseronlyid(record.dwUserOnlyId);
    out.set_loginsvr_id_type(record.loginsvr_id_type);
    out.set_gamesvr_id_type(record.gamesvr_id_type);
    out.set_btrelogintype(record.btReloginType);
    out.set_tokencheck(record.tokencheck);
    // Asking for the mutable token marks it as present in the message, even when all its values
    // are zero.
    netData::stLoginToken* token = out.mutable_token();
    token->set_createtime(record.token.createtime);
    token->set_updatetime(record.token.updatetime);
    token->set_tokencheck(record.token.tokencheck);
    token->set_ip(record.token.ip);
    token->set_loginsvr_id(record.token.loginsvr_id);
    token->set_tmp(record.token.tmp);
    token->set_dwtmpid(record.token.dwtmpid);
}

void iosBugReportChunked(const std::string& text) {
    if (Game_Tgt != "IOS") return;
    const std::string report =
        "[ERROR" + std::to_string(engine::clock().epochSeconds()) + "]\n" + text + "^^^[ERROR_END]";
    // A report of 450 bytes goes out as pieces of 199, 199 and 52 bytes, since substr stops at the
    // end of the text. The pieces carry no index, so the call order and the closing marker are
    // what let a reader join them.
    for (size_t at = 0; at < report.size(); at += kBreadcrumbPieceBytes) {
        g_luaoc_instance().callStaticMethod(
            kAppController, "leaveBreadcrumbWithString",
            withIgnoredAnswer({{"log", report.substr(at, kBreadcrumbPieceBytes)}}));
    }
}

void callBackApplicationDidEnterBackground() {
    engine::logInfo(kTag, "callBackApplicationDidEnterBackground");
}

void callBackApplicationWillEnterForeground() {
    engine::logInfo(kTag, "callBackApplicationWillEnterForeground");
    if (frameServices().musicOn()) {
        engine::audio().resumeMusic();
    } else {
        engine::audio().pauseMusic();
    }
}

void definePlatformBridges() {
    Game_stUserReLoginGameSvr = ReLoginRecord{};
    // From here on, reports made through _ios_bug_report are cut into pieces.
    _ios_bug_report = iosBugReportChunked;
}

}  // namespace client
