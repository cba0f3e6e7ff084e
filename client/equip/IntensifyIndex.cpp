/*
 * Keeps one map from a combined template and level key to a copy of the table row and its
 * attribute pairs. The first lookup fills the map, later ones only search it, and the reset
 * empties it so that the next lookup builds it again.
 */
#include "client/equip/IntensifyIndex.h"

#include <string>

#include "engine/core/Log.h"

namespace client {
namespace {

struct Index {
    std::unordered_map<int64_t, IntensifyEntry> rows;
    bool built = false;
};

Index& index() {
    static Index i;
    return i;
}

}  // namespace

std::optional<int64_t> intensifyKey(int64_t equipId, int64_t intenLev) {
    // The cap of 99 keeps keys unique: template 12 at level 7 gives 1207, while level 100 would
    // give 1300, the key of template 13 at level 0.
    if (equipId < 0 || intenLev < 0 || intenLev > 99) return std::nullopt;
    return equipId * 100 + intenLev;
}

const std::unordered_map<int64_t, IntensifyEntry>& NewIndex_equip_intensify_tbl() {
    Index& ix = index();
    if (ix.built) return ix.rows;
    // Set before the table is looked up, so a table that is not found leaves the index empty until
    // the reset.
    ix.built = true;
    const DataTable* t = findDataTable(kIntensifyTable);
    if (!t) return ix.rows;
    for (const auto& [id, row] : t->rows) {
        const auto key = intensifyKey(row.integer("EquipID", -1), row.integer("IntenLev", -1));
        if (!key) {
            engine::logWarn("equip", kIntensifyTable, " row ", id,
                            " has a template or level its key cannot hold; left out");
            continue;
        }
        IntensifyEntry e{row, {}};
        for (int k = 0; k < 4; ++k) {
            const std::string n = std::to_string(k + 1);
            e.pairs[k] = {row.integer("TheType_" + n), row.integer("TheValue_" + n)};
        }
        ix.rows[*key] = std::move(e);
    }
    return ix.rows;
}

// The pointer aims into the index and is invalid after resetIntensifyIndex.
const IntensifyEntry* intensifyEntry(int64_t equipId, int64_t intenLev) {
    const auto key = intensifyKey(equipId, intenLev);
    if (!key) return nullptr;
    const auto& rows = NewIndex_equip_intensify_tbl();
    auto it = rows.find(*key);
    return it == rows.end() ? nullptr : &it->second;
}

void resetIntensifyIndex() { index() = {}; }

}  // namespace client
