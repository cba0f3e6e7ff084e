#include "client/pets/MountsDataManage.h"

#include "client/frame/DataTables.h"

namespace client {

int64_t CMountsData::getMountsExteId(int64_t rideId, int64_t flyLevel) const {
    const DataTable* stars = findDataTable("mydb_ridefly_tbl");
    if (!stars) return 0;
    for (const auto& [id, row] : stars->rows) {
        if (row.integer("_RideID") == rideId && row.integer("_FlyLevel") == flyLevel) {
            return row.integer("_RideExtID");
        }
    }
    return 0;
}

CMountsData& MountsDataManage() {
    static CMountsData manager;
    return manager;
}

}  // namespace client
