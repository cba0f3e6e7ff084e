// The info screens of the timed world events: the demon turmoil's and the beast invasion's
// (layout "妖魔动荡01"; UI_ActivityView itself is declared with the map-bound screens,
// ActivityScreens.h) and the spirit-stone contest's (layout "精石争夺战01"). Each shows the
// event's rules, conditions, times and rewards, and joins it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/node/Node.h"

namespace client {

inline constexpr const char* kWorldEventLayout = "妖魔动荡01";
inline constexpr const char* kCatchJSLayout = "精石争夺战01";
inline constexpr int kEventClose = 29201, kEventJoin = 29202, kEventInertA = 29203, kEventInertB = 29204,
                     kEventImageA = 29205, kEventImageB = 29206, kEventRules = 29207, kEventConditions = 29208,
                     kEventRewards = 29209;
inline constexpr int kStonesClose = 29251, kStonesJoin = 29252, kStonesInertA = 29253, kStonesInertB = 29254,
                     kStonesLevel = 29255, kStonesPower = 29256, kStonesTime = 29257, kStonesRules = 29258,
                     kStonesRewards = 29259;
// The child tag of the join button's animation.
inline constexpr int kJoinGlowTag = 9;

void InitUI_ActivityView();
void UpdateUI_ActivityView();
void CloseUI_ActivityView();
void SetVisibleUI_ActivityView(bool visible);
std::optional<bool> GetVisibleUI_ActivityView();

// Whether a local minute of the day (hours x 60 + minutes) lies in one of the windows of a
// times text ("begin/end" seconds joined by ","), both ends inclusive to the minute.
bool activityInTime(const std::string& times, int minuteOfDay);

// The spirit-stone contest's info screen for PushUI; null when it is open.
engine::Node* UI_Catch_JS();
void InitUI_Catch_JS();
void UpdateUI_Catch_JS();
void CloseUI_Catch_JS();
void SetVisibleUI_Catch_JS(bool visible);
std::optional<bool> GetVisibleUI_Catch_JS();

void resetWorldEventInfo();

}  // namespace client
