// The map loading screen: shown while the world's map loads, a bar and its percentage that
// rise by `speed` each frame. At 99 it calls onNearlyDone (the entry then lets the server know
// the client is in the world); at 100 it closes itself.
#pragma once

#include <functional>
#include <optional>

#include "engine/node/Node.h"

namespace client {

inline constexpr int kLoadingBarTag = 1;
inline constexpr int kLoadingTextTag = 2;

// Returns the screen's root for PushUI; nothing while one is open. onShown runs at its first
// frame; speed is percent per frame (2 when absent); opaque shows it at full opacity at once,
// otherwise it fades in.
engine::Node* UI_Loading_2(std::function<void()> onShown = nullptr,
                           std::function<void()> onNearlyDone = nullptr,
                           std::optional<double> speed = std::nullopt, bool opaque = false);
void CloseUI_Loading_2();
engine::Node* loadingRoot();
// The percentage shown (0 while closed).
double loadingPercent();

}  // namespace client
