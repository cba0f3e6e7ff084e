// The room creation dialog ("多人副本10"): kind 0 a soul-banner room, 1 a room of a new copy;
// and the condition change dialog.
// Least form: neither dialog is built; they never open.
#pragma once

#include <cstdint>

#include "engine/node/Node.h"

namespace client {

engine::Node* UI_Multiplayer_FuBen_CreateFighting(int kind, int copyId = 0);
// The condition change dialog ("多人副本12") of a room: kind 0 (or absent) a soul-banner room.
engine::Node* UI_Multiplayer_FuBen_AlterFighting(int roomIndex, int64_t currentScore, int kind = 0);

}  // namespace client
