/*
 * Parses the slot table into one Defs value: the ordered list of pairs and a map from name to
 * number. loadEquipDef fills a local copy and moves it over the shared one at the end, so a second
 * load replaces the first instead of adding to it. The look-ups read that shared value and find
 * nothing until a load has run.
 */
#include "client/equip/EquipDef.h"

#include <map>

#include "client/frame/DataTables.h"
#include "engine/core/Log.h"

namespace client {
namespace {

struct Defs {
    std::vector<EquipSlotDef> pairs;
    std::map<std::string, int> constants;
};

Defs& defs() {
    static Defs d;
    return d;
}

}  // namespace

void loadEquipDef() {
    declareTableFields(kEquipDefTable, {{"kindName", FieldType::Text},
                                        {"kind", FieldType::Integer},
                                        {"slotName", FieldType::Text},
                                        {"slot", FieldType::Integer},
                                        {"container", FieldType::Text},
                                        {"constName", FieldType::Text},
                                        {"value", FieldType::Integer}});
    const DataTable& t = loadDataTable(kEquipDefTable);
    Defs d;
    // Rows in id order: the pairs' ids give the one-key order.
    for (const auto& [id, row] : t.rows) {
        // A filled constName decides the row's kind: such a row gives one constant and is never
        // read as a slot pair, even if pair fields are present.
        if (row.has("constName")) {
            if (!row.has("value")) {
                engine::logWarn("equip", kEquipDefTable, " row ", id, " names a constant without a value; left out");
                continue;
            }
            d.constants[row.text("constName")] = static_cast<int>(row.integer("value"));
            continue;
        }
        if (!row.has("kindName") || !row.has("kind") || !row.has("slotName") || !row.has("slot") ||
            !row.has("container")) {
            engine::logWarn("equip", kEquipDefTable, " row ", id, " is not a whole slot pair; left out");
            continue;
        }
        EquipSlotDef p{row.text("kindName"), static_cast<int>(row.integer("kind")),
                       row.text("slotName"), static_cast<int>(row.integer("slot")),
                       row.text("container")};
        // Pair names share the map with the plain constants, so equipDefConst answers for both;
        // when a name comes twice, the later row wins.
        d.constants[p.kindName] = p.kind;
        d.constants[p.slotName] = p.slot;
        d.pairs.push_back(std::move(p));
    }
    // References from equipDefPairs see the new contents after this, so iterators into the old
    // list must not be kept across a load.
    defs() = std::move(d);
}

const std::vector<EquipSlotDef>& equipDefPairs() { return defs().pairs; }

std::optional<int> equipDefConst(const std::string& name) {
    auto it = defs().constants.find(name);
    if (it == defs().constants.end()) return std::nullopt;
    return it->second;
}

void resetEquipDef() { defs() = {}; }

}  // namespace client
