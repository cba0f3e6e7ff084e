/*
 * Keeps the target platform and the screen sizes in plain process-wide variables. The setters
 * overwrite them and notify nobody, so code that depends on a size has to ask again after a
 * change.
 */
#include "engine/platform/Platform.h"

namespace engine {
namespace {

TargetPlatform g_platform = TargetPlatform::Windows;
Size g_visibleSize{960, 640};
Vec2 g_visibleOrigin{0, 0};
Size g_windowSize{960, 640};

}  // namespace

TargetPlatform targetPlatform() { return g_platform; }
void setTargetPlatform(TargetPlatform platform) { g_platform = platform; }
bool isIOS() { return isIOS(g_platform); }

bool parseTargetPlatform(std::string_view text, TargetPlatform& out) {
    struct Name {
        std::string_view text;
        TargetPlatform platform;
    };
    static constexpr Name kNames[] = {
        {"windows", TargetPlatform::Windows}, {"android", TargetPlatform::Android},
        {"ios", TargetPlatform::IPhone},      {"iphone", TargetPlatform::IPhone},
        {"ipad", TargetPlatform::IPad},       {"other", TargetPlatform::Other},
    };
    // The match is exact, case included. Both "ios" and "iphone" give IPhone, so "ios" comes back
    // from targetPlatformName as "iphone". When nothing matches, out keeps the value it had.
    for (const auto& name : kNames) {
        if (name.text == text) {
            out = name.platform;
            return true;
        }
    }
    return false;
}

const char* targetPlatformName(TargetPlatform platform) {
    switch (platform) {
        case TargetPlatform::Windows: return "windows";
        case TargetPlatform::Android: return "android";
        case TargetPlatform::IPhone: return "iphone";
        case TargetPlatform::IPad: return "ipad";
        case TargetPlatform::Other: return "other";
    }
    // Reached only by a value outside the enumerators, such as one cast from a number. Leaving out
    // a default case lets compilers warn when a new platform has no name here.
    return "other";
}

Size visibleSize() { return g_visibleSize; }
void setVisibleSize(Size size) { g_visibleSize = size; }
Vec2 visibleOrigin() { return g_visibleOrigin; }
void setVisibleOrigin(Vec2 origin) { g_visibleOrigin = origin; }
Size windowSize() { return g_windowSize; }
void setWindowSize(Size size) { g_windowSize = size; }

}  // namespace engine
