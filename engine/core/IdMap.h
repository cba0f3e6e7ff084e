// A hash map from nonzero 64-bit ids (node ids) to small values, kept in one flat array: open
// addressing with linear probing, so adding or finding an id allocates nothing once the array
// is big enough, where a node-based map allocates for every entry. Erasing shifts the entries
// after it back into place, so no tombstones build up. The array doubles when half full and
// never shrinks: it stays as big as the most ids held at once. Adding or erasing moves values
// and invalidates pointers to them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

template <class V>
class IdMap {
public:
    // The value of id, or null.
    V* find(uint64_t id) {
        if (id == 0 || size_ == 0) return nullptr;
        for (size_t i = home(id);; i = (i + 1) & mask_) {
            if (slots_[i].id == id) return &slots_[i].value;
            if (slots_[i].id == 0) return nullptr;
        }
    }
    const V* find(uint64_t id) const { return const_cast<IdMap*>(this)->find(id); }

    // The value of id, added value-initialised when missing. id must not be 0.
    V& operator[](uint64_t id) { return insert(id).first; }
    // The value of id and whether it was added now.
    std::pair<V&, bool> insert(uint64_t id) {
        if ((size_ + 1) * 2 > slots_.size()) grow();
        size_t i = home(id);
        for (; slots_[i].id != 0; i = (i + 1) & mask_) {
            if (slots_[i].id == id) return {slots_[i].value, false};
        }
        slots_[i].id = id;
        slots_[i].value = V{};
        ++size_;
        return {slots_[i].value, true};
    }

    bool erase(uint64_t id) {
        if (id == 0 || size_ == 0) return false;
        size_t i = home(id);
        for (; slots_[i].id != id; i = (i + 1) & mask_) {
            if (slots_[i].id == 0) return false;
        }
        // Backward shift: every later entry of the run whose home is not between the hole and
        // itself moves into the hole, so each entry stays reachable from its home.
        for (size_t j = (i + 1) & mask_; slots_[j].id != 0; j = (j + 1) & mask_) {
            const size_t h = home(slots_[j].id);
            const bool staysPut = i <= j ? (i < h && h <= j) : (i < h || h <= j);
            if (staysPut) continue;
            slots_[i] = std::move(slots_[j]);
            i = j;
        }
        slots_[i].id = 0;
        slots_[i].value = V{};
        --size_;
        return true;
    }

    // Empties the map and keeps its array.
    void clear() {
        if (size_ == 0) return;
        for (Slot& s : slots_) s = Slot{};
        size_ = 0;
    }

    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }

private:
    struct Slot {
        uint64_t id = 0;  // 0: free
        V value{};
    };

    size_t home(uint64_t id) const {
        // Fibonacci hashing: consecutive ids spread over the whole array.
        return static_cast<size_t>((id * 0x9E3779B97F4A7C15ull) >> shift_) & mask_;
    }

    void grow() {
        std::vector<Slot> old = std::move(slots_);
        const size_t capacity = old.empty() ? 64 : old.size() * 2;
        slots_.assign(capacity, Slot{});
        mask_ = capacity - 1;
        shift_ = 64;
        for (size_t c = capacity; c > 1; c >>= 1) --shift_;
        size_ = 0;
        for (Slot& s : old) {
            if (s.id == 0) continue;
            size_t i = home(s.id);
            while (slots_[i].id != 0) i = (i + 1) & mask_;
            slots_[i] = std::move(s);
            ++size_;
        }
    }

    std::vector<Slot> slots_;
    size_t size_ = 0;
    size_t mask_ = 0;
    unsigned shift_ = 64;
};

}  // namespace engine
