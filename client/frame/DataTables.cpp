/*
 * Turns JSON table files into typed rows and keeps the loaded tables under their names. A load
 * goes through the read-once store to readDataTable, which tries the simdjson reader first and
 * falls back on the nlohmann one, whose errors name the row and field. Both readers fill a
 * RowBuilder, so the rows of a table share one store of names, fields and texts, which the DataRow
 * getters search later. Declared field rules fix the kind a field must have, so they have to be in
 * place before the table is loaded.
 */
#include "client/frame/DataTables.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>
#include <unordered_map>

#include "client/frame/FastJson.h"
#include "client/frame/JsonRows.h"
#include "client/frame/ReadOnce.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"

namespace client {
namespace {

using nlohmann::json;

// 32 shifted left by 20 bits: 33554432 bytes, or 32 MiB.
constexpr size_t kDefaultByteLimit = size_t{32} << 20;

struct Tables {
    // Shared with the read-once store while it keeps them (a start after a reset takes the
    // kept table without copying its rows); a table nothing else holds is loaded again in
    // place, so that what pointed at it still does.
    std::unordered_map<std::string, std::shared_ptr<DataTable>> loaded;
    // Rules by table name. A table without an entry is read by the kinds its values have in the
    // file.
    std::unordered_map<std::string, std::vector<FieldRule>> fields;
    size_t byteLimit = kDefaultByteLimit;
};

// The fields that the client reads of the tables it loads at start-up.
std::unordered_map<std::string, std::vector<FieldRule>> startupFields() {
    // A rule fixes the kind of a field but does not demand the field: a row without it still
    // loads, and the getters then give their fallback. A field not listed is read too, by the kind
    // of its value.
    return {
        {"mydb_chongwu_tbl",
         {{"ID", FieldType::Integer},
          {"StepLevel", FieldType::Integer},
          {"MaxStepLevel", FieldType::Integer},
          {"Type", FieldType::Integer},
          {"Name", FieldType::Text},
          {"ATTR", FieldType::Text},
          {"CultAttr", FieldType::Text},
          {"LevelUpClient", FieldType::Text},
          {"nRealmLv", FieldType::Integer},
          {"MaxBless", FieldType::Integer},
          {"itemSourceString", FieldType::Text},
          {"nMaxYHLevel", FieldType::Integer},
          {"fightAttackRate", FieldType::Number},
          {"UIModelID", FieldType::Integer},
          {"ModelID", FieldType::Integer},
          {"BigIcon", FieldType::Text},
          {"StepICON", FieldType::Text},
          {"HeadID", FieldType::Integer},
          {"TextUI", FieldType::Text},
          {"Model_Sword", FieldType::Text}}},
        {"mydb_ZFaConfig",
         {{"Level", FieldType::Integer},
          {"SdsID", FieldType::Integer},
          {"NeedLevel", FieldType::Integer},
          {"Name", FieldType::Text},
          {"Desc", FieldType::Text},
          {"ZFName", FieldType::Text}}},
        {"mydb_item_base_tbl",
         {{"szName", FieldType::Text},
          {"nQuality", FieldType::Integer},
          {"IconID", FieldType::Integer},
          {"Name", FieldType::Text},
          {"ModelID", FieldType::Integer},
          {"dwMaterialType", FieldType::Integer},
          {"Proptypeselection", FieldType::Integer}}},
        {"mydb_mapinfo_tbl",
         {{"MapName", FieldType::Text},
          {"Recommendedgrade", FieldType::Integer},
          {"Pathfinding", FieldType::Integer},
          {"Autofight", FieldType::Integer},
          {"Botting", FieldType::Integer}}},
        {"mydb_PlayerName_tbl", {{"Name", FieldType::Text}, {"Mark", FieldType::Integer}}},
        {"CommonConfigs",
         {{"name", FieldType::Text},
          {"IP", FieldType::Text},
          {"DK", FieldType::Integer},
          {"Zoneid", FieldType::Integer}}},
        {"mydb_Sysmsg_tbl",
         {{"CONTENT", FieldType::Text},
          {"ENUM_TIPS_TYPE", FieldType::Integer},
          {"ENUM_TIPS_POS", FieldType::Integer},
          {"Enabled", FieldType::Flag},
          {"Enable", FieldType::Flag},
          {"frequency", FieldType::Number},
          {"ALIGN", FieldType::Integer},
          {"ROW_WIDTH", FieldType::Integer},
          {"MAX_CONTENT_CONST", FieldType::Integer},
          {"MAX_MSG", FieldType::Integer},
          {"RESIDENCE_TIME", FieldType::Number},
          {"MOVE", FieldType::Number},
          {"MOBILE_DISTANCE", FieldType::Number},
          {"OUT_OF_TIME", FieldType::Number},
          {"BACK_GROUND_TYPE", FieldType::Integer},
          {"INTERVAL", FieldType::Number},
          {"msgstr1", FieldType::Text},
          {"type", FieldType::Integer}}},
    };
}

Tables& tables() {
    // Built on the first call, so code that runs during static initialisation finds the start-up
    // rules in place.
    static Tables t{{}, startupFields(), kDefaultByteLimit};
    return t;
}

[[noreturn]] void fail(const std::string& file, const std::string& what) {
    throw engine::ScriptError(file + ": " + what);
}

[[noreturn]] void failField(const std::string& file, const std::string& row,
                            const std::string& field, const std::string& what) {
    fail(file, "row \"" + row + "\": field \"" + field + "\": " + what);
}

const char* kindOf(const json& v) {
    switch (v.type()) {
        case json::value_t::null: return "null";
        case json::value_t::boolean: return "a flag";
        case json::value_t::string: return "a text";
        case json::value_t::array: return "a list";
        case json::value_t::object: return "an object";
        case json::value_t::number_float: return "a fraction";
        // Signed and unsigned whole numbers are separate types in nlohmann and share this wording.
        default: return "a whole number";
    }
}

const char* typeName(FieldType t) {
    switch (t) {
        case FieldType::Integer: return "a whole number";
        case FieldType::Number: return "a number";
        case FieldType::Text: return "a text";
        case FieldType::Flag: return "a flag";
    }
    return "?";
}

// The whole key must be the number: "12a" stops early and fails on the end check, and an empty key
// or one past 64 bits fails on the error code. Leading zeros are accepted, so "7" and "07" give
// the same id.
bool parseId(std::string_view key, int64_t& out) {
    auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), out);
    return ec == std::errc() && end == key.data() + key.size();
}

DataValue readField(const json& v, const FieldRule* rule, const std::string& file,
                    const std::string& row, const std::string& field) {
    // With a rule the value must be of the declared kind, or the load fails. Without one the value
    // itself decides, further down.
    if (rule) {
        bool ok = false;
        DataValue out;
        switch (rule->type) {
            case FieldType::Integer: {
                int64_t n = 0;
                ok = jsonrows::wholeNumber(v, n);
                // Stored even when the number was refused; the check below throws before it can be
                // returned.
                out = n;
                break;
            }
            case FieldType::Number:
                ok = v.is_number();
                if (ok) out = v.get<double>();
                break;
            case FieldType::Text:
                ok = v.is_string();
                if (ok) out = v.get<std::string>();
                break;
            case FieldType::Flag:
                ok = v.is_boolean();
                if (ok) out = v.get<bool>();
                break;
        }
        if (!ok) {
            // A whole number past 64 bits reads as a large unsigned or a double without a
            // fraction: say that it is out of range, not that it is of another kind.
            const bool whole =
                v.is_number_integer() ||
                (v.is_number_float() && v.get<double>() == std::floor(v.get<double>()));
            failField(file, row, field,
                      std::string("must be ") + typeName(rule->type) + ", found " +
                          (rule->type == FieldType::Integer && whole
                               ? v.dump() + ", out of the 64-bit range"
                               : std::string(kindOf(v))));
        }
        return out;
    }
    // Whole numbers are tried first, so that they are kept as exact integers and only the
    // remaining numbers become doubles.
    int64_t n = 0;
    if (jsonrows::wholeNumber(v, n)) return n;
    if (v.is_number()) return v.get<double>();
    if (v.is_string()) return v.get<std::string>();
    if (v.is_boolean()) return v.get<bool>();
    failField(file, row, field,
              std::string("must be a number, a text or a flag, found ") + kindOf(v));
}

// A plain search is enough, as RowBuilder calls it once for each distinct field name and keeps the
// answer. The result points into the given list.
const FieldRule* findRule(const std::vector<FieldRule>& rules, std::string_view name) {
    for (const FieldRule& r : rules) {
        if (r.name == name) return &r;
    }
    return nullptr;
}

// Gathers the rows of one table into one shared store: field names are numbered once for the
// whole table, and a row whose fields come in the order of the row before finds each number
// without a search.
class RowBuilder {
public:
    // The rules are kept by reference and ruleOf_ points into them, so the list must not change or
    // go away while the builder is in use.
    explicit RowBuilder(const std::vector<FieldRule>& rules)
        : rules_(rules), store_(std::make_shared<DataRow::Store>()) {}

    // A row owns the run of fields from first to first + count. With three fields in the first
    // row, the second starts at 3. Rows must therefore be filled one after the other, and the row
    // must stay where it is until its last field is in. Raising the stamp makes all marks in seen_
    // out of date without clearing them.
    void start(DataRow& row) {
        row_ = &row;
        row.store = store_;
        row.first = static_cast<uint32_t>(store_->fields.size());
        row.count = 0;
        position_ = 0;
        ++stamp_;
    }
    // The rule of a field of the current row; false when the row has that field already.
    bool field(std::string_view name, const FieldRule*& rule) {
        // previous_ guesses the number from the position. After a row "ID", "Name" (numbers 0 and
        // 1), a row that begins with "Name" misses the guess 0, looks up 1 and writes it to
        // position 0 for the next row.
        uint32_t number = 0;
        if (position_ < previous_.size() &&
            fastjson::sameKey(store_->names[previous_[position_]], name)) {
            number = previous_[position_];
        } else {
            number = numberOf(name);
            if (position_ < previous_.size()) {
                previous_[position_] = number;
            } else {
                previous_.push_back(number);
            }
        }
        ++position_;
        // A mark equal to the current stamp means this row has had the field. The caller then gets
        // no rule, and current_ still names the field before.
        if (seen_[number] == stamp_) return false;
        seen_[number] = stamp_;
        current_ = number;
        rule = ruleOf_[number];
        return true;
    }
    void reserve(size_t fields) { store_->fields.reserve(fields); }
    // The kinds are 0 for an integer, 1 for a double, 2 for a text and 3 for a flag. valueOf() and
    // the getters test for the same numbers, so both sides must change together.
    void integer(int64_t v) { push(0).integer = v; }
    void number(double v) { push(1).number = v; }
    void text(std::string_view v) {
        DataRow::Field& f = push(2);
        // A text is kept as position and length, not as a pointer, because the shared string moves
        // as it grows. The position has to be taken before the append.
        f.text.at = static_cast<uint32_t>(store_->texts.size());
        f.text.size = static_cast<uint32_t>(v.size());
        store_->texts.append(v);
    }
    void flag(bool v) { push(3).flag = v; }
    // The nlohmann reader's way in. It ends in the same four calls as the quick reader, so rows
    // look alike whichever reader made them.
    void value(const DataValue& v) {
        std::visit(
            [this](const auto& x) {
                using T = std::decay_t<decltype(x)>;
                if constexpr (std::is_same_v<T, int64_t>) {
                    integer(x);
                } else if constexpr (std::is_same_v<T, double>) {
                    number(x);
                } else if constexpr (std::is_same_v<T, std::string>) {
                    text(x);
                } else {
                    flag(x);
                }
            },
            v);
    }

private:
    // Uses the number that field() set last, so field() has to come first. The reference holds
    // only until the next push, which may move the fields.
    DataRow::Field& push(uint8_t kind) {
        DataRow::Field& f = store_->fields.emplace_back();
        f.name = current_;
        f.kind = kind;
        ++row_->count;
        return f;
    }
    uint32_t numberOf(std::string_view name) {
        auto it = numbers_.find(std::string(name));
        if (it != numbers_.end()) return it->second;
        const auto number = static_cast<uint32_t>(store_->names.size());
        // The number is the index into names, seen_ and ruleOf_, so the three must grow together.
        // The mark 0 is below any running stamp, as start() has raised it to at least 1.
        store_->names.emplace_back(name);
        numbers_.emplace(std::string(name), number);
        seen_.push_back(0);
        ruleOf_.push_back(findRule(rules_, name));
        return number;
    }

    const std::vector<FieldRule>& rules_;
    std::shared_ptr<DataRow::Store> store_;
    std::unordered_map<std::string, uint32_t> numbers_;
    std::vector<const FieldRule*> ruleOf_;
    std::vector<uint64_t> seen_;
    // Field numbers by position, as last met. A short row leaves the tail of a longer one before
    // it in place.
    std::vector<uint32_t> previous_;
    uint64_t stamp_ = 0;
    size_t position_ = 0;
    uint32_t current_ = 0;
    DataRow* row_ = nullptr;
};

// ---- the quick road (FastJson.h): a table whose every row and field reads ----

using fastjson::GiveUp;

// wholeNumber() of a simdjson double.
bool quickWhole(double d, int64_t& out) {
    // 2^63 is the first double past the range.
    if (!std::isfinite(d) || d != std::floor(d) || d < -9223372036854775808.0 ||
        d >= 9223372036854775808.0) {
        return false;
    }
    // The cast is defined only within the range tested above. 3.0 gives 3, while 3.5 was refused
    // because its floor is 3.
    out = static_cast<int64_t>(d);
    return true;
}

// readField() of a simdjson value, into the row, by one look at its kind; GiveUp where
// readField() would fail.
void quickField(simdjson::dom::element v, const FieldRule* rule, RowBuilder& rows) {
    using Kind = simdjson::dom::element_type;
    // Without a rule this is a mere filler: the tests below let such a field through before they
    // look at it.
    const FieldType wanted = rule ? rule->type : FieldType::Integer;
    switch (v.type()) {
        case Kind::INT64:
            if (!rule || wanted == FieldType::Integer) return rows.integer(int64_t(v));
            // Widened, so that a field declared as a number is stored as a double throughout the
            // table: 5 becomes 5.0.
            if (wanted == FieldType::Number) return rows.number(static_cast<double>(int64_t(v)));
            break;
        case Kind::UINT64:  // past the signed range: a number, never a whole one
            if (!rule || wanted == FieldType::Number) {
                return rows.number(static_cast<double>(uint64_t(v)));
            }
            // 9223372036854775808 in an integer field ends here, and the nlohmann reader then
            // reports it as out of range.
            break;
        case Kind::DOUBLE: {
            const double d = double(v);
            int64_t n = 0;
            // 3.0 becomes the integer 3 unless the rule asks for a number. 3.5 goes on to be a
            // double without a rule, and gives up under an integer rule.
            if ((!rule || wanted == FieldType::Integer) && quickWhole(d, n)) {
                return rows.integer(n);
            }
            if (!rule || wanted == FieldType::Number) return rows.number(d);
            break;
        }
        case Kind::STRING:
            if (!rule || wanted == FieldType::Text) return rows.text(std::string_view(v));
            break;
        case Kind::BOOL:
            if (!rule || wanted == FieldType::Flag) return rows.flag(bool(v));
            break;
        // Null, lists and nested objects have no place in a row, with or without a rule.
        default: break;
    }
    // Carries no message: quickReadTable turns it into an empty result, and the nlohmann reader
    // finds the words for the error.
    throw GiveUp{};
}

// An empty result means only that the other reader must decide, not that the file is bad. The byte
// limit is the caller's business.
std::optional<DataTable> quickReadTable(const std::string& table, const std::string& text,
                                        const std::string& file) {
    const std::optional<simdjson::dom::element> root = fastjson::parse(text);
    simdjson::dom::object doc;
    // simdjson's get() returns an error code, so a true value means failure, here a root that is
    // no object.
    if (!root || root->get_object().get(doc)) return std::nullopt;
    RowBuilder rows(tableFields(table));
    // Room for every field at once: the counts are at hand in the parsed text, and a table of
    // many rows would otherwise copy its fields a dozen times as they grow.
    size_t fields = 0;
    for (auto [key, value] : doc) {
        simdjson::dom::object row;
        // A value that is no object is passed over in the count; the loop below gives up on it.
        if (!value.get_object().get(row)) fields += row.size();
    }
    rows.reserve(fields);
    DataTable out;
    out.name = table;
    out.file = file;
    try {
        for (auto [key, value] : doc) {
            DataRow row;
            simdjson::dom::object fields;
            if (!parseId(key, row.id) || value.get_object().get(fields)) throw GiveUp{};
            rows.start(row);
            for (auto [name, field] : fields) {
                const FieldRule* rule = nullptr;
                // simdjson hands out a repeated field each time it occurs, while a nlohmann object
                // holds it once. Giving up leaves the choice to the latter.
                if (!rows.field(name, rule)) throw GiveUp{};
                quickField(field, rule, rows);
            }
            // A repeated id, or a repeated key, which the nlohmann reader takes as one row.
            // Ids usually rise through a file: then the row goes in at the end at once.
            const int64_t id = row.id;
            if (!out.rows.empty() && id > out.rows.rbegin()->first) {
                // Being greater than the last id proves the id new, so the result needs no check.
                // After 1, 2 and 5 both 3 and 5 take the other branch: 3 goes in, 5 gives up.
                out.rows.emplace_hint(out.rows.end(), id, std::move(row));
            } else if (!out.rows.emplace(id, std::move(row)).second) {
                throw GiveUp{};
            }
        }
    } catch (const GiveUp&) {
        // The rows read so far are dropped with the builder, so no half-read table gets out.
        return std::nullopt;
    }
    return out;
}

}  // namespace

// Remembers the last name found in the store that the table's rows share. Code that reads one
// field from row after row thus pays for one string comparison a row instead of a hash lookup.
// Though const, it writes to that store.
const DataRow::Field* DataRow::find(const std::string& field) const {
    if (!store) return nullptr;
    if (!store->asked || *store->asked != field) {
        auto& numbers = store->numbers;
        // Names are unique, so equal sizes mean that the index is complete. It is built on the
        // first search, not during the load.
        if (numbers.size() != store->names.size()) {
            // asked points at a key inside numbers and must be dropped before the keys are.
            store->asked = nullptr;
            numbers.clear();
            for (uint32_t i = 0; i < store->names.size(); ++i) numbers.emplace(store->names[i], i);
        }
        const auto it = numbers.find(field);
        // A name that no row has leaves the remembered one in place.
        if (it == numbers.end()) return nullptr;
        store->asked = &it->first;
        store->askedNumber = it->second;
    }
    // The name is known to the table, but this row may still lack it; then the loop ends without a
    // match.
    for (uint32_t i = first; i < first + count; ++i) {
        if (store->fields[i].name == store->askedNumber) return &store->fields[i];
    }
    return nullptr;
}

// Only the member that matches the kind was written. A text is copied out of the shared string.
DataValue DataRow::valueOf(const Field& f) const {
    switch (f.kind) {
        case 0: return f.integer;
        case 1: return f.number;
        case 2: return store->texts.substr(f.text.at, f.text.size);
        default: return f.flag;
    }
}

std::optional<DataValue> DataRow::value(const std::string& field) const {
    const Field* f = find(field);
    return f ? std::optional<DataValue>(valueOf(*f)) : std::nullopt;
}

std::map<std::string, DataValue> DataRow::allFields() const {
    std::map<std::string, DataValue> out;
    // A row that was not filled by a builder has no store and gives an empty map.
    for (uint32_t i = first; store && i < first + count; ++i) {
        const Field& f = store->fields[i];
        out.emplace(store->names[f.name], valueOf(f));
    }
    return out;
}

// A double is cut towards zero: 3.7 reads 3 and -3.7 reads -3. A text or a flag gives the fallback
// without a log line, a double past the range gives it with one.
int64_t DataRow::integer(const std::string& field, int64_t fallback) const {
    const Field* f = find(field);
    if (!f) return fallback;
    if (f->kind == 0) return f->integer;
    if (const double* d = f->kind == 1 ? &f->number : nullptr) {
        // 2^63 is the first double past the range.
        if (std::isfinite(*d) && *d >= -9223372036854775808.0 && *d < 9223372036854775808.0) {
            return static_cast<int64_t>(*d);
        }
        engine::logWarn("data", "row ", id, ": field ", field, " = ", *d,
                        " is out of the 64-bit range; reads ", fallback);
    }
    return fallback;
}

double DataRow::number(const std::string& field, double fallback) const {
    const Field* f = find(field);
    if (!f) return fallback;
    // Above 2^53 not every integer has a double of its own: 9007199254740993 reads as
    // 9007199254740992.
    if (f->kind == 0) return static_cast<double>(f->integer);
    if (f->kind == 1) return f->number;
    return fallback;
}

std::string DataRow::text(const std::string& field, const std::string& fallback) const {
    const Field* f = find(field);
    if (!f) return fallback;
    // Numbers are not turned into text: a field holding 5 gives the fallback, not "5".
    if (f->kind == 2) return store->texts.substr(f->text.at, f->text.size);
    return fallback;
}

bool DataRow::flag(const std::string& field, bool fallback) const {
    const Field* f = find(field);
    if (!f) return fallback;
    // Only true and false count; a 1 or 0 in the file gives the fallback.
    if (f->kind == 3) return f->flag;
    return fallback;
}

// The pointer lasts as long as these rows do. A reload in place frees the old rows, although the
// table keeps its address.
const DataRow* DataTable::row(int64_t id) const {
    auto it = rows.find(id);
    return it == rows.end() ? nullptr : &it->second;
}

// Replaces the whole list for the table, start-up rules included, and acts on later loads only.
// The rules are part of the key in loadDataTable, so a table kept under other rules is not taken
// for the new ones.
void declareTableFields(const std::string& table, std::vector<FieldRule> rules) {
    tables().fields[table] = std::move(rules);
}

const std::vector<FieldRule>& tableFields(const std::string& table) {
    // Static, because the function returns a reference and needs a list that outlives the call.
    static const std::vector<FieldRule> none;
    auto it = tables().fields.find(table);
    return it == tables().fields.end() ? none : it->second;
}

// "mydb_ZFaConfig" gives "res/config/mydb_ZFaConfig.json".
std::string dataTableFile(const std::string& table) {
    constexpr std::string_view folder = "res/config/", extension = ".json";
    std::string file;
    file.reserve(folder.size() + table.size() + extension.size());
    file.append(folder).append(table).append(extension);
    return file;
}

DataTable readDataTable(const std::string& table, const std::string& text,
                        const std::string& file) {
    // Tested before any parsing; a text of exactly the limit passes.
    if (text.size() > tables().byteLimit) {
        fail(file, std::to_string(text.size()) + " bytes, over the limit of " +
                       std::to_string(tables().byteLimit));
    }
    // A text that the quick reader refuses is parsed a second time, a price paid only for unusual
    // or faulty files.
    if (std::optional<DataTable> quick = quickReadTable(table, text, file))
        return std::move(*quick);
    return readDataTableTree(table, text, file);
}

// Unlike readDataTable it neither tests the byte limit nor falls back on the other reader.
std::optional<DataTable> readDataTableQuick(const std::string& table, const std::string& text,
                                            const std::string& file) {
    return quickReadTable(table, text, file);
}

DataTable readDataTableTree(const std::string& table, const std::string& text,
                            const std::string& file) {
    json doc;
    try {
        doc = json::parse(text);
    } catch (const json::parse_error& e) {
        // parse_error derives from json::exception, so this catch must stand before the general
        // one.
        fail(file, "not valid JSON (at byte " + std::to_string(e.byte) + ")");
    } catch (const json::exception& e) {
        // A number past what a double holds ("1e400") is refused as an error of another kind.
        const std::string what = e.what();
        // nlohmann puts a tag in brackets before its message. Cutting after "] " leaves "number
        // overflow parsing '1e400'" from "[json.exception.out_of_range.406] number overflow
        // parsing '1e400'".
        const size_t text = what.find("] ");
        fail(file, "not valid JSON (" +
                       (text == std::string::npos ? what : what.substr(text + 2)) + ")");
    }
    if (!doc.is_object()) fail(file, std::string("not an object of rows but ") + kindOf(doc));
    RowBuilder rows(tableFields(table));
    DataTable out;
    out.name = table;
    out.file = file;
    // nlohmann goes through keys in text order, "10" before "2". The map of rows sorts them by
    // number again.
    for (const auto& [key, value] : doc.items()) {
        DataRow row;
        // start() leaves the id alone, so it may come before the id is parsed.
        rows.start(row);
        if (!parseId(key, row.id)) fail(file, "row \"" + key + "\": the id is not a whole number");
        if (!value.is_object()) {
            fail(file,
                 "row \"" + key + "\": not an object of fields but " + std::string(kindOf(value)));
        }
        for (const auto& [name, field] : value.items()) {
            const FieldRule* rule = nullptr;
            rows.field(name, rule);  // names are unique in a nlohmann object
            rows.value(readField(field, rule, file, key, name));
        }
        // Equal keys are already one in the nlohmann object, so this catches two spellings of one
        // number, such as "7" and "07".
        if (!out.rows.emplace(row.id, std::move(row)).second) {
            fail(file, "row \"" + key + "\": a second row with the id " + std::to_string(row.id));
        }
    }
    return out;
}

// The tables read before, while read-once data is kept: one a table and its declared fields.
constexpr readonce::Kind kKeptTables{"data tables", 1024};

// Asks the read-once store on each call, even for a table already loaded; findDataTable only
// looks. A failure throws ScriptError.
const DataTable& loadDataTable(const std::string& table) {
    const std::string wanted = dataTableFile(table);
    const std::string path = engine::files().fullPath(wanted);
    if (path.empty()) fail(wanted, "missing");
    // What a table reads depends on its declared fields as well as on its file.
    // Made in one piece: a load of a kept table costs no more than its key.
    const std::vector<FieldRule>& rules = tableFields(table);
    // Two separators and the type digit make the 3: a rule for "ID" adds 5 characters.
    size_t length = table.size() + 1 + path.size();
    for (const FieldRule& rule : rules) length += rule.name.size() + 3;
    std::string key;
    key.reserve(length);
    key.append(table).append(1, '\n').append(path);
    for (const FieldRule& rule : rules) {
        // The type is one digit.
        key.append(1, '\n').append(rule.name).append(1, ':');
        // Holds as long as the values of FieldType stay between 0 and 9.
        key.append(1, static_cast<char>('0' + static_cast<int>(rule.type)));
    }
    // A file over the limit is not read (nor a table kept from it taken).
    const size_t limit = tables().byteLimit;
    std::shared_ptr<const DataTable> read = readonce::once<DataTable>(
        kKeptTables, readonce::Inputs(std::move(key)).file(path, limit),
        [&](const readonce::FileBytes& bytes) {
            if (!bytes[0]) {
                // Absent bytes carry no reason, so it is worked out here: no size to be had, a
                // size over the limit, or a read that failed for another cause. The error code
                // keeps file_size from throwing its own exception.
                std::error_code ec;
                const auto size = std::filesystem::file_size(path, ec);
                if (ec) fail(path, "unreadable (" + ec.message() + ")");
                if (size > limit) {
                    fail(path, std::to_string(size) + " bytes, over the limit of " +
                                   std::to_string(limit));
                }
                fail(path, "unreadable");
            }
            return std::make_shared<DataTable>(readDataTable(table, *bytes[0], path));
        });
    // A table that nothing else holds is read again in place, so that what points at it sees
    // the new rows; one the store holds becomes the live one as it is, not a copy: nothing
    // changes a table while it is shared, and the store holds only tables made here.
    std::shared_ptr<DataTable>& live = tables().loaded[table];
    if (live && live.use_count() == 1 && read.use_count() == 1) {
        *live = std::move(const_cast<DataTable&>(*read));  // made above, held by no one else
    } else {
        // Also the way of a first load, when live is still null. If someone holds the old table
        // through sharedDataTable, they keep its rows and the name moves on to a new table.
        live = std::const_pointer_cast<DataTable>(std::move(read));
    }
    engine::logDebug("tables", table, ": ", live->rows.size(), " rows from ", path);
    return *live;
}

const DataTable* findDataTable(const std::string& table) {
    auto it = tables().loaded.find(table);
    return it == tables().loaded.end() ? nullptr : it->second.get();
}

// The holder keeps this table alive through a reload or a clear. The extra reference also makes
// the next load replace the table instead of overwriting it.
std::shared_ptr<const DataTable> sharedDataTable(const std::string& table) {
    auto it = tables().loaded.find(table);
    return it == tables().loaded.end() ? nullptr : it->second;
}

size_t dataTableByteLimit() { return tables().byteLimit; }

void setDataTableByteLimit(size_t bytes) { tables().byteLimit = bytes; }

// Pointers and references to tables that nothing else holds end here, and rules declared since the
// start must be declared again. The read-once store is not touched, so a later load may still take
// a table from it.
void clearDataTables() {
    tables().loaded.clear();
    tables().fields = startupFields();
    tables().byteLimit = kDefaultByteLimit;
}

}  // namespace client
