#include "client/frame/PlatformBridge.h"

#include <utility>

namespace client {
namespace {

IosStaticCall& iosCall() {
    static IosStaticCall call;
    return call;
}

AndroidStaticCall& androidCall() {
    static AndroidStaticCall call;
    return call;
}

}  // namespace

BridgeResult LuaocBridge::callStaticMethod(const std::string& className,
                                           const std::string& methodName,
                                           const BridgeArgs& args) const {
    if (!iosCall()) return {false, kBridgeClassNotFound};
    return iosCall()(className, methodName, args);
}

const LuaocBridge& g_luaoc_instance() {
    static const LuaocBridge bridge;
    return bridge;
}

BridgeResult callAndroidStaticMethod(const std::string& methodName,
                                     const std::vector<std::string>& args) {
    if (!androidCall()) return {false, kBridgeClassNotFound};
    return androidCall()(methodName, args);
}

void setIosStaticCall(IosStaticCall call) { iosCall() = std::move(call); }

void setAndroidStaticCall(AndroidStaticCall call) { androidCall() = std::move(call); }

}  // namespace client
