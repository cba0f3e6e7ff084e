// Touch, click and sound helpers that every screen shares: a raw touch listener for nodes that
// are not buttons, the long press of item cells, the one-second throttle of repeated taps, and
// the two calls through which all music and sound effects are played, both obeying the
// player's sound settings.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/input/Input.h"

namespace engine {
class Node;
class Widget;
}  // namespace engine

namespace client {

// How long an item cell must be held before its long-press action runs, in seconds.
inline constexpr double kLongPressSeconds = 0.65;
// The least time between two passes of the same button, in server seconds.
inline constexpr int kClickCooldownSeconds = 1;

// Adds a single-touch listener to node, ordered by the node's place in the scene, with the
// handlers given (any may be missing). began returns true to claim the touch; moved and ended
// then come to the same listener. The listener does not swallow, so what lies below still gets
// the touch. Returns the listener (null without a node).
engine::TouchListenerPtr AddSingleEvent(engine::Node* node,
                                        std::function<bool(const engine::Touch&)> began,
                                        std::function<void(const engine::Touch&)> moved = nullptr,
                                        std::function<void(const engine::Touch&)> ended = nullptr);

// Feeds one touch phase of a widget's handler into the long-press detector: a press (phase 0)
// starts a 0.65 s one-shot timer that runs action, replacing the node's pending one; moving
// (phase 1) changes nothing; a release or cancel (2, 3) cancels the pending timer. Nothing
// without a node or an action.
void FTouch_Event(engine::Node* node, int phase, std::function<void()> action);
// The long-press timers pending now (tests).
size_t pendingLongPressCount();

// True when a tap on button may go on. A button with another tag than the last one that
// passed always passes; the same tag passes once the server clock is at least 1 second past
// its last timed pass. A missing button passes.
bool CheckBtnClickCD(const engine::Widget* button);

// Plays looping background music from a full path ("res/sound/op1.mp3"). The same path as
// the last request does nothing; with music off the new track is paused at once, so that
// turning music on later plays it.
void playMusic(const std::string& path);
// Plays a sound effect from a path under the resource folder ("sound/button.wav") once and
// returns its id; nothing when sound effects are off or the file is missing.
std::optional<int> playEffect(const std::string& path);
// The sound of a button press, as playEffect plays it; a screen slot's tap can play it first.
inline constexpr const char* kButtonSound = "sound/button.wav";
// The sound a screen plays as it opens.
inline constexpr const char* kInterfaceSound = "sound/interface.wav";
void playButtonSound();

// Back to no pending presses, no passed button and no music requested (tests).
void resetTouchHelpers();

}  // namespace client
