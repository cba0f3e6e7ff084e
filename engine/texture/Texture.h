// A loaded image as the drawing code sees it: its cache key, its pixel size and a slot where
// the drawing backend keeps its own object (freed with the texture through the slot's
// deleter). Shared through std::shared_ptr: the cache holds one reference, every user another.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "engine/math/Geometry.h"

namespace engine {

class Texture {
public:
    Texture(std::string key, int pixelsWide, int pixelsHigh)
        : key_(std::move(key)), width_(pixelsWide), height_(pixelsHigh) {}

    const std::string& key() const { return key_; }
    int pixelsWide() const { return width_; }
    int pixelsHigh() const { return height_; }
    Size contentSize() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    // Memory estimate: four bytes a pixel.
    size_t byteSize() const {
        return static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4;
    }

    void setBackendHandle(std::shared_ptr<void> handle) {
        if (backend_) ++handlesReplaced_;
        backend_ = std::move(handle);
    }
    const std::shared_ptr<void>& backendHandle() const { return backend_; }
    // Counts the backend objects replaced by others (a second backend drew the texture, or a
    // render target changed size): what a backend kept of a texture's object from before is
    // good while it stays the same. Main thread only.
    static uint64_t handlesReplaced() { return handlesReplaced_; }

private:
    std::string key_;
    int width_;
    int height_;
    std::shared_ptr<void> backend_;
    inline static uint64_t handlesReplaced_ = 0;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace engine
