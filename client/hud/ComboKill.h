// Two small fight overlays of the HUD.
//
// The combo counter of the gold instance: a kill-streak number over a time bar that drains
// over the streak's window, a pop and a flash on every new count and, above 100 kills, a badge
// with the gold multiplier. The instance HUD pushes it when it opens and feeds it from 20-17;
// every map switch closes it.
//
//     PushUI(UI_ComboKill());
//     UpdateUI_ComboKill(120, 8);          // badge "x2", the bar empties over 8 s
//     int gold = base * throughIconnum().value_or(1);
//
// The attack warning: a red picture over the whole screen that pulses for 60 frames when
// another player hits the main role while a full-screen screen hides the world. A warning that
// shows is neither restarted nor stacked.
#pragma once

#include <optional>

#include "engine/node/Node.h"

namespace client {

// Layouts and widgets of the two overlays.
inline constexpr const char* kComboKillLayout = "连斩";
inline constexpr int kComboGroupTag = 39411;
inline constexpr int kComboBarTag = 11345;
inline constexpr int kComboCountTag = 2352;
inline constexpr const char* kBeenAttackLayout = "遭受攻击";
inline constexpr int kBeenAttackPictureTag = 15015;

// Closes an open counter, builds a new one with an empty bar and returns its root for
// pushing; null when the layout is missing.
engine::Node* UI_ComboKill();
// Re-anchors the counter group at its top-left corner and starts the drain and pop timers
// that are not running.
void InitUI_ComboKill();
// A new streak count and its window in seconds. Ignored while the counter is closed, for a
// negative count, and for the count it shows already (except 999, which always restarts).
void UpdateUI_ComboKill(int count, double seconds);
// The multiplier of the last update (1 to 10, 0 for a count of 0); nothing before any. It
// outlives the window and the counter; callers take nothing as 1.
std::optional<int> throughIconnum();
// Removes the flash, the badge and the root, zeroes the count and ends the three timers.
void CloseUI_ComboKill();

// What the counter shows, for tests and the demo's log.
struct ComboKillView {
    bool open = false;
    int count = 0;
    double timeLeft = 0;
    double window = 0;
    // The bar's cut: 0 full, 100 empty.
    double barCut = 0;
    bool badgeShown = false;
    bool flashShown = false;
    // The flash's cut while it shows.
    double flashCut = 0;
    float groupScale = 1;
};
ComboKillView comboKillView();

// The warning's root, or null while one shows (or the layout is missing).
engine::Node* UI_FullScreenBeenAttack();
void InitUI_FullScreenBeenAttack();
void UpdateUI_FullScreenBeenAttack();
void CloseUI_FullScreenBeenAttack();
void SetVisibleUI_FullScreenBeenAttack(bool visible);
std::optional<bool> GetVisibleUI_FullScreenBeenAttack();
// The world's hit on the main role: the warning pushed unless one shows.
void showFullScreenBeenAttack();

// Both overlays closed and the counter's state as at load (the frame's reset).
void resetComboKill();

}  // namespace client
