// GL textures behind the engine's textures. An image texture is decoded from the file its key
// names the first time it is drawn; a render target gets a texture and a framebuffer of its
// size. Either way the GL object lives in the engine texture's backend slot and goes with it.
#pragma once

#include <GLES2/gl2.h>

#include <memory>
#include <set>
#include <string>

#include "engine/texture/Texture.h"

namespace engine::sdl {

// What the backend slot of an engine texture holds.
struct GlTexture {
    std::weak_ptr<const void> context;  // the GL context that made it
    GLuint id = 0;                      // 0: nothing to draw (the file did not decode)
    GLuint framebuffer = 0;             // render targets only
    int width = 0;
    int height = 0;
};

class Textures {
public:
    // context: a token that lives exactly as long as the GL context.
    explicit Textures(std::shared_ptr<const void> context);
    ~Textures();
    Textures(const Textures&) = delete;
    Textures& operator=(const Textures&) = delete;

    // The GL texture to draw the engine texture with; null when there is none (a file that
    // does not decode is logged once and never tried again).
    const GlTexture* image(Texture& texture);
    // The texture and framebuffer of a render target of the texture's size, made on first use.
    const GlTexture& target(Texture& texture);
    // One opaque white pixel, for solid fills.
    GLuint white() const { return white_; }

    // A texture with framebuffer outside any engine texture (pictures read back), freed by
    // release().
    GlTexture makeTarget(int width, int height);
    static void release(GlTexture& texture);

private:
    const GlTexture* current(const Texture& texture) const;

    std::shared_ptr<const void> context_;
    GLuint white_ = 0;
    std::set<std::string> reported_;
};

}  // namespace engine::sdl
