// The refine data: the three refine tables with the indexes built over them, and the main
// role's refine slot levels, which the server sends in 20-77 and committed rolls update.
//
// Every worn equipment part has six refine slots (1 to 6 here, 0 to 5 on the wire and in the
// tables); a slot's level picks its attribute bonus from mydb_xilianattr_tbl, and the order of
// the equipment worn in the part decides how many slots are open (mydb_xilianopen_tbl).
//
// The keys pack part, slot, order and level into one number, each of slot, order and level in
// two decimal digits; a row or a 20-77 entry that would not fit its key is left out with a log
// line, so no two slots or levels ever share a key.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>

#include "client/equip/EquipCalls.h"

namespace netData {
class stSendInitXL;
}  // namespace netData

namespace client {

inline constexpr const char* kXiLianAttrTable = "mydb_xilianattr_tbl";
inline constexpr const char* kXiLianCostTable = "mydb_xiliancost_tbl";
inline constexpr const char* kXiLianOpenTable = "mydb_xilianopen_tbl";
inline constexpr int kXiLianSlots = 6;

struct XiLianAttr {
    int64_t TheType_1 = 0;   // attribute type (code - 1)
    int64_t TheValue_1 = 0;  // as stored (hundredths for the percent codes)
};
struct XiLianCost {
    int64_t CostItem_1 = 0;
    int64_t CostItemNum_1 = 0;
    int64_t MaxLev = 0;
    std::string name;
};

// The keys: part x 1000000 + slot x 10000 + order x 100 + level; part x 100 + slot;
// part x 100 + order. Nothing when a part lies outside 0 to 999, a slot outside 1 to 6, or an
// order or level outside 0 to 99.
std::optional<int64_t> xiLianAttrKey(int64_t part, int64_t slot, int64_t order, int64_t level);
std::optional<int64_t> xiLianSlotKey(int64_t part, int64_t slot);
std::optional<int64_t> xiLianOpenKey(int64_t part, int64_t order);

// The indexes: empty from load until Init_XiLian_NewIndexTbl fills them (once per run).
const std::unordered_map<int64_t, XiLianAttr>& NewIndex_xilianattr_tbl();
const std::unordered_map<int64_t, XiLianCost>& NewIndex_xiliancost_tbl();
const std::unordered_map<int64_t, int64_t>& NewIndex_xilianopen_tbl();
void Init_XiLian_NewIndexTbl();

// The slot levels by slot key, the table itself (entries are written, never removed).
std::map<int64_t, int64_t>& EquipXiLianLev();
// 20-77: level[nPart x 100 + nIndex + 1] = nLev for every entry; redraws nothing.
void CallBack_20_77(const netData::stSendInitXL& msg);
// The level of slot index0 + 1 of the part; 0 when an argument is missing or the slot has no
// level.
int64_t EquipXiLianLev_New(std::optional<int64_t> part, std::optional<int64_t> index0);

// The refine data module's load: the indexes empty again and CallBack_20_77 registered by
// name, for the game entry to bind.
void loadXiLianModule();
// Indexes and slot levels forgotten (the state reset).
void resetXiLianData();

}  // namespace client
