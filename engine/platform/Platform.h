// What the client believes about the device it runs on: the target platform (a run-time
// setting; a desktop run is a Windows development build unless told otherwise) and the screen
// sizes in design pixels.
#pragma once

#include <string_view>

#include "engine/math/Geometry.h"

namespace engine {

enum class TargetPlatform { Windows, Android, IPhone, IPad, Other };

TargetPlatform targetPlatform();
void setTargetPlatform(TargetPlatform platform);
// iPhone and iPad both count as iOS.
bool isIOS();
inline bool isIOS(TargetPlatform p) {
    return p == TargetPlatform::IPhone || p == TargetPlatform::IPad;
}
// Parses "windows", "android", "ios" (an iPhone), "iphone", "ipad", "other"; false when unknown.
bool parseTargetPlatform(std::string_view text, TargetPlatform& out);
const char* targetPlatformName(TargetPlatform platform);

// The visible part of the design area, 960 x 640 unless set.
Size visibleSize();
void setVisibleSize(Size size);
// Where the visible area starts, (0, 0) unless set.
Vec2 visibleOrigin();
void setVisibleOrigin(Vec2 origin);
// The window in design pixels, 960 x 640 unless set.
Size windowSize();
void setWindowSize(Size size);

}  // namespace engine
