// Whether the city-siege fight is on, as the world's plates ask: while its HUD is open the
// siege colours names by side and the plates leave the PK colours alone.
// Least form: no siege HUD is built yet; setWCZBFighting is what it will call on open and close.
#pragma once

namespace client {

// True while the city-siege fight HUD is open.
bool is_ON_WCZB();
void setWCZBFighting(bool open);

}  // namespace client
