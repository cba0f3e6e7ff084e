// The daily activities' services to the world's messages, the HUD and the NPC clicks: the
// activity red dot, the refresh of the timed tab, the idle row's time, leaving the running day
// activity, the beast-hunt dialog and the battle's wave countdown.
#pragma once

#include <cstdint>
#include <optional>

namespace client {

// Whether the HUD's activity dot shows; refreshes the dots of the open daily list.
bool CheckRedDot();
// Refreshes the open and closed states of the daily list's drawn timed rows (nothing on
// another tab or with the list closed).
void updateAcitivityElementPanel();
// The beast's challenge dialog: no code the challenge, a code its refusal; each argument given
// replaces that member of the challenge target.
void UI_QiShou_Dia(std::optional<int> code = std::nullopt, std::optional<int64_t> tmpId = std::nullopt,
                   std::optional<int64_t> tableId = std::nullopt, std::optional<int64_t> x = std::nullopt,
                   std::optional<int64_t> y = std::nullopt);
// The wave notice (the world's 28-64) on the beast invasion's next-wave notice: wave 0 ends the
// waves, any other restarts the countdown at 30 (wave 5's closes the notice at its end).
void UpdateUI_NextWave(int64_t wave);
// Leaves the running day activity: 9-13 stQueryDayActivityQuit with no field set.
void sendActMsg_QueryDayActivityQuit();
// The idle-map row's time left in seconds (the copies' idle countdown passes it each second):
// redraws the row's count text while the daily list shows it; at 0 or less the row's button
// greys.
void g_SetGuajiTime(int64_t seconds);

}  // namespace client
