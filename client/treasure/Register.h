// The treasures' registration (called from client/app/): how their state is reset.
#pragma once

namespace client {

void registerTreasure();

}  // namespace client
