// Rows of a generated data table in its JSON form, for the benchmarks that build large tables.
#pragma once

#include <cstdint>
#include <string>

namespace benchdata {

// One row `"key": {fields}`, preceded by a comma unless it is the table's first (first is
// cleared).
inline std::string tableRow(int64_t key, const std::string& fields, bool& first) {
    std::string out = (first ? "" : ",") + std::string("\"") + std::to_string(key) + "\": {" + fields + "}";
    first = false;
    return out;
}

}  // namespace benchdata
