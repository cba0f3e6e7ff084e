// The HUD's red dots: a badge laid over a HUD button to say that the screen behind it has
// something to claim or to do, the mirror dots that keep the folded top row's toggle marked,
// the numbered dots of the main-menu button and the once-a-day dot of the operating-events
// button. The features decide when a dot is due; this draws it.
#pragma once

#include <optional>
#include <string>

#include "client/events/OperatingDays.h"
#include "client/hud/HudCalls.h"

namespace client {

// The mirror dots' base tag on the row toggle 41663, and the menu dots' base tag on the
// main-menu button 12397 (a dot's own child tag on its button is kRedDotTag, NodeLooks.h).
inline constexpr int kMirrorDotBase = 1000000;
inline constexpr int kMenuDotBase = 100;
// A request made before the HUD exists is tried again after this many seconds.
inline constexpr double kRedDotRetrySeconds = 2;

// The state last asked for a tag (after the operating-events rule), or nothing.
std::optional<bool> functionTipShown(int tag);
// Shows or hides menu dot n on the main-menu button; nothing without the HUD.
void set_tips_Bar(int n, bool on);

// The tap on the operating-events button stores today's date: its dot stays off until tomorrow.
void markOperatingActivitySeen();

// No pending retries and no states asked (tests).
void resetRedDots();

}  // namespace client
