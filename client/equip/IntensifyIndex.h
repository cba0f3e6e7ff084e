// The intensify table mydb_equip_intensify_tbl indexed by template and level: one row per
// equipment template and intensify level, whose four attribute pairs are the totals of that
// level. Built on first need and kept for the run (the table is read-only data).
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <unordered_map>

#include "client/frame/DataTables.h"

namespace client {

inline constexpr const char* kIntensifyTable = "mydb_equip_intensify_tbl";

struct IntensifyEntry {
    DataRow row;  // every field of the row
    // (TheType_k, TheValue_k) for k = 1..4, as the row holds them.
    std::array<std::pair<int64_t, int64_t>, 4> pairs{};
};

// EquipID x 100 + IntenLev; nothing for a level outside 0 to 99 or a negative template.
std::optional<int64_t> intensifyKey(int64_t equipId, int64_t intenLev);
// The index (built when asked first). A row whose level lies outside 0 to 99 is left out with a
// log line; of two rows with one key, the later replaces the earlier.
const std::unordered_map<int64_t, IntensifyEntry>& NewIndex_equip_intensify_tbl();
// The entry of a template at a level, or null.
const IntensifyEntry* intensifyEntry(int64_t equipId, int64_t intenLev);
void resetIntensifyIndex();

}  // namespace client
