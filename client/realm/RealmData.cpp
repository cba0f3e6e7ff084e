/*
 * Answers every lookup in the realm table and holds the one RealmState the realm screens share.
 * Searches by (realm, sub-level) or for a realm's last row go through an index that is rebuilt
 * when the table is loaded again, while searches by key or neighbour read the table directly. The
 * bonuses in the state are derived: after realm or subLevel changes, recomputeReachedBonuses has
 * to run before anyone reads them. A missing table or row comes back as null, zero or all-zero
 * bonuses.
 */
#include "client/realm/RealmData.h"

#include <cmath>
#include <map>
#include <memory>
#include <unordered_map>
#include <utility>

#include "client/equip/FvCalc.h"
#include "client/frame/DataTables.h"
#include "client/world/Actors.h"

namespace client {
namespace {

const DataTable* table() { return findDataTable(kRealmTable); }

// The rows by (realm, sub-level) and each realm's last row (bAddRealm 1), made once for each
// load of the table; for a key on several rows, the first in id order, as a search of the table
// finds it.
struct RowIndex {
    // Together with the raw pointer this detects a reload: a new table may be allocated at the
    // address of the freed one, so an equal address alone would not prove that the rows are still
    // alive.
    std::weak_ptr<const DataTable> table;
    const DataTable* loaded = nullptr;
    std::map<std::pair<int64_t, int64_t>, const DataRow*> steps;
    std::unordered_map<int64_t, const DataRow*> lasts;
};

// The returned index holds pointers into the loaded table's rows, so use them at once and do not
// keep them across a reload.
const RowIndex* rowIndex() {
    static RowIndex index;
    const std::shared_ptr<const DataTable> t = sharedDataTable(kRealmTable);
    if (!t) return nullptr;
    if (index.table.expired() || index.loaded != t.get()) {
        index.steps.clear();
        index.lasts.clear();
        for (const auto& [id, row] : t->rows) {
            const int64_t realm = row.integer("nRealmLevel", -1);
            // emplace leaves an existing key alone, so the lowest id wins among rows with the same
            // realm and sub-level. A row without these fields is filed under -1.
            index.steps.emplace(std::pair{realm, row.integer("nLevel", -1)}, &row);
            if (row.integer("bAddRealm") == 1) index.lasts.emplace(realm, &row);
        }
        index.table = t;
        index.loaded = t.get();
    }
    return &index;
}

}  // namespace

void declareRealmTable() {
    declareTableFields(kRealmTable, {{"nRealmLevel", FieldType::Integer},
                                     {"nLevel", FieldType::Integer},
                                     {"bAddRealm", FieldType::Integer},
                                     {"BigName", FieldType::Text},
                                     {"SmallName", FieldType::Text},
                                     {"dwNeedLevel", FieldType::Integer},
                                     {"RecommendedForce", FieldType::Integer},
                                     {"RecommendedDamage", FieldType::Integer},
                                     {"nAddHP", FieldType::Integer},
                                     {"nAddDC", FieldType::Integer},
                                     {"nAddDef", FieldType::Integer},
                                     {"nNicetyRate", FieldType::Integer},
                                     {"nJuckRate", FieldType::Integer},
                                     {"bigHitRate", FieldType::Integer},
                                     {"RenXingRate", FieldType::Integer},
                                     {"dwPoint", FieldType::Integer},
                                     {"ArrReincarnation", FieldType::Integer}});
}

// A null row gives seven zeros, so callers can subtract a missing predecessor without a check. The
// order of the initialisers must match the order of the members in RealmBonuses.
RealmBonuses bonusesOfRow(const DataRow* row) {
    if (!row) return {};
    return {row->integer("nAddHP"),      row->integer("nAddDC"),    row->integer("nAddDef"),
            row->integer("nNicetyRate"), row->integer("nJuckRate"), row->integer("bigHitRate"),
            row->integer("RenXingRate")};
}

const DataRow* realmRow(int64_t realm, int64_t subLevel) {
    const RowIndex* index = rowIndex();
    if (!index) return nullptr;
    const auto it = index->steps.find({realm, subLevel});
    return it == index->steps.end() ? nullptr : it->second;
}

const DataRow* lastRowOfRealm(int64_t realm) {
    // Realm 15 has no steps of its own, so a finished player is measured by the end of realm 14.
    if (realm == kRealmsComplete) realm = kRealmCount;
    const RowIndex* index = rowIndex();
    if (!index) return nullptr;
    const auto it = index->lasts.find(realm);
    return it == index->lasts.end() ? nullptr : it->second;
}

int64_t lastSubLevelOfRealm(int64_t realm) {
    const DataRow* last = lastRowOfRealm(realm);
    return last ? last->integer("nLevel") : 0;
}

// Gives the last completed step, given the step being worked on. For example (3, 4) gives row (3,
// 3), and (3, 1) gives the last row of realm 2.
const DataRow* rowBeforeStep(int64_t realm, int64_t subLevel) {
    if (realm == 1 && subLevel == 1) return nullptr;
    if (subLevel == 1) return lastRowOfRealm(realm - 1);
    return realmRow(realm, subLevel - 1);
}

std::vector<const DataRow*> realmRowsInOrder() {
    std::vector<const DataRow*> out;
    if (const DataTable* t = table()) {
        out.reserve(t->rows.size());
        for (const auto& [id, row] : t->rows) out.push_back(&row);
    }
    return out;
}

// Looks the row up again by id and takes its neighbour in the ordered container, so a gap in the
// ids does no harm.
const DataRow* realmRowBeforeInList(const DataRow* row) {
    const DataTable* t = table();
    if (!t || !row) return nullptr;
    auto it = t->rows.find(row->id);
    if (it == t->rows.end() || it == t->rows.begin()) return nullptr;
    return &std::prev(it)->second;
}

const DataRow* realmRowOfKey(int64_t key) {
    const DataTable* t = table();
    return t ? t->row(key) : nullptr;
}

int64_t realmPower(const RealmBonuses& v) {
    FvCalc::Record record;
    FvCalc::EAttribute& a = record.E_Attribute;
    a.nDC = static_cast<double>(v.attack);
    a.nDef = static_cast<double>(v.defence);
    a.nAddHp = static_cast<double>(v.life);
    a.nNicetyRate = static_cast<double>(v.hit);
    a.nJuckRate = static_cast<double>(v.dodge);
    a.bigHitRate = static_cast<double>(v.critical);
    a.RenXingRate = static_cast<double>(v.resist);
    const double fv = FvCalc::Val(record);
    // Converting NaN or infinity to an integer is undefined in C++, so such a result counts as 0.
    if (!std::isfinite(fv)) return 0;
    return static_cast<int64_t>(fv);
}

RealmState& realmState() {
    static RealmState s;
    return s;
}

void recomputeReachedBonuses() {
    RealmState& s = realmState();
    // The row before the current step is used because the current step is not yet completed. At
    // (15, 1) this is the last row of realm 14.
    s.reached = bonusesOfRow(rowBeforeStep(s.realm, s.subLevel));
}

std::pair<int64_t, int64_t> getData_JingJie() { return {realmState().realm, realmState().subLevel}; }

const DataRow* currentStepRow() { return realmRow(realmState().realm, realmState().subLevel); }

std::pair<int64_t, int64_t> Get_NeedFV() {
    const DataRow* row = currentStepRow();
    if (!row) return {0, 0};
    return {row->integer("RecommendedForce"), row->integer("RecommendedDamage")};
}

int64_t realmMainRoleLevel() {
    const Actor_Data* role = Player_GetPlayers();
    return role && role->Attribute ? role->Attribute->Level : 0;
}

bool isRealmWithPage(int64_t realm) { return realm >= 1 && realm <= kRealmCount; }

// Assigns over the single instance, so references obtained from realmState() stay valid and see
// the starting values.
void resetRealmState() { realmState() = RealmState(); }

}  // namespace client
