// A set of whole-number cell keys (x + y × Width) that answers any key in constant time and
// without allocating: one bit per key from 0 up to the largest non-negative key it was built
// with (bounded by mapSideLimit()²), and a hash set for the keys outside that range (negative
// keys, keys past the map's last row, edits beyond the bits).
//
//     CellKeySet grid({0, 27, 1736}, mapSideLimit() * mapSideLimit());
//     grid.contains(0);     // true
//     grid.contains(-5);    // false: a key it does not hold
//     grid.insert(-5);      // kept, like any other key
#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <unordered_set>
#include <vector>

namespace client {

class CellKeySet {
public:
    CellKeySet() = default;
    // Holds `keys` (repeats count once). The bits cover 0 to the largest non-negative key below
    // denseLimit; the rest go to the hash set.
    CellKeySet(const std::vector<int64_t>& keys, int64_t denseLimit);

    bool contains(int64_t key) const noexcept {
        if (key >= 0 && key < dense_) {
            const auto k = static_cast<uint64_t>(key);
            return (bits_[k >> 6] >> (k & 63)) & 1u;
        }
        return !outside_.empty() && outside_.count(key) != 0;
    }
    void insert(int64_t key);
    void erase(int64_t key);
    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    // Every key, in increasing order.
    std::vector<int64_t> keys() const;

private:
    std::vector<uint64_t> bits_;
    int64_t dense_ = 0;
    std::unordered_set<int64_t> outside_;
    size_t size_ = 0;
};

// A table's set: an object whose keys are whole numbers ("1958"), each with a value (any value
// but null marks the key; the tables store 1). Throws engine::ScriptError naming `where` for
// anything else.
CellKeySet readCellKeySet(const nlohmann::json& group, const std::string& where);

}  // namespace client
