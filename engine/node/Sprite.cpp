/*
 * Keeps a sprite's texture, rectangle and drawing flags together and marks the drawing changed
 * when they are replaced. Giving a texture ends in setTextureRect, which stores the rectangle and
 * lets the virtual onTextureRectChanged decide the size. A failed load by path returns before that
 * step, so rectangle and size stay. A placeholder bypasses the hook and sets its size through
 * Node.
 */
#include "engine/node/Sprite.h"

#include "engine/texture/TextureCache.h"

namespace engine {
namespace {

Rect wholeOf(const TexturePtr& texture) {
    if (!texture) return {};
    return {0, 0, static_cast<float>(texture->pixelsWide()),
            static_cast<float>(texture->pixelsHigh())};
}

}  // namespace

Ref<Sprite> Sprite::create(const std::string& path) {
    TexturePtr texture = textureCache().addImage(path);
    if (!texture) return nullptr;
    Ref<Sprite> s = make<Sprite>();
    s->setTexture(texture);
    // Must follow setTexture, which clears file_.
    s->file_ = path;
    return s;
}

Ref<Sprite> Sprite::create(const std::string& path, Rect rect) {
    Ref<Sprite> s = create(path);
    if (s) s->setTextureRect(rect);
    return s;
}

Ref<Sprite> Sprite::createWithTexture(TexturePtr texture) {
    Ref<Sprite> s = make<Sprite>();
    s->setTexture(std::move(texture));
    return s;
}

Ref<Sprite> Sprite::createWithTexture(TexturePtr texture, Rect rect) {
    Ref<Sprite> s = make<Sprite>();
    s->setTexture(std::move(texture), rect);
    return s;
}

bool Sprite::setTexture(const std::string& path) {
    TexturePtr texture = textureCache().addImage(path);
    // Compared before texture_ is replaced. A placeholder has no texture either, so a failed load
    // over one is noticed only through the flag.
    if (texture != texture_ || placeholder_) markDrawChanged();
    placeholder_ = false;
    file_ = path;
    if (!texture) {
        texture_.reset();
        return false;
    }
    texture_ = std::move(texture);
    setTextureRect(wholeOf(texture_));
    return true;
}

void Sprite::setTexture(TexturePtr texture) {
    // Measured before the move: argument evaluation order is unspecified, and a moved-from pointer
    // would give an empty rectangle.
    Rect whole = wholeOf(texture);
    setTexture(std::move(texture), whole);
}

void Sprite::setTexture(TexturePtr texture, Rect rect) {
    if (texture != texture_ || placeholder_) markDrawChanged();
    texture_ = std::move(texture);
    file_.clear();
    placeholder_ = false;
    setTextureRect(rect);
}

void Sprite::setTextureRect(Rect rect) {
    setDrawn(rect_, rect);
    onTextureRectChanged();
}

void Sprite::setBlendFunc(BlendFunc f) { setDrawn(blend_, f); }

void Sprite::setFlippedX(bool flipped) { setDrawn(flipX_, flipped); }

void Sprite::setFlippedY(bool flipped) { setDrawn(flipY_, flipped); }

void Sprite::showPlaceholder(const std::string& file, Size size) {
    markDrawChanged();
    texture_.reset();
    file_ = file;
    placeholder_ = true;
    // Written without onTextureRectChanged, because Scale9Sprite's override ignores the rectangle
    // once a size was set, while a placeholder takes exactly the size given.
    rect_ = {0, 0, size.width, size.height};
    Node::setContentSize(size);
}

std::string Sprite::describe() const {
    std::string out;
    // Puts a space before every part but the first, as in file="a.png" flipX.
    auto add = [&out](const std::string& part) { out += (out.empty() ? "" : " ") + part; };
    if (!file_.empty()) add("file=\"" + file_ + "\"");
    if (placeholder_) {
        add("placeholder");
    } else if (!texture_) {
        add("no-texture");
    }
    if (flipX_) add("flipX");
    if (flipY_) add("flipY");
    if (blend_ == BlendFunc::additive()) add("additive");
    return out;
}

void Sprite::copyPropertiesFrom(const Node& other) {
    Node::copyPropertiesFrom(other);
    const auto& o = static_cast<const Sprite&>(other);
    markDrawChanged();
    texture_ = o.texture_;
    file_ = o.file_;
    // Copied without the hook, so a content size that differs from the rectangle is not
    // overwritten here.
    rect_ = o.rect_;
    blend_ = o.blend_;
    flipX_ = o.flipX_;
    flipY_ = o.flipY_;
    placeholder_ = o.placeholder_;
}

}  // namespace engine
