#include "client/copies/RoomCreate.h"

namespace client {

engine::Node* UI_Multiplayer_FuBen_CreateFighting(int, int) { return nullptr; }
engine::Node* UI_Multiplayer_FuBen_AlterFighting(int, int64_t, int) { return nullptr; }

}  // namespace client
