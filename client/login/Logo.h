// The start-up logo, the first screen of the client (layout "合作LOGO"): a full-screen logo
// image fades in, holds and fades out, one step per frame, then the logo closes itself and
// calls the completion it was given (the entry's, which pushes the update screen). The channel
// "安智" first shows its own splash image for 1.5 s.
//
// Fade, one step per frame: opacity 0 up by 5 to 255 (51 frames), held while a counter goes
// from 255 down by 3 (85 frames), then twice a counter going from 128 down by 2 (64 frames:
// 252 ... 0); on the next frame the logo closes and done runs. 201 frames in all, so the
// length in seconds follows the frame rate.
#pragma once

#include <functional>
#include <optional>

#include "engine/node/Node.h"

namespace client {

inline constexpr const char* kLogoLayout = "合作LOGO";
inline constexpr int kLogoImageTag = 15102;

// Builds the logo and starts its fade; returns its root for PushUI. Nothing, and done is never
// called, when the logo is open already. Without the layout (a log line) nothing is shown and
// done runs on the next frame, so the start goes on.
engine::Node* UI_CP_LOGO(std::function<void()> done);
// Starts the fade (UI_CP_LOGO calls it).
void InitUI_CP_LOGO(std::function<void()> done);
// Does nothing: the logo has nothing to refresh.
void UpdateUI_CP_LOGO();
// Removes the logo's children and the logo, and stops its fade; nothing when closed.
void CloseUI_CP_LOGO();
void SetVisibleUI_CP_LOGO(bool shown);
// The root's visibility; nothing while closed.
std::optional<bool> GetVisibleUI_CP_LOGO();

// The open logo's root, or null.
engine::Node* logoRoot();

}  // namespace client
