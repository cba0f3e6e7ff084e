// The mount manager: one record, Mounts_Data, for every mount of the level table
// mydb_rideattr_tbl, owned or not. It mirrors what the server sends in family 19 (ownership,
// level, exp, star level, fly bonuses, the ridden mount), works out each mount's attributes
// and power and the totals over the owned mounts, and answers the rules the mount screens and
// the red dots ask (feed, advance, star-up, activation). It also turns a mount and star level
// into the appearance id the world draws a rider with.
//
// Mounts_RegisterMsg makes a new manager at each entry into the world (newMountsDataManage);
// MountsDataManage() is the current one, a manager without a list before the first entry.
// Records are shared and never move: a screen may keep one across messages and across a
// replaced manager, and looks its mount up again by id when it refreshes.
//
//     MountsDataManage().setMountsData(msg.infos(), msg.currentride());   // 19-32
//     int64_t power = MountsDataManage().getTotalFight();
//     int64_t look = MountsDataManage().getMountsExteId(300, 3);
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "baseStructs.pb.h"
#include "client/pets/PetDataManage.h"

namespace client {

inline constexpr const char* kRideAttrTable = "mydb_rideattr_tbl";
inline constexpr const char* kRideFlyTable = "mydb_ridefly_tbl";

// Attribute code (type + 1) and value, in the order a table row writes them.
using MountAttrList = std::vector<std::pair<int, int64_t>>;

// A row of mydb_rideattr_tbl: one mount at one level.
struct MountLevelRow {
    int64_t _RideID = 0;
    int64_t _RideLevel = 0;
    MountAttrList _AttrAll;  // the pairs that read, in written order
    int64_t _ExpMax = 0;
    int64_t _Grade = 0;        // 1: an advance gate
    int64_t _GradeNum = 0;     // grade picture 1..10
    int64_t _GradeNeedJj = 0;  // realm level the advance needs
    PetItemNeed _UpgradeCost;  // advance material (0, 0 when none reads)
    int64_t _GetItemID = 0;    // activation material, 0 none
    int64_t _GetItemCount = 0;
    int64_t _ShowOrder = 0;
    // The next advance gate from this level (the walk through the consecutive rows), 0 none.
    int64_t nextGate = 0;
};

// A row of mydb_ridefly_tbl: one mount at one star level. The empty record has _RideID 0.
struct MountStarRow {
    int64_t _RideID = 0;
    int64_t _FlyLevel = 0;
    MountAttrList Attr;
    int64_t _AddMaxValue = 0;  // cap of each fly bonus, hundredths of a percent
    int64_t _CostItem = 0;
    int64_t _CostItemCount = 0;
    int64_t _RideExtID = 0;
    std::string _NamePic;
    std::string desc;

    bool empty() const { return _RideID == 0; }
};

struct Mounts_Data {
    int64_t rideid = 0;
    std::shared_ptr<const MountLevelRow> mountsBaseInfos;  // never null
    std::shared_ptr<const MountStarRow> mountsFlyInfos;    // never null; maybe empty()
    bool isEmployed = false;
    int64_t ridelev = 1;
    int64_t nowexp = 0;
    int64_t flylev = 1;
    std::array<int64_t, 4> flyvalue{};
    MountAttrList AttrList;
    int64_t state = 0;  // the mount id while ridden
    bool canEmploy = false;
    MountAttrList upStarAttr;
};

using MountRecord = std::shared_ptr<Mounts_Data>;

// One exp item: its template and the exp one unit gives.
struct MountExpItem {
    int64_t baseId = 0;
    int64_t rideExp = 0;
};

// Declares the fields the mounts read of their two tables.
void declareMountsTables();
// The first level row of (rideId, level) and star row of (rideId, flyLevel), or null.
std::shared_ptr<const MountLevelRow> findMountLevelRow(int64_t rideId, int64_t level);
std::shared_ptr<const MountStarRow> findMountStarRow(int64_t rideId, int64_t flyLevel);
// The shared empty star record.
const std::shared_ptr<const MountStarRow>& emptyMountStarRow();

class MountBagCounts;

class CMountsData {
public:
    CMountsData() = default;

    void initMountsList();
    void setMountsData(const google::protobuf::RepeatedPtrField<netData::SingleRideInfo>& infos,
                       int64_t currentride);
    void setOneMountsData(const netData::SingleRideInfo& info);
    // Works out every record's canEmploy from the bag now.
    void setCanEmployMounts();
    // The bag changed: canEmploy is worked out again when a record is next asked for
    // (getOneMountsData, getAllMountsData) or by setCanEmployMounts, whichever comes first.
    void markCanEmployStale() { canEmployStale_ = true; }
    void changMountsState(int64_t rideid, int64_t status);
    // The manager's own list sorted in place by the current level's _ShowOrder.
    const std::vector<MountRecord>& getAllMountsData();
    MountRecord getOneMountsData(int64_t rideid) const;
    static MountAttrList getMountsUpStarAttr(const MountStarRow& row);
    MountAttrList getMountsNextStarAttr(const Mounts_Data& record) const;
    std::shared_ptr<const MountStarRow> getMountsNextStarInfo(const Mounts_Data& record) const;
    MountAttrList getMountsAttr(const MountLevelRow& row) const;
    AttrMap getAllMountsAttr() const;
    int64_t getOneFight(const MountLevelRow& row) const;
    int64_t getTotalFight() const;
    static const std::vector<MountExpItem>& getMountsExpItem();
    static int64_t getMountsMaxLev(const Mounts_Data& record);
    static std::shared_ptr<const MountLevelRow> getMountsInfoOfNextLev(const Mounts_Data& record);
    static int64_t getMountsMaxStartLev(int64_t rideid);
    // _RideExtID of the star row (rideId, flyLevel) for any mount, owned or not; 0 without it.
    int64_t getMountsExteId(int64_t rideId, int64_t flyLevel) const;
    // The next advance gate from the record's level (the level itself when it is one), 0 none.
    static int64_t getMountsGateLev(const Mounts_Data& record);
    bool isNeedAddRedPoint() const;
    bool isOneNeedAddRedPoint(const Mounts_Data& record) const;
    bool isMountsCanUpLeve(const Mounts_Data& record) const;
    bool isMountsCanUpLeveStrong(const Mounts_Data& record) const;
    bool isMountsCanUpStar(const Mounts_Data& record) const;

    bool hasList() const { return built_; }

private:
    bool applyInfo(Mounts_Data& record, const netData::SingleRideInfo& info);
    bool canUpLeve(const Mounts_Data& record, MountBagCounts& counts) const;
    bool canUpLeveStrong(const Mounts_Data& record, MountBagCounts& counts) const;
    bool canUpStar(const Mounts_Data& record, MountBagCounts& counts) const;

    // Settles a canEmploy left stale by a bag change.
    void settleCanEmploy() const;

    std::vector<MountRecord> Mounts;
    bool built_ = false;
    // Asked for from const lookups, which settle it.
    mutable bool canEmployStale_ = false;
};

// The manager of the run: the one the last entry into the world made, or one without a list.
CMountsData& MountsDataManage();
// A new manager replacing the current one (Mounts_RegisterMsg).
CMountsData& newMountsDataManage();
// No manager, no table indexes (the state reset).
void resetMountsData();

}  // namespace client
