// The world's map screens as the map switch reaches them: closing one closes it when it is
// open and does nothing otherwise.
// Least form: the region and world map screen is not built yet, so it is never open.
#pragma once

namespace client {

// The region and world map screen.
void CloseUI_Map_Current();

}  // namespace client
