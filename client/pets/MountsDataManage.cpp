/*
 * Indexes the level and star tables by mount, builds one record for each mount that has a level 1
 * row, and overwrites records with server entries whose rows exist. Table lookups go through
 * mountIndex, which rebuilds when the tables change. Attributes depend on the record already in
 * the list, so star row and fly values are written before getMountsAttr runs. Activation flags are
 * worked out lazily from the bag, behind a stale flag that the lookups settle. The manager, the
 * index and the exp item list each live in a static slot that resetMountsData empties.
 */
#include "client/pets/MountsDataManage.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <unordered_map>

#include "client/frame/DataTables.h"
#include "client/frame/ReadOnce.h"
#include "client/items/ItemBase.h"
#include "client/items/ItemStore.h"
#include "client/pets/PetTables.h"
#include "client/world/Actors.h"
#include "engine/core/Log.h"

namespace client {
namespace {

constexpr const char* kTag = "mounts";

// The rows of both tables read once per load: lookups by (mount, level), (mount, star level)
// and the tops, answering as a scan in row order would (the first matching row).
struct MountIndex {
    // Table pointer and row count are kept only to tell whether the index still matches the loaded
    // tables; mountIndex compares all four values.
    const DataTable* levels = nullptr;
    size_t levelRows = 0;
    const DataTable* stars = nullptr;
    size_t starRows = 0;
    std::map<std::pair<int64_t, int64_t>, std::shared_ptr<const MountLevelRow>> levelOf;
    std::map<std::pair<int64_t, int64_t>, std::shared_ptr<const MountStarRow>> starOf;
    std::vector<std::shared_ptr<const MountLevelRow>> firstLevels;  // _RideLevel 1, row order
    // The highest level any row of the mount has, even when levels below it are missing.
    std::map<int64_t, int64_t> maxLevel;
    std::map<int64_t, int64_t> maxStar;
};

std::shared_ptr<const MountIndex>& indexSlot() {
    static std::shared_ptr<const MountIndex> index;
    return index;
}

// The indexes built before, while read-once data is kept: a state after a reset takes the one
// built from its tables.
constexpr readonce::Kind kKeptIndexes{"mount indexes", 2};

// Reads a dash list into codes, each the written id plus 1. A repeated code keeps its first
// position but takes the later value: ids and values (0, 100), (1, 50), (0, 70) give (1, 70), (2,
// 50). Later code relies on each code appearing once.
MountAttrList readPairs(const DataRow& row, const char* table, int64_t key, const char* field) {
    MountAttrList out;
    for (const PetItemNeed& p : parseDashItems(row.text(field), {table, key, field})) {
        const int code = static_cast<int>(p.id + 1);
        auto same = std::find_if(out.begin(), out.end(), [code](const auto& e) { return e.first == code; });
        if (same != out.end()) {
            same->second = p.num;
        } else {
            out.emplace_back(code, p.num);
        }
    }
    return out;
}

// A field without a number counts as 0, which the rules then read as no gate, no material or no
// cost.
int64_t num(const DataRow& row, const char* field) { return fieldNumber(row, field).value_or(0); }

// Works in two passes, because nextGate needs the rows of higher levels. The local map holds the
// rows writable until then; the index and firstLevels share the same objects, so they see the
// gates filled in afterwards.
void buildLevels(MountIndex& index, const DataTable& t) {
    std::map<std::pair<int64_t, int64_t>, std::shared_ptr<MountLevelRow>> rows;
    for (const auto& [key, row] : t.rows) {
        auto r = std::make_shared<MountLevelRow>();
        r->_RideID = num(row, "_RideID");
        r->_RideLevel = num(row, "_RideLevel");
        r->_AttrAll = readPairs(row, kRideAttrTable, key, "_AttrAll");
        r->_ExpMax = num(row, "_ExpMax");
        r->_Grade = num(row, "_Grade");
        r->_GradeNum = num(row, "_GradeNum");
        r->_GradeNeedJj = num(row, "_GradeNeedJj");
        const std::vector<PetItemNeed> cost =
            parseDashItems(row.text("_UpgradeCost"), {kRideAttrTable, key, "_UpgradeCost"});
        // Only the first pair of the cost is used; without one the cost stays at item 0, count 0.
        if (!cost.empty()) r->_UpgradeCost = cost.front();
        r->_GetItemID = num(row, "_GetItemID");
        r->_GetItemCount = num(row, "_GetItemCount");
        r->_ShowOrder = num(row, "_ShowOrder");
        // A second row for the same mount and level is dropped here, before it can reach
        // firstLevels or the top level, so each mount gets at most one starting record.
        if (!rows.emplace(std::make_pair(r->_RideID, r->_RideLevel), r).second) continue;
        if (r->_RideLevel == 1) index.firstLevels.push_back(r);
        int64_t& top = index.maxLevel[r->_RideID];
        top = std::max(top, r->_RideLevel);
    }
    // The gate walk from each level: this level when it is a gate, else the next level's
    // answer while the rows run on without a gap.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        // Going backwards through keys ordered by mount, then level, means the row one level up is
        // already settled. With levels 1 to 5 and a gate at 3, levels 5 and 4 get 0 and levels 3,
        // 2 and 1 get 3. If level 2 were missing, level 1 would get 0.
        MountLevelRow& r = *it->second;
        if (r._Grade == 1) {
            r.nextGate = r._RideLevel;
            continue;
        }
        auto next = rows.find({r._RideID, r._RideLevel + 1});
        r.nextGate = next == rows.end() ? 0 : next->second->nextGate;
    }
    for (auto& [k, r] : rows) {
        index.levelOf.emplace(k, r);
        // A fly slot pairs with a shown row only while codes 15 and 16 stay out of the
        // first four pairs.
        for (size_t i = 0; i < r->_AttrAll.size() && i < 4; ++i) {
            const int code = r->_AttrAll[i].first;
            if (code == 15 || code == 16) {
                engine::logWarn(kTag, kRideAttrTable, " mount ", r->_RideID, " level ",
                                r->_RideLevel, ": code ", code,
                                " among the first four pairs; its fly rows keep the table's pairing");
                break;
            }
        }
    }
}

// Follows the rule of the level rows: the first row of a mount and star level wins, and a
// duplicate changes neither the index nor the top star.
void buildStars(MountIndex& index, const DataTable& t) {
    for (const auto& [key, row] : t.rows) {
        auto r = std::make_shared<MountStarRow>();
        r->_RideID = num(row, "_RideID");
        r->_FlyLevel = num(row, "_FlyLevel");
        r->Attr = readPairs(row, kRideFlyTable, key, "Attr");
        r->_AddMaxValue = num(row, "_AddMaxValue");
        r->_CostItem = num(row, "_CostItem");
        r->_CostItemCount = num(row, "_CostItemCount");
        r->_RideExtID = num(row, "_RideExtID");
        r->_NamePic = row.text("_NamePic");
        r->desc = row.text("desc");
        if (!index.starOf.emplace(std::make_pair(r->_RideID, r->_FlyLevel), r).second) continue;
        int64_t& top = index.maxStar[r->_RideID];
        top = std::max(top, r->_FlyLevel);
    }
}

// The reference is good only until the slot is refilled or reset, so callers use it at once and
// hand out shared rows instead.
const MountIndex& mountIndex() {
    std::shared_ptr<const MountIndex>& index = indexSlot();
    const DataTable* levels = findDataTable(kRideAttrTable);
    const DataTable* stars = findDataTable(kRideFlyTable);
    const size_t levelRows = levels ? levels->rows.size() : 0;
    const size_t starRows = stars ? stars->rows.size() : 0;
    // The index in the slot is reused while both tables have the same address and row count. With
    // neither table loaded the test fails on purpose of its last term, and each call goes on to
    // the read-once step.
    if (index && index->levels == levels && index->stars == stars &&
        index->levelRows == levelRows && index->starRows == starRows && (levels || stars)) {
        return *index;
    }
    index = readonce::once<MountIndex>(
        kKeptIndexes,
        readonce::Inputs()
            .table(sharedDataTable(kRideAttrTable))
            .table(sharedDataTable(kRideFlyTable)),
        [&] {
            auto made = std::make_shared<MountIndex>();
            made->levels = levels;
            made->stars = stars;
            made->levelRows = levelRows;
            made->starRows = starRows;
            if (levels) buildLevels(*made, *levels);
            if (stars) buildStars(*made, *stars);
            return made;
        });
    return *index;
}

// The exp items, kept while the item table holds as many templates as when they were read.
struct ExpItemCache {
    const ItemBaseTable* table = nullptr;
    size_t size = 0;
    // Tells a list that was read and found empty from one not read yet.
    bool made = false;
    std::vector<MountExpItem> items;
};

ExpItemCache& expItems() {
    static ExpItemCache cache;
    return cache;
}

int64_t realmOfMainRole() {
    const Actor_Data* role = Player_GetPlayers();
    // Before there is a main role the realm level is 0, so an advance that needs any higher realm
    // is refused.
    return role ? role->nRealmLvl : 0;
}

int64_t bag(int64_t templateId) { return Item_GetItemNumByModelID(templateId); }

}  // namespace

// Bag counts asked during one evaluation of the rules, each template counted once: the bag
// does not change while the rules run.
class MountBagCounts {
public:
    // Counts are never refreshed, so an object of this class should live for one evaluation only;
    // one kept across a bag change would go on giving the old numbers.
    int64_t operator()(int64_t templateId) {
        auto [it, made] = counts_.try_emplace(templateId, 0);
        // Only a newly inserted template asks the bag; a remembered count of 0 is not asked again.
        if (made) it->second = bag(templateId);
        return it->second;
    }
    // Whether the bag holds one item of any exp item.
    bool anyExpItem() {
        if (!anyExp_) {
            // Set before the loop so that a bag without exp items is remembered as a "no" too, and
            // later mounts skip the search.
            anyExp_ = false;
            for (const MountExpItem& item : CMountsData::getMountsExpItem()) {
                if ((*this)(item.baseId) >= 1) {
                    anyExp_ = true;
                    break;
                }
            }
        }
        return *anyExp_;
    }

private:
    std::unordered_map<int64_t, int64_t> counts_;
    // Empty until the question is first asked, which keeps "not asked" apart from "none held".
    std::optional<bool> anyExp_;
};

namespace {

// Sums into an existing code, unlike readPairs, which replaces; a code not in the list yet goes to
// the end.
void addTo(MountAttrList& list, int code, int64_t value) {
    auto it = std::find_if(list.begin(), list.end(), [code](const auto& e) { return e.first == code; });
    if (it == list.end()) {
        list.emplace_back(code, value);
    } else {
        it->second += value;
    }
}

std::shared_ptr<CMountsData>& managerSlot() {
    static std::shared_ptr<CMountsData> manager;
    return manager;
}

}  // namespace

// The attribute lists and the upgrade cost are declared as text because they are dash lists that
// parseDashItems takes apart; the fields read through num are integers.
void declareMountsTables() {
    using F = FieldType;
    declareTableFields(kRideAttrTable, {{"_RideID", F::Integer},
                                        {"_RideLevel", F::Integer},
                                        {"_AttrAll", F::Text},
                                        {"_ExpMax", F::Integer},
                                        {"_Grade", F::Integer},
                                        {"_GradeNum", F::Integer},
                                        {"_GradeNeedJj", F::Integer},
                                        {"_UpgradeCost", F::Text},
                                        {"_GetItemID", F::Integer},
                                        {"_GetItemCount", F::Integer},
                                        {"_ShowOrder", F::Integer}});
    declareTableFields(kRideFlyTable, {{"_RideID", F::Integer},
                                       {"_FlyLevel", F::Integer},
                                       {"Attr", F::Text},
                                       {"_AddMaxValue", F::Integer},
                                       {"_CostItem", F::Integer},
                                       {"_CostItemCount", F::Integer},
                                       {"_RideExtID", F::Integer},
                                       {"_NamePic", F::Text},
                                       {"desc", F::Text}});
}

// The caller shares ownership of the row, so it stays usable after the index that gave it is
// replaced.
std::shared_ptr<const MountLevelRow> findMountLevelRow(int64_t rideId, int64_t level) {
    const MountIndex& index = mountIndex();
    auto it = index.levelOf.find({rideId, level});
    return it == index.levelOf.end() ? nullptr : it->second;
}

std::shared_ptr<const MountStarRow> findMountStarRow(int64_t rideId, int64_t flyLevel) {
    const MountIndex& index = mountIndex();
    auto it = index.starOf.find({rideId, flyLevel});
    return it == index.starOf.end() ? nullptr : it->second;
}

// Stands in where a star row is missing, so that mountsFlyInfos can be read without a null check.
// Its mount id of 0 makes empty() true.
const std::shared_ptr<const MountStarRow>& emptyMountStarRow() {
    static const std::shared_ptr<const MountStarRow> empty = std::make_shared<MountStarRow>();
    return empty;
}

// Runs once per manager: later calls return at once, even if the first found no rows. Every record
// starts unowned at level 1 and star 1, with canEmploy false until setCanEmployMounts or a stale
// mark leads to a count.
void CMountsData::initMountsList() {
    if (built_) return;
    built_ = true;
    for (const auto& row : mountIndex().firstLevels) {
        auto record = std::make_shared<Mounts_Data>();
        record->mountsBaseInfos = row;
        auto star = findMountStarRow(row->_RideID, 1);
        record->mountsFlyInfos = star ? star : emptyMountStarRow();
        record->rideid = row->_RideID;
        // Computed before the record joins the list: no bonus, star level 1.
        record->AttrList = getMountsAttr(*row);
        Mounts.push_back(std::move(record));
    }
}

namespace {

// The line of an entry whose level or star row the tables lack.
void logMissingRow(const netData::SingleRideInfo& info, bool hasLevel) {
    engine::logWarn(kTag, "mount ", info.rideid(), " at level ", info.ridelev(), " star ",
                    info.flylev(), ": the ", hasLevel ? kRideFlyTable : kRideAttrTable,
                    " has no such row; the mount is left as it was");
}

}  // namespace

// Looks up both rows before it writes anything, so an entry with a missing row leaves the record
// wholly unchanged and returns false.
bool CMountsData::applyInfo(Mounts_Data& record, const netData::SingleRideInfo& info) {
    auto level = findMountLevelRow(info.rideid(), info.ridelev());
    auto star = findMountStarRow(info.rideid(), info.flylev());
    if (!level || !star) {
        logMissingRow(info, level != nullptr);
        return false;
    }
    record.mountsBaseInfos = level;
    record.mountsFlyInfos = star;
    record.rideid = info.rideid();
    record.isEmployed = true;
    record.ridelev = info.ridelev();
    record.nowexp = info.nowexp();
    record.flylev = info.flylev();
    for (size_t i = 0; i < record.flyvalue.size(); ++i) {
        // Fly values the message does not carry become 0 instead of keeping the old bonus, and any
        // beyond the fourth are ignored.
        record.flyvalue[i] = static_cast<int>(i) < info.flyvalue_size() ? info.flyvalue(static_cast<int>(i)) : 0;
    }
    // Has to come after the star row and fly values are stored: getMountsAttr finds this record
    // again by its id and reads them from it.
    record.AttrList = getMountsAttr(*level);
    return true;
}

void CMountsData::setMountsData(
    const google::protobuf::RepeatedPtrField<netData::SingleRideInfo>& infos, int64_t currentride) {
    // Each record takes the last entry of its id whose rows exist: an entry applied to a record
    // sets every value the entries before it set, so those before it change nothing. The
    // records by id and the entry kept for each id are made once for the list.
    std::unordered_map<int64_t, const netData::SingleRideInfo*> lastOf;
    // A null entry means nothing usable has come for that mount yet.
    for (const MountRecord& record : Mounts) lastOf.emplace(record->rideid, nullptr);
    int64_t unknown = 0, missing = 0;
    const netData::SingleRideInfo* firstUnknown = nullptr;
    for (const netData::SingleRideInfo& info : infos) {
        const auto it = lastOf.find(info.rideid());
        if (it == lastOf.end()) {
            if (!unknown++) firstUnknown = &info;
            continue;
        }
        const bool hasLevel = findMountLevelRow(info.rideid(), info.ridelev()) != nullptr;
        if (!hasLevel || !findMountStarRow(info.rideid(), info.flylev())) {
            if (!missing++) logMissingRow(info, hasLevel);
            continue;
        }
        // Entries with missing rows never get here, so they cannot displace a good one. If a mount
        // comes at level 5 and then at a level the table lacks, level 5 is applied.
        it->second = &info;
    }
    // One line for each kind of entry left out, however many the list holds (the first
    // entry whose rows are missing has its own line, as a single reply's has).
    if (firstUnknown) {
        engine::logWarn(kTag, "19-32 names mount ", firstUnknown->rideid(), ", which the configuration lacks",
                        unknown > 1 ? " (and " + std::to_string(unknown - 1) + " more such entries)" : "");
    }
    if (missing > 1) engine::logWarn(kTag, "19-32: ", missing - 1, " more entries name rows the tables lack; left out");
    for (const MountRecord& record : Mounts) {
        const netData::SingleRideInfo* info = lastOf[record->rideid];
        // A mount without a usable entry keeps everything it had, including its ownership and
        // riding state.
        if (!info || !applyInfo(*record, *info)) continue;
        record->state = currentride == record->rideid ? record->rideid : 0;
        record->upStarAttr = getMountsUpStarAttr(*record->mountsFlyInfos);
    }
}

// Updates one mount and leaves its riding state alone, since a single entry does not say which
// mount is ridden.
void CMountsData::setOneMountsData(const netData::SingleRideInfo& info) {
    MountRecord record = getOneMountsData(info.rideid());
    if (!record) {
        engine::logWarn(kTag, "a reply names mount ", info.rideid(), ", which the configuration lacks");
        return;
    }
    if (applyInfo(*record, info)) record->upStarAttr = getMountsUpStarAttr(*record->mountsFlyInfos);
}

void CMountsData::setCanEmployMounts() {
    // Marked stale first, because settleCanEmploy returns at once on a clean flag.
    canEmployStale_ = true;
    settleCanEmploy();
}

// Can be const because the flag is mutable and the records are reached through shared pointers.
void CMountsData::settleCanEmploy() const {
    if (!canEmployStale_) return;
    canEmployStale_ = false;
    MountBagCounts counts;
    for (const MountRecord& record : Mounts) {
        const MountLevelRow& row = *record->mountsBaseInfos;
        // Owned mounts are never activatable. Material 0 means activation costs nothing; otherwise
        // the bag must hold the full count, so with 50 needed, 49 fails and 50 passes.
        record->canEmploy = !record->isEmployed &&
                            (row._GetItemID == 0 || counts(row._GetItemID) >= row._GetItemCount);
    }
}

void CMountsData::changMountsState(int64_t rideid, int64_t status) {
    for (const MountRecord& record : Mounts) {
        // Clears every other record in the same pass, so at most one mount is ridden. A status of
        // 0 clears them all, whatever the id.
        record->state = (record->rideid == rideid && status != 0) ? rideid : 0;
    }
}

const std::vector<MountRecord>& CMountsData::getAllMountsData() {
    settleCanEmploy();
    // Mounts with equal _ShowOrder keep their present order. The order comes from the row of the
    // current level, so it is sorted afresh on each call, and a list reference held from before
    // sees the new order.
    std::stable_sort(Mounts.begin(), Mounts.end(), [](const MountRecord& a, const MountRecord& b) {
        return a->mountsBaseInfos->_ShowOrder < b->mountsBaseInfos->_ShowOrder;
    });
    return Mounts;
}

// Settles canEmploy before the search, so the record returned has a current flag; null when no
// mount has the id.
MountRecord CMountsData::getOneMountsData(int64_t rideid) const {
    settleCanEmploy();
    for (const MountRecord& record : Mounts) {
        if (record->rideid == rideid) return record;
    }
    return nullptr;
}

MountAttrList CMountsData::getMountsUpStarAttr(const MountStarRow& row) { return row.Attr; }

MountAttrList CMountsData::getMountsNextStarAttr(const Mounts_Data& record) const {
    return getMountsNextStarInfo(record)->Attr;
}

std::shared_ptr<const MountStarRow> CMountsData::getMountsNextStarInfo(const Mounts_Data& record) const {
    auto next = findMountStarRow(record.rideid, record.flylev + 1);
    // At the top star there is no next row; the empty record then gives callers an empty attribute
    // list.
    return next ? next : emptyMountStarRow();
}

// Takes the row's pairs, raises the first four by the record's fly bonuses, then adds the star
// row's pairs unscaled. The row may be of another level than the record's, which gives a preview
// with the present bonuses.
MountAttrList CMountsData::getMountsAttr(const MountLevelRow& row) const {
    const MountRecord record = getOneMountsData(row._RideID);
    MountAttrList out;
    for (size_t i = 0; i < row._AttrAll.size(); ++i) {
        const auto& [code, v] = row._AttrAll[i];
        int64_t value = v;
        if (i < 4 && record) {
            // The bonus is in ten-thousandths and rounds up: 1000 with a fly value of 250 gains
            // 25, and 333 gains 9 from 8.325. The limit of four matches the size of flyvalue.
            value += static_cast<int64_t>(std::ceil(static_cast<double>(v) * static_cast<double>(record->flyvalue[i]) / 10000.0));
        }
        // The pairs are read with a repeated code already folded to its later value.
        out.emplace_back(code, value);
    }
    // A mount not in the list yet, as during initMountsList, is reckoned at star 1; that row may
    // be absent, hence the check below.
    std::shared_ptr<const MountStarRow> star = record ? record->mountsFlyInfos : findMountStarRow(row._RideID, 1);
    if (star) {
        for (const auto& [code, v] : star->Attr) addTo(out, code, v);
    }
    return out;
}

// Sums the lists stored in the records, so it is as current as the last applyInfo on each owned
// mount.
AttrMap CMountsData::getAllMountsAttr() const {
    AttrMap sum;
    for (const MountRecord& record : Mounts) {
        if (!record->isEmployed) continue;
        for (const auto& [code, v] : record->AttrList) sum[code] += v;
    }
    return sum;
}

int64_t CMountsData::getOneFight(const MountLevelRow& row) const {
    AttrMap attrs;
    // Plain assignment loses nothing, since getMountsAttr gives each code once.
    for (const auto& [code, v] : getMountsAttr(row)) attrs[code] = v;
    return CPetDataManage::getPetFight(&attrs);
}

// Rates the summed attributes in one go rather than adding up the power of each mount.
int64_t CMountsData::getTotalFight() const {
    const AttrMap sum = getAllMountsAttr();
    return CPetDataManage::getPetFight(&sum);
}

// The reference points into the shared cache, whose contents are replaced when the item table
// changes size or the state is reset.
const std::vector<MountExpItem>& CMountsData::getMountsExpItem() {
    ExpItemCache& cache = expItems();
    const ItemBaseTable& table = mydb_item_base_tbl();
    if (cache.made && cache.table == &table && cache.size == table.size()) return cache.items;
    cache = ExpItemCache{&table, table.size(), true, {}};
    for (const auto& [id, item] : table) {
        if (item.RideExp != 0) cache.items.push_back({id, item.RideExp});
    }
    // Smallest exp first; items giving the same exp stay in table order.
    std::stable_sort(cache.items.begin(), cache.items.end(),
                     [](const MountExpItem& a, const MountExpItem& b) { return a.rideExp < b.rideExp; });
    return cache.items;
}

// An unknown mount gives 0, which makes canUpLeve refuse it as already at its top.
int64_t CMountsData::getMountsMaxLev(const Mounts_Data& record) {
    const MountIndex& index = mountIndex();
    auto it = index.maxLevel.find(record.rideid);
    return it == index.maxLevel.end() ? 0 : it->second;
}

// Null at the top level, and also where the table skips the next level.
std::shared_ptr<const MountLevelRow> CMountsData::getMountsInfoOfNextLev(const Mounts_Data& record) {
    return findMountLevelRow(record.rideid, record.ridelev + 1);
}

int64_t CMountsData::getMountsMaxStartLev(int64_t rideid) {
    const MountIndex& index = mountIndex();
    auto it = index.maxStar.find(rideid);
    return it == index.maxStar.end() ? 0 : it->second;
}

int64_t CMountsData::getMountsExteId(int64_t rideId, int64_t flyLevel) const {
    auto row = findMountStarRow(rideId, flyLevel);
    return row ? row->_RideExtID : 0;
}

int64_t CMountsData::getMountsGateLev(const Mounts_Data& record) {
    auto row = findMountLevelRow(record.rideid, record.ridelev);
    return row ? row->nextGate : 0;
}

// Whether feeding is possible: owned, below the top level, not blocked by a full exp bar, and at
// least one exp item in the bag.
bool CMountsData::canUpLeve(const Mounts_Data& record, MountBagCounts& counts) const {
    if (!record.isEmployed || record.ridelev >= getMountsMaxLev(record)) return false;
    const MountLevelRow& row = *record.mountsBaseInfos;
    // A gate at or below the present level means the mount stands on it, or the value is 0 and
    // none lies ahead. A full bar then stops feeding. At level 10 with a gate at 10 and exp 500 of
    // 500 the answer is no; at level 8 with the same exp the bag decides.
    if (getMountsGateLev(record) <= record.ridelev && record.nowexp >= row._ExpMax) return false;
    return counts.anyExpItem();
}

// An advance needs the mount to stand on a gate with its exp bar full, which is exactly where
// canUpLeve says no, so the two are never true together.
bool CMountsData::canUpLeveStrong(const Mounts_Data& record, MountBagCounts& counts) const {
    const MountLevelRow& row = *record.mountsBaseInfos;
    return record.isEmployed && row._Grade == 1 && record.nowexp >= row._ExpMax &&
           realmOfMainRole() >= row._GradeNeedJj && counts(row._UpgradeCost.id) >= row._UpgradeCost.num;
}

// The cost is read from the row of the current star, not from the one being reached.
bool CMountsData::canUpStar(const Mounts_Data& record, MountBagCounts& counts) const {
    const MountStarRow& star = *record.mountsFlyInfos;
    return record.isEmployed && record.flylev < getMountsMaxStartLev(record.rideid) &&
           counts(star._CostItem) >= star._CostItemCount;
}

bool CMountsData::isMountsCanUpLeve(const Mounts_Data& record) const {
    // Fresh counts for each call, so the answer follows the bag as it is now.
    MountBagCounts counts;
    return canUpLeve(record, counts);
}

bool CMountsData::isMountsCanUpLeveStrong(const Mounts_Data& record) const {
    MountBagCounts counts;
    return canUpLeveStrong(record, counts);
}

bool CMountsData::isMountsCanUpStar(const Mounts_Data& record) const {
    MountBagCounts counts;
    return canUpStar(record, counts);
}

bool CMountsData::isOneNeedAddRedPoint(const Mounts_Data& record) const {
    MountBagCounts counts;
    return canUpLeve(record, counts) || canUpLeveStrong(record, counts) || canUpStar(record, counts);
}

// Goes rule by rule over all mounts and stops at the first hit, sharing one set of counts. All
// three rules require ownership, so a mount that could merely be activated does not count here.
bool CMountsData::isNeedAddRedPoint() const {
    MountBagCounts counts;
    for (const MountRecord& r : Mounts) {
        if (canUpLeve(*r, counts)) return true;
    }
    for (const MountRecord& r : Mounts) {
        if (canUpLeveStrong(*r, counts)) return true;
    }
    for (const MountRecord& r : Mounts) {
        if (canUpStar(*r, counts)) return true;
    }
    return false;
}

// Makes a manager on demand, so the call always has one to return. The reference ends with that
// manager; code that must outlast a replacement should keep a record instead.
CMountsData& MountsDataManage() {
    std::shared_ptr<CMountsData>& slot = managerSlot();
    if (!slot) slot = std::make_shared<CMountsData>();
    return *slot;
}

// The new manager has no records until initMountsList runs on it. Records of the old one live on
// for as long as someone holds them.
CMountsData& newMountsDataManage() {
    managerSlot() = std::make_shared<CMountsData>();
    return *managerSlot();
}

void resetMountsData() {
    managerSlot().reset();
    // Rows still held by records survive this, as they are shared; the next lookup fills the slot
    // again.
    indexSlot().reset();
    expItems() = ExpItemCache();
}

}  // namespace client
