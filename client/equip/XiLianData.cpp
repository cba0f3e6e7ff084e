/*
 * Packs equipment part, slot, order and level into integer keys and answers lookups by them.
 * Init_XiLian_NewIndexTbl turns the three refine tables into hash maps; the NewIndex getters
 * return them as they stand, without building them, so a caller runs the init first.
 * EquipXiLianName runs it itself. Slot levels live in a separate map that CallBack_20_77 writes
 * and EquipXiLianLev_New reads, and they need no table. Both stores are function-local statics
 * shared by the whole process.
 */
#include "client/equip/XiLianData.h"

#include "about_equip_2.pb.h"
#include "client/frame/DataTables.h"
#include "client/frame/Registry.h"
#include "client/items/ItemDefs.h"
#include "client/items/ItemStore.h"
#include "engine/core/Log.h"

namespace client {
namespace {

constexpr const char* kTag = "equip";

struct Indexes {
    std::unordered_map<int64_t, XiLianAttr> attr;
    std::unordered_map<int64_t, XiLianCost> cost;
    std::unordered_map<int64_t, int64_t> open;
    // Set on the first build; assigning a fresh Indexes clears it along with the maps, which is
    // what allows another build.
    bool built = false;
};

Indexes& indexes() {
    static Indexes i;
    return i;
}

std::map<int64_t, int64_t>& levels() {
    static std::map<int64_t, int64_t> l;
    return l;
}

bool inRange(int64_t v, int64_t lo, int64_t hi) { return v >= lo && v <= hi; }

void skipRow(const char* table, int64_t id) {
    engine::logWarn(kTag, table, " row ", id, " lies outside what its key holds; left out");
}

}  // namespace

// Part 3, slot 2, order 5, level 10 packs to 3000000 + 20000 + 500 + 10 = 3020510. The range
// checks keep each field inside its own digits; a level of 100 would otherwise read as order + 1,
// level 0.
std::optional<int64_t> xiLianAttrKey(int64_t part, int64_t slot, int64_t order, int64_t level) {
    if (!inRange(part, 0, 999) || !inRange(slot, 1, kXiLianSlots) || !inRange(order, 0, 99) ||
        !inRange(level, 0, 99)) {
        return std::nullopt;
    }
    return part * 1000000 + slot * 10000 + order * 100 + level;
}

// Part 3, slot 2 gives 302. The same key serves the cost index and the level map, so the two can
// be looked up side by side.
std::optional<int64_t> xiLianSlotKey(int64_t part, int64_t slot) {
    if (!inRange(part, 0, 999) || !inRange(slot, 1, kXiLianSlots)) return std::nullopt;
    return part * 100 + slot;
}

std::optional<int64_t> xiLianOpenKey(int64_t part, int64_t order) {
    if (!inRange(part, 0, 999) || !inRange(order, 0, 99)) return std::nullopt;
    return part * 100 + order;
}

const std::unordered_map<int64_t, XiLianAttr>& NewIndex_xilianattr_tbl() { return indexes().attr; }
const std::unordered_map<int64_t, XiLianCost>& NewIndex_xiliancost_tbl() { return indexes().cost; }
const std::unordered_map<int64_t, int64_t>& NewIndex_xilianopen_tbl() { return indexes().open; }

void Init_XiLian_NewIndexTbl() {
    Indexes& ix = indexes();
    if (ix.built) return;
    // Set before the tables are looked up, so a table that is not loaded by now stays unindexed
    // until the indexes are reset. Call this after the tables are loaded.
    ix.built = true;
    // A later row with the same key replaces an earlier one (rows in id order).
    if (const DataTable* t = findDataTable(kXiLianAttrTable)) {
        for (const auto& [id, row] : t->rows) {
            // The tables count slots from 0, hence the + 1. The -1 fallbacks fail the range
            // checks: Index -1 becomes slot 0, which lies below 1.
            const auto key = xiLianAttrKey(row.integer("Part", -1), row.integer("Index", -1) + 1,
                                           row.integer("Quality", -1), row.integer("Lev", -1));
            if (!key) {
                skipRow(kXiLianAttrTable, id);
                continue;
            }
            ix.attr[*key] = {row.integer("TheType_1"), row.integer("TheValue_1")};
        }
    }
    if (const DataTable* t = findDataTable(kXiLianCostTable)) {
        for (const auto& [id, row] : t->rows) {
            const auto key = xiLianSlotKey(row.integer("Part", -1), row.integer("Index", -1) + 1);
            if (!key) {
                skipRow(kXiLianCostTable, id);
                continue;
            }
            ix.cost[*key] = {row.integer("CostItem_1"), row.integer("CostItemNum_1"),
                             row.integer("MaxLev"), row.text("name")};
        }
    }
    if (const DataTable* t = findDataTable(kXiLianOpenTable)) {
        for (const auto& [id, row] : t->rows) {
            const auto key = xiLianOpenKey(row.integer("Part", -1), row.integer("Quality", -1));
            if (!key) {
                skipRow(kXiLianOpenTable, id);
                continue;
            }
            ix.open[*key] = row.integer("Index");
        }
    }
}

std::map<int64_t, int64_t>& EquipXiLianLev() { return levels(); }

void CallBack_20_77(const netData::stSendInitXL& msg) {
    for (const netData::EquipXLDBData& e : msg.infos()) {
        const auto key = xiLianSlotKey(e.npart(), static_cast<int64_t>(e.nindex()) + 1);
        // The level is held to 0 to 99 because xiLianAttrKey has two digits for it.
        if (!key || !inRange(e.nlev(), 0, 99)) {
            engine::logWarn(kTag, "20-77 entry part ", e.npart(), " index ", e.nindex(), " level ",
                            e.nlev(), " lies outside the slot keys; left out");
            continue;
        }
        // Overwrites the slot's earlier level; slots the message does not name keep theirs. Part
        // 3, index 0 is stored under 301.
        levels()[*key] = e.nlev();
    }
}

int64_t EquipXiLianLev_New(std::optional<int64_t> part, std::optional<int64_t> index0) {
    if (!part || !index0) return 0;
    const auto key = xiLianSlotKey(*part, *index0 + 1);
    if (!key) return 0;
    // Uses find, not operator[], so that asking about an unknown slot adds no entry to the shared
    // map.
    auto it = levels().find(*key);
    return it == levels().end() ? 0 : it->second;
}

// Takes the wire's index from 0 and reads the name from the cost row; a bad slot or a slot without
// a row gives an empty string.
std::string EquipXiLianName(int64_t part, int64_t index0) {
    Init_XiLian_NewIndexTbl();
    const auto key = xiLianSlotKey(part, index0 + 1);
    if (!key) return "";
    auto it = indexes().cost.find(*key);
    return it == indexes().cost.end() ? "" : it->second.name;
}

// Scans the worn equipment and returns the first piece whose position equals the part, or nothing
// when none matches.
std::optional<int64_t> EquipBaseIDByPart(int64_t part) {
    for (const Item_Data* worn : Item_GetItemFormBag(LOC.EQUIP)) {
        if (Item_GetEquipPos(worn->kind()) == part) return worn->dwBaseID;
    }
    return std::nullopt;
}

// Clears the indexes but leaves the slot levels alone; resetXiLianData is the call that drops
// both.
void loadXiLianModule() {
    indexes() = {};
    registerHandler("CallBack_20_77", CallBack_20_77);
}

void resetXiLianData() {
    indexes() = {};
    levels().clear();
}

}  // namespace client
