// The five-element treasure screens as the world's status messages reach them.
// Least form: the treasure-slot screen is not built yet; its refreshes are only counted.
#pragma once

namespace client {

// Refreshes the treasure-slot screen (status 31000 came or went).
void UpdateUI_WuXing_Property();
int wuXingPropertyUpdates();
void resetTreasureScreens();

}  // namespace client
