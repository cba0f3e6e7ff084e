/*
 * Builds the block map once from the pixels, then answers which part of a rect is worth drawing.
 * visibleIn returns at once for a picture without zero texels, then tries the kept answers, and
 * only then has scan walk the blocks. The map never changes after construction, so a kept answer
 * stays right for the object's life.
 */
#include "engine/sdl/Coverage.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace engine::sdl {

// Block counts round up, so a width of 10 gives 3 columns, the last one partly outside the
// picture. The pixels are read only here and no pointer to them is kept.
Coverage::Coverage(int width, int height, const uint8_t* rgba)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      cols_((width_ + kBlock - 1) / kBlock),
      rows_((height_ + kBlock - 1) / kBlock),
      bits_(static_cast<size_t>(cols_) * rows_, 0) {
    for (int y = 0; y < height_; ++y) {
        const uint8_t* row = rgba + static_cast<size_t>(y) * width_ * 4;
        for (int x = 0; x < width_; ++x) {
            const uint8_t* p = row + static_cast<size_t>(x) * 4;
            if ((p[0] | p[1] | p[2] | p[3]) == 0) {
                full_ = false;
                continue;
            }
            // The texel and its eight neighbours, which filtering may blend it into.
            const int bx0 = std::max(x - 1, 0) / kBlock, bx1 = std::min(x + 1, width_ - 1) / kBlock;
            const int by0 = std::max(y - 1, 0) / kBlock, by1 = std::min(y + 1, height_ - 1) / kBlock;
            // The texel at x = 4 reaches from 3 to 5, so it marks column 0 as well as column 1.
            // One at x = 5 marks column 1 alone.
            for (int by = by0; by <= by1; ++by) {
                for (int bx = bx0; bx <= bx1; ++bx) bits_[static_cast<size_t>(by) * cols_ + bx] = 1;
            }
        }
    }
}

// Each step mixes in the hash so far, so the same four numbers in another order usually hash
// differently.
size_t Coverage::KeyHash::operator()(const Key& k) const {
    size_t h = std::hash<float>()(k.x);
    for (float v : {k.y, k.w, k.h}) h ^= std::hash<float>()(v) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    return h;
}

std::optional<Rect> Coverage::visibleIn(Rect rect) const {
    if (full_) return rect;
    const Key key{rect.origin.x, rect.origin.y, rect.size.width, rect.size.height};
    if (auto it = answers_.find(key); it != answers_.end()) return it->second;
    std::optional<Rect> answer = scan(rect);
    // Frames come from a fixed set per picture; a bound keeps an odd caller from growing it.
    if (answers_.size() >= 4096) answers_.clear();
    answers_.emplace(key, answer);
    return answer;
}

std::optional<Rect> Coverage::scan(Rect rect) const {
    // A rect reaching past the picture reads its clamped edge there: no trimming.
    if (rect.minX() < 0 || rect.minY() < 0 || rect.maxX() > static_cast<float>(width_) ||
        rect.maxY() > static_cast<float>(height_) || rect.size.width <= 0 ||
        rect.size.height <= 0) {
        return rect;
    }
    // The far edge is exclusive: a rect from 5 to 8 looks at column 5 / 4 = 1 up to (8 - 1) / 4 =
    // 1, and leaves column 2 alone.
    const int bx0 = static_cast<int>(std::floor(rect.minX())) / kBlock;
    const int by0 = static_cast<int>(std::floor(rect.minY())) / kBlock;
    const int bx1 = std::min(cols_ - 1, (static_cast<int>(std::ceil(rect.maxX())) - 1) / kBlock);
    const int by1 = std::min(rows_ - 1, (static_cast<int>(std::ceil(rect.maxY())) - 1) / kBlock);
    int minX = cols_, maxX = -1, minY = rows_, maxY = -1;
    for (int by = by0; by <= by1; ++by) {
        for (int bx = bx0; bx <= bx1; ++bx) {
            if (!marked(bx, by)) continue;
            minX = std::min(minX, bx);
            maxX = std::max(maxX, bx);
            minY = std::min(minY, by);
            maxY = std::max(maxY, by);
        }
    }
    // maxX is still -1 when no block under the rect was marked.
    if (maxX < 0) return std::nullopt;
    // Cutting back to rect keeps neighbouring frames out. For a rect from 5 to 15 with only column
    // 2 marked, the result runs from 8 to 12; with column 1 marked too, it starts at 5, not 4.
    const float x0 = std::max(rect.minX(), static_cast<float>(minX * kBlock));
    const float y0 = std::max(rect.minY(), static_cast<float>(minY * kBlock));
    const float x1 = std::min(rect.maxX(), static_cast<float>((maxX + 1) * kBlock));
    const float y1 = std::min(rect.maxY(), static_cast<float>((maxY + 1) * kBlock));
    return Rect{x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine::sdl
