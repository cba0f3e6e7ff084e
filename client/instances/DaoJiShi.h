// The five-second start countdown over the world layer: the images 5 to 1, one a second.
#pragma once

#include "client/instances/InstanceScreens.h"

namespace client {

// Whether one runs (tests).
bool daoJiShiRunning();

}  // namespace client
