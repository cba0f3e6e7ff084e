#include "engine/sdl/Textures.h"

#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/sdl/Image.h"

namespace engine::sdl {
namespace {

constexpr const char* kTag = "gl";

GLuint newTexture(int width, int height, const void* pixels) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    return id;
}

bool sameContext(const std::weak_ptr<const void>& a, const std::shared_ptr<const void>& b) {
    return !a.owner_before(b) && !b.owner_before(a);
}

// The slot's deleter: frees the GL objects while their context still exists.
void destroy(GlTexture* t) {
    if (!t->context.expired()) Textures::release(*t);
    delete t;
}

bool isFile(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

}  // namespace

Textures::Textures(std::shared_ptr<const void> context) : context_(std::move(context)) {
    const unsigned char pixel[4] = {255, 255, 255, 255};
    white_ = newTexture(1, 1, pixel);
}

Textures::~Textures() { glDeleteTextures(1, &white_); }

const GlTexture* Textures::current(const Texture& texture) const {
    auto* t = static_cast<const GlTexture*>(texture.backendHandle().get());
    return t && sameContext(t->context, context_) ? t : nullptr;
}

const GlTexture* Textures::image(Texture& texture) {
    if (const GlTexture* t = current(texture)) return t->id ? t : nullptr;
    auto* made = new GlTexture{context_, 0, 0, 0, 0};
    // A render target that was never captured here has no file behind its key: it shows
    // nothing, silently.
    if (isFile(texture.key())) {
        if (std::optional<Image> picture = loadImage(texture.key())) {
            made->id = newTexture(picture->width, picture->height, picture->rgba.data());
            made->width = picture->width;
            made->height = picture->height;
        } else if (reported_.insert(texture.key()).second) {
            logWarn(kTag, "cannot decode the image ", texture.key());
        }
    }
    texture.setBackendHandle(std::shared_ptr<void>(made, destroy));
    return made->id ? made : nullptr;
}

GlTexture Textures::makeTarget(int width, int height) {
    GlTexture t{context_, newTexture(width, height, nullptr), 0, width, height};
    glGenFramebuffers(1, &t.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.id, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        logError(kTag, "cannot draw into a ", width, "x", height, " texture");
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return t;
}

const GlTexture& Textures::target(Texture& texture) {
    const GlTexture* t = current(texture);
    if (t && t->framebuffer && t->width == texture.pixelsWide() &&
        t->height == texture.pixelsHigh()) {
        return *t;
    }
    auto* made = new GlTexture(makeTarget(texture.pixelsWide(), texture.pixelsHigh()));
    texture.setBackendHandle(std::shared_ptr<void>(made, destroy));
    return *made;
}

void Textures::release(GlTexture& t) {
    if (t.framebuffer) glDeleteFramebuffers(1, &t.framebuffer);
    if (t.id) glDeleteTextures(1, &t.id);
    t.framebuffer = t.id = 0;
}

}  // namespace engine::sdl
