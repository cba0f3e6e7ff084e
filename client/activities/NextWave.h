// The beast invasion's next-wave notice (layout "妖兽刷怪时间"): the seconds to the next wave of
// monsters, and between countdowns a waiting caption with a line about the event's time left.
// The event's time message opens it, the wave notice (28-64) restarts its countdown, and it
// closes with the in-event panel.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/node/Node.h"

namespace client {

inline constexpr const char* kNextWaveLayout = "妖兽刷怪时间";
inline constexpr int kWaveCountCaption = 29301, kWaveCount = 29302, kWaveWaitCaption = 29303,
                     kWaveWaitLine = 29304;

// The panel for PushUI, or null: open already, eventLeft missing or below 30, or nextWave 999
// (no countdown panel). nextWave 0 or less opens it waiting.
engine::Node* UI_NextWave(std::optional<int64_t> eventLeft, int64_t nextWave);
void InitUI_NextWave();
void CloseUI_NextWave();
void SetVisibleUI_NextWave(bool visible);
std::optional<bool> GetVisibleUI_NextWave();
// (UpdateUI_NextWave(wave), ActivityCalls.h: the wave notice.)

// The event's time left as the notice keeps it (unset while it counts nothing), and the wave
// countdown (tests and pictures).
std::optional<double> nextWaveEventLeft();
double nextWaveCountdown();

void resetNextWave();

}  // namespace client
