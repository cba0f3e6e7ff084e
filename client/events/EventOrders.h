// The operating events as the HUD's event buttons reach them: asking for a family's screen.
// Least form: no event screen is built; the request goes out and its reply opens nothing.
#pragma once

#include <cstdint>

namespace client {

// Asks for the screen of an event family (28-37 with that mainid): 1 open-server,
// 2 operating, 3 merged-server, 4 festival, 6 lottery, 9 lucky star 2, 10 mid-autumn.
void g_OrderActivity(int64_t mainid);

}  // namespace client
