// Text for the GL renderer: glyph bitmaps rendered with FreeType from the same font files the
// headless measurer resolves, packed into one atlas area (white, coverage in alpha), and
// placed with the measurer's own advances, so a label takes the same room in a window as it
// does headless. The area is a texture of its own, or a square of a larger texture that the
// renderer shares with pictures, so that text and pictures draw together.
#pragma once

#include <GLES2/gl2.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/math/Geometry.h"

namespace engine {
class Text;
}

namespace engine::sdl {

// Where a glyph area lies: a square of Glyphs::kAtlasSide at (x, y) of a texture of pageSide
// pixels; texture 0: a texture of the area's own.
struct GlyphArea {
    GLuint texture = 0;
    int x = 0, y = 0;
    int pageSide = 1024;
};

class Glyphs {
public:
    using Area = GlyphArea;
    static constexpr int kAtlasSide = 1024;
    static_assert(kAtlasSide == GlyphArea{}.pageSide);

    struct Glyph {
        Rect atlas;      // in atlas pixels, origin top-left; empty for a character without ink
        float left = 0;  // from the pen to the bitmap's left edge
        float top = 0;   // from the baseline up to the bitmap's top edge
    };
    // A placed glyph: where its bitmap goes in the caller's space (y up) and what it shows.
    using Sink = std::function<void(const Rect& dest, const Glyph& glyph)>;

    // beforeReset runs before a full atlas is emptied, so that what was drawn from it can be
    // flushed first.
    explicit Glyphs(std::function<void()> beforeReset, Area area = {});
    ~Glyphs();
    Glyphs(const Glyphs&) = delete;
    Glyphs& operator=(const Glyphs&) = delete;

    // Lays one line out from its line box's bottom-left corner; returns the pen's advance.
    float layLine(const std::string& font, int pixelSize, std::string_view line, Vec2 origin,
                  const Sink& sink);
    // Every line of a label, in the label's own space.
    void layText(const Text& label, const Sink& sink);

    // Empties the atlas, as when it started: every glyph is rendered and packed again when
    // next laid out. Nothing drawn from the atlas may wait to be flushed.
    void forget();

    GLuint texture() const { return texture_; }
    // The texture coordinates (v from the top) of a point of the glyph area, in its pixels.
    float u(float x) const { return (static_cast<float>(area_.x) + x) / area_.pageSide; }
    float v(float y) const { return (static_cast<float>(area_.y) + y) / area_.pageSide; }
    // How often the atlas filled up and started again.
    int resets() const { return resets_; }
    // Changes whenever glyphs laid out before may have moved in the atlas (it started again
    // or was emptied).
    uint64_t generation() const { return generation_; }

private:
    struct Face;
    struct Key {
        int face;
        int size;
        char32_t codePoint;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const {
            return std::hash<uint64_t>()((uint64_t(k.face) << 48) ^ (uint64_t(k.size) << 32) ^
                                         k.codePoint);
        }
    };

    int faceFor(const std::string& path);
    bool setSize(Face& face, int pixelSize);
    const Glyph& glyph(int face, int pixelSize, char32_t codePoint);
    // Distance from the line box's bottom up to the baseline.
    float baselineOffset(int face, int pixelSize);
    bool pack(int width, int height, Rect& out);
    // Every atlas pixel transparent.
    void clearAtlas();

    std::function<void()> beforeReset_;
    void* library_ = nullptr;
    std::vector<std::unique_ptr<Face>> faces_;
    std::unordered_map<std::string, int> faceByPath_;
    std::unordered_map<Key, Glyph, KeyHash> glyphs_;
    GLuint texture_ = 0;
    bool ownTexture_ = true;
    Area area_;
    int penX_ = 0, penY_ = 0, rowHeight_ = 0;
    int resets_ = 0;
    uint64_t generation_ = 0;
};

}  // namespace engine::sdl
