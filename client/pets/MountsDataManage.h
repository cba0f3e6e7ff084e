// The mount manager as the world reaches it: the look a mount shows at a star level.
// Least form: only the extended look of the star rows (getMountsExteId); the mount list,
// riding, levels and the star-up are not built.
#pragma once

#include <cstdint>

namespace client {

// One mount as the mount screens show it.
// Least form: only its ride id; no levels, stars or riding state.
struct Mounts_Data {
    int64_t RideID = 0;
};

class CMountsData {
public:
    // The record of mount rideId.
    // Least form: a record of the id alone, whether owned or not (the mount list is not kept).
    Mounts_Data getOneMountsData(int64_t rideId) const { return Mounts_Data{rideId}; }
    // The _RideExtID of the mydb_ridefly_tbl row with _RideID rideId and _FlyLevel flyLevel,
    // for any mount, owned or not; 0 when the table has no such row or is not loaded.
    int64_t getMountsExteId(int64_t rideId, int64_t flyLevel) const;
};

// The manager of the run.
CMountsData& MountsDataManage();

}  // namespace client
