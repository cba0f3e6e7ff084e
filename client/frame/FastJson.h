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

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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
    // get_double() converts a whole number as the cast does, in one look at the tape.
    double d = 0;
    if (v.get_double().get(d)) return std::nullopt;
    return d;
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

// The object of a value; GiveUp for a value of another kind.
inline simdjson::dom::object object(simdjson::dom::element v) {
    simdjson::dom::object out;
    if (v.get_object().get(out)) throw GiveUp{};
    return out;
}

// The entries of a text's root object, each value read by read(value), in name order; nothing
// when the text does not parse, its root is no object, read() gives up or a name comes twice
// (the nlohmann reader keeps the last of those).
template <class Read>
auto namedEntries(const std::string& text, Read read)
    -> std::optional<std::vector<std::pair<std::string, decltype(read(simdjson::dom::element{}))>>> {
    const std::optional<simdjson::dom::element> root = parse(text);
    if (!root) return std::nullopt;
    std::vector<std::pair<std::string, decltype(read(simdjson::dom::element{}))>> out;
    try {
        for (auto [name, value] : object(*root)) out.emplace_back(std::string(name), read(value));
    } catch (const GiveUp&) {
        return std::nullopt;
    }
    std::sort(out.begin(), out.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 1; i < out.size(); ++i) {
        if (out[i].first == out[i - 1].first) return std::nullopt;
    }
    return out;
}

}  // namespace client::fastjson
