#include "client/frame/DataTables.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "client/frame/JsonRows.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"

namespace client {
namespace {

using nlohmann::json;

constexpr size_t kDefaultByteLimit = size_t{32} << 20;

struct Tables {
    std::unordered_map<std::string, DataTable> loaded;
    std::unordered_map<std::string, std::vector<FieldRule>> fields;
    size_t byteLimit = kDefaultByteLimit;
};

// The fields that the client reads of the tables it loads at start-up.
std::unordered_map<std::string, std::vector<FieldRule>> startupFields() {
    return {
        {"mydb_chongwu_tbl", {{"StepLevel", FieldType::Integer}}},
        {"mydb_ZFaConfig", {{"Level", FieldType::Integer}}},
        {"mydb_item_base_tbl",
         {{"szName", FieldType::Text},
          {"nQuality", FieldType::Integer},
          {"IconID", FieldType::Integer}}},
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

bool parseId(const std::string& key, int64_t& out) {
    auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), out);
    return ec == std::errc() && end == key.data() + key.size();
}

DataValue readField(const json& v, const FieldRule* rule, const std::string& file,
                    const std::string& row, const std::string& field) {
    if (rule) {
        bool ok = false;
        DataValue out;
        switch (rule->type) {
            case FieldType::Integer: {
                int64_t n = 0;
                ok = jsonrows::wholeNumber(v, n);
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
    int64_t n = 0;
    if (jsonrows::wholeNumber(v, n)) return n;
    if (v.is_number()) return v.get<double>();
    if (v.is_string()) return v.get<std::string>();
    if (v.is_boolean()) return v.get<bool>();
    failField(file, row, field,
              std::string("must be a number, a text or a flag, found ") + kindOf(v));
}

const FieldRule* findRule(const std::vector<FieldRule>& rules, const std::string& name) {
    for (const FieldRule& r : rules) {
        if (r.name == name) return &r;
    }
    return nullptr;
}

}  // namespace

int64_t DataRow::integer(const std::string& field, int64_t fallback) const {
    auto it = fields.find(field);
    if (it == fields.end()) return fallback;
    if (auto* n = std::get_if<int64_t>(&it->second)) return *n;
    if (auto* d = std::get_if<double>(&it->second)) {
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
    auto it = fields.find(field);
    if (it == fields.end()) return fallback;
    if (auto* n = std::get_if<int64_t>(&it->second)) return static_cast<double>(*n);
    if (auto* d = std::get_if<double>(&it->second)) return *d;
    return fallback;
}

std::string DataRow::text(const std::string& field, const std::string& fallback) const {
    auto it = fields.find(field);
    if (it == fields.end()) return fallback;
    if (auto* s = std::get_if<std::string>(&it->second)) return *s;
    return fallback;
}

bool DataRow::flag(const std::string& field, bool fallback) const {
    auto it = fields.find(field);
    if (it == fields.end()) return fallback;
    if (auto* b = std::get_if<bool>(&it->second)) return *b;
    return fallback;
}

const DataRow* DataTable::row(int64_t id) const {
    auto it = rows.find(id);
    return it == rows.end() ? nullptr : &it->second;
}

void declareTableFields(const std::string& table, std::vector<FieldRule> rules) {
    tables().fields[table] = std::move(rules);
}

const std::vector<FieldRule>& tableFields(const std::string& table) {
    static const std::vector<FieldRule> none;
    auto it = tables().fields.find(table);
    return it == tables().fields.end() ? none : it->second;
}

std::string dataTableFile(const std::string& table) { return "res/config/" + table + ".json"; }

DataTable readDataTable(const std::string& table, const std::string& text,
                        const std::string& file) {
    if (text.size() > tables().byteLimit) {
        fail(file, std::to_string(text.size()) + " bytes, over the limit of " +
                       std::to_string(tables().byteLimit));
    }
    json doc;
    try {
        doc = json::parse(text);
    } catch (const json::parse_error& e) {
        fail(file, "not valid JSON (at byte " + std::to_string(e.byte) + ")");
    }
    if (!doc.is_object()) fail(file, std::string("not an object of rows but ") + kindOf(doc));
    const std::vector<FieldRule>& rules = tableFields(table);
    DataTable out;
    out.name = table;
    out.file = file;
    for (const auto& [key, value] : doc.items()) {
        DataRow row;
        if (!parseId(key, row.id)) fail(file, "row \"" + key + "\": the id is not a whole number");
        if (!value.is_object()) {
            fail(file,
                 "row \"" + key + "\": not an object of fields but " + std::string(kindOf(value)));
        }
        for (const auto& [name, field] : value.items()) {
            row.fields.emplace(name, readField(field, findRule(rules, name), file, key, name));
        }
        if (!out.rows.emplace(row.id, std::move(row)).second) {
            fail(file, "row \"" + key + "\": a second row with the id " + std::to_string(row.id));
        }
    }
    return out;
}

const DataTable& loadDataTable(const std::string& table) {
    const std::string wanted = dataTableFile(table);
    const std::string path = engine::files().fullPath(wanted);
    if (path.empty()) fail(wanted, "missing");
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec) fail(path, "unreadable (" + ec.message() + ")");
    if (size > tables().byteLimit) {
        fail(path, std::to_string(size) + " bytes, over the limit of " +
                       std::to_string(tables().byteLimit));
    }
    std::string text;
    if (!engine::files().readFile(wanted, text)) fail(path, "unreadable");
    DataTable read = readDataTable(table, text, path);
    engine::logDebug("tables", table, ": ", read.rows.size(), " rows from ", path);
    DataTable& kept = tables().loaded[table];
    kept = std::move(read);
    return kept;
}

const DataTable* findDataTable(const std::string& table) {
    auto it = tables().loaded.find(table);
    return it == tables().loaded.end() ? nullptr : &it->second;
}

size_t dataTableByteLimit() { return tables().byteLimit; }

void setDataTableByteLimit(size_t bytes) { tables().byteLimit = bytes; }

void clearDataTables() {
    tables().loaded.clear();
    tables().fields = startupFields();
    tables().byteLimit = kDefaultByteLimit;
}

}  // namespace client
