// GL textures behind the engine's textures. An image texture is decoded from the file its key
// names the first time it is drawn; a render target gets a texture and a framebuffer of its
// size. Either way the GL object lives in the engine texture's backend slot and goes with it.
//
// Small pictures (icons, plate parts, bars, rings, markers, the HUD's pieces) are packed at
// decode time into shared atlas pages, each picture with a one-pixel border that repeats its
// edge, so that sampling at its edge reads what a texture of its own clamped to the edge
// would; sprites of different small pictures then share one texture and one draw call. A
// program of a node's own may read the texture coordinates as those of the whole picture, so
// such draws (and the extra textures of programs) use a texture of the picture's own, made
// when first asked for.
#pragma once

#include <GLES2/gl2.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/sdl/Coverage.h"
#include "engine/texture/Texture.h"

namespace engine::sdl {

struct Image;
// A shared atlas page: its GL texture is freed with the last picture packed into it.
struct AtlasPage;

// Where a picture lies in the GL texture it is drawn from, in normalised coordinates (v from
// the top): the whole texture, or its cell of an atlas page.
struct TextureFrame {
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    // The frame's coordinates of a point given as a fraction of the picture.
    float u(float fraction) const { return u0 + fraction * (u1 - u0); }
    float v(float fraction) const { return v0 + fraction * (v1 - v0); }
};

// What the backend slot of an engine texture holds.
struct GlTexture {
    std::weak_ptr<const void> context;  // the GL context that made it
    GLuint id = 0;                      // 0: nothing to draw (the file did not decode)
    GLuint framebuffer = 0;             // render targets only
    int width = 0;                      // the picture's pixels
    int height = 0;
    TextureFrame frame;                 // the picture's part of the texture `id`
    std::shared_ptr<AtlasPage> page;    // the page `id` belongs to; null: `id` is its own
    GLuint own = 0;                     // an atlas picture's texture of its own, once asked for
    // Where an image file's picture has anything to draw; null for render targets.
    std::shared_ptr<const Coverage> coverage;
};

class Textures {
public:
    // context: a token that lives exactly as long as the GL context.
    // glyphSide: the side of the square the text needs.
    Textures(std::shared_ptr<const void> context, int glyphSide);
    ~Textures();
    Textures(const Textures&) = delete;
    Textures& operator=(const Textures&) = delete;

    // Pictures whose sides are both at most this many pixels go into atlas pages.
    static constexpr int kAtlasMaxSide = 1024;
    // The side of an atlas page (less where GL allows no texture that large).
    static constexpr int kAtlasPageSide = 4096;

    // The GL texture to draw the engine texture with; null when there is none (a file that
    // does not decode is logged once and never tried again).
    const GlTexture* image(Texture& texture);
    // The picture's texture of its own (frame: the whole texture): the atlas texture's own
    // copy, made on first use, or the texture itself when it is not in an atlas.
    // 0 when there is none.
    GLuint ownTexture(Texture& texture);
    // The texture and framebuffer of a render target of the texture's size, made on first use.
    const GlTexture& target(Texture& texture);
    // One opaque white pixel, for the extra textures a program lacks.
    GLuint white() const { return white_; }
    // The first atlas page keeps a square of its own for the text's glyphs, and a white
    // block for solid fills, so that text, fills and small pictures draw together. Null where
    // GL allows no page large enough (text and fills then use textures of their own).
    struct Shared {
        GLuint texture = 0;
        int side = 0;             // the page's pixels
        int glyphX = 0, glyphY = 0;  // the glyph square's corner
        float whiteU = 0, whiteV = 0;  // the middle of the white block
    };
    const Shared* shared() const { return shared_.texture ? &shared_ : nullptr; }

    // A new GL texture of that many pixels (null pixels: undefined), filtered linearly and
    // clamped to its edges, left bound.
    static GLuint create(int width, int height, const void* pixels);

    // A texture with framebuffer outside any engine texture (pictures read back), freed by
    // release().
    GlTexture makeTarget(int width, int height);
    static void release(GlTexture& texture);

private:
    const GlTexture* current(const Texture& texture) const;
    std::shared_ptr<AtlasPage> newPage();
    // Packs a decoded picture into a page with room (a new page when none has); false when
    // it is too large for a page.
    bool packIntoAtlas(const Image& picture, GlTexture& into);

    std::shared_ptr<const void> context_;
    GLuint white_ = 0;
    std::set<std::string> reported_;
    // The pages with room left, newest last; full pages live on in the pictures they hold.
    std::vector<std::weak_ptr<AtlasPage>> pages_;
    int pageSide_ = kAtlasPageSide;
    // The first page, kept for the whole life of the context.
    std::shared_ptr<AtlasPage> sharedPage_;
    Shared shared_;
};

}  // namespace engine::sdl
