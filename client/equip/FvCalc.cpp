/*
 * Values a set of attributes as a weighted sum. recordOf and recordOfRow turn items and table rows
 * into a Record, termValues spreads it into an array and adds the intensify and refine bonuses by
 * attribute code, and Val weights and sums that array. The order of terms() ties these steps
 * together, since index i means the same attribute in each of them. Build makes a record from a
 * single code, while attributeCap is a separate table lookup that uses MarkReomve to clean its
 * lists.
 */
#include "client/equip/FvCalc.h"

#include <cmath>

#include "client/equip/IntensifyIndex.h"
#include "client/equip/XiLianData.h"
#include "client/frame/StringTools.h"
#include "client/items/ItemDefs.h"
#include "client/items/ItemStore.h"
#include "engine/core/Log.h"

namespace client::FvCalc {
namespace {

using E = EAttribute;

// The term of an attribute code, or -1 when the code is not weighted.
int termOfCode(int code) {
    // The inverse of terms(), built once: code 10 leads to index 4, and codes without a term stay
    // at -1. The array must be longer than the highest code, now 34, because the fill loop writes
    // at the code without a bounds check.
    static const std::array<int, 40> byCode = [] {
        std::array<int, 40> a{};
        a.fill(-1);
        for (size_t i = 0; i < terms().size(); ++i) a[terms()[i].code] = static_cast<int>(i);
        return a;
    }();
    return code >= 0 && code < static_cast<int>(byCode.size()) ? byCode[code] : -1;
}

// A bonus for an attribute without a weight is dropped silently.
void addToCode(std::array<double, 16>& t, int64_t code, double value) {
    const int i = termOfCode(static_cast<int>(code));
    if (i >= 0) t[i] += value;
}

}  // namespace

const std::array<Term, 16>& terms() {
    // The names are also the column names that recordOfRow reads, so they must match the table.
    // Build repeats the pairing of code and field in its own switch, so a change to a code here
    // has to be made there too.
    static const std::array<Term, 16> t{{
        {&E::nDC, 1, 1.85, "nDC"},
        {&E::nDef, 2, 1.85, "nDef"},
        {&E::nAddHp, 5, 0.16, "nAddHp"},
        {&E::nAddMp, 6, 0.075, "nAddMp"},
        {&E::nNicetyRate, 10, 3.8, "nNicetyRate"},
        {&E::nJuckRate, 11, 3.8, "nJuckRate"},
        {&E::bigHitRate, 8, 3.8, "bigHitRate"},
        {&E::RenXingRate, 9, 3.8, "RenXingRate"},
        {&E::DamageUpPercent, 15, 1.8, "DamageUpPercent"},
        {&E::DamageReducePercent, 16, 1.8, "DamageReducePercent"},
        {&E::realDamageAttr, 18, 1.5, "realDamageAttr"},
        {&E::nAddHpPercent, 19, 4.8, "nAddHpPercent"},
        {&E::nDCPercent, 21, 4.8, "nDCPercent"},
        {&E::nDefPercent, 31, 4.8, "nDefPercent"},
        {&E::CriticalStrikeDamage, 32, 3.4, "CriticalStrikeDamage"},
        {&E::CriticalStrikeDamageReduce, 34, 3.4, "CriticalStrikeDamageReduce"},
    }};
    return t;
}

Record recordOfRow(const DataRow& row) {
    Record r;
    for (const Term& t : terms()) r.E_Attribute.*t.field = row.number(t.name);
    // The two fields stay empty when the column is absent, which termValues tells apart from a
    // stored 0 and takes as having no refine bonuses.
    if (row.has("nEquipPos")) r.E_Attribute.nEquipPos = row.integer("nEquipPos");
    if (row.has("nOrder")) r.E_Attribute.nOrder = row.integer("nOrder");
    return r;
}

Record recordOf(const Item_Data& item) {
    // An item without an attribute row starts from zeros but still gets its template and level, so
    // its intensify bonus can count.
    Record r = item.E_Attribute ? recordOfRow(*item.E_Attribute) : Record{};
    r.dwBaseID = item.dwBaseID;
    r.intenLev = item.intenLev;
    return r;
}

std::array<double, 16> termValues(const Record& record) {
    std::array<double, 16> t{};
    for (size_t i = 0; i < terms().size(); ++i) t[i] = record.E_Attribute.*terms()[i].field;

    // The totals of the item's intensify level; of two pairs naming one code the later counts.
    if (record.dwBaseID && record.intenLev) {
        if (const IntensifyEntry* e = intensifyEntry(*record.dwBaseID, *record.intenLev)) {
            std::array<std::pair<int64_t, int64_t>, 4> bonus{};
            size_t n = 0;
            for (const auto& [type, value] : e->pairs) {
                // Zero values are skipped before the code is looked up, so a later empty pair
                // cannot replace an earlier bonus with the same code.
                if (value == 0) continue;
                const int64_t code = attrCodeOfType(static_cast<int>(type));
                size_t k = 0;
                while (k < n && bonus[k].first != code) ++k;
                if (k == n) ++n;
                // Overwrites instead of adding: pairs giving 10 and then 25 for code 1 raise nDC
                // by 25, not 35.
                bonus[k] = {code, value};
            }
            for (size_t k = 0; k < n; ++k) addToCode(t, bonus[k].first, static_cast<double>(bonus[k].second));
        }
    }

    // The main role's refine slots of the record's part at the record's order.
    const int64_t part = record.E_Attribute.nEquipPos
                             ? Item_GetEquipPos(static_cast<int>(*record.E_Attribute.nEquipPos))
                             : -1;
    if (part >= 0 && record.E_Attribute.nOrder) {
        Init_XiLian_NewIndexTbl();
        const int64_t order = *record.E_Attribute.nOrder;
        // Stays 0 when no key or entry is found, and then the slot loop does not run.
        int64_t open = 0;
        if (const auto key = xiLianOpenKey(part, order)) {
            auto it = NewIndex_xilianopen_tbl().find(*key);
            if (it != NewIndex_xilianopen_tbl().end()) open = it->second;
        }
        const auto& levels = EquipXiLianLev();
        for (int64_t s = 1; s <= open && s <= kXiLianSlots; ++s) {
            // Levels are keyed by part times 100 plus slot, with slots counted from 1: part 3,
            // slot 2 is 302.
            auto lev = levels.find(part * 100 + s);
            // A slot without a level, key or row is passed over, and the slots after it still
            // count.
            if (lev == levels.end()) continue;
            const auto key = xiLianAttrKey(part, s, order, lev->second);
            if (!key) continue;
            auto row = NewIndex_xilianattr_tbl().find(*key);
            if (row == NewIndex_xilianattr_tbl().end()) continue;
            // Unlike the intensify pairs, refine slots add up: two slots with the same code both
            // count.
            addToCode(t, attrCodeOfType(static_cast<int>(row->second.TheType_1)),
                      static_cast<double>(row->second.TheValue_1));
        }
    }
    return t;
}

double Val(const Record& record, bool raw) {
    const std::array<double, 16> t = termValues(record);
    double sum = 0;
    for (size_t i = 0; i < t.size(); ++i) {
        // The product is rounded to a double before it is added. A fused multiply-add would round
        // only once and could change the last bits of the sum.
        const double product = terms()[i].weight * t[i];
        sum = sum + product;
    }
    // Rounding goes up, never to nearest: twelve points of nDC form 22.2 and give 23.
    return raw ? sum : std::ceil(sum);
}

double Val(const Item_Data& item, bool raw) { return Val(recordOf(item), raw); }

// Codes 19, 21, 31, 32 and 34 have weights in terms() but no case here, so they fall to the
// default. The record has no template, level or part, so termValues adds no bonus to it.
Record Build(int code, double value) {
    Record r;
    E& e = r.E_Attribute;
    switch (code) {
        case 1: e.nDC = value; break;
        case 2: e.nDef = value; break;
        case 5: e.nAddHp = value; break;
        case 6: e.nAddMp = value; break;
        case 8: e.bigHitRate = value; break;
        case 9: e.RenXingRate = value; break;
        case 10: e.nNicetyRate = value; break;
        case 11: e.nJuckRate = value; break;
        case 15: e.DamageUpPercent = value; break;
        case 16: e.DamageReducePercent = value; break;
        case 18: e.realDamageAttr = value; break;
        default: break;
    }
    return r;
}

std::string MarkReomve(std::string_view text, std::string_view pattern) {
    char c = 0;
    if (pattern.size() == 1 && pattern[0] != '%') {
        c = pattern[0];
    } else if (pattern.size() == 2 && pattern[0] == '%') {
        // The character after "%" is taken literally, so "%%" removes percent signs, while a lone
        // "%" falls through to the logged branch.
        c = pattern[1];
    } else {
        engine::logWarn("equip", "MarkReomve: the pattern \"", std::string(pattern),
                        "\" names no single character; text kept");
        return std::string(text);
    }
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        if (ch != c) out.push_back(ch);
    }
    return out;
}

std::optional<double> attributeCap(int64_t attrId, int64_t attrType) {
    const DataTable* attrs = findDataTable("mydb_EquipAttr_tbl");
    const DataRow* row = attrs ? attrs->row(attrId) : nullptr;
    if (!row) return std::nullopt;
    const auto listOf = [&](const char* field) {
        // Strips the brackets and then splits at commas, so a field of "[1,2]" becomes the entries
        // 1 and 2.
        return SplitForInt(MarkReomve(MarkReomve(row->text(field), "%["), "%]"), ",");
    };
    const auto types = listOf("AttrType");
    const auto schemes = listOf("ValueSchemeID");
    std::optional<size_t> at;
    for (size_t i = 0; i < types.size(); ++i) {
        // There is no break, so a later match replaces an earlier one.
        if (types[i] && *types[i] == static_cast<double>(attrType)) at = i;
    }
    // The two lists are matched by position and may differ in length. With types 1, 2 and schemes
    // 11, 12, type 2 is found at index 1 and leads to value row 12.
    if (!at || *at >= schemes.size() || !schemes[*at]) return std::nullopt;
    const DataTable* values = findDataTable("mydb_EquipAttrValue_tbl");
    const DataRow* v = values ? values->row(static_cast<int64_t>(*schemes[*at])) : nullptr;
    if (!v) return std::nullopt;
    return v->number("Attributecap");
}

}  // namespace client::FvCalc
