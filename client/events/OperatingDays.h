// The day keys of the operating events: the short date of today on the device, and the device
// keys (scope 0, shared by every account of the device) under which the operating screen keeps
// the day a tab of each kind was last selected and the HUD the day its button was last tapped.
#pragma once

#include <string>

namespace client {

inline constexpr int kOperatingDayScope = 0;
inline constexpr const char* kOperatingKindKey = "Operating_Activity_";
inline constexpr const char* kOperatingDayKey = "Main_Operating_Activity";

// Today's local date on the engine's clock, "MM/DD/YY".
std::string operatingDayText();

}  // namespace client
