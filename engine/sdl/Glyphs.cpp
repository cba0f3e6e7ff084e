/*
 * Turns lines of text into placed glyph bitmaps. layLine resolves the font to a face and asks
 * glyph for each character, which answers from its map or renders the bitmap, finds it a place
 * through pack and uploads it to the texture. The caller's sink then gets the destination and the
 * atlas place. The atlas can fill up and start again in the middle of a line, which is why
 * beforeReset_ runs before old places are reused. The GL calls need a current context, in the
 * destructor too when the texture is its own.
 */
#include "engine/sdl/Glyphs.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/sdl/Textures.h"
#include "engine/text/Font.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Text.h"

namespace engine::sdl {

// Owns one FreeType face and remembers the pixel size last set on it, 0 meaning none yet. It must
// be destroyed before the library that opened it.
struct Glyphs::Face {
    FT_Face face = nullptr;
    int size = 0;
    ~Face() {
        if (face) FT_Done_Face(face);
    }
};

Glyphs::Glyphs(std::function<void()> beforeReset, Area area)
    : beforeReset_(std::move(beforeReset)), area_(area) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) {
        logError("text", "FreeType cannot start; the window shows no text");
        library = nullptr;
    }
    library_ = library;
    if (area_.texture) {
        texture_ = area_.texture;
        ownTexture_ = false;
    } else {
        // Drops any offset or page size that came with texture 0, so that u and v map onto the
        // whole of the new texture.
        area_ = {};
        texture_ = Textures::create(kAtlasSide, kAtlasSide, nullptr);
    }
    clearAtlas();
}

void Glyphs::clearAtlas() {
    std::vector<unsigned char> clear(static_cast<size_t>(kAtlasSide) * kAtlasSide * 4, 0);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, area_.x, area_.y, kAtlasSide, kAtlasSide, GL_RGBA,
                    GL_UNSIGNED_BYTE, clear.data());
}

// Unlike a full atlas in pack, this neither calls beforeReset_ nor counts in resets_. The
// generation still moves on, so places kept by callers are known to be stale.
void Glyphs::forget() {
    ++generation_;
    glyphs_.clear();
    penX_ = penY_ = rowHeight_ = 0;
    clearAtlas();
}

Glyphs::~Glyphs() {
    // The faces go first: closing the library also frees the faces still open in it, and closing
    // them afterwards would touch freed memory.
    faces_.clear();
    if (library_) FT_Done_FreeType(static_cast<FT_Library>(library_));
    if (ownTexture_) glDeleteTextures(1, &texture_);
}

// A path that fails to open is remembered as -1, so it is tried once only. Indices stay valid
// because faces_ only grows until destruction.
int Glyphs::faceFor(const std::string& path) {
    if (path.empty() || !library_) return -1;
    auto it = faceByPath_.find(path);
    if (it != faceByPath_.end()) return it->second;
    auto face = std::make_unique<Face>();
    int index = -1;
    if (FT_New_Face(static_cast<FT_Library>(library_), path.c_str(), 0, &face->face) == 0) {
        index = static_cast<int>(faces_.size());
        faces_.push_back(std::move(face));
    } else {
        face->face = nullptr;  // the measurer has already said that this font does not load
    }
    faceByPath_[path] = index;
    return index;
}

// The size belongs to the shared face, so it has to be set again whenever another size was used in
// between. On failure the remembered size stays as it was.
bool Glyphs::setSize(Face& face, int pixelSize) {
    if (face.size == pixelSize) return true;
    if (FT_Set_Pixel_Sizes(face.face, 0, static_cast<FT_UInt>(pixelSize)) != 0) return false;
    face.size = pixelSize;
    return true;
}

float Glyphs::baselineOffset(int faceIndex, int pixelSize) {
    Face& face = *faces_[static_cast<size_t>(faceIndex)];
    if (!setSize(face, pixelSize)) return 0;
    const FT_Size_Metrics& m = face.face->size->metrics;
    // FreeType gives these metrics in 1/64 pixel. With ascender 15, descender -5 and height 24,
    // the spare 4 pixels are split in two and the baseline lies 2 + 5 = 7 above the bottom of the
    // box.
    float ascender = static_cast<float>(m.ascender) / 64.0f;
    float descender = static_cast<float>(m.descender) / 64.0f;  // below the baseline: negative
    float height = static_cast<float>(m.height) / 64.0f;
    // The glyphs' extent sits in the middle of the line box.
    return (height - (ascender - descender)) / 2 - descender;
}

// Fills rows from left to right, each as high as its tallest glyph plus the gap. A glyph wider or
// higher than 1023 pixels never fits and is refused before the pen moves.
bool Glyphs::pack(int width, int height, Rect& out) {
    constexpr int kGap = 1;  // keeps neighbours out of each other's filtering
    if (width + kGap > kAtlasSide || height + kGap > kAtlasSide) return false;
    if (penX_ + width + kGap > kAtlasSide) {
        penY_ += rowHeight_;
        penX_ = 0;
        rowHeight_ = 0;
    }
    if (penY_ + height + kGap > kAtlasSide) {
        // Must come before anything is overwritten: quads still waiting to be drawn refer to the
        // old places.
        beforeReset_();
        glyphs_.clear();
        penX_ = penY_ = rowHeight_ = 0;
        ++resets_;
        ++generation_;
    }
    out = {static_cast<float>(penX_), static_cast<float>(penY_), static_cast<float>(width),
           static_cast<float>(height)};
    penX_ += width + kGap;
    rowHeight_ = std::max(rowHeight_, height + kGap);
    return true;
}

// The reference holds only until the next call, which may empty the map. The entry is added after
// pack for the same reason, or a reset would drop it.
const Glyphs::Glyph& Glyphs::glyph(int faceIndex, int pixelSize, char32_t codePoint) {
    Key key{faceIndex, pixelSize, codePoint};
    auto it = glyphs_.find(key);
    if (it != glyphs_.end()) return it->second;

    Glyph out;
    // A pointer to the Face itself, since faceFor below may grow faces_ and move its slots.
    Face* face = faces_[static_cast<size_t>(faceIndex)].get();
    FT_UInt index = FT_Get_Char_Index(face->face, codePoint);
    if (index == 0) {
        // As the measurer does: a game font without this character borrows it from the
        // system font.
        int fallback = faceFor(fonts().defaultFontPath());
        if (fallback >= 0 && fallback != faceIndex) {
            Face* other = faces_[static_cast<size_t>(fallback)].get();
            // When neither font has the character, index stays 0 and the first font's
            // missing-glyph shape is drawn.
            if (FT_UInt i = FT_Get_Char_Index(other->face, codePoint); i != 0) {
                face = other;
                index = i;
            }
        }
    }
    // If sizing, rendering or packing fails, or there is no ink, the glyph is stored with an empty
    // atlas rect and is not tried again.
    if (setSize(*face, pixelSize) && FT_Load_Glyph(face->face, index, FT_LOAD_RENDER) == 0) {
        const FT_GlyphSlot slot = face->face->glyph;
        const FT_Bitmap& bitmap = slot->bitmap;
        int w = static_cast<int>(bitmap.width), h = static_cast<int>(bitmap.rows);
        Rect place;
        if (w > 0 && h > 0 && pack(w, h, place)) {
            std::vector<unsigned char> pixels(static_cast<size_t>(w) * h * 4, 255);
            for (int y = 0; y < h; ++y) {
                const unsigned char* row = bitmap.buffer + y * bitmap.pitch;
                for (int x = 0; x < w; ++x) {
                    // One-bit bitmaps hold eight pixels to a byte, leftmost in the highest bit: x
                    // = 10 is byte 1 shifted by 7 - 2 = 5. Other bitmaps are read as one coverage
                    // byte per pixel.
                    unsigned char coverage = bitmap.pixel_mode == FT_PIXEL_MODE_MONO
                                                 ? ((row[x / 8] >> (7 - x % 8)) & 1) * 255
                                                 : row[x];
                    pixels[(static_cast<size_t>(y) * w + x) * 4 + 3] = coverage;
                }
            }
            glBindTexture(GL_TEXTURE_2D, texture_);
            // Rows are w * 4 bytes with no padding; an alignment of 8 left set elsewhere would
            // misread rows of odd width.
            glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
            glTexSubImage2D(GL_TEXTURE_2D, 0, area_.x + static_cast<GLint>(place.minX()),
                            area_.y + static_cast<GLint>(place.minY()), w, h, GL_RGBA,
                            GL_UNSIGNED_BYTE, pixels.data());
            out.atlas = place;
            out.left = static_cast<float>(slot->bitmap_left);
            out.top = static_cast<float>(slot->bitmap_top);
        }
    }
    return glyphs_.emplace(key, out).first->second;
}

// Without a usable face or size nothing reaches the sink, but the pen still advances, so the
// returned width does not depend on what could be drawn.
float Glyphs::layLine(const std::string& font, int pixelSize, std::string_view line, Vec2 origin,
                      const Sink& sink) {
    int face = faceFor(fonts().resolve(font));
    bool drawable = face >= 0 && pixelSize > 0;
    float baseline = origin.y + (drawable ? baselineOffset(face, pixelSize) : 0);
    float x = origin.x;
    size_t pos = 0;
    char32_t cp;
    while (utf8::next(line, pos, cp)) {
        if (cp == '\r' || cp == '\n') continue;  // the measurer gives them no width either
        if (drawable) {
            const Glyph& g = glyph(face, pixelSize, cp);
            if (g.atlas.size.width > 0) {
                // With y up, the bottom edge is top minus height from the baseline: baseline 7,
                // top 12 and height 15 put it at 4, so 3 pixels hang below.
                sink({x + g.left, baseline + g.top - g.atlas.size.height, g.atlas.size.width,
                      g.atlas.size.height},
                     g);
            }
        }
        // The measurer's own advance, so that the line is exactly as wide as it measures.
        x += fonts().advance(font, pixelSize, cp);
    }
    return x - origin.x;
}

void Glyphs::layText(const Text& label, const Sink& sink) {
    const auto& lines = label.lines();
    for (size_t i = 0; i < lines.size(); ++i) {
        layLine(label.getFontName(), label.getFontSize(), lines[i], label.lineOrigin(i), sink);
    }
}

}  // namespace engine::sdl
