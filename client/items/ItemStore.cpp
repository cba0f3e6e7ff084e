/*
 * Keeps the player's items in one process-wide map from item id to record, and answers the
 * lookups, counts and filtered lists asked of it. Records enter through Item_Create, alone or by
 * way of Item_CreateByObj, which then copies the server's fields and attaches the equipment or gem
 * row; they leave through the delete functions. The list queries walk the whole map through one
 * filter helper and return pointers into it, so replacing or deleting a record ends the life of
 * the pointers to it. The intensify lookups and the equipment score combine a record's kind and
 * attached row with the per-slot levels and the data tables. Nothing here locks, so calls must not
 * overlap between threads.
 */
#include "client/items/ItemStore.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <set>
#include <string>

#include "baseStructs.pb.h"
#include "client/frame/DebugLog.h"
#include "client/frame/StringTools.h"
#include "client/items/ItemDefs.h"
#include "engine/core/Log.h"

namespace client {

std::map<int64_t, double> g_item_cd;
std::map<int64_t, double> g_item_cd_max;
std::optional<std::map<int64_t, std::vector<int64_t>>> g_item_cd_group;
std::optional<std::map<int64_t, std::vector<int64_t>>> g_item_cd_attrType;
// Starts the slots at level 0. A default-built array would hold empty entries, which the lookups
// report as no level rather than as level 0.
std::array<std::optional<int64_t>, 16> g_EquipIntensify = [] {
    std::array<std::optional<int64_t>, 16> levels;
    levels.fill(0);
    return levels;
}();

namespace {

constexpr const char* kTag = "items";
constexpr size_t kMaxKinds = 20;

// A std::map keeps its nodes in place, so a pointer to one record survives the insertion and
// removal of others.
struct Store {
    std::map<int64_t, Item_Data> items;
    // Templates whose missing row has been logged.
    std::set<int64_t> missingLogged;
    std::function<std::vector<int64_t>()> lockList;
};

Store& store() {
    static Store s;
    return s;
}

// Runs keep over every record, whatever its location, and returns the addresses of those it
// accepts. The cost grows with the whole store, not with the result.
template <class Keep>
ItemList collect(Keep keep) {
    ItemList out;
    for (auto& [id, item] : store().items) {
        if (keep(item)) out.push_back(&item);
    }
    return out;
}

bool inBag(const Item_Data& item) { return item.btLocation == LOC.BAG; }

bool isWearableKind(int kind) {
    return kind >= ITEM_TYPE.ITEM_TYPE_HEAD && kind <= ITEM_TYPE.ITEM_TYPE_FASHION;
}

// Adds up stack sizes, not records: bag stacks of 30 and 12 of one template give 42. With binding
// given, btBinding must equal it, so a value other than 0 and 1 shows up only in the full total.
int64_t bagCount(int64_t templateId, std::optional<int> binding) {
    int64_t n = 0;
    for (const auto& [id, item] : store().items) {
        if (!inBag(item) || item.dwBaseID != templateId) continue;
        if (binding && item.btBinding != *binding) continue;
        n += item.dwCount;
    }
    return n;
}

// The template row of a record or of an id, logging a missing row once per template.
void noteMissingTemplate(int64_t id, int64_t templateId) {
    if (findItemBase(templateId)) return;
    // insert reports false for a template already in the set, so a second record of the same
    // missing template ends here.
    if (!store().missingLogged.insert(templateId).second) return;
    cclog("error: 在mydb_item_base_tbl中的 " + std::to_string(id) + "的道具不存在");
    engine::logWarn(kTag, "item ", id, ": template ", templateId,
                    " has no row; kept as a plain item of no kind");
}

// Returns a copy, so the record's row does not depend on the table; a missing table and a missing
// row both give nothing.
std::optional<DataRow> rowOf(const char* table, int64_t id) {
    const DataTable* t = findDataTable(table);
    const DataRow* row = t ? t->row(id) : nullptr;
    if (!row) return std::nullopt;
    return *row;
}

void giveEquipAttribute(Item_Data& item) {
    // Cleared first, or a record refilled with another template would keep the row of its former
    // one when neither branch applies.
    item.E_Attribute.reset();
    if (item.Attribute() && itemClassOfKind(item.kind()) == g_ItemType.Type_Equip) {
        item.E_Attribute = rowOf("mydb_item_equip_tbl", item.dwBaseID);
    } else if (item.kind() == ITEM_TYPE.ITEM_TYPE_GEMSTONE) {
        item.E_Attribute = rowOf("mydb_GemStoneAbility_tbl", item.dwBaseID);
    }
}

// A record without a template row has no classification and so appears on no bag tab, though
// Item_GetAllItems still lists it.
ItemList byClassification(int location, int classification) {
    return collect([&](const Item_Data& item) {
        const Item_Base_Data* base = item.Attribute();
        return item.btLocation == location && base &&
               base->DisplayClassification == classification;
    });
}

}  // namespace

int Item_Data::kind() const {
    const Item_Base_Data* base = Attribute();
    return base ? base->dwType : 0;
}

int Item_Data::quality() const {
    const Item_Base_Data* base = Attribute();
    return base ? base->nQuality : 0;
}

int Item_Data::slot() const {
    // Page 2, cell 5 gives 2 x 20 + 5 = 45. The braces widen btTableID before the multiplication;
    // in int, a page above 107,374,182 would overflow.
    const int64_t slot = int64_t{btTableID} * 20 + btIndex;
    return static_cast<int>(std::clamp<int64_t>(slot, std::numeric_limits<int>::min(),
                                                std::numeric_limits<int>::max()));
}

Item_Data& Item_Create(int64_t id, int64_t templateId) {
    noteMissingTemplate(id, templateId);
    // Erasing first gives a record with its fields at their defaults, where indexing alone would
    // return the old one with its leftovers. Pointers to the former record are dead from here on.
    store().items.erase(id);
    Item_Data& item = store().items[id];
    item.id = id;
    item.i64ItemID = id;
    item.dwBaseID = templateId;
    return item;
}

// id is left alone because it has to match the map key, and dwGildStar keeps its value because
// nothing from the wire item is copied into it.
void Item_FillFromWire(Item_Data& item, const netData::stItem& w) {
    item.i64ItemID = w.i64itemid();
    item.dwBaseID = w.dwbaseid();
    item.btLocation = w.btlocation();
    item.btTableID = w.bttableid();
    item.btIndex = w.btindex();
    item.btItemBuyedType = w.btitembuyedtype();
    item.dwCount = w.dwcount();
    item.btBinding = w.btbinding();
    item.dwLuaData = w.dwluadata();
    item.affix.assign(w.affix().begin(), w.affix().end());
    item.dwVersion = w.dwversion();
    item.isIndentifyed = w.isindentifyed();
    item._suit = w._suit();
    item.TotemExp = w.totemexp();
    item.TotemLevel = w.totemlevel();
    item._Parm8 = w._parm8();
    item._Parm9 = w._parm9();
    item._Parm10 = w._parm10();
    item.intenLev = w.intenlev();
    item.EatLevel = w.eatlevel();
    item.EatExp = w.eatexp();
    // Comes last because the kind and the row key both follow from the dwBaseID copied above.
    giveEquipAttribute(item);
}

Item_Data* Item_CreateByObj(const netData::stItem* wireItem) {
    if (!wireItem) return nullptr;
    Item_Data& item = Item_Create(wireItem->i64itemid(), wireItem->dwbaseid());
    Item_FillFromWire(item, *wireItem);
    return &item;
}

// With 5 held, a count of 2 leaves 3 and the record stays; a count of 5 or 8 leaves 0 or less and
// the record goes. An unknown id is ignored without a log line.
void Item_Delete(int64_t id, std::optional<int64_t> count) {
    auto it = store().items.find(id);
    if (it == store().items.end()) return;
    if (count) {
        it->second.dwCount -= *count;
        if (it->second.dwCount >= 1) return;
    }
    store().items.erase(it);
}

void Item_RemoveItemList(int location) {
    std::erase_if(store().items,
                  [location](const auto& entry) { return entry.second.btLocation == location; });
}

// Acts on the first match in id order. True means that a record was found, whether its count
// dropped or it was removed.
bool Item_DeleteFormBag(int location, int page, int cell, std::optional<int64_t> count) {
    for (const auto& [id, item] : store().items) {
        if (item.btLocation == location && item.btTableID == page && item.btIndex == cell) {
            // The id goes by value, so it outlives the erased entry. The return right after is
            // needed too, as the erase may have invalidated the iterator this loop would step on
            // from.
            Item_Delete(id, count);
            return true;
        }
    }
    cclog("error:未找到指定道具");
    return false;
}

// anyLocation is tested for presence, not for its value: passing false also reaches warehouse
// records. A warehouse record skipped without it is logged as a miss, like an unknown id.
Item_Data* Item_GetItem(int64_t id, std::optional<bool> anyLocation, bool quiet) {
    auto it = store().items.find(id);
    if (it != store().items.end() &&
        (anyLocation || it->second.btLocation != LOC.WAREHOUSE)) {
        return &it->second;
    }
    if (!quiet) cclog("error: 没有找到id 为" + std::to_string(id) + "的道具");
    return nullptr;
}

ItemList Item_GetItemByModelID(int64_t templateId) {
    ItemList out = collect(
        [&](const Item_Data& item) { return inBag(item) && item.dwBaseID == templateId; });
    for (const Item_Data* item : out) {
        cclog("Item_GetItemByModelID: " + std::to_string(templateId) + " -> " +
              std::to_string(item->id));
    }
    return out;
}

ItemList Item_GetItemByModelID(std::string_view templateId) {
    const std::optional<double> n = tonumber(templateId);
    // Text that is no number gives an empty list, and so does a fraction: 12.5 cuts to 12, which
    // differs.
    if (!n || *n != static_cast<double>(static_cast<int64_t>(*n))) return {};
    return Item_GetItemByModelID(static_cast<int64_t>(*n));
}

// When several stacks match, the lowest id is returned, whatever that stack's size or binding.
std::optional<int64_t> Item_GetItem64ID(int64_t templateId) {
    for (const auto& [id, item] : store().items) {
        if (inBag(item) && item.dwBaseID == templateId) return id;
    }
    return std::nullopt;
}

int64_t Item_GetItemNumByModelID(int64_t templateId) {
    return bagCount(templateId, std::nullopt);
}
int64_t Item_GetItemNumByModelIdBinding(int64_t templateId) { return bagCount(templateId, 1); }
int64_t Item_GetItemNumByModelIdNoBinding(int64_t templateId) { return bagCount(templateId, 0); }

ItemList Item_GetAllItems() { return collect(inBag); }

// Called without arguments it returns the entire store, warehouse included, since an absent
// condition passes.
ItemList Item_GetItemFormBag(std::optional<int> location, std::optional<int> page,
                             std::optional<int> cell) {
    return collect([&](const Item_Data& item) {
        return (!location || item.btLocation == *location) &&
               (!page || item.btTableID == *page) && (!cell || item.btIndex == *cell);
    });
}

// A 21st kind is dropped silently. A record without a template row is skipped even when 0 is among
// the kinds.
ItemList Item_GetByTypes(std::initializer_list<int> kinds) {
    std::vector<int> wanted(kinds.begin(),
                            kinds.begin() + static_cast<std::ptrdiff_t>(
                                                std::min(kinds.size(), kMaxKinds)));
    return collect([&](const Item_Data& item) {
        if (item.btLocation == LOC.WAREHOUSE || !item.Attribute()) return false;
        return std::ranges::find(wanted, item.kind()) != wanted.end();
    });
}

ItemList Item_GetEquips(int location) {
    if (location == LOC.WAREHOUSE) return {};
    return collect([&](const Item_Data& item) {
        return item.btLocation == location && item.Attribute() && isWearableKind(item.kind());
    });
}

// The range stops at WEAPON where isWearableKind goes on to FASHION, so a fashion item is listed
// both here and by Item_GetEquips. A record without a template row has kind 0 and is listed here.
ItemList Item_GetUNEquips(int location) {
    return collect([&](const Item_Data& item) {
        if (item.btLocation != location) return false;
        const int kind = item.kind();
        const bool equipment = kind >= ITEM_TYPE.ITEM_TYPE_HEAD &&
                               kind <= ITEM_TYPE.ITEM_TYPE_WEAPON;
        return !equipment && kind != ITEM_TYPE.ITEM_TYPE_PRECIOUS &&
               kind != ITEM_TYPE.ITEM_TYPE_GODWEAPON;
    });
}

int Item_GetItemTypeById(int64_t id) {
    const Item_Data* item = Item_GetItem(id, true, true);
    if (!item || !item->Attribute()) return g_ItemType.Type_Item;
    return itemClassOfKind(item->kind());
}

int Item_GetItemTypeByBaseId(int64_t templateId) {
    const Item_Base_Data* base = findItemBase(templateId);
    if (!base) {
        cclog("error: 道具id不存在: " + std::to_string(templateId));
        return g_ItemType.Type_Item;
    }
    return itemClassOfKind(base->dwType);
}

ItemList Item_GetBagEquips(int location) { return byClassification(location, 3); }
ItemList Item_GetBagFrag(int location) { return byClassification(location, 2); }
ItemList Item_GetBagMaterial(int location) { return byClassification(location, 1); }
ItemList Item_GetBagOther(int location) { return byClassification(location, 4); }

ItemList Item_GetGodWeaponEquip() {
    return collect([](const Item_Data& item) { return item.btLocation == LOC.GODWEAPON; });
}

const std::map<int64_t, Item_Data>& Item_ItemsGroup() { return store().items; }

// Asks the source afresh on each call, so a change of the locks shows at once, at the price of
// fetching and searching the whole list per item.
bool g_equip_isLock(int64_t id) {
    if (!store().lockList) return false;
    const std::vector<int64_t> locked = store().lockList();
    return std::ranges::find(locked, id) != locked.end();
}

void setWuHunLockListSource(std::function<std::vector<int64_t>()> source) {
    store().lockList = std::move(source);
}

// The end second itself is already free: with an end of 100, the item is cooling at 99 and usable
// at 100. A template without an entry is not cooling.
bool itemIsCoolingDown(int64_t templateId, int64_t now) {
    auto it = g_item_cd.find(templateId);
    return it != g_item_cd.end() && it->second > static_cast<double>(now);
}

namespace {

// Nothing comes back in two cases: the slot lies outside 0 to 15, or its entry is empty.
std::optional<int64_t> intensifyAt(int slot) {
    if (slot < 0 || static_cast<size_t>(slot) >= g_EquipIntensify.size()) return std::nullopt;
    return g_EquipIntensify[static_cast<size_t>(slot)];
}

// Walks the table and copies the first row that has both the slot and exactly this level; there is
// no fallback to a nearby level.
std::optional<DataRow> intensifyRow(const char* table, const Item_Data& record, int64_t level) {
    const DataTable* t = findDataTable(table);
    if (!t) return std::nullopt;
    const int slot = Item_GetEquipPos(record.kind());
    for (const auto& [id, row] : t->rows) {
        if (row.integer("Part", -1) == slot && row.integer("Level", -1) == level) return row;
    }
    return std::nullopt;
}

// Running sums for one piece: the constructor takes the base values from the equipment row,
// addAffix adds to them, and value weighs the totals. bonus grows through affixes alone.
struct EquipScore {
    double dcMin = 0, dcMax = 0, def = 0, life = 0, crit = 0, bonus = 0;

    explicit EquipScore(const DataRow& row)
        : dcMin(row.number("nDC_Min")),
          dcMax(row.number("nDC_Max")),
          def(row.number("nDef")),
          life(row.number("nAddHp")),
          crit(row.number("bigHitRate")) {}

    // An affix value holds its attribute code x 1,000,000 plus the amount.
    void addAffix(int64_t value) {
        // 7,000,250 splits into code 7 and amount 250. A code that no branch below tests adds
        // nothing.
        const int64_t code = value / 1000000;
        const double amount = static_cast<double>(value % 1000000);
        if (code == AffixexToAttrType.ATAT_DC) {
            // The amount raises both bounds, so 100 adds 0.75 x 200 = 150 to the score.
            dcMin += amount;
            dcMax += amount;
        } else if (code == AffixexToAttrType.ATAT_AddHP) {
            life += amount;
        } else if (code == AffixexToAttrType.ATAT_DCPERCENT) {
            // value multiplies bonus by 10, so one unit here is worth 1 point; the factors 0.04,
            // 0.06 and 0.05 below come to 0.4, 0.6 and 0.5 points a unit.
            bonus += 0.1 * amount;
        } else if (code == AffixexToAttrType.ATAT_AddHPPercent ||
                   code == AffixexToAttrType.ATAT_DamageUpPercent ||
                   code == AffixexToAttrType.ATAT_DamageReducePercent) {
            bonus += 0.04 * amount;
        } else if (code == AffixexToAttrType.ATAT_DEF_PERCENT) {
            bonus += 0.06 * amount;
        } else if (code == AffixexToAttrType.ATAT_BighitRate) {
            bonus += 0.05 * amount;
        }
    }
    // Bounds 10 and 20, defence 5, life 100 and crit 4 without bonus give 7.5 + 15 + 7.5 + 20 + 2
    // = 52. A row of zeros still scores 1.
    int64_t value() const {
        const double v =
            std::floor(10 * bonus + 0.75 * dcMin + 0.75 * dcMax + 1.5 * def + 0.2 * life +
                       0.5 * crit);
        return std::max<int64_t>(1, static_cast<int64_t>(v));
    }
};

}  // namespace

std::optional<int64_t> Item_GetEquipIntensifyLv(const DataRow& row) {
    return intensifyAt(Item_GetEquipPos(static_cast<int>(row.integer("EquipPos"))));
}

std::optional<int64_t> Item_GetEquipIntensifyLv(const Item_Data& record) {
    return intensifyAt(Item_GetEquipPos(record.kind()));
}

std::optional<DataRow> Item_GetEquipIntensifyData(const Item_Data& record, int64_t level) {
    return intensifyRow("mydb_Intensify_tbl", record, level);
}

std::optional<DataRow> Item_GetEquipIntensifyAttributeData(const Item_Data& record,
                                                           int64_t level) {
    return intensifyRow("mydb_IntensifyAttribute_tbl", record, level);
}

int64_t Item_GetEquipStr(const DataRow& row) { return EquipScore(row).value(); }

int64_t Item_GetEquipStr(const Item_Data& record) {
    // Equals the lowest possible score, so a piece without its row ranks with the weakest.
    if (!record.E_Attribute) return 1;
    EquipScore score(*record.E_Attribute);
    const DataTable* affixes = findDataTable("mydb_addixes");
    // The second test keeps a short list in bounds: with 8 entries, k takes 0 and 1, reads the
    // values at 6 and 7, and stops at 2.
    for (size_t k = 0; k < 6 && k + 6 < record.affix.size(); ++k) {
        const DataRow* affix = affixes ? affixes->row(record.affix[k]) : nullptr;
        // An affix counts only with a row in mydb_addixes and a nonzero AddValueType; without that
        // table the score rests on the equipment row alone.
        if (affix && affix->integer("AddValueType") != 0) score.addAffix(record.affix[k + 6]);
    }
    return score.value();
}

// The lock list source stays installed. Record pointers handed out earlier become invalid with the
// cleared map.
void resetItemStore() {
    store().items.clear();
    store().missingLogged.clear();
    g_item_cd.clear();
    g_item_cd_max.clear();
    g_item_cd_group.reset();
    g_item_cd_attrType.reset();
    g_EquipIntensify.fill(0);
}

}  // namespace client
