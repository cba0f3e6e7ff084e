/*
 * Locates, reads and checks the JSON file behind a table module, and supplies the field readers
 * that the record parsers share. A failed check goes through mapjson::fail, which throws, so the
 * code after it can rely on the check. The side limit is one process-wide value that later header
 * reads consult; headers already stored are not checked again.
 */
#include "client/mapgrid/MapTableSet.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "client/frame/DataTables.h"
#include "client/frame/JsonRows.h"
#include "engine/core/Error.h"
#include "engine/platform/Files.h"

namespace client {
namespace {

using nlohmann::json;

constexpr int64_t kDefaultSideLimit = 4096;

int64_t& sideLimit() {
    static int64_t limit = kDefaultSideLimit;
    return limit;
}

}  // namespace

const char* mapTableName(MapTable table) {
    switch (table) {
        case MapTable::Info: return "Info";
        case MapTable::Monster: return "Monster";
        case MapTable::Obj: return "Obj";
        case MapTable::Safe: return "Safe";
        case MapTable::Trans: return "Trans";
        case MapTable::Way: return "Way";
    }
    // Reached only by a value outside the enumerators, since each of the six returns above.
    return "?";
}

std::string mapModulePath(int64_t fileName, MapTable table) {
    return "res/map/" + std::to_string(fileName) + "_" + mapTableName(table);
}

bool mapModuleShipped(const std::string& path) { return engine::files().exists(path + ".json"); }

json readMapModule(const std::string& path) {
    const std::string wanted = path + ".json";
    const std::string found = engine::files().fullPath(wanted);
    if (found.empty()) mapjson::fail(wanted, "missing");
    std::error_code ec;
    // The error_code form reports a failure through ec instead of throwing, so it can be rethrown
    // as a ScriptError that names the file.
    const auto size = std::filesystem::file_size(found, ec);
    if (ec) mapjson::fail(found, "unreadable (" + ec.message() + ")");
    // Checked before the text is read into memory; a file of exactly the limit passes.
    if (size > dataTableByteLimit()) {
        mapjson::fail(found, std::to_string(size) + " bytes, over the limit of " +
                                 std::to_string(dataTableByteLimit()));
    }
    std::string text;
    if (!engine::files().readFile(wanted, text)) mapjson::fail(found, "unreadable");
    // With exceptions off, malformed text yields a discarded value, which the next check turns
    // into an error naming the file.
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded()) mapjson::fail(found, "not JSON");
    // Both shapes pass because the map catalogue is a list while a table record is an object; each
    // reader then checks for its own shape.
    if (!doc.is_object() && !doc.is_array()) mapjson::fail(found, "not a JSON record");
    return doc;
}

int64_t mapSideLimit() { return sideLimit(); }

void setMapSideLimit(int64_t cells) {
    // Values from 1 to 8192 are kept, 10000 becomes 8192, and 0 or -5 gives 4096.
    sideLimit() = cells < 1 ? kDefaultSideLimit : std::min(cells, kMaxMapSideLimit);
}

namespace mapjson {

void fail(const std::string& where, const std::string& what) {
    throw engine::ScriptError(where + ": " + what);
}

const json& field(const json& record, const char* name, const std::string& where) {
    auto it = record.find(name);
    if (it == record.end()) fail(where, std::string("no field \"") + name + "\"");
    // The reference points into record, so it must not outlive it.
    return *it;
}

int64_t whole(const json& record, const char* name, const std::string& where) {
    int64_t out = 0;
    if (!jsonrows::wholeNumber(field(record, name, where), out)) {
        fail(where, std::string("field \"") + name + "\" is not a whole number");
    }
    return out;
}

std::optional<int64_t> optionalWhole(const json& record, const char* name,
                                     const std::string& where) {
    // Only absence gives nullopt; a field that is present must pass whole() or it throws.
    if (!record.contains(name)) return std::nullopt;
    return whole(record, name, where);
}

double number(const json& record, const char* name, const std::string& where) {
    const json& value = field(record, name, where);
    if (!value.is_number() || !std::isfinite(value.get<double>())) {
        fail(where, std::string("field \"") + name + "\" is not a number");
    }
    return value.get<double>();
}

std::string text(const json& record, const char* name, const std::string& where) {
    const json& value = field(record, name, where);
    if (!value.is_string()) fail(where, std::string("field \"") + name + "\" is not a text");
    return value.get<std::string>();
}

}  // namespace mapjson

}  // namespace client
