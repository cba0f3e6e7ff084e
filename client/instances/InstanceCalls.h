// The instances' services to the world's level-ups and NPC clicks: the personal instances a
// level opens, the entry dialog and the instance hub.
// Least form: the screens are not built; each call only logs a line.
#pragma once

#include "engine/node/Node.h"
#include <cstdint>
#include <functional>
#include <string>

namespace client {

void g_SingleFB_Open2(int64_t oldLevel, int64_t newLevel);
void UI_Main_FuBen_Enter(const std::string& name);
void UI_Main_FuBen(int page, bool fromNpc);

// The instance hub on a page and the entry dialog, with what runs when they close.
// Least form: neither opens, and neither takes the on-close.
engine::Node* UI_Main_FuBen(int page, bool flag, std::function<void()> onClose);
engine::Node* UI_Main_FuBen_Enter(const std::string& name, std::function<void()> onClose);

}  // namespace client
