// The mount manager as the world reaches it: the look a mount shows at a star level.
// Least form: only the extended look of the star rows (getMountsExteId); the mount list,
// riding, levels and the star-up are not built.
#pragma once

#include <cstdint>

namespace client {

class CMountsData {
public:
    // The _RideExtID of the mydb_ridefly_tbl row with _RideID rideId and _FlyLevel flyLevel,
    // for any mount, owned or not; 0 when the table has no such row or is not loaded.
    int64_t getMountsExteId(int64_t rideId, int64_t flyLevel) const;
    // The fight value of the mounts.
    // Least form: no mount is kept yet, so the value is 0.
    int64_t getTotalFight() const { return 0; }
};

// The manager of the run.
CMountsData& MountsDataManage();

}  // namespace client
