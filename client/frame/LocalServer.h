// Developer hooks of the local test setup, loaded on demand by the debug log page's recording
// button and by printuserdata.
#pragma once

namespace client {

// Writes row 15300010 of the equipment table mydb_item_equip_tbl to the debug log.
void Get_Sprite_Reload();

}  // namespace client
