#include "client/copies/CopyPopups.h"

namespace client {

engine::Node* UI_Multiplayer_FuBen_Drop() { return nullptr; }

}  // namespace client
