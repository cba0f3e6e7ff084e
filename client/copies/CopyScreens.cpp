/*
 * Tells whether the player's current map is a new multiplayer copy, from the mark in that map's
 * table row.
 */
#include "client/copies/CopyScreens.h"

#include "client/frame/DataTables.h"
#include "client/frame/FrameServices.h"

namespace client {

bool NewMultiFuBen_bMap() {
    constexpr int64_t kNewMultiCopyMark = 27;
    const DataTable* maps = findDataTable("mydb_mapinfo_tbl");
    const DataRow* row = maps ? maps->row(frameServices().nowMapId()) : nullptr;
    return row && row->integer("nSpecialMark") == kNewMultiCopyMark;
}

}  // namespace client
