// Where a picture has anything to draw: a coarse map of its texels that are not wholly zero
// (all four channels 0), in blocks of kBlock pixels, each block grown by one pixel on every
// side so that linear filtering at the edge of what shows is kept. A sprite whose blending
// leaves the target as it was under a zero texel then draws only the part of its frame that
// the map marks, which is the same picture with fewer pixels filled.
#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/math/Geometry.h"

namespace engine::sdl {

class Coverage {
public:
    static constexpr int kBlock = 4;

    // The map of a picture of width x height pixels, rgba row by row from the top.
    Coverage(int width, int height, const uint8_t* rgba);

    // The part of rect (picture pixels, y from the top) that holds anything to draw, aligned
    // to the map's blocks and within rect; nothing when all of it is zero. Answers are kept
    // per rect, since a sprite asks for the same frames again and again.
    std::optional<Rect> visibleIn(Rect rect) const;

    // Whether nothing is zero (the map then never trims).
    bool full() const { return full_; }

private:
    bool marked(int bx, int by) const { return bits_[static_cast<size_t>(by) * cols_ + bx] != 0; }
    std::optional<Rect> scan(Rect rect) const;

    struct Key {
        float x, y, w, h;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };

    int width_, height_, cols_, rows_;
    bool full_ = true;
    std::vector<uint8_t> bits_;
    mutable std::unordered_map<Key, std::optional<Rect>, KeyHash> answers_;
};

}  // namespace engine::sdl
