// The calls into the phone's own application code: the iOS wrapper that every script call of
// the iOS application controller goes through, and the static calls of the Android
// application. The phone side is installed by the platform (the desktop stand-in, or a test);
// without one every call fails.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace client {

using BridgeRecord = std::map<std::string, std::string>;

// Named arguments of an iOS call; the phone calls `callback` with its result record.
struct BridgeArgs {
    BridgeRecord values;
    std::function<void(const BridgeRecord&)> callback;
};

// Success, or the failure code (-1 invalid parameters, -2 class not found, -3 method not
// found, -4 exception occurred, -5 invalid method signature).
struct BridgeResult {
    bool ok = false;
    int code = 0;
};

inline constexpr int kBridgeClassNotFound = -2;

using IosStaticCall = std::function<BridgeResult(
    const std::string& className, const std::string& methodName, const BridgeArgs& args)>;
// A static method of the Android application, with its arguments as texts.
using AndroidStaticCall = std::function<BridgeResult(const std::string& methodName,
                                                     const std::vector<std::string>& args)>;

// The iOS wrapper. It holds no state.
class LuaocBridge {
public:
    BridgeResult callStaticMethod(const std::string& className, const std::string& methodName,
                                  const BridgeArgs& args) const;
};

const LuaocBridge& g_luaoc_instance();

// Calls a static method of the Android application.
BridgeResult callAndroidStaticMethod(const std::string& methodName,
                                     const std::vector<std::string>& args = {});

// Installs the phone side (null: none, every call fails with kBridgeClassNotFound).
void setIosStaticCall(IosStaticCall call);
void setAndroidStaticCall(AndroidStaticCall call);

}  // namespace client
