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
#include <optional>
#include <string>
#include <string_view>

namespace client::fastjson {

// Thrown inside a quick reader to leave it for the nlohmann reader.
struct GiveUp {};

// The text's root, or nothing when simdjson refuses it. The result lives until the next call:
// one text at a time, on the main thread.
inline std::optional<simdjson::dom::element> parse(const std::string& text) {
    static simdjson::dom::parser parser;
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
        if (key != name) continue;
        if (found) throw GiveUp{};
        found = value;
    }
    return found;
}

}  // namespace client::fastjson
