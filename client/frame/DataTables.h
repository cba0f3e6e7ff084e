// The data tables that ship with the client (items, maps, pets, formations and the hundred
// others the loader steps request) and the data modules beside them: one JSON file each in
// res/config/, named after the table, holding one object from row id to row, each row an
// object of named fields:
//
//     { "1001": { "StepLevel": 1, "Name": "灵狐" }, "1002": { "StepLevel": 2 } }
//
// Ids are whole numbers. A field holds a number, a text or a flag; a field that some part of
// the client reads is declared with its type and checked when the table loads (absent, it
// reads its default). The file is found through the engine's file lookup, so an update
// folder's copy replaces the shipped one.
//
// A table loads whole or not at all: a missing file, one over the size limit, one that is not
// an object of rows, a row id that is not a whole number or a field of the wrong type stops
// the load with an engine::ScriptError that names the file, the row and the field. The table
// keeps what it held before (nothing, on a first load), and the loader step that requested it
// fails and is run again at the next tick.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

namespace client {

using DataValue = std::variant<int64_t, double, std::string, bool>;

// The realms' table, which the item store's gift view and the features read as well as the realm.
inline constexpr const char* kRealmTable = "mydb_jingjiexin_tbl";

// One row: its id and its fields by name.
struct DataRow {
    int64_t id = 0;

    bool has(const std::string& field) const { return find(field) != nullptr; }
    // The field's value as read; nothing when absent.
    std::optional<DataValue> value(const std::string& field) const;
    // The field as a whole number (a fraction cut towards 0); fallback when absent, not a
    // number, or a number past the 64-bit range.
    int64_t integer(const std::string& field, int64_t fallback = 0) const;
    // The field as a number; fallback when absent or not a number.
    double number(const std::string& field, double fallback = 0) const;
    // The field as a text; fallback when absent or not a text.
    std::string text(const std::string& field, const std::string& fallback = {}) const;
    // The field as a flag; fallback when absent or not a flag.
    bool flag(const std::string& field, bool fallback = false) const;
    // Every field by name (diagnostics).
    std::map<std::string, DataValue> allFields() const;

    // How the rows of a table keep their fields: all of them in one block shared by the rows,
    // field names numbered once and texts side by side, so that a table of thousands of rows
    // costs neither an allocation per row nor one per field.
    struct TextSpan {
        uint32_t at;  // in Store::texts
        uint32_t size;
    };
    struct Field {
        uint32_t name;
        uint8_t kind;  // the DataValue alternative
        static constexpr uint8_t kInteger = 0, kNumber = 1, kText = 2, kFlag = 3;
        union {
            int64_t integer;
            double number;
            bool flag;
            TextSpan text;
        };
    };
    struct Store {
        std::vector<std::string> names;
        std::vector<Field> fields;
        std::string texts;
        // The names' numbers by name, made at the first lookup; and the name asked for last
        // (a key of it) with its number, so that reading one field of every row looks the name
        // up once (main thread only, as all client code).
        mutable std::unordered_map<std::string, uint32_t> numbers;
        mutable const std::string* asked = nullptr;
        mutable uint32_t askedNumber = 0;
    };
    std::shared_ptr<const Store> store;
    uint32_t first = 0;  // the row's fields are store->fields[first, first + count)
    uint32_t count = 0;

    // Calls fn(field) for each field of the row in its order: field.name numbers the name in
    // store->names, and textOf() gives a text field's text in place. A loader that takes a few
    // fields of every row of a large table maps the name numbers once, not the names per row.
    template <class Fn>
    void eachField(Fn&& fn) const {
        for (uint32_t i = first; store && i < first + count; ++i) fn(store->fields[i]);
    }
    std::string_view textOf(const Field& f) const {
        return std::string_view(store->texts).substr(f.text.at, f.text.size);
    }

private:
    const Field* find(const std::string& field) const;
    DataValue valueOf(const Field& f) const;
};

struct DataTable {
    std::string name;
    // The file it was read from (an update folder's or the shipped one).
    std::string file;
    std::map<int64_t, DataRow> rows;

    // The row of an id, or null.
    const DataRow* row(int64_t id) const;
};

enum class FieldType { Integer, Number, Text, Flag };

struct FieldRule {
    std::string name;
    FieldType type;
};

// Declares the fields of a table that the client reads, with their types; replaces an earlier
// declaration of the table. The tables read at start-up come declared.
void declareTableFields(const std::string& table, std::vector<FieldRule> rules);
const std::vector<FieldRule>& tableFields(const std::string& table);

// "res/config/" + table + ".json".
std::string dataTableFile(const std::string& table);

// Reads a table from JSON text; `file` names it in the error. Throws engine::ScriptError.
DataTable readDataTable(const std::string& table, const std::string& text, const std::string& file);
// The two roads of readDataTable, each alone (no size limit): the quick reader, which leaves a
// text it cannot read exactly as the other would (nothing), and the nlohmann reader, which
// reads or refuses every text (engine::ScriptError). Where the quick one reads a text, both
// give the same table.
std::optional<DataTable> readDataTableQuick(const std::string& table, const std::string& text,
                                            const std::string& file);
DataTable readDataTableTree(const std::string& table, const std::string& text,
                            const std::string& file);
// Loads (or loads again) a table from its file and keeps it. Throws engine::ScriptError; the
// table then keeps what it held.
const DataTable& loadDataTable(const std::string& table);
// A loaded table, or null.
const DataTable* findDataTable(const std::string& table);
// The same, shared: what holds it keeps that table alive (and so its address its own) after
// the table is loaded again or forgotten.
std::shared_ptr<const DataTable> sharedDataTable(const std::string& table);

// The largest table file that loads, in bytes (32 MiB unless set; tests set it).
size_t dataTableByteLimit();
void setDataTableByteLimit(size_t bytes);

// Every table forgotten and the size limit back to its default (tests).
void clearDataTables();

}  // namespace client
