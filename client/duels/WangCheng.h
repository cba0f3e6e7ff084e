// The city siege as the clan's info tab reaches it: its main screen and the time it next opens.
// Least form: the city-siege screens are not built yet: the screen opens nothing and no opening
// time has been sent (0).
#pragma once

#include <cstdint>

#include "engine/node/Node.h"

namespace client {

engine::Node* UI_WCZB_Main();
// Epoch seconds of the next city siege; 0 until the city siege sends a time.
int64_t Get_NextOpenTime();

}  // namespace client
