#include "engine/sdl/Textures.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <vector>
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

}  // namespace

// A page's shelves: pictures are placed left to right along the current shelf, a new shelf
// starting above the tallest of the last one when a picture does not fit.
struct AtlasPage {
    std::weak_ptr<const void> context;
    GLuint id = 0;
    int side = 0;
    int penX = 0, penY = 0, shelfHeight = 0;
    ~AtlasPage() {
        if (id && !context.expired()) glDeleteTextures(1, &id);
    }
    // Where a cell of that many pixels goes, moving the pen; false when the page is full.
    bool place(int w, int h, int& x, int& y) {
        if (w > side || h > side) return false;
        if (penX + w > side) {
            penX = 0;
            penY += shelfHeight;
            shelfHeight = 0;
        }
        if (penY + h > side) return false;
        x = penX;
        y = penY;
        penX += w;
        shelfHeight = std::max(shelfHeight, h);
        return true;
    }
};

namespace {

// The picture with a border of one pixel that repeats its edge pixels (corners included).
std::vector<uint8_t> withBorder(const Image& picture) {
    const int w = picture.width + 2, h = picture.height + 2;
    std::vector<uint8_t> out(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        const int sy = std::clamp(y - 1, 0, picture.height - 1);
        for (int x = 0; x < w; ++x) {
            const int sx = std::clamp(x - 1, 0, picture.width - 1);
            std::memcpy(&out[(static_cast<size_t>(y) * w + x) * 4],
                        &picture.rgba[(static_cast<size_t>(sy) * picture.width + sx) * 4], 4);
        }
    }
    return out;
}

bool sameContext(const std::weak_ptr<const void>& a, const std::shared_ptr<const void>& b) {
    return !a.owner_before(b) && !b.owner_before(a);
}

// The slot's deleter: frees the GL objects while their context still exists (an atlas
// picture's page goes with its last picture).
void destroy(GlTexture* t) {
    if (!t->context.expired()) {
        if (t->own) glDeleteTextures(1, &t->own);
        if (!t->page) Textures::release(*t);
    }
    delete t;
}

bool isFile(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

}  // namespace

Textures::Textures(std::shared_ptr<const void> context, int glyphSide)
    : context_(std::move(context)) {
    const unsigned char pixel[4] = {255, 255, 255, 255};
    white_ = newTexture(1, 1, pixel);
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    if (largest > 0) pageSide_ = std::min(pageSide_, static_cast<int>(largest));
    // The glyph square at the page's corner, the white block beside it; pictures go on the
    // rest of that first shelf and below.
    constexpr int kWhiteSide = 4;
    if (pageSide_ >= 2 * glyphSide) {
        sharedPage_ = newPage();
        const std::vector<uint8_t> white(kWhiteSide * kWhiteSide * 4, 255);
        glTexSubImage2D(GL_TEXTURE_2D, 0, glyphSide, 0, kWhiteSide, kWhiteSide, GL_RGBA,
                        GL_UNSIGNED_BYTE, white.data());
        sharedPage_->penX = glyphSide + kWhiteSide;
        sharedPage_->shelfHeight = glyphSide;
        const auto side = static_cast<float>(pageSide_);
        shared_ = {sharedPage_->id, pageSide_, 0, 0, (glyphSide + kWhiteSide / 2.0f) / side,
                   (kWhiteSide / 2.0f) / side};
    }
}

std::shared_ptr<AtlasPage> Textures::newPage() {
    auto page = std::make_shared<AtlasPage>();
    page->context = context_;
    page->side = pageSide_;
    // A new texture's pixels are undefined until written: the page starts transparent.
    std::vector<uint8_t> clear(static_cast<size_t>(pageSide_) * pageSide_ * 4, 0);
    page->id = newTexture(pageSide_, pageSide_, clear.data());
    std::erase_if(pages_, [](const std::weak_ptr<AtlasPage>& p) { return p.expired(); });
    pages_.push_back(page);
    return page;
}

Textures::~Textures() {
    glDeleteTextures(1, &white_);
    // The shared page goes with the context too; pictures still packed in it keep only a
    // stale id (their context check says so).
    sharedPage_.reset();
}

const GlTexture* Textures::current(const Texture& texture) const {
    auto* t = static_cast<const GlTexture*>(texture.backendHandle().get());
    return t && sameContext(t->context, context_) ? t : nullptr;
}

const GlTexture* Textures::image(Texture& texture) {
    if (const GlTexture* t = current(texture)) return t->id ? t : nullptr;
    auto* made = new GlTexture{};
    made->context = context_;
    // A render target that was never captured here has no file behind its key: it shows
    // nothing, silently.
    if (isFile(texture.key())) {
        if (std::optional<Image> picture = loadImage(texture.key())) {
            made->width = picture->width;
            made->height = picture->height;
            made->coverage =
                std::make_shared<Coverage>(picture->width, picture->height, picture->rgba.data());
            if (!packIntoAtlas(*picture, *made)) {
                made->id = newTexture(picture->width, picture->height, picture->rgba.data());
            }
        } else if (reported_.insert(texture.key()).second) {
            logWarn(kTag, "cannot decode the image ", texture.key());
        }
    }
    texture.setBackendHandle(std::shared_ptr<void>(made, destroy));
    return made->id ? made : nullptr;
}

bool Textures::packIntoAtlas(const Image& picture, GlTexture& into) {
    if (picture.empty() || picture.width > kAtlasMaxSide || picture.height > kAtlasMaxSide ||
        picture.width + 2 > pageSide_ || picture.height + 2 > pageSide_) {
        return false;
    }
    const int w = picture.width + 2, h = picture.height + 2;
    std::shared_ptr<AtlasPage> page = pages_.empty() ? nullptr : pages_.back().lock();
    int x = 0, y = 0;
    if (!page || !page->place(w, h, x, y)) {
        page = newPage();
        if (!page->place(w, h, x, y)) return false;
    }
    const std::vector<uint8_t> cell = withBorder(picture);
    glBindTexture(GL_TEXTURE_2D, page->id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, w, h, GL_RGBA, GL_UNSIGNED_BYTE, cell.data());
    const auto side = static_cast<float>(page->side);
    into.id = page->id;
    into.page = page;
    into.frame = {(x + 1) / side, (y + 1) / side, (x + 1 + picture.width) / side,
                  (y + 1 + picture.height) / side};
    return true;
}

GLuint Textures::ownTexture(Texture& texture) {
    const GlTexture* t = image(texture);
    if (!t) return 0;
    if (!t->page) return t->id;
    if (!t->own) {
        auto& slot = const_cast<GlTexture&>(*t);
        std::optional<Image> picture = loadImage(texture.key());
        if (picture && picture->width == t->width && picture->height == t->height) {
            slot.own = newTexture(picture->width, picture->height, picture->rgba.data());
        } else {
            // The file changed or went since it was packed: its atlas cell is what there is.
            if (reported_.insert(texture.key() + "#own").second) {
                logWarn(kTag, "cannot decode the image ", texture.key(), " again");
            }
            return 0;
        }
    }
    return t->own;
}

GLuint Textures::create(int width, int height, const void* pixels) {
    return newTexture(width, height, pixels);
}

GlTexture Textures::makeTarget(int width, int height) {
    GlTexture t;
    t.context = context_;
    t.id = newTexture(width, height, nullptr);
    t.width = width;
    t.height = height;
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
