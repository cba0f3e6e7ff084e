// The fight-value formula: the client's own estimate of what a set of attributes is worth, for
// ranking and comparing equipment, gems, skill levels and the like. The role's total fight
// score is the server's; this values one record.
//
//     double fv = FvCalc::Val(FvCalc::Build(1, 12), true);   // 12 attack: 22.2
//     double worn = FvCalc::Val(*item);                       // base + intensify + refine
//
// For an equipment record the value adds to the template's attributes the totals of the item's
// intensify level and the bonuses of the main role's refine slots of the record's part (the
// main role's, whatever record is valued). Sixteen attributes count, each with its weight; the
// sum is formed in double precision one product at a time in a fixed order, so the result is
// the same bit for bit on every machine (this file is built without contracted multiply-adds).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "client/frame/DataTables.h"

namespace client {
struct Item_Data;
}  // namespace client

namespace client::FvCalc {

// The attribute values an equipment row holds (E_Attribute), with the template's kind and order.
struct EAttribute {
    double nDC = 0, nDef = 0, nAddHp = 0, nAddMp = 0, nNicetyRate = 0, nJuckRate = 0,
           bigHitRate = 0, RenXingRate = 0, DamageUpPercent = 0, DamageReducePercent = 0,
           realDamageAttr = 0, nAddHpPercent = 0, nDCPercent = 0, nDefPercent = 0,
           CriticalStrikeDamage = 0, CriticalStrikeDamageReduce = 0;
    std::optional<int64_t> nEquipPos;  // the template's item kind
    std::optional<int64_t> nOrder;     // the template's order (the refine tables' quality)
};

// A record to value: its attributes and, when it is an item, its template and intensify level.
struct Record {
    std::optional<int64_t> dwBaseID;
    std::optional<int64_t> intenLev;
    EAttribute E_Attribute;
};

// One weighted term: its field, its attribute code and its weight, in the order of the sum.
struct Term {
    double EAttribute::*field;
    int code;
    double weight;
    const char* name;
};
const std::array<Term, 16>& terms();

// The record of an equipment row (its fields by name, a missing one 0).
Record recordOfRow(const DataRow& row);
// The record of an item: its E_Attribute row, template and intensify level.
Record recordOf(const Item_Data& item);

// The fight value; raw gives the sum as formed, otherwise the smallest whole number not below.
double Val(const Record& record, bool raw = false);
double Val(const Item_Data& item, bool raw = false);
// The sixteen terms after the intensify and refine bonuses, in the order of terms().
std::array<double, 16> termValues(const Record& record);

// A record of one attribute: code's field set to value. Only codes 1, 2, 5, 6, 8, 9, 10, 11,
// 15, 16 and 18 set a field; any other code gives a record worth 0.
Record Build(int code, double value);

// The text with every occurrence of the one character the pattern names removed: written
// literally ("a") or escaped with "%" ("%[" for the bracket). A pattern naming no single
// character leaves the text as it is (logged).
std::string MarkReomve(std::string_view text, std::string_view pattern);

// The attribute cap of an attribute type in the row attrId of mydb_EquipAttr_tbl: the
// Attributecap of the mydb_EquipAttrValue_tbl row named by ValueSchemeID at the last position
// where AttrType lists the type; nothing without the row or when the type is not listed.
std::optional<double> attributeCap(int64_t attrId, int64_t attrType);

}  // namespace client::FvCalc
