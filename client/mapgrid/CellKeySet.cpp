/*
 * Builds a key set in two passes over its list, one to size the bits and one to insert, and reads
 * such sets from JSON objects. The range of the bits is fixed at construction, so insert and erase
 * find a key's store by the same test against dense_, and size_ counts both stores together.
 */
#include "client/mapgrid/CellKeySet.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

#include "client/mapgrid/MapTableSet.h"

namespace client {

CellKeySet::CellKeySet(const std::vector<int64_t>& keys, int64_t denseLimit) {
    int64_t largest = -1;
    for (int64_t key : keys) {
        if (key >= 0 && key < denseLimit) largest = std::max(largest, key);
    }
    // A largest key of 130 gives dense_ 131 and three words. With no key in range, largest stays
    // -1 and no word is allocated.
    dense_ = largest + 1;
    bits_.assign(static_cast<size_t>((dense_ + 63) / 64), 0);
    for (int64_t key : keys) insert(key);
}

void CellKeySet::insert(int64_t key) {
    if (key >= 0 && key < dense_) {
        const auto k = static_cast<uint64_t>(key);
        uint64_t& word = bits_[k >> 6];
        const uint64_t bit = uint64_t{1} << (k & 63);
        // Counted only when the bit was clear, so a repeated key leaves size_ alone.
        if (!(word & bit)) ++size_;
        word |= bit;
        return;
    }
    if (outside_.insert(key).second) ++size_;
}

void CellKeySet::erase(int64_t key) {
    if (key >= 0 && key < dense_) {
        const auto k = static_cast<uint64_t>(key);
        uint64_t& word = bits_[k >> 6];
        const uint64_t bit = uint64_t{1} << (k & 63);
        if (word & bit) --size_;
        word &= ~bit;
        return;
    }
    size_ -= outside_.erase(key);
}

std::vector<int64_t> CellKeySet::keys() const {
    std::vector<int64_t> out(outside_.begin(), outside_.end());
    for (int64_t key = 0; key < dense_; ++key) {
        if (contains(key)) out.push_back(key);
    }
    std::sort(out.begin(), out.end());
    return out;
}

CellKeySet readCellKeySet(const nlohmann::json& group, const std::string& where) {
    if (!group.is_object()) mapjson::fail(where, "Group is not an object of cell keys");
    std::vector<int64_t> keys;
    keys.reserve(group.size());
    for (const auto& [text, value] : group.items()) {
        int64_t key = 0;
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), key);
        if (ec != std::errc() || end != text.data() + text.size()) {
            mapjson::fail(where, "Group key \"" + text + "\" is not a whole number");
        }
        // The key is parsed before this test, so malformed text fails even with a null value.
        if (!value.is_null()) keys.push_back(key);
    }
    return CellKeySet(keys, mapSideLimit() * mapSideLimit());
}

}  // namespace client
