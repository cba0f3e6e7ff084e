// The small platform layer that the whole client shares, defined when the main module loads:
// the wrapper through which every call into the iOS application controller goes, the static
// calls of the Android application, the iOS crash breadcrumbs, the two globals that the iOS
// channel logins fill, the login record that the login fills and the game-server login request
// copies, and the application's background and foreground callbacks.
//
// The phone side is the phone bridge stand-in (bridge/PhoneBridge.h); a test may install its
// own phone side instead.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "bridge/PhoneBridge.h"

namespace netData {
class stUserReLoginGameSvr;
}

namespace client {

using BridgeRecord = bridge::Record;
// Named arguments of an iOS call; the phone calls `callback` with its result record.
using BridgeArgs = bridge::CallArgs;
// Success (and the method's result), or the failure code (-1 invalid parameters, -2 class not
// found, -3 method not found, -4 exception occurred, -5 invalid method signature).
using BridgeResult = bridge::CallResult;

inline constexpr int kBridgeClassNotFound = bridge::kClassNotFound;

// The text of a failure code: "INVALID PARAMETERS", "CLASS NOT FOUND", "METHOD NOT FOUND",
// "EXCEPTION OCCURRED", "INVALID METHOD SIGNATURE", "UNKNOWN" for any other code.
const char* bridgeErrorText(int code);

using IosStaticCall = std::function<BridgeResult(
    const std::string& className, const std::string& methodName, const BridgeArgs& args)>;
// A static method of the Android application, with its arguments as texts.
using AndroidStaticCall = std::function<BridgeResult(const std::string& methodName,
                                                     const std::vector<std::string>& args)>;

// The iOS wrapper. It holds no state.
class LuaocBridge {
public:
    // Calls the phone and returns its results unchanged. A failure is printed on the console
    // with the class, the method, the code and the code's text; never the arguments, which
    // carry login and payment data.
    BridgeResult callStaticMethod(const std::string& className, const std::string& methodName,
                                  const BridgeArgs& args) const;
};

const LuaocBridge& g_luaoc_instance();

// Calls a static method of the Android application.
BridgeResult callAndroidStaticMethod(const std::string& methodName,
                                     const std::vector<std::string>& args = {});

// Installs a phone side of one's own (tests); null returns to the phone bridge stand-in.
void setIosStaticCall(IosStaticCall call);
void setAndroidStaticCall(AndroidStaticCall call);

// The device's advertising identifier, reported by the GGOD iOS login; empty until then.
extern std::string IOS_DEVICE_CODE;

// The channel number reported by an iOS channel login: a number, the empty text (nothing
// reported; the login's channel id stays as it is), or absent (the 易接 login reported a
// channel that does not read as a number).
struct IosChannelValue {
    enum class Kind { EmptyText, Number, Absent };
    Kind kind = Kind::EmptyText;
    int64_t number = 0;

    bool isEmptyText() const { return kind == Kind::EmptyText; }
    bool isNumber() const { return kind == Kind::Number; }
};
extern IosChannelValue IOS_CHANNEL;

// A channel number as the iOS logins read one: a decimal number, blanks around it allowed
// (a fraction is cut); false for anything else.
bool readChannelNumber(const std::string& text, int64_t& out);

// The login token of 1-11, kept whole for 1-5.
struct ReLoginToken {
    int32_t createtime = 0;
    int32_t updatetime = 0;
    int32_t tokencheck = 0;
    int32_t ip = 0;
    int32_t loginsvr_id = 0;
    int32_t tmp = 0;
    uint32_t dwtmpid = 0;
};

// The login record: filled field by field during login; the game-server login request 1-5 is
// a copy of its first eight fields. Texts are kept as they went on the wire.
struct ReLoginRecord {
    std::string szAccount;         // the account of the phone login 1-53
    int32_t loginsvr_id_type = 0;  // from 1-4
    int32_t tokencheck = 0;        // from 1-11
    ReLoginToken token;            // from 1-11, whole
    std::string szPlayerName;      // the role name of 1-7
    int32_t gamesvr_id_type = 0;   // from 1-8 or 2-10
    int32_t btReloginType = 0;     // 0 first login (1-8), 1 server change (2-10)
    int64_t dwUserOnlyId = 0;      // from 1-8; also the role id of the channel role events
    std::string ZoneName;          // the chosen server's name, for the channel role events
    bool able_Damage_num_Show = true;
    bool able_Damage_Eff = true;
    bool able_Skill_Eff = true;
    int SunPos = -30;
    int dwmapid = 0;
    int nSvrZoneid = 0;
};
extern ReLoginRecord Game_stUserReLoginGameSvr;

// Fills 1-5 stUserReLoginGameSvr from the record, field by field.
void copyReLoginRecord(const ReLoginRecord& record, netData::stUserReLoginGameSvr& out);

// The breadcrumbs are cut into pieces of this many bytes.
inline constexpr size_t kBreadcrumbPieceBytes = 199;
// The breadcrumb form of the main module: on the iOS build only (Game_Tgt "IOS") leaves
// "[ERROR" + the wall-clock second + "]\n" + text + "^^^[ERROR_END]" with the application
// controller, in pieces of 199 bytes (cut by bytes), one call each, in order.
void iosBugReportChunked(const std::string& text);

// The application went to the background: a console line.
void callBackApplicationDidEnterBackground();
// The application came back: a console line, then the background music resumes when the
// player's music setting is on (also while the settings are not loaded yet), else pauses.
void callBackApplicationWillEnterForeground();

// What the main module defines of this layer when it loads: the login record afresh, the
// chunking breadcrumbs in place of the early ones. IOS_DEVICE_CODE and IOS_CHANNEL keep what
// the native layer set before (else they are empty).
void definePlatformBridges();

}  // namespace client
