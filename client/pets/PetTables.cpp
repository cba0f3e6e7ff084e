/*
 * Turns configuration strings into numbers and answers row lookups over the loaded tables. List
 * strings are cut by split or walked in place by eachDashPair, their numbers are read by readInt,
 * and a piece that fails is logged and skipped while the others are kept. Lookups go through
 * indexOf, which keeps one index per table and field choice in a shared static map and rebuilds it
 * once current no longer matches the table. fieldNumber supplies the index keys, so a column may
 * hold numbers or their text. The indexes point at the tables' own rows, so a returned row pointer
 * is good only while that table stays loaded.
 */
#include "client/pets/PetTables.h"

#include <charconv>
#include <cmath>
#include <map>
#include <unordered_map>
#include <utility>

#include "engine/core/Log.h"

namespace client {
namespace {

constexpr const char* kTag = "pets";

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// Reads a whole string as one decimal number: " 12 " gives 12, while "12a", an empty text and a
// value beyond 64 bits give nothing.
std::optional<int64_t> readInt(std::string_view s) {
    s = trim(s);
    // from_chars takes a leading minus but not a plus, so the plus is removed first.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    int64_t v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The end check refuses trailing characters, since from_chars stops without an error at the
    // first one it can't use.
    if (ec != std::errc() || end != s.data() + s.size() || s.empty()) return std::nullopt;
    return v;
}

// Empty pieces are kept: "[0,120];" split at ';' gives "[0,120]" and "", and an empty text gives
// one empty piece, so front() on the result is valid. The pieces are views into s and live no
// longer than its characters.
std::vector<std::string_view> split(std::string_view s, char sep) {
    std::vector<std::string_view> out;
    size_t at = 0;
    while (true) {
        const size_t next = s.find(sep, at);
        out.push_back(s.substr(at, next == std::string_view::npos ? std::string_view::npos : next - at));
        if (next == std::string_view::npos) break;
        at = next + 1;
    }
    return out;
}

void logBadPiece(const PetFieldRef& where, std::string_view piece) {
    engine::logWarn(kTag, where.table, " row ", where.row, " field ", where.field, ": \"",
                    std::string(piece), "\" does not read; that piece is left out");
}

// The numbers of one piece split at sep, or nothing when any of them does not read.
std::optional<std::vector<int64_t>> readNumbers(std::string_view piece, char sep, size_t count) {
    const std::vector<std::string_view> parts = split(piece, sep);
    // The count must match exactly, so "1,2,3" read as a pair is refused whole rather than cut to
    // its first two numbers.
    if (parts.size() != count) return std::nullopt;
    std::vector<int64_t> out;
    for (std::string_view p : parts) {
        const std::optional<int64_t> v = readInt(p);
        if (!v) return std::nullopt;
        out.push_back(*v);
    }
    return out;
}

// The inside of "[...]" (the first and last characters dropped), or nothing.
std::optional<std::string_view> unbracket(std::string_view piece) {
    piece = trim(piece);
    if (piece.size() < 2) return std::nullopt;
    return piece.substr(1, piece.size() - 2);
}

// An index of a table by two fields (or one), valid while the table is the one it was made of.
struct TableIndex {
    // The table, size and firstRow fields are the fingerprint that current compares with the table
    // as it is now.
    const DataTable* table = nullptr;
    size_t size = 0;
    const DataRow* firstRow = nullptr;
    // Filled only for a two-field index; groups and max are filled only for a one-field index.
    std::map<std::pair<int64_t, int64_t>, const DataRow*> pairs;
    std::unordered_map<int64_t, std::vector<const DataRow*>> groups;
    int64_t max = 0;
};

// A match needs the same table object, the same row count and the same address of the first row.
// An empty table has no first row, so its index must hold null there.
bool current(const TableIndex& index, const DataTable* table) {
    if (!table || index.table != table || index.size != table->rows.size()) return false;
    return table->rows.empty() ? index.firstRow == nullptr
                               : index.firstRow == &table->rows.begin()->second;
}

std::map<std::string, TableIndex>& indexes() {
    static std::map<std::string, TableIndex> all;
    return all;
}

// A null second asks for a one-field index. The reference taken from the map stays valid while
// other indexes are added, because std::map does not move its entries, so the returned pointer
// holds until resetPetTableIndexes.
const TableIndex* indexOf(const char* table, const char* first, const char* second) {
    const DataTable* t = findDataTable(table);
    if (!t) return nullptr;
    TableIndex& index = indexes()[std::string(table) + "/" + first + "/" + (second ? second : "")];
    if (current(index, t)) return &index;
    // Clears the old groups and pairs before refilling, as they point at rows of the earlier table
    // contents.
    index = TableIndex();
    index.table = t;
    index.size = t->rows.size();
    index.firstRow = t->rows.empty() ? nullptr : &t->rows.begin()->second;
    bool anyMax = false;
    for (const auto& [key, row] : t->rows) {
        const std::optional<int64_t> a = fieldNumber(row, first);
        if (!second) {
            if (a) {
                index.groups[*a].push_back(&row);
                // The first value read is taken as it is, so a column holding only -5 and -3 gives
                // -3 and not the initial 0. Rows whose field does not read count in neither the
                // groups nor the maximum.
                index.max = anyMax ? std::max(index.max, *a) : *a;
                anyMax = true;
            }
            continue;
        }
        const std::optional<int64_t> b = fieldNumber(row, second);
        // emplace leaves an existing key alone, which is what makes the first row in row order win
        // when two rows share both values.
        if (a && b) index.pairs.emplace(std::make_pair(*a, *b), &row);
    }
    return &index;
}

}  // namespace

void declarePetTables() {
    using F = FieldType;
    // The pet table comes declared with the start-up tables (it loads before this module);
    // its Condition and SkillID hold a number or a text by row and are read as either.
    declareTableFields(kLingXiuTable, {{"itemid", F::Integer},
                                       {"itemcount", F::Integer},
                                       {"itemid2", F::Integer},
                                       {"itemcount2", F::Integer},
                                       {"strAttr", F::Text}});
    declareTableFields(kPetCulTable,
                       {{"nPetId", F::Integer}, {"type", F::Integer}, {"nItem", F::Text}});
    declareTableFields(kYuHuaTable, {{"nextLevel", F::Integer},
                                     {"strItem", F::Text},
                                     {"strAttr", F::Text},
                                     {"nYuanbao", F::Integer}});
}

AttrMap parseBracketPairs(std::string_view text, const PetFieldRef& where) {
    AttrMap out;
    // A blank text means no pairs and returns before split, whose single empty piece would
    // otherwise be logged as bad.
    if (trim(text).empty()) return out;
    for (std::string_view piece : split(text, ';')) {
        const std::optional<std::string_view> inner = unbracket(piece);
        const std::optional<std::vector<int64_t>> n =
            inner ? readNumbers(*inner, ',', 2) : std::nullopt;
        if (!n) {
            logBadPiece(where, piece);
            continue;
        }
        // The text counts its types from 0 and the map's codes from 1, so "[14,200]" is stored as
        // code 15 with value 200.
        out[static_cast<int>((*n)[0] + 1)] = (*n)[1];
    }
    return out;
}

std::vector<PetCondition> parseConditions(const DataRow& row, const PetFieldRef& where) {
    std::vector<PetCondition> out;
    const std::optional<DataValue> v = row.value("Condition");
    if (!v) return out;
    if (!std::holds_alternative<std::string>(*v)) return out;  // the number 0: none
    const std::string& text = std::get<std::string>(*v);
    // A text of "0" means no conditions, as the number 0 does. When the text is not a plain
    // number, readInt gives nothing, which does not equal 0, and the pieces are read.
    if (trim(text).empty() || readInt(text) == 0) return out;
    for (std::string_view piece : split(text, ';')) {
        const std::optional<std::string_view> inner = unbracket(piece);
        const std::optional<std::vector<int64_t>> n =
            inner ? readNumbers(*inner, ',', 3) : std::nullopt;
        if (!n) {
            logBadPiece(where, piece);
            continue;
        }
        out.push_back({(*n)[0], (*n)[1], (*n)[2]});
    }
    return out;
}

// The two numbers of "a<sep>b", read where they stand; nothing when the piece holds another
// count of separators or either number does not read (as readNumbers(piece, sep, 2)).
std::optional<std::pair<int64_t, int64_t>> readTwo(std::string_view piece, char sep) {
    // Exactly one separator may appear, so with '-' a negative number such as "-5-3" is refused.
    // Unlike readNumbers, this builds no vectors.
    const size_t at = piece.find(sep);
    if (at == std::string_view::npos || piece.find(sep, at + 1) != std::string_view::npos) {
        return std::nullopt;
    }
    const std::optional<int64_t> a = readInt(piece.substr(0, at));
    if (!a) return std::nullopt;
    const std::optional<int64_t> b = readInt(piece.substr(at + 1));
    if (!b) return std::nullopt;
    return std::make_pair(*a, *b);
}

// Calls fn(first, second) for each "a-b" piece of "a-b|a-b" that reads, walking the text in
// place.
template <class Fn>
void eachDashPair(std::string_view text, const PetFieldRef& where, Fn&& fn) {
    // A blank text yields no calls and no log line, whereas an empty piece between two bars, as in
    // "5-2||6-1", is logged and skipped.
    if (trim(text).empty()) return;
    size_t at = 0;
    while (true) {
        const size_t next = text.find('|', at);
        const std::string_view piece =
            text.substr(at, next == std::string_view::npos ? std::string_view::npos : next - at);
        if (const std::optional<std::pair<int64_t, int64_t>> n = readTwo(piece, '-')) {
            fn(n->first, n->second);
        } else {
            logBadPiece(where, piece);
        }
        if (next == std::string_view::npos) break;
        at = next + 1;
    }
}

AttrMap parseDashPairs(std::string_view text, const PetFieldRef& where, bool sum) {
    AttrMap out;
    eachDashPair(text, where, [&](int64_t type, int64_t value) {
        const int code = static_cast<int>(type + 1);
        // A code seen for the first time starts at 0 in the map, so the sum needs no separate
        // first case.
        out[code] = sum ? out[code] + value : value;
    });
    return out;
}

std::vector<PetItemNeed> parseDashItems(std::string_view text, const PetFieldRef& where) {
    std::vector<PetItemNeed> out;
    eachDashPair(text, where, [&](int64_t id, int64_t num) { out.push_back({id, num}); });
    return out;
}

std::optional<PetItemNeed> parseBracketItem(std::string_view text, const PetFieldRef& where) {
    if (trim(text).empty()) return std::nullopt;
    const std::optional<std::string_view> inner = unbracket(text);
    // Only the piece before the first bar is read: "[7,2|8,3]" loses its brackets, is split into
    // "7,2" and "8,3", and gives item 7 with count 2. Later options are not checked.
    const std::optional<std::vector<int64_t>> n =
        inner ? readNumbers(split(*inner, '|').front(), ',', 2) : std::nullopt;
    if (!n) {
        logBadPiece(where, text);
        return std::nullopt;
    }
    return PetItemNeed{(*n)[0], (*n)[1]};
}

bool isPetPercentCode(int code) {
    switch (code) {
        case 15: case 16: case 19: case 20: case 21: case 31: case 32:
            return true;
        default:
            return false;
    }
}

std::optional<int64_t> fieldNumber(const DataRow& row, const std::string& field) {
    const std::optional<DataValue> v = row.value(field);
    if (!v) return std::nullopt;
    if (const auto* i = std::get_if<int64_t>(&*v)) return *i;
    if (const auto* d = std::get_if<double>(&*v)) {
        // Accepts only whole doubles, so 3.0 gives 3 and 3.5 gives nothing. The limit of 9.0e18
        // lies below the largest int64_t, which keeps the cast defined; infinities and NaN are
        // refused first.
        if (std::isfinite(*d) && std::trunc(*d) == *d && std::fabs(*d) < 9.0e18) {
            return static_cast<int64_t>(*d);
        }
        return std::nullopt;
    }
    if (const auto* s = std::get_if<std::string>(&*v)) return readInt(*s);
    return std::nullopt;
}

std::optional<int64_t> bracketNumber(const DataRow& row, const std::string& field) {
    const std::optional<DataValue> v = row.value(field);
    if (!v) return std::nullopt;
    if (const auto* s = std::get_if<std::string>(&*v)) {
        std::string_view t = trim(*s);
        // Each bracket is removed on its own if present, so bracketed and plain texts both reach
        // readInt. A field that is not text goes to fieldNumber instead.
        if (!t.empty() && t.front() == '[') t.remove_prefix(1);
        if (!t.empty() && t.back() == ']') t.remove_suffix(1);
        return readInt(t);
    }
    return fieldNumber(row, field);
}

const DataRow* findPetTableRow(const char* table, const char* first, const char* second,
                               int64_t a, int64_t b) {
    const TableIndex* index = indexOf(table, first, second);
    if (!index) return nullptr;
    // Both columns were turned into numbers when the index was made, so a cell holding the text
    // "3" is found by 3.
    auto it = index->pairs.find({a, b});
    return it == index->pairs.end() ? nullptr : it->second;
}

// The returned reference points into the index, or at a static empty vector when nothing matches.
// It must not be kept across a reload of the table or resetPetTableIndexes, which discard the
// groups.
const std::vector<const DataRow*>& petTableRowsOf(const char* table, const char* field, int64_t a) {
    static const std::vector<const DataRow*> none;
    const TableIndex* index = indexOf(table, field, nullptr);
    if (!index) return none;
    auto it = index->groups.find(a);
    return it == index->groups.end() ? none : it->second;
}

int64_t petTableMaxOf(const char* table, const char* field) {
    const TableIndex* index = indexOf(table, field, nullptr);
    // Also 0 when the table has rows but none of them holds a number in that field.
    return index ? index->max : 0;
}

// The next lookup builds its index again from the table as it then stands.
void resetPetTableIndexes() { indexes().clear(); }

}  // namespace client
