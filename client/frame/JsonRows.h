// Reading a small JSON table whose rows are kept one by one: an object from row id to row,
// where a row that does not read is logged with its file, id and field and left out, and the
// others still load.
#pragma once

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/frame/DataTables.h"
#include "client/frame/FastJson.h"
#include "engine/core/Log.h"

namespace client::jsonrows {

// A whole-number row id such as "1001".
template <class Id>
bool parseId(std::string_view key, Id& out) {
    auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), out);
    return ec == std::errc() && end == key.data() + key.size();
}

// A JSON number that is a whole number within 64 bits (an integral float counts), or false.
inline bool wholeNumber(const nlohmann::json& v, int64_t& out) {
    if (v.is_number_integer()) {
        if (v.is_number_unsigned() && v.get<uint64_t>() > uint64_t(INT64_MAX)) return false;
        out = v.get<int64_t>();
        return true;
    }
    if (!v.is_number_float()) return false;
    const double d = v.get<double>();
    // 2^63 is the first double past the range.
    if (!std::isfinite(d) || d != std::floor(d) || d < -9223372036854775808.0 ||
        d >= 9223372036854775808.0) {
        return false;
    }
    out = static_cast<int64_t>(d);
    return true;
}

// An absent field keeps out; a present one must be a whole number that fits an int.
inline bool wholeField(const nlohmann::json& row, const char* field, int& out) {
    auto it = row.find(field);
    if (it == row.end()) return true;
    if (!it->is_number()) return false;
    const double d = it->get<double>();
    if (d != std::floor(d) || d < std::numeric_limits<int>::min() ||
        d > std::numeric_limits<int>::max()) {
        return false;
    }
    out = static_cast<int>(d);
    return true;
}

// An absent field keeps out; a present one must be a text.
inline bool textField(const nlohmann::json& row, const char* field, std::string& out) {
    auto it = row.find(field);
    if (it == row.end()) return true;
    if (!it->is_string()) return false;
    out = it->get<std::string>();
    return true;
}

// The same two on the quick road (FastJson.h); GiveUp for a field given twice.
inline bool wholeField(simdjson::dom::object row, const char* field, int& out) {
    const std::optional<simdjson::dom::element> v = fastjson::field(row, field);
    if (!v) return true;
    const std::optional<double> d = fastjson::number(*v);
    if (!d || *d != std::floor(*d) || *d < std::numeric_limits<int>::min() ||
        *d > std::numeric_limits<int>::max()) {
        return false;
    }
    out = static_cast<int>(*d);
    return true;
}

inline bool textField(simdjson::dom::object row, const char* field, std::string& out) {
    const std::optional<simdjson::dom::element> v = fastjson::field(row, field);
    if (!v) return true;
    std::string_view text;
    if (v->get_string().get(text)) return false;
    out.assign(text);
    return true;
}

// The same two on a row of a loaded data table (DataTables.h).
inline bool wholeField(const DataRow& row, const char* field, int& out) {
    const std::optional<DataValue> v = row.value(field);
    if (!v) return true;
    double d = 0;
    if (const auto* n = std::get_if<int64_t>(&*v)) {
        d = static_cast<double>(*n);
    } else if (const auto* x = std::get_if<double>(&*v)) {
        d = *x;
    } else {
        return false;
    }
    if (d != std::floor(d) || d < std::numeric_limits<int>::min() ||
        d > std::numeric_limits<int>::max()) {
        return false;
    }
    out = static_cast<int>(d);
    return true;
}

inline bool textField(const DataRow& row, const char* field, std::string& out) {
    std::optional<DataValue> v = row.value(field);
    if (!v) return true;
    auto* text = std::get_if<std::string>(&*v);
    if (!text) return false;
    out = std::move(*text);
    return true;
}

// readRows() on the quick road: every row handed to read() in file order, or nothing when
// a row does not read (or an id repeats), for the nlohmann reader to log. The rows already
// taken then are taken again, the same, by the nlohmann reader.
template <class Id, class ReadRow>
std::optional<int> quickRows(const std::string& text, ReadRow& read) {
    const std::optional<simdjson::dom::element> root = fastjson::parse(text);
    simdjson::dom::object doc;
    if (!root || root->get_object().get(doc)) return std::nullopt;
    std::vector<std::pair<Id, simdjson::dom::object>> rows;
    for (auto [key, value] : doc) {
        Id id{};
        simdjson::dom::object row;
        if (!parseId(key, id) || value.get_object().get(row)) return std::nullopt;
        rows.emplace_back(id, row);
    }
    std::vector<Id> ids;
    ids.reserve(rows.size());
    for (const auto& row : rows) ids.push_back(row.first);
    std::sort(ids.begin(), ids.end());
    if (std::adjacent_find(ids.begin(), ids.end()) != ids.end()) return std::nullopt;
    try {
        for (const auto& [id, row] : rows) {
            if (read(id, row)) return std::nullopt;
        }
    } catch (const fastjson::GiveUp&) {
        return std::nullopt;
    }
    return static_cast<int>(rows.size());
}

// Reads every row of text, checking in this order its id (a whole number of type Id), that
// it is an object, then its fields: read(id, row) takes one row and returns null, or the name
// of the field that does not read. Returns how many rows were taken, -1 when the text is not
// an object of rows ("what" names the rows in that log line). read() is called with a
// nlohmann row or a quick one (simdjson), so it takes `const auto&` and reads its fields
// through wholeField() and textField(). Its lines are the caller's: they fold by the place
// where the caller names the tag.
template <class Id, class ReadRow>
int readRows(engine::LogTag tag, const std::string& text, const std::string& file,
             const char* what, ReadRow&& read) {
    if (std::optional<int> taken = quickRows<Id>(text, read)) return *taken;
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (!doc.is_object()) {
        engine::logError(tag, file, ": not a JSON object of ", what);
        return -1;
    }
    int taken = 0;
    for (const auto& [key, row] : doc.items()) {
        Id id{};
        const char* bad = !parseId(key, id) ? "id" : !row.is_object() ? "the row" : read(id, row);
        if (bad) {
            engine::logError(tag, file, ": row \"", key, "\": ", bad, " does not read");
            continue;
        }
        ++taken;
    }
    return taken;
}

}  // namespace client::jsonrows
