/*
 * Works out what the worn and carried treasures are worth and can do: level rows, attributes,
 * powers, attach skills, evolution steps and the bag lists offered to choosers. Table rows are
 * reached through three lazily built indexes keyed by a pair of fields, while item records come
 * from the item store by id. The worn slots are the state the methods share: init numbers them by
 * element, the sync calls fill them from store records, and the totals read them. A lookup that
 * finds nothing yields null, an empty result or zero, so callers must allow for that.
 */
#include "client/treasure/WuXingData.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "client/equip/EquipManager.h"
#include "client/frame/Colors.h"
#include "client/frame/DebugLog.h"
#include "client/frame/FrameRedraw.h"
#include "client/items/ItemDefs.h"
#include "client/pets/PetDataManage.h"
#include "client/skills/SkillTable.h"
#include "client/treasure/TreasureScreens.h"
#include "client/world/Actors.h"
#include "engine/core/Log.h"

namespace client {

// Holds null until something assigns it, so it must be set before it is dereferenced.
std::shared_ptr<CWuXingData> WuXingDataManage;

namespace {

constexpr const char* kTag = "treasure";
// Evolution rows whose status level is this or higher are passed over when getSkillByModelId looks
// for a template's lowest skill.
constexpr int64_t kNoSkillLevel = 999;

// The status row fields by attribute code (code 32 reads the field of code 25: the status
// table has no field of its own for it). Codes 3, 4, 12, 33 and 34 have none.
constexpr std::pair<int, const char*> kStatusFields[] = {
    {1, "nDc"},
    {2, "nDef"},
    {5, "nMaxHp"},
    {6, "nMaxMp"},
    {7, "nAttackSpeed"},
    {8, "nBigHitRate"},
    {9, "nRenXingRate"},
    {10, "nNicetyRate"},
    {11, "nJuckRate"},
    {13, "nPerHpBack"},
    {14, "nPerMpBack"},
    {15, "nDamageUpPercent"},
    {16, "nDamageReducePercent"},
    {17, "nMoveSpeed"},
    {18, "Holydamage"},
    {19, "nMaxHpPercent"},
    {20, "nMaxMpPercent"},
    {21, "nDcPercent"},
    {22, "nNowHp"},
    {23, "nNowMp"},
    {24, "nAttackSpeedPercent"},
    {25, "nBigHitRatePercent"},
    {26, "nRenXingRatePercent"},
    {27, "nNicetyRatePercent"},
    {28, "nJuckRatePercent"},
    {29, "nPerHpBackPercent"},
    {30, "nPerMpBackPercent"},
    {31, "nDefPercent"},
    {32, "nBigHitRatePercent"},
};

// Order matters in the pair: (1, 2) and (2, 1) are different keys.
struct PairKey {
    int64_t a, b;
    bool operator==(const PairKey&) const = default;
};
struct PairHash {
    size_t operator()(const PairKey& k) const {
        // The product is formed before the exclusive or, so (2, 5) gives 2000006 ^ 5 = 2000003.
        // Pairs that share a hash are still told apart by operator==.
        return std::hash<int64_t>()(k.a * 1000003 ^ k.b);
    }
};

// An index of one table by two fields, rebuilt when the table's rows change (a reload gives
// the rows a new store). `last` keeps the last matching row instead of the first.
class PairIndex {
public:
    // The names are kept as bare pointers, so pass literals or other text that outlives the index.
    PairIndex(const char* table, const char* first, const char* second, bool last)
        : table_(table), first_(first), second_(second), last_(last) {}

    // The result points into the table's own row, so it must not be kept across a reload of that
    // table.
    const DataRow* find(int64_t a, int64_t b) {
        refresh();
        auto it = rows_.find({a, b});
        return it == rows_.end() ? nullptr : it->second;
    }
    // Every row of `a` in table order (the first field only).
    const std::vector<const DataRow*>& rowsOf(int64_t a) {
        refresh();
        // One shared empty list lets the method return a reference even when nothing matches.
        static const std::vector<const DataRow*> none;
        auto it = byFirst_.find(a);
        return it == byFirst_.end() ? none : it->second;
    }
    void forget() {
        // Clearing the flag alone forces the next lookup to rebuild, whatever the remembered
        // identity and count say.
        built_ = false;
        rows_.clear();
        byFirst_.clear();
    }

private:
    void refresh() {
        const DataTable* t = findDataTable(table_);
        // The first row's store stands for the whole table's load; an absent or empty table has a
        // null identity.
        const void* identity = t && !t->rows.empty() ? t->rows.begin()->second.store.get() : nullptr;
        const size_t count = t ? t->rows.size() : 0;
        // Store, row count and table address must all match for the maps to be reused. An edit
        // that keeps all three is picked up only after forget().
        if (built_ && identity == identity_ && count == count_ && t == tablePtr_) return;
        forget();
        // Set even when the table is absent, so repeated lookups do not start over. Once the table
        // appears, its address differs from the remembered null and the maps are built.
        built_ = true;
        identity_ = identity;
        count_ = count;
        tablePtr_ = t;
        if (!t) return;
        for (const auto& [id, row] : t->rows) {
            // A row lacking either field enters neither map; otherwise it could be found under a
            // default key it never stated.
            if (!row.has(first_) || !row.has(second_)) continue;
            const PairKey key{row.integer(first_), row.integer(second_)};
            if (last_) {
                // Assignment overwrites, so of two rows with the same pair the later one stays.
                rows_[key] = &row;
            } else {
                // An existing key is left alone, so of two rows with the same pair the earlier one
                // stays.
                rows_.try_emplace(key, &row);
            }
            // Rows with a repeated pair are all listed here, whichever of them the pair lookup
            // keeps.
            byFirst_[key.a].push_back(&row);
        }
    }

    const char* table_;
    const char* first_;
    const char* second_;
    bool last_;
    bool built_ = false;
    // These three fields are the fingerprint of the table at the last build; refresh() compares
    // them before trusting the row pointers below.
    const void* identity_ = nullptr;
    const DataTable* tablePtr_ = nullptr;
    size_t count_ = 0;
    std::unordered_map<PairKey, const DataRow*, PairHash> rows_;
    std::unordered_map<int64_t, std::vector<const DataRow*>> byFirst_;
};

PairIndex& levelIndex() {
    // Built on first use and shared by every caller; for a repeated (ItemID, level) the first row
    // counts.
    static PairIndex index(kPreciousTable, "ItemID", "level", false);
    return index;
}
PairIndex& evoIndex() {
    static PairIndex index(kPreciousEvoTable, "itemid", "evolutionlev", false);
    return index;
}
PairIndex& statusIndex() {
    // Unlike the other two indexes, this one lets the last row of a repeated (nID, level) win.
    static PairIndex index("mydb_status_tbl", "nID", "level", true);
    return index;
}

void add(PreciousAttrs& into, const PreciousAttrs& from) {
    // A code not yet present starts at zero, so {1: 5} plus {1: 3, 2: 4} becomes {1: 8, 2: 4}.
    for (const auto& [code, value] : from) into[code] += value;
}

// The store's record of an id in any location, or null.
Item_Data* anyRecord(int64_t itemId) { return itemId ? Item_GetItem(itemId, true, true) : nullptr; }

// The status row of (id, level) as the status table's own index finds it.
PreciousSkill statusOf(int64_t statusId, int64_t level) {
    if (const DataRow* row = FindBuffByIDandLevel(statusId, level)) {
        return {row, PreciousSkill::Miss::None};
    }
    cclog("treasure: no status row " + std::to_string(statusId) + " level " +
          std::to_string(level));
    // NoStatus records that a status was named but its row is absent.
    return {nullptr, PreciousSkill::Miss::NoStatus};
}

// The slot an element's level row names, or null (logged) for an element outside 0 to 4.
WuXing_Slot_Data* slotOfElement(CWuXingData::Slots& slots, int64_t element) {
    // The check comes before the cast to size_t, which would turn the callers' default of -1 into
    // a huge index.
    if (element < 0 || element >= g_PreciousType.PT_MAX) {
        engine::logWarn(kTag, "a treasure level row names element ", element,
                        ", which has no slot; the treasure is not shown worn");
        return nullptr;
    }
    return &slots[static_cast<size_t>(element)];
}

}  // namespace

std::string preciousElementName(int slot) {
    // Slot numbers here run from 1 to 5 while the name array starts at 0, so slot 1 reads entry 0.
    if (slot < 1 || slot > 5) {
        engine::logWarn(kTag, "no element has slot number ", slot);
        return {};
    }
    return std::string(kPreciousElementNames[static_cast<size_t>(slot - 1)]);
}

std::string preciousQualityName(int64_t quality) {
    // Qualities outside 0 to 4 give an empty name without a log line, unlike the colour lookups.
    if (quality < 0 || quality > 4) return {};
    return std::string(kPreciousQualityNames[static_cast<size_t>(quality)]);
}

engine::Color3B preciousQualityColor(int64_t quality) {
    // Colour entries sit one above the quality, so quality 0 uses entry 1. Testing the bounds
    // first keeps the dereference to entries the table covers.
    if (quality + 1 >= g_quality_color.first && quality + 1 <= g_quality_color.last) {
        return *g_quality_color[static_cast<int>(quality + 1)];
    }
    engine::logWarn(kTag, "treasure quality ", quality, " has no colour; drawn with entry 0");
    return *g_quality_color[0];
}

std::string preciousRichQualityColor(int64_t quality) {
    // Uses the same shift by one as preciousQualityColor, so a quality's rich text colour and
    // plain colour come from the same entry number.
    if (quality + 1 >= g_rich_quality_color.first && quality + 1 <= g_rich_quality_color.last) {
        return std::string(*g_rich_quality_color[static_cast<int>(quality + 1)]);
    }
    engine::logWarn(kTag, "treasure quality ", quality, " has no colour; drawn with entry 0");
    return std::string(*g_rich_quality_color[0]);
}

std::string preciousSkillIcon(const DataRow& status) {
    std::string name = status.text("Statusicon");
    // The icon may be stored as a number instead of text: an integer 57 gives res/img/buff/57.png.
    // With neither form the path has an empty name.
    if (name.empty() && status.has("Statusicon")) name = std::to_string(status.integer("Statusicon"));
    return "res/img/buff/" + name + ".png";
}

std::string preciousSkillText(const DataRow& status) { return status.text("StatustextdescriptionID"); }

void declareTreasureTables() {
    using F = FieldType;
    // The spelling of a field differs between tables (ItemID here, itemid in the evolution table),
    // and the indexes and readers use these exact strings.
    declareTableFields(kPreciousTable, {{"ItemID", F::Integer},
                                        {"level", F::Integer},
                                        {"type", F::Integer},
                                        {"quality", F::Integer},
                                        {"subtype", F::Integer},
                                        {"attr_type_1", F::Integer},
                                        {"attr_value_1", F::Integer},
                                        {"eatexp", F::Integer},
                                        {"eatexpmax", F::Integer},
                                        {"szName", F::Text},
                                        {"SpecialQuality", F::Integer},
                                        {"SpecialType", F::Integer}});
    declareTableFields(kPreciousEvoTable, {{"itemid", F::Integer},
                                           {"evolutionlev", F::Integer},
                                           {"statusid", F::Integer},
                                           {"statuslev", F::Integer},
                                           {"maxlev", F::Integer},
                                           {"upgradeexp", F::Integer},
                                           {"costGold", F::Integer}});
    declareTableFields(kPreciousSublimeTable, {{"preciousID", F::Integer},
                                               {"needEatLvl", F::Integer},
                                               {"costItemID", F::Integer},
                                               {"costItemNum", F::Integer},
                                               {"makePreciousID", F::Integer}});
    declareTableFields(kPreciousLxTable, {{"quality", F::Integer},
                                          {"type", F::Integer},
                                          {"attrstr", F::Text},
                                          {"costGold", F::Integer},
                                          {"costItem", F::Integer},
                                          {"costItemNum", F::Integer},
                                          {"count", F::Integer}});
    declareTableFields(kPreciousLockAttrTable, {{"attrID", F::Integer}, {"lockYB", F::Integer}});
    declareTableFields(kPreciousDescTable, {{"desc", F::Text}});
}

// Drops the row pointers of all three indexes; each is rebuilt by its next lookup.
void resetTreasureIndexes() {
    levelIndex().forget();
    evoIndex().forget();
    statusIndex().forget();
}

// Level rows and attributes.

const DataRow* CWuXingData::getEquipPreciousByIdAndLev(int64_t templateId, int64_t level) const {
    // Levels above the maximum read the maximum level's row, so an overlevelled record still finds
    // its data. Low levels are not clamped and may find nothing.
    return levelIndex().find(templateId, std::min<int64_t>(level, g_PreciousMaxLevel));
}

std::map<int, int64_t> CWuXingData::getEquipPreciousPropertyById(int64_t templateId,
                                                                 int64_t level) const {
    std::map<int, int64_t> out;
    const DataRow* row = getEquipPreciousByIdAndLev(templateId, level);
    if (!row) {
        cclog("treasure: no level row " + std::to_string(templateId) + " level " +
              std::to_string(level));
        return out;
    }
    // At most one attribute comes out, keyed by its raw type and not by the attribute code;
    // callers convert it with attrCodeOfType.
    if (row->has("attr_type_1")) {
        out[static_cast<int>(row->integer("attr_type_1"))] = row->integer("attr_value_1");
    }
    return out;
}

PreciousAttrs CWuXingData::getEquipPreciousAllProperty() const {
    PreciousAttrs out;
    for (const WuXing_Slot_Data& slot : WuXing) {
        if (slot._id == 0) continue;
        for (const auto& [type, value] : getEquipPreciousPropertyById(slot._id, slot._level)) {
            // The type goes through its code to a field name, so that getMagicItemAttr can apply
            // its own field list and positive-value rule. A type without a name adds nothing.
            auto name = AffixexToAttrTypeStrEng.find(attrCodeOfType(type));
            if (name == AffixexToAttrTypeStrEng.end()) continue;
            const NamedAttrFields record{{name->second, value}};
            // Summing matters here, since two worn treasures may raise the same attribute.
            add(out, getMagicItemAttr(&record));
        }
    }
    return out;
}

PreciousAttrs CWuXingData::getMagicItemAttr(const NamedAttrFields* record) const {
    PreciousAttrs out;
    if (!record) return out;
    for (const auto& [field, code] : kMagicItemAttrFields) {
        // Only listed fields with a value above zero come through; absent, zero and negative ones
        // leave no entry.
        auto it = record->find(field);
        if (it != record->end() && it->second > 0) out[code] = it->second;
    }
    return out;
}

PreciousAttrs CWuXingData::getLingYunPropertyList(int64_t itemId) const {
    PreciousAttrs out;
    const Item_Data* item = Item_GetItem(itemId, std::nullopt, true);
    if (!item) {
        cclog("treasure: no treasure " + std::to_string(itemId) + " for its spirit attributes");
        return out;
    }
    // Place i holds its type at affix entry i and its value at entry i + 6; a record too short
    // for a place has no attribute there.
    for (size_t place = 1; place <= 4; ++place) {
        const size_t typeAt = place - 1;
        const size_t valueAt = place + 5;
        // With 8 affix entries, places 1 and 2 have their values at 6 and 7 and count, while place
        // 3 would need entry 8 and is skipped. Testing the value's index covers the type's too, as
        // it is always the lower one.
        if (valueAt >= item->affix.size()) continue;
        const int64_t type = item->affix[typeAt];
        const int64_t value = item->affix[valueAt];
        // The range test on the 64-bit type precedes its narrowing to int, so a huge number cannot
        // wrap into a valid type.
        if (type < 0 || type >= AffixexToAttrType.ATAT_Max) continue;
        const int code = attrCodeOfType(static_cast<int>(type));
        // Two places with the same attribute add up: values 10 and 15 give 25.
        if (value > 0 && AffixexToAttrTypeStr.count(code)) out[code] += value;
    }
    return out;
}

std::optional<PreciousAttrs> CWuXingData::getSkillProperty(int64_t statusId, int64_t level) const {
    const DataRow* row = statusIndex().find(statusId, level);
    if (!row) {
        cclog("treasure: no status row " + std::to_string(statusId) + " level " +
              std::to_string(level) + " for its attributes");
        // Nothing means there is no such status row; an empty map means the row exists but has
        // none of the listed fields.
        return std::nullopt;
    }
    PreciousAttrs out;
    for (const auto& [code, field] : kStatusFields) {
        // A field present with value zero still gets an entry, unlike in getMagicItemAttr.
        if (row->has(field)) out[code] = row->integer(field);
    }
    return out;
}

int64_t CWuXingData::getExpSwallow(int64_t templateId, int64_t level) const {
    const DataRow* row = getEquipPreciousByIdAndLev(templateId, level);
    // This is the experience the treasure yields when swallowed; eatexpmax, by contrast, is the
    // cost of its next level. A missing row is worth 0.
    return row ? row->integer("eatexp") : 0;
}

int CWuXingData::getUpLevelByIdAndExp(int64_t itemId, int64_t exp) const {
    const Item_Data* item = anyRecord(itemId);
    if (!item) return 0;
    const int64_t level = item->EatLevel;
    if (level >= g_PreciousMaxLevel) return 0;
    int levels = 0;
    int64_t rest = exp;
    // Each row's eatexpmax is the price of leaving that level. With prices 100, 150 and 200 and
    // 300 experience, the rest goes 200, 50, -150, so two levels are counted.
    while (level + levels < g_PreciousMaxLevel) {
        const DataRow* row = getEquipPreciousByIdAndLev(item->dwBaseID, level + levels);
        if (!row) {
            // Without the row the cost of that level is unknown: it is not counted as bought.
            cclog("treasure: no level row " + std::to_string(item->dwBaseID) + " level " +
                  std::to_string(level + levels) + " to count levels by");
            break;
        }
        rest -= row->integer("eatexpmax");
        // A rest of exactly zero still buys the level; only a shortfall ends the count.
        if (rest < 0) break;
        ++levels;
    }
    return levels;
}

// Powers.

int64_t CWuXingData::getFvlOneEquip(int64_t templateId, int64_t level) const {
    PreciousAttrs attrs;
    for (const auto& [type, value] : getEquipPreciousPropertyById(templateId, level)) {
        // Types are turned into attribute codes first, because getPetFight is given codes
        // throughout this class.
        attrs[attrCodeOfType(type)] += value;
    }
    return attrs.empty() ? 0 : CPetDataManage::getPetFight(attrs);
}

std::string CWuXingData::getOneWuXingZBAtkValue(int64_t itemId) const {
    const Item_Data* item = anyRecord(itemId);
    if (!item) return "0";
    // Covers the level attribute and the spirit attributes, each rated separately and then added;
    // the attach skill is not part of this figure.
    return std::to_string(getFvlOneEquip(item->dwBaseID, item->EatLevel) +
                          CPetDataManage::getPetFight(getLingYunPropertyList(itemId)));
}

// Collects attributes from four sources (spirit, level, attached skills, one status on the player)
// into one map and rates the sum once at the end.
int64_t CWuXingData::getTotalWuXingAtkValue() const {
    PreciousAttrs total;
    for (const WuXing_Slot_Data& slot : WuXing) {
        if (slot._id != 0) add(total, getLingYunPropertyList(slot.i64ItemID));
    }
    add(total, getEquipPreciousAllProperty());
    for (const WuXing_Slot_Data& slot : WuXing) {
        // Only the exact value 1 counts as attached, and a slot that is not attached still
        // contributes its other attributes above.
        if (slot._isAttached != 1) continue;
        const PreciousSkill skill = getSkill(slot.i64ItemID);
        if (!skill) continue;
        if (auto attrs = getSkillProperty(skill.row->integer("nID"), skill.row->integer("level"))) {
            add(total, *attrs);
        }
    }
    if (const Actor_Data* role = Player_GetPlayers(); role && role->Buff) {
        const Actor_Buff_Data* bagua = nullptr;
        for (const Actor_Buff_Data& buff : *role->Buff) {
            // No break here: if the player carries the status more than once, the last one in the
            // list decides.
            if (buff.statusid == kBaGuaStatusId) bagua = &buff;
        }
        if (bagua) {
            // The status level is first resolved to a table key, and the attributes are then read
            // by the id and level the found row itself states.
            if (auto key = FindBuffIndexByIDandLevel(kBaGuaStatusId, bagua->lev)) {
                if (const DataRow* row = buffRowByKey(*key)) {
                    if (auto attrs = getSkillProperty(row->integer("nID"), row->integer("level"))) {
                        add(total, *attrs);
                    }
                }
            }
        }
    }
    return CPetDataManage::getPetFight(total);
}

// Bag queries.

ItemList CWuXingData::bagTreasures() const {
    ItemList out;
    for (Item_Data* item : Item_GetItemFormBag(LOC.BAG)) {
        if (item->kind() == ITEM_TYPE.ITEM_TYPE_PRECIOUS) out.push_back(item);
    }
    // Orders by bag slot, then by id, so the lists built from this one come out the same on each
    // redraw.
    std::stable_sort(out.begin(), out.end(), [](const Item_Data* a, const Item_Data* b) {
        if (a->slot() != b->slot()) return a->slot() < b->slot();
        return a->id < b->id;
    });
    return out;
}

ItemList CWuXingData::getEquipPreciousFromBagByType(int slot) const {
    ItemList out;
    if (slot < 1 || slot > 5) {
        engine::logWarn(kTag, "no treasure slot ", slot, "; no bag treasures for it");
        return out;
    }
    for (Item_Data* item : bagTreasures()) {
        const DataRow* row = getEquipPreciousByIdAndLev(item->dwBaseID, item->EatLevel);
        // Slot numbers start at 1 and element types at 0, so slot 3 matches type 2. A row without
        // a type reads as -1, which no slot from 1 to 5 matches.
        if (row && row->integer("type", -1) == slot - 1) out.push_back(item);
    }
    return out;
}

ItemList CWuXingData::getEquipPreciousFromBagByTypeQualitySubtype(int slot, int64_t quality,
                                                                  int64_t subtype) const {
    ItemList out;
    for (Item_Data* item : bagTreasures()) {
        const DataRow* row = getEquipPreciousByIdAndLev(item->dwBaseID, item->EatLevel);
        // The level row must agree on all three fields, with the slot shifted down by one to give
        // the element type.
        if (row && row->integer("type", -1) == slot - 1 && row->integer("quality", -1) == quality &&
            row->integer("subtype", -1) == subtype) {
            out.push_back(item);
        }
    }
    return out;
}

ItemList CWuXingData::getEquipCanSuperUpItems() const {
    ItemList out;
    const DataTable* sublime = findDataTable(kPreciousSublimeTable);
    if (!sublime) return out;
    for (Item_Data* item : bagTreasures()) {
        for (const auto& [id, row] : sublime->rows) {
            if (row.integer("preciousID") != item->dwBaseID) continue;
            if (item->EatLevel >= row.integer("needEatLvl")) out.push_back(item);
            // The first sublimation row for the template settles the matter, whether or not the
            // level suffices, so an item is listed at most once by this loop.
            break;
        }
    }
    return out;
}

ItemList CWuXingData::getEquipByQuality(int64_t itemId, int64_t quality) const {
    ItemList out;
    for (Item_Data* item : bagTreasures()) {
        // Leaves out the treasure being worked on, so it cannot be offered as its own material.
        if (item->id == itemId) continue;
        const DataRow* row = getEquipPreciousByIdAndLev(item->dwBaseID, item->EatLevel);
        if (row && row->integer("quality", -1) == quality) out.push_back(item);
    }
    return out;
}

ItemList CWuXingData::getAllEquipCanSwallow() const {
    std::array<ItemList, 5> byQuality;
    for (Item_Data* item : bagTreasures()) {
        const DataRow* row = getEquipPreciousByIdAndLev(item->dwBaseID, item->EatLevel);
        const int64_t quality = row ? row->integer("quality", -1) : -1;
        // Treasures without a level row or with a quality outside 0 to 4 are left out of the
        // groups.
        if (quality >= 0 && quality <= 4) byQuality[static_cast<size_t>(quality)].push_back(item);
    }
    ItemList out;
    for (ItemList& group : byQuality) {
        // Groups come out from quality 0 upward, each from low to high level, so quality 0 at
        // level 5 precedes quality 1 at level 1. The stable sort keeps the bag order among equal
        // levels.
        std::stable_sort(group.begin(), group.end(), [](const Item_Data* a, const Item_Data* b) {
            return a->EatLevel < b->EatLevel;
        });
        out.insert(out.end(), group.begin(), group.end());
    }
    // Items whose base data gives swallow experience follow after the treasures, in the store's
    // order.
    for (Item_Data* item : Item_GetAllItems()) {
        const Item_Base_Data* base = item->Attribute();
        if (base && base->EatExp > 0) out.push_back(item);
    }
    return out;
}

// Slots.

void CWuXingData::init() {
    for (size_t i = 0; i < WuXing.size(); ++i) {
        WuXing[i] = WuXing_Slot_Data{};
        // The element number equals the array position; slotOfElement indexes by position while
        // getZhiBaoByType compares _type, so the two must agree.
        WuXing[i]._type = static_cast<int>(i);
    }
}

void CWuXingData::syncEquipPreciousType(int location, int64_t itemId) {
    if (location != LOC.PRECIOUS) return;
    Item_Data* record = EquipManager::getEquipInfo(itemId);
    if (!record) {
        engine::logWarn(kTag, "worn treasure ", itemId, " is not in the item store; no slot");
        return;
    }
    // The record's location is set before the slot is filled, so the store and the slot both show
    // the treasure as worn.
    record->btLocation = LOC.PRECIOUS;
    syncEquipInfo(itemId);
}

void CWuXingData::syncEquipInfo(int64_t itemId) {
    const Item_Data* item = anyRecord(itemId);
    const DataRow* row = item ? getEquipPreciousByIdAndLev(item->dwBaseID, item->EatLevel) : nullptr;
    if (!row) {
        // Leaving early keeps the previous contents whole; a slot is never half filled.
        engine::logWarn(kTag, "treasure ", itemId, " has no level row; its slot stays as it was");
        return;
    }
    // The treasure's level row, not the caller, decides which slot it goes into.
    WuXing_Slot_Data* slot = slotOfElement(WuXing, row->integer("type", -1));
    if (!slot) return;
    // These fields are a copy of the record, so a later change of level or evolution shows in the
    // slot only after another sync. _type and _isAttached are left as they are.
    slot->_id = item->dwBaseID;
    slot->i64ItemID = item->id;
    slot->_level = item->EatLevel;
    slot->_quality = row->integer("quality");
    slot->_name = row->text("szName");
    slot->_nOrder = item->_suit;
    // A list of many worn treasures syncs each of them: the screen redraws once, at the frame.
    markScreenChanged("UpdateUI_WuXing_Property", UpdateUI_WuXing_Property);
}

void CWuXingData::setOneZhiBaoInfo(int64_t itemId) {
    for (WuXing_Slot_Data& slot : WuXing) {
        // Id 0 clears nothing. Without that test it would match slots that hold no treasure.
        if (slot.i64ItemID != itemId || itemId == 0) continue;
        const int type = slot._type;
        slot = WuXing_Slot_Data{};
        // The element number is saved and restored because the reset wipes it, and getZhiBaoByType
        // finds slots by it.
        slot._type = type;
    }
}

void CWuXingData::setAttachedStatus(const std::vector<int64_t>& bits) {
    for (size_t i = 0; i < WuXing.size(); ++i) {
        // Entry i belongs to element i. A short list marks the remaining slots as not attached, so
        // {1, 0, 1} leaves slots 3 and 4 at 0; extra entries are ignored.
        WuXing[i]._isAttached = i < bits.size() ? static_cast<int>(bits[i]) : 0;
    }
}

Item_Data* CWuXingData::getZhiBaoByType(int element) const {
    for (const WuXing_Slot_Data& slot : WuXing) {
        // An occupied slot whose record is not in the store also gives null, so null does not
        // prove that the slot is empty.
        if (slot._type == element && slot._id != 0) return anyRecord(slot.i64ItemID);
    }
    return nullptr;
}

// Attach skills and evolution.

PreciousSkill CWuXingData::skillOf(int64_t templateId, int64_t order) const {
    // Two steps lead to the skill: template and evolution order give an evolution row, and its
    // statusid and statuslev give the status row.
    const DataRow* evo = evoIndex().find(templateId, order);
    if (!evo) return {};
    return statusOf(evo->integer("statusid"), evo->integer("statuslev"));
}

PreciousSkill CWuXingData::getSkill(int64_t itemId) const {
    const Item_Data* item = anyRecord(itemId);
    if (!item) return {};
    // The record's _suit serves as the evolution order.
    return skillOf(item->dwBaseID, item->_suit);
}

PreciousSkill CWuXingData::getSkillByItemInfo(const Item_Data* record) const {
    if (!record) return {};
    // Reads the given record directly, so it works for one that cannot be found in the store by
    // id.
    return skillOf(record->dwBaseID, record->_suit);
}

PreciousSkill CWuXingData::getSkillByModelId(int64_t templateId) const {
    const DataRow* lowest = nullptr;
    for (const DataRow* row : evoIndex().rowsOf(templateId)) {
        const int64_t level = row->integer("statuslev");
        if (level >= kNoSkillLevel) continue;
        // The strict comparison keeps the first row among equals. With status levels 3, 1 and 999,
        // the row with level 1 is chosen.
        if (!lowest || level < lowest->integer("statuslev")) lowest = row;
    }
    if (!lowest) return {};
    return statusOf(lowest->integer("statusid"), lowest->integer("statuslev"));
}

PreciousSkill CWuXingData::getNextSkill(int64_t itemId) const {
    const Item_Data* item = anyRecord(itemId);
    if (!item) return {};
    // Past the last evolution step no row exists for the next order, so the result is empty.
    return skillOf(item->dwBaseID, item->_suit + 1);
}

const DataRow* CWuXingData::getEvoInfo(int64_t itemId) const {
    const Item_Data* item = anyRecord(itemId);
    // Gives the row of the current order, not of the next one that getNextSkill looks at.
    return item ? evoIndex().find(item->dwBaseID, item->_suit) : nullptr;
}

std::array<const DataRow*, 4> CWuXingData::getAllBaGuaProperty() const {
    std::array<const DataRow*, 4> out{};
    for (int level = 1; level <= 4; ++level) {
        // Level 1 lands at index 0. A level without a status row leaves null at its place, so the
        // positions of the others do not shift.
        out[static_cast<size_t>(level - 1)] = FindBuffByIDandLevel(kBaGuaStatusId, level);
    }
    return out;
}

}  // namespace client
