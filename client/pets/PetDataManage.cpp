/*
 * Keeps the client's list of pet and wing records, built from the pet table and then overlaid with
 * what the server sends. initList makes the records first; the setters only update records already
 * in the list and drop entries that match none. The bulk merge gives records their real guids, so
 * data keyed by guid has to come after it, while data keyed by pet id only needs the list.
 * Attribute maps are parsed from table text when a record's row or level changes, and readers get
 * raw pointers into the list, which owns the records.
 */
#include "client/pets/PetDataManage.h"

#include <algorithm>
#include <limits>
#include <set>
#include <unordered_map>

#include "client/pets/PetTables.h"
#include "client/skills/SkillCalls.h"
#include "client/world/Actors.h"
#include "engine/core/Log.h"

namespace client {
namespace {

constexpr const char* kTag = "pets";

// The pet's own id serves as the key into the monster table. Without the table or the row the
// result is a default PetMonsterInfo, so callers need no null check.
PetMonsterInfo monsterOf(int64_t id) {
    PetMonsterInfo info;
    const DataTable* monsters = findDataTable(kMonsterTable);
    const DataRow* row = monsters ? monsters->row(id) : nullptr;
    if (!row) return info;
    info.HeadID = row->integer("HeadID");
    info.MonsterName = row->text("MonsterName");
    info.dwMaxHP = row->integer("dwMaxHP");
    return info;
}

// The table name is fixed here, so the row has to come from kPetTable; rows of the yuhua table
// spell out their own reference further down.
PetFieldRef refOf(const DataRow& row, const char* field) { return {kPetTable, row.id, field}; }

std::vector<Pet_Data*> sortedOfKind(const std::vector<std::unique_ptr<Pet_Data>>& list, int kind) {
    std::vector<Pet_Data*> out;
    for (const auto& pet : list) {
        if (pet->_Type == kind) out.push_back(pet.get());
    }
    // Stable, so records with the same _Petnumber keep their list order. The pointers stay owned
    // by the list.
    std::stable_sort(out.begin(), out.end(), [](const Pet_Data* a, const Pet_Data* b) {
        return a->_Petnumber < b->_Petnumber;
    });
    return out;
}

// A list of at most this many entries finds its records by a walk of the list; a longer one
// through an index made once for the list.
constexpr size_t kWalked = 8;

std::optional<int64_t> numberOf(const Pet_Data& pet) { return pet._Petnumber; }
std::optional<int64_t> guidOf(const Pet_Data& pet) { return pet._I64Guid; }
// The pet id of the record's table row; a record without a row has none.
std::optional<int64_t> tableIdOf(const Pet_Data& pet) {
    if (!pet.petBaseInfo) return std::nullopt;
    return pet.petBaseInfo->integer("ID");
}

// The places of the records whose key a list's entries name, in list order.
class RecordsByKey {
public:
    using Key = std::optional<int64_t> (*)(const Pet_Data&);

    // Keeps a reference to the list and takes the keys once. While an index is in use the caller
    // may write other fields, but must not change the keyed field or reorder the list. With
    // kWalked at 8, a message of 8 entries walks and one of 9 builds the index.
    RecordsByKey(const std::vector<std::unique_ptr<Pet_Data>>& list, size_t entries, Key key)
        : list_(list), key_(key), indexed_(entries > kWalked) {
        if (!indexed_) return;
        for (size_t i = 0; i < list.size(); ++i) {
            // Positions are appended in rising order, so both ways of searching visit records
            // alike. A record without a key is left out, just as an empty optional never equals a
            // key in the walk.
            if (const std::optional<int64_t> k = key(*list[i])) index_[*k].push_back(i);
        }
    }

    template <class F>
    void each(int64_t key, F&& f) const {
        if (indexed_) {
            const auto it = index_.find(key);
            if (it == index_.end()) return;
            for (size_t i : it->second) f(i);
            return;
        }
        for (size_t i = 0; i < list_.size(); ++i) {
            if (key_(*list_[i]) == key) f(i);
        }
    }

    // The first record of the key in list order, or null.
    Pet_Data* first(int64_t key) const {
        Pet_Data* found = nullptr;
        // each has no early exit, so the guard is what keeps a later duplicate from replacing the
        // first match.
        each(key, [&](size_t i) {
            if (!found) found = list_[i].get();
        });
        return found;
    }

private:
    const std::vector<std::unique_ptr<Pet_Data>>& list_;
    const Key key_;
    const bool indexed_;
    std::unordered_map<int64_t, std::vector<size_t>> index_;
};

}  // namespace

const std::vector<std::string> g_PetLingXiuString = {
    "凡人期", "凝气期", "筑基期", "结丹期", "元婴期", "斩灵期", "问道期", "升仙期",
    "真仙期", "古镜期", "道镜期", "主宰期", "至尊期", "超脱期", "道源期"};

// ATAT_DC, ATAT_DEF, ATAT_AddHP, ATAT_JuckRate, ATAT_NicetyRate, ATAT_RenxingRate,
// ATAT_BighitRate, ATAT_DamageReducePercent, ATAT_DamageUpPercent, all 0.
AttrMap trainableAtLoad() {
    return {{1, 0}, {2, 0}, {5, 0}, {11, 0}, {10, 0}, {9, 0}, {8, 0}, {16, 0}, {15, 0}};
}

// A local static is built on first use, so other globals may call this during their own start-up.
AttrMap& g_PetAttProperty() {
    static AttrMap values = trainableAtLoad();
    return values;
}

// Assigns into the same map, so references from g_PetAttProperty stay good; codes added since are
// dropped as well as values zeroed.
void resetPetAttProperty() { g_PetAttProperty() = trainableAtLoad(); }

std::shared_ptr<CPetDataManage> PetDataManage;

void CPetDataManage::initList() {
    if (built_) return;
    // Set before the table is looked up: while it holds, a further call returns at once, so the
    // list is not filled twice and a missing table is logged once.
    built_ = true;
    const DataTable* table = findDataTable(kPetTable);
    if (!table) {
        engine::logError(kTag, "mydb_chongwu_tbl is not loaded; the pet list stays empty");
        return;
    }
    for (const auto& [key, row] : table->rows) {
        // Only first-step rows make records. The rows of higher steps are looked up later by pet
        // id and level, when the server names the level.
        if (row.integer("StepLevel") != 1) continue;
        auto pet = std::make_unique<Pet_Data>();
        const int64_t id = row.integer("ID");
        pet->_Petnumber = id;
        // Until the server sends a real guid the pet id stands in for it. The merge relies on
        // this: its guid search misses, and it falls back to the pet id.
        pet->_I64Guid = id;
        pet->_Type = static_cast<int>(row.integer("Type"));
        pet->_State = 0;
        pet->_Level = 1;
        fillFromRow(*pet, row);
        pet->conditionList = parseConditions(row, refOf(row, "Condition"));
        // These zeros also decide which codes can be trained: setAttProperty writes only to codes
        // already present here.
        for (const auto& [code, value] : pet->AttrList) pet->AttProperty[code] = 0;
        // Level 0 yields the attribute codes with zero values, or an empty map for a pet without
        // yuhua rows.
        pet->yuhuaPro = getAllAttProYuHua(id, 0);
        list_.push_back(std::move(pet));
    }
}

// Marks the list as built, so a later initList does not add the table's records beside this one.
// Records sit behind unique_ptr, so the returned reference survives growth of the list.
Pet_Data& CPetDataManage::addRecord(Pet_Data record) {
    built_ = true;
    list_.push_back(std::make_unique<Pet_Data>(std::move(record)));
    return *list_.back();
}

// Sets just the values that depend on the step. Trained values, conditions and yuhua attributes
// are left alone, so a merge does not wipe them. petBaseInfo points into the table, which has to
// outlive the record.
void CPetDataManage::fillFromRow(Pet_Data& pet, const DataRow& row) const {
    pet.petBaseInfo = &row;
    pet.petMonsterInfo = monsterOf(row.integer("ID"));
    pet.AttrList = getPetAttr(&row).value_or(AttrMap{});
    pet.AttPropertyMax = getPetAttrBlessMax(&row);
}

// One merge of server records. A list of more than a few records finds them by guid and by
// pet id through an index made once for the merge (each key to the list positions that hold
// it, the first in list order first), kept up to date as the records take the server's
// values; a few records (a single update) walk the list instead. The row values a record
// takes are worked out once, for its last row, when the merge ends: nothing reads them while
// it runs.
class CPetDataManage::Merge {
public:
    Merge(CPetDataManage& owner, size_t entries) : owner_(owner), indexed_(entries > kWalked) {
        if (!indexed_) return;
        for (size_t i = 0; i < owner.list_.size(); ++i) {
            byGuid_[owner.list_[i]->_I64Guid].insert(i);
            byId_[owner.list_[i]->_Petnumber].insert(i);
        }
    }

    void add(const netData::stPetInstanceData& info) {
        std::optional<size_t> at = find(byGuid_, &Pet_Data::_I64Guid, info._i64guid());
        if (!at) at = find(byId_, &Pet_Data::_Petnumber, info._petnumber());
        if (!at) {
            if (unmatched_++ == 0) firstUnmatched_ = {info._petnumber(), info._i64guid()};
            return;
        }
        // Looked up before anything is written, so an unknown step leaves the record wholly
        // unchanged rather than half updated.
        const DataRow* row = owner_.getPetBaseInfo(info._petnumber(), info._level());
        if (!row) {
            if (unknownStep_++ == 0) firstUnknownStep_ = {info._petnumber(), info._level()};
            return;
        }
        Pet_Data& target = *owner_.list_[*at];
        if (indexed_) {
            // Has to run before the assignments below, since it reads the old keys from the
            // target. Otherwise a later entry of the same message would search under outdated
            // keys.
            move(byGuid_, target._I64Guid, info._i64guid(), *at);
            move(byId_, target._Petnumber, info._petnumber(), *at);
        }
        target.isEmployed = true;
        target._Type = info._type();
        target._State = info._state();
        target._Level = info._level();
        target._Petnumber = info._petnumber();
        target._I64Guid = info._i64guid();
        // Keyed by list position, so a record named twice keeps only its last row and is filled
        // once.
        rows_[*at] = row;
    }

    void finish() {
        for (const auto& [at, row] : rows_) owner_.fillFromRow(*owner_.list_[at], *row);
        // One line each for the whole list, however many records it drops.
        if (unmatched_) {
            engine::logDebug(kTag, unmatched_, " server record(s) match no record; dropped (the first: pet ",
                             firstUnmatched_.first, " guid ", firstUnmatched_.second, ")");
        }
        if (unknownStep_) {
            engine::logWarn(kTag, unknownStep_,
                            " server record(s) name a step the pet table lacks; their records stay as they were",
                            " (the first: pet ", firstUnknownStep_.first, " step ",
                            firstUnknownStep_.second, ")");
        }
    }

private:
    using Index = std::unordered_map<int64_t, std::set<size_t>>;

    // The first record in list order whose field holds the key.
    std::optional<size_t> find(const Index& index, int64_t Pet_Data::*field, int64_t key) const {
        if (!indexed_) {
            for (size_t i = 0; i < owner_.list_.size(); ++i) {
                // unique_ptr has no ->* operator, hence the get().
                if (owner_.list_[i].get()->*field == key) return i;
            }
            return std::nullopt;
        }
        auto it = index.find(key);
        // A key can be present with an empty set, because move erases positions but leaves the
        // entry behind.
        if (it == index.end() || it->second.empty()) return std::nullopt;
        // The set is ordered, so its first element is the lowest list position, the same record
        // the walk would return.
        return *it->second.begin();
    }
    static void move(Index& index, int64_t from, int64_t to, size_t at) {
        if (from == to) return;
        index[from].erase(at);
        index[to].insert(at);
    }

    CPetDataManage& owner_;
    const bool indexed_;
    Index byGuid_, byId_;
    std::map<size_t, const DataRow*> rows_;
    int64_t unmatched_ = 0, unknownStep_ = 0;
    std::pair<int64_t, int64_t> firstUnmatched_, firstUnknownStep_;
};

// Records the message does not name keep their values; a null message changes nothing.
void CPetDataManage::setAllPetData(
    const google::protobuf::RepeatedPtrField<netData::stPetInstanceData>* infos) {
    if (!infos) return;
    Merge merge(*this, static_cast<size_t>(infos->size()));
    for (const netData::stPetInstanceData& info : *infos) merge.add(info);
    merge.finish();
}

void CPetDataManage::setPetData(const netData::stPetInstanceData* info) {
    if (!info) return;
    // One entry is below the index limit, so a single update walks the list and builds no maps.
    Merge merge(*this, 1);
    merge.add(*info);
    merge.finish();
}

void CPetDataManage::setAllPetLingXiuData(
    const google::protobuf::RepeatedPtrField<netData::stPetSoulData>* souls) {
    if (!souls) return;
    // The first record of each guid.
    const RecordsByKey byGuid(list_, static_cast<size_t>(souls->size()), guidOf);
    for (const netData::stPetSoulData& soul : *souls) {
        // If the message repeats a guid, the last level sent stays.
        if (Pet_Data* pet = byGuid.first(soul.petguid())) pet->soullev = soul.soullev();
    }
}

void CPetDataManage::setPetLingXiuLevel(int64_t guid, int level) {
    if (Pet_Data* pet = getPetByGUId(guid)) pet->soullev = level;
}

// A record whose pet id is not in the map keeps its earlier flag; absence does not mean false.
void CPetDataManage::setAllPetCanEmploy(const std::map<int64_t, int64_t>& flags) {
    for (const auto& pet : list_) {
        const auto flag = flags.find(pet->_Petnumber);
        if (flag != flags.end()) pet->canEmploy = flag->second != 0;
    }
}

void CPetDataManage::setAttProperty(
    const google::protobuf::RepeatedPtrField<netData::stPetCultData>* infos) {
    if (!infos) return;
    // Each record takes its entries in message order, the later over the earlier.
    const RecordsByKey byNumber(list_, static_cast<size_t>(infos->size()), numberOf);
    for (const netData::stPetCultData& entry : *infos) {
        byNumber.each(entry.npetid(), [&](size_t at) {
            Pet_Data& pet = *list_[at];
            for (const auto& prop : entry.npropsdata()) {
                // The server counts property types from 0, the table from 1; a type at the
                // integer's limit names no property.
                if (!prop.has_proptype() || prop.proptype() == std::numeric_limits<decltype(prop.proptype())>::max())
                    continue;
                // Server type 4, for instance, becomes table code 5, ATAT_AddHP. Skipping the
                // largest value above keeps this addition from overflowing. Codes the record lacks
                // are ignored, not added.
                auto it = pet.AttProperty.find(prop.proptype() + 1);
                if (it != pet.AttProperty.end()) it->second = prop.curvalue();
            }
        });
    }
}

void CPetDataManage::setBlessInfo(
    const google::protobuf::RepeatedPtrField<netData::stDBWingBless>* infos) {
    if (!infos) return;
    const RecordsByKey byNumber(list_, static_cast<size_t>(infos->size()), numberOf);
    for (const netData::stDBWingBless& info : *infos) {
        byNumber.each(info.wingid(), [&](size_t at) {
            list_[at]->blessValue = info.bless();
            list_[at]->isUseBlessCard = info.card();
        });
    }
}

void CPetDataManage::setPracticeInfo(
    const google::protobuf::RepeatedPtrField<netData::stPetExperience>& infos) {
    const RecordsByKey byTableId(list_, static_cast<size_t>(infos.size()), tableIdOf);
    for (const netData::stPetExperience& info : infos) {
        byTableId.each(info.petid(), [&](size_t at) {
            // Replaces the whole practice entry, so nothing of an earlier one lingers.
            list_[at]->praInfo = PetPracticeInfo{.petid = info.petid(),
                                                 .bfinish = info.bfinish(),
                                                 .combat = info.combat(),
                                                 .rewardid = info.rewardid(),
                                                 .endtime = info.endtime()};
        });
    }
    // Looks at the whole list after the update, not just the pets in this message: a pet that
    // finished earlier still keeps the icon on.
    const bool finished = std::any_of(list_.begin(), list_.end(), [](const auto& pet) {
        return pet->praInfo && pet->praInfo->bfinish;
    });
    g_showPetPraIcon(finished);
}

// The counters are not per pet; the same numbers are copied to each record in the list. Without a
// bought count the records keep the one they have.
void CPetDataManage::setPracNum(int64_t left, std::optional<int64_t> bought) {
    for (const auto& pet : list_) {
        pet->lefttimes = left;
        if (bought) pet->buyPraTimes = *bought;
    }
}

void CPetDataManage::setPracRepNum(int64_t resets, int64_t bought) {
    for (const auto& pet : list_) {
        pet->resettimes = resets;
        pet->buyPraRepTimes = bought;
    }
}

void CPetDataManage::setPracNowNum(int64_t total) {
    for (const auto& pet : list_) pet->totalPetPra = total;
}

void CPetDataManage::setWingYuHuaLev(
    const google::protobuf::RepeatedPtrField<netData::stWingYuhuaData>* levels) {
    if (!levels) return;
    // Every record of each guid; the attributes are worked out once per record, for the level
    // it keeps.
    const RecordsByKey byGuid(list_, static_cast<size_t>(levels->size()), guidOf);
    // One mark per list position. A guid sent twice overwrites the level twice but has its
    // attributes parsed once, in the loop after.
    std::vector<char> changed(list_.size());
    for (const netData::stWingYuhuaData& entry : *levels) {
        byGuid.each(entry.petguid(), [&](size_t i) {
            list_[i]->yuhuaLev = entry.yuhualev();
            changed[i] = 1;
        });
    }
    for (size_t i = 0; i < list_.size(); ++i) {
        if (changed[i]) list_[i]->yuhuaPro = getAllAttProYuHua(list_[i]->_Petnumber, list_[i]->yuhuaLev);
    }
}

void CPetDataManage::setWingYuHuaLevById(int64_t guid, int level) {
    Pet_Data* pet = getPetByGUId(guid);
    if (!pet) return;
    pet->yuhuaLev = level;
    // yuhuaPro is derived from the level, so the two have to change together. The table is keyed
    // by pet id, hence _Petnumber and not the guid.
    pet->yuhuaPro = getAllAttProYuHua(pet->_Petnumber, level);
}

Pet_Data* CPetDataManage::getPetById(int64_t id) const {
    for (const auto& pet : list_) {
        if (pet->_Petnumber == id) return pet.get();
    }
    return nullptr;
}

Pet_Data* CPetDataManage::getPetByGUId(int64_t guid) const {
    for (const auto& pet : list_) {
        if (pet->_I64Guid == guid) return pet.get();
    }
    return nullptr;
}

std::vector<Pet_Data*> CPetDataManage::getAllPetData() const {
    return sortedOfKind(list_, g_PetType.PET_FIGHT);
}

std::vector<Pet_Data*> CPetDataManage::getAllWingData() const {
    return sortedOfKind(list_, g_PetType.PET_WING);
}

Pet_Data* CPetDataManage::getOnBattlePet() const {
    for (const auto& pet : list_) {
        // State 1 marks the pet in battle. The kind is checked too, so a wing in state 1 is not
        // returned.
        if (pet->_Type == g_PetType.PET_FIGHT && pet->_State == 1) return pet.get();
    }
    return nullptr;
}

const DataRow* CPetDataManage::getPetBaseInfo(int64_t id, int64_t step) const {
    return findPetTableRow(kPetTable, "ID", "StepLevel", id, step);
}

std::optional<AttrMap> CPetDataManage::getPetAttr(const DataRow* row) const {
    if (!row) return std::nullopt;
    return parseBracketPairs(row->text("ATTR"), refOf(*row, "ATTR"));
}

// The same codes as getPetAttr with each value at 0, giving a zero baseline with matching keys.
std::optional<AttrMap> CPetDataManage::getOldPetAttr(const DataRow* row) const {
    std::optional<AttrMap> attrs = getPetAttr(row);
    if (attrs) {
        for (auto& [code, value] : *attrs) value = 0;
    }
    return attrs;
}

std::optional<AttrMap> CPetDataManage::getPetAttrBlessMax(const DataRow* row) const {
    if (!row) return std::nullopt;
    const std::string text = row->text("CultAttr");
    // Text without a semicolon counts as having no limits, and the result is absent rather than an
    // empty map.
    if (text.find(';') == std::string::npos) return std::nullopt;
    return parseBracketPairs(text, refOf(*row, "CultAttr"));
}

std::vector<PetCondition> CPetDataManage::getPetCondition(const DataRow* row) const {
    if (!row) return {};
    return parseConditions(*row, refOf(*row, "Condition"));
}

const DataRow* CPetDataManage::getPetLingXiuBaseInfo(const Pet_Data* pet) const {
    // Spirit rows are looked up for fighting pets only; other kinds give null, as does a level
    // without a row.
    if (!pet || pet->_Type != g_PetType.PET_FIGHT) return nullptr;
    return findPetTableRow(kLingXiuTable, "petid", "soullevel", pet->_Petnumber, pet->soullev);
}

const DataRow* CPetDataManage::getPetNextLingXiuBaseInfo(const Pet_Data* pet) const {
    if (!pet) return nullptr;
    // Widened before adding one, so the sum cannot overflow a narrower level type.
    return findPetTableRow(kLingXiuTable, "petid", "soullevel", pet->_Petnumber,
                           int64_t{pet->soullev} + 1);
}

const DataRow* CPetDataManage::getWingYuHuaInfo(int64_t wingId, int64_t level) const {
    return findPetTableRow(kYuHuaTable, "petid", "yuHuaLevel", wingId, level);
}

// The wing id plays no part: the limit comes from the nextLevel column of the whole yuhua table.
int64_t CPetDataManage::getWingYuHuaMaxLev(int64_t) const {
    return petTableMaxOf(kYuHuaTable, "nextLevel");
}

AttrMap CPetDataManage::getAllAttProYuHua(int64_t wingId, int64_t level) const {
    const std::vector<const DataRow*>& rows = petTableRowsOf(kYuHuaTable, "petid", wingId);
    // No row stands for what level 0 gives, so the first row lends its codes with values set to 0
    // and a screen can still list the attributes.
    if (level == 0 && !rows.empty()) {
        const DataRow& first = *rows.front();
        AttrMap codes = parseDashPairs(first.text("strAttr"), {kYuHuaTable, first.id, "strAttr"}, true);
        for (auto& [code, value] : codes) value = 0;
        return codes;
    }
    for (const DataRow* row : rows) {
        // A row holds what is gained by leaving its level, so level 3 reads the row whose
        // yuHuaLevel is 2. Without such a row the result is empty.
        if (fieldNumber(*row, "yuHuaLevel") == level - 1) {
            return parseDashPairs(row->text("strAttr"), {kYuHuaTable, row->id, "strAttr"}, true);
        }
    }
    return {};
}

// Reads the given row's own text, with no shift by one: the row of level 2 yields the attributes a
// wing has at level 3, and the items listed beside them. A null row gives two empty results.
std::pair<AttrMap, std::vector<PetItemNeed>> CPetDataManage::GetNeedItemAndProYH(
    const DataRow* row) const {
    if (!row) return {};
    return {parseDashPairs(row->text("strAttr"), {kYuHuaTable, row->id, "strAttr"}, false),
            parseDashItems(row->text("strItem"), {kYuHuaTable, row->id, "strItem"})};
}

}  // namespace client
