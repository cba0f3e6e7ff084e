// The equipment slot table: one pair per slot of the role panel's doll, in the order the
// one-key wear visits them: the item kind that fits the slot (compared with dwType of a
// template), the slot as the server counts it (sent in the wear requests and held by a worn
// item's btIndex) and the doll container of the slot; and the four constants of the ring-pair
// routine. The values are data (res/config/EquipDef.json, the module src/equip/EquipDef).
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace client {

inline constexpr const char* kEquipDefTable = "EquipDef";

struct EquipSlotDef {
    std::string kindName;   // TYPE_...
    int kind = 0;           // ITEM_TYPE kind
    std::string slotName;   // POS_...
    int slot = 0;           // EquipPosition slot
    std::string container;  // ctn... of the doll
};

// Declares the table's fields and reads the pairs and constants (the module's load). A row
// without its fields is left out with a log line.
void loadEquipDef();
// The pairs in one-key order; empty before the module loads.
const std::vector<EquipSlotDef>& equipDefPairs();
// A constant by name (POS_FABAO_L, POS_FABAO_R, TYPE_RING_L, TYPE_RING_R, or a pair's TYPE_ or
// POS_ name); nothing when the table does not name it.
std::optional<int> equipDefConst(const std::string& name);
void resetEquipDef();

}  // namespace client
