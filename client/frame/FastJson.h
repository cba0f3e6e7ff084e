// The quick road for the large JSON files of the start (the layout table, the data tables):
// simdjson reads the text into records straight away, many times faster than building a
// nlohmann tree. A quick reader takes a text only when it can read all of it exactly as its
// nlohmann reader would; at anything unusual (a syntax error, a key given twice, a value of
// the wrong kind, a number past what simdjson holds) it gives up, and the caller reads the
// text again through the nlohmann reader, which logs or refuses as it always has. Broken
// files are rare, so they pay for two reads; good ones pay for one quick read.
//
//     if (auto root = fastjson::parse(text)) { ... read *root, throw fastjson::GiveUp ... }
#pragma once

#include <simdjson.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace client::fastjson {

// Thrown inside a quick reader to leave it for the nlohmann reader.
struct GiveUp {};

// Whether two keys are the same, compared in place: keys are short, and the library's compare
// costs a call for each (a table's field names are compared for every row).
inline bool sameKey(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    const char* p = a.data();
    const char* q = b.data();
    size_t n = a.size();
    for (; n >= 8; n -= 8, p += 8, q += 8) {
        uint64_t x, y;
        std::memcpy(&x, p, 8);
        std::memcpy(&y, q, 8);
        if (x != y) return false;
    }
    for (; n > 0; --n, ++p, ++q) {
        if (*p != *q) return false;
    }
    return true;
}

// The text's root, or nothing when simdjson refuses it. The result lives until the next call
// on the same thread: one text at a time on each.
inline std::optional<simdjson::dom::element> parse(const std::string& text) {
    thread_local simdjson::dom::parser parser;
    simdjson::dom::element root;
    if (parser.parse(text).get(root)) return std::nullopt;
    return root;
}

// A number as nlohmann's get<double>() gives it; nothing for a value of another kind.
inline std::optional<double> number(simdjson::dom::element v) {
    switch (v.type()) {
        case simdjson::dom::element_type::INT64: return static_cast<double>(int64_t(v));
        case simdjson::dom::element_type::UINT64: return static_cast<double>(uint64_t(v));
        case simdjson::dom::element_type::DOUBLE: return double(v);
        default: return std::nullopt;
    }
}

// The one value of a field in an object; null when absent, GiveUp when given twice (nlohmann
// keeps the last, simdjson would give the first).
inline std::optional<simdjson::dom::element> field(simdjson::dom::object object,
                                                   std::string_view name) {
    std::optional<simdjson::dom::element> found;
    for (auto [key, value] : object) {
        if (!sameKey(key, name)) continue;
        if (found) throw GiveUp{};
        found = value;
    }
    return found;
}

}  // namespace client::fastjson
