// The instances' services to the world's level-ups and NPC clicks: the personal instances a
// level opens, the entry dialog and the instance hub.
// Least form: the screens are not built; each call only logs a line.
#pragma once

#include <cstdint>
#include <string>

namespace client {

void g_SingleFB_Open2(int64_t oldLevel, int64_t newLevel);
void UI_Main_FuBen_Enter(const std::string& name);
void UI_Main_FuBen(int page, bool fromNpc);

}  // namespace client
