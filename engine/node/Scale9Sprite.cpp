/*
 * Turns a texture rectangle and cap insets into up to nine source and destination pairs that fill
 * the content size. Until setContentSize is called, the node takes its size from the texture
 * rectangle; from then on new textures leave the size alone. A file that fails to load goes to
 * showPlaceholder instead.
 */
#include "engine/node/Scale9Sprite.h"

#include <algorithm>

#include "engine/texture/TextureCache.h"

namespace engine {

Ref<Scale9Sprite> Scale9Sprite::create(const std::string& path, Rect capInsets) {
    Ref<Scale9Sprite> s = make<Scale9Sprite>();
    s->capInsets_ = capInsets;
    s->loadFile(path);
    return s;
}

Ref<Scale9Sprite> Scale9Sprite::create(const std::string& path, Rect rect, Rect capInsets) {
    Ref<Scale9Sprite> s = create(path, capInsets);
    if (!s->isPlaceholder()) {
        s->setTextureRect(rect);
    } else if (rect.size.width > 0 && rect.size.height > 0) {
        s->showPlaceholder(path, rect.size);  // the rectangle tells how big the image was
    }
    return s;
}

Ref<Scale9Sprite> Scale9Sprite::createWithTexture(TexturePtr texture, Rect capInsets) {
    Ref<Scale9Sprite> s = make<Scale9Sprite>();
    s->capInsets_ = capInsets;
    s->setTexture(std::move(texture));
    return s;
}

bool Scale9Sprite::loadFile(const std::string& path) {
    if (setTexture(path)) return true;
    // A size set earlier survives a failed load. The fallback size does not set sizeSet_, so an
    // image loaded later can still size the node.
    Size size = sizeSet_ ? getContentSize() : Size(kPlaceholderSide, kPlaceholderSide);
    showPlaceholder(path, size);
    return false;
}

void Scale9Sprite::setContentSize(Size size) {
    sizeSet_ = true;
    Sprite::setContentSize(size);
}

void Scale9Sprite::onTextureRectChanged() {
    // Goes straight to Node, since the override here would set sizeSet_ and freeze the size at the
    // first texture.
    if (!sizeSet_) Node::setContentSize(getTextureRect().size);
}

std::vector<Scale9Sprite::Slice> Scale9Sprite::slices() const {
    Rect r = getTextureRect();
    float w = getContentSize().width, h = getContentSize().height;
    if (!scale9_) return {{r, {0, 0, w, h}}};

    Rect caps = capInsets_;
    if (caps.size.width <= 0 || caps.size.height <= 0) {
        // Relative to the rectangle's own corner: a 90 x 60 rectangle gives caps {30, 20, 30, 20}.
        caps = {r.size.width / 3, r.size.height / 3, r.size.width / 3, r.size.height / 3};
    }
    float left = std::clamp(caps.minX(), 0.0f, r.size.width);
    float top = std::clamp(caps.minY(), 0.0f, r.size.height);
    float right = std::max(0.0f, r.size.width - caps.maxX());
    float bottom = std::max(0.0f, r.size.height - caps.maxY());
    // Smaller than its two caps together: the caps shrink in proportion.
    float sx = left + right > w && left + right > 0 ? w / (left + right) : 1;
    // With top and bottom caps of 10 and a height of 10, the factor is 0.5: each cap becomes 5
    // high and the middle row vanishes.
    float sy = top + bottom > h && top + bottom > 0 ? h / (top + bottom) : 1;

    const float srcX[4] = {r.minX(), r.minX() + left, r.maxX() - right, r.maxX()};
    const float srcY[4] = {r.minY(), r.minY() + top, r.maxY() - bottom, r.maxY()};  // downwards
    // A 30 wide source with 10 wide caps, shown 100 wide, cuts the source at 0, 10, 20, 30 and the
    // target at 0, 10, 90, 100.
    const float dstX[4] = {0, left * sx, w - right * sx, w};
    const float dstY[4] = {h, h - top * sy, bottom * sy, 0};  // downwards, in y-up space
    std::vector<Slice> out;
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            // Row 0 is the image's top, yet a target's origin is its lower edge, hence dstY[row +
            // 1].
            Slice s{
                {srcX[col], srcY[row], srcX[col + 1] - srcX[col], srcY[row + 1] - srcY[row]},
                {dstX[col], dstY[row + 1], dstX[col + 1] - dstX[col], dstY[row] - dstY[row + 1]}};
            if (s.source.size.width > 0 && s.source.size.height > 0 && s.dest.size.width > 0 &&
                s.dest.size.height > 0) {
                out.push_back(s);
            }
        }
    }
    return out;
}

void Scale9Sprite::copyPropertiesFrom(const Node& other) {
    Sprite::copyPropertiesFrom(other);
    const auto& o = static_cast<const Scale9Sprite&>(other);
    markDrawChanged();
    capInsets_ = o.capInsets_;
    scale9_ = o.scale9_;
    // Set after the base copy, so the source's flag wins even if copying the size went through
    // setContentSize.
    sizeSet_ = o.sizeSet_;
}

}  // namespace engine
