// The daily activities' services to the world's messages and NPC clicks: the activity red
// dot and list, the beast-hunt dialog and the battle's wave countdown.
// Least form: the red dot, the list and the wave countdown draw nothing; the red dot is off
// and each of them only logs a line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace client {

bool CheckRedDot();
void updateAcitivityElementPanel();
// The beast's challenge dialog: no code the challenge, a code its refusal; each argument given
// replaces that member of the challenge target.
void UI_QiShou_Dia(std::optional<int> code = std::nullopt, std::optional<int64_t> tmpId = std::nullopt,
                   std::optional<int64_t> tableId = std::nullopt, std::optional<int64_t> x = std::nullopt,
                   std::optional<int64_t> y = std::nullopt);
void UpdateUI_NextWave(int64_t wave);
// Leaves the running day activity: 9-13 stQueryDayActivityQuit with no field set.
// Least form: only the request; the activity list's own leaving steps are not built.
void sendActMsg_QueryDayActivityQuit();
// The idle-map row's time left in seconds (the copies' idle countdown passes it each second).
// Least form: the idle-map row is not built: the value is kept and nothing is redrawn.
void g_SetGuajiTime(int64_t seconds);
int64_t guajiTime();

}  // namespace client
