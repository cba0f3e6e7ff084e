// The map loading screen (layout "Loading界面2"): it fades in over the world, turns a ring
// with a percentage, shows a random tip from `loadingTips` and some ambient animation, calls
// onShown once it is fully opaque and onNearlyDone once its percentage reaches 99, holds, fades
// out and closes itself. Every duration counts frames: at the fixed speed of 4 the fade-in
// takes 22 frames (one when opaque), onNearlyDone comes on the 90th frame after the opening,
// and the screen closes on the 105th frame after it was shown.
#pragma once

#include <functional>
#include <optional>

#include "engine/node/Node.h"

namespace client {

inline constexpr int kLoadingBackgroundTag = 47639;
inline constexpr int kLoadingBlockTag = 7326;
inline constexpr int kLoadingWaterTag = 43414;
inline constexpr int kLoadingRingTag = 14885;
inline constexpr int kLoadingPercentTag = 40630;
inline constexpr int kLoadingSwayLeftTag = 62914;
inline constexpr int kLoadingSwayRightTag = 23501;
inline constexpr int kLoadingCloudTag = 8542;
inline constexpr int kLoadingTipTag = 38460;

// The root for PushUI; nothing while the screen is open. speed has no effect (the screen
// always steps by 4); opaque starts the fade-in at full opacity, for this opening only.
engine::Node* UI_Loading_2(std::function<void()> onShown = nullptr,
                           std::function<void()> onNearlyDone = nullptr,
                           std::optional<double> speed = std::nullopt, bool opaque = false);
bool Is_Loading_2();
// Starts the closing sequence: once the screen is shown it holds, fades out and closes.
void FinishUI_Loading_2();
// Closes at once: every timer of this opening ends, the opaque option and the shown mark go.
void CloseUI_Loading_2();
// Changes nothing (the map change calls it when a second load is asked for).
void ChangeFun_Loading_2(std::function<void()> fn);
// The effects, the tip and the fade-in of the open screen.
void InitUI_Loading_2();
void UpdateUI_Loading_2();
void SetVisibleUI_Loading_2(bool visible);
std::optional<bool> GetVisibleUI_Loading_2();

engine::Node* loadingRoot();
// The percentage the screen shows (0 while closed).
int loadingPercent();

}  // namespace client
