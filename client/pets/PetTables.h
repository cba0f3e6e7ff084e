// The pet manager's configuration tables and how their strings read: the pet table
// mydb_chongwu_tbl (rows by ID and StepLevel), the spirit table mydb_lingxiu_tbl (petid,
// soullevel), the training pills mydb_PetCul_tbl (nPetId) and the wing ascension table
// mydb_yuhua_tbl (petid, yuHuaLevel). Pair lookups go through an index made when the table is
// first asked after a load; it answers the first row in row order, as a scan would.
//
//     parseBracketPairs("[0,120];[1,80]", where)   // {1: 120, 2: 80}
//     parseDashPairs("0-50|0-20", where, true)     // {1: 70}
//
// A piece that does not read as numbers is dropped with a log line naming the table, the row
// and the field; the rest is kept.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/frame/DataTables.h"
#include "client/pets/PetDataManage.h"

namespace client {

inline constexpr const char* kLingXiuTable = "mydb_lingxiu_tbl";
inline constexpr const char* kPetCulTable = "mydb_PetCul_tbl";
inline constexpr const char* kYuHuaTable = "mydb_yuhua_tbl";

// Declares the fields that the pets read of the spirit, pill and ascension tables.
void declarePetTables();

// Where a string came from, for the log line of a piece that does not read.
struct PetFieldRef {
    const char* table;
    int64_t row;
    const char* field;
};

// "[t,v];[t,v]": code t + 1 -> v, a later pair replacing an earlier one.
AttrMap parseBracketPairs(std::string_view text, const PetFieldRef& where);
// "[k,i,v];[k,i,v]": the triples in string order; nothing for an absent field or the number 0.
std::vector<PetCondition> parseConditions(const DataRow& row, const PetFieldRef& where);
// "t-v|t-v": code t + 1 -> v; sum adds the values of a repeated code, else the later replaces.
AttrMap parseDashPairs(std::string_view text, const PetFieldRef& where, bool sum);
// "id-n|id-n": the entries in string order.
std::vector<PetItemNeed> parseDashItems(std::string_view text, const PetFieldRef& where);
// "[id,n]" (the first option of "[id,n|id,n]"): the item and count, or nothing.
std::optional<PetItemNeed> parseBracketItem(std::string_view text, const PetFieldRef& where);
// The seven codes held in hundredths of a percent (15, 16, 19, 20, 21, 31, 32).
bool isPetPercentCode(int code);
// A field that holds a number or its text; nothing when absent or not a number.
std::optional<int64_t> fieldNumber(const DataRow& row, const std::string& field);
// The number inside the brackets of "[904121]" (or the plain number).
std::optional<int64_t> bracketNumber(const DataRow& row, const std::string& field);

// The first row of a table with both fields equal to a and b (compared as numbers).
const DataRow* findPetTableRow(const char* table, const char* first, const char* second,
                               int64_t a, int64_t b);
// The rows of a table whose field equals a, in row order.
const std::vector<const DataRow*>& petTableRowsOf(const char* table, const char* field, int64_t a);
// The highest value of a field over every row of a table; 0 for an empty or absent table.
int64_t petTableMaxOf(const char* table, const char* field);
// Forgets the indexes (the state reset).
void resetPetTableIndexes();

}  // namespace client
