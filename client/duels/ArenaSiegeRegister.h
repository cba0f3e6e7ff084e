// The arena's and the city siege's modules, handlers and state resets.
#pragma once

namespace client {

void registerArenaAndSiege();

}  // namespace client
