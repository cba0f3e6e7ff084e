// A node that shows one image, or a rectangle of it. The sprite holds its texture, so purging
// the texture cache never drops an image that is on screen. Texture rectangles are in the
// image's pixels with the origin at its top-left corner, as the image file is laid out.
#pragma once

#include <cstdint>
#include <string>

#include "engine/node/Node.h"
#include "engine/texture/Texture.h"

namespace engine {

// Blend factors with the numbers GL gives them, so a GL backend can pass them straight on.
enum class BlendFactor : uint32_t {
    Zero = 0,
    One = 1,
    SrcColor = 0x0300,
    OneMinusSrcColor = 0x0301,
    SrcAlpha = 0x0302,
    OneMinusSrcAlpha = 0x0303,
    DstAlpha = 0x0304,
    OneMinusDstAlpha = 0x0305,
    DstColor = 0x0306,
    OneMinusDstColor = 0x0307,
};

struct BlendFunc {
    BlendFactor src = BlendFactor::SrcAlpha;
    BlendFactor dst = BlendFactor::OneMinusSrcAlpha;
    bool operator==(const BlendFunc&) const = default;

    // Ordinary alpha blending (the default).
    static BlendFunc alpha() { return {}; }
    // Adds the image onto what is below it (glows, fire).
    static BlendFunc additive() { return {BlendFactor::SrcAlpha, BlendFactor::One}; }
    static BlendFunc opaque() { return {BlendFactor::One, BlendFactor::Zero}; }
};

class Sprite : public Node {
public:
    // An empty sprite, for a texture given later.
    static Ref<Sprite> create() { return make<Sprite>(); }
    // From an image file; null when the file is missing or unreadable (the texture cache logs
    // the path once).
    static Ref<Sprite> create(const std::string& path);
    static Ref<Sprite> create(const std::string& path, Rect rect);
    // From a texture (null: an empty sprite); the whole texture or a rectangle of it.
    static Ref<Sprite> createWithTexture(TexturePtr texture);
    static Ref<Sprite> createWithTexture(TexturePtr texture, Rect rect);

    // Loads the image now unless cached and shows all of it. A missing file leaves the sprite
    // without a texture (it shows nothing) and returns false; its size stays as it was.
    bool setTexture(const std::string& path);
    // Shows all of the texture (null: nothing).
    void setTexture(TexturePtr texture);
    void setTexture(TexturePtr texture, Rect rect);
    const TexturePtr& getTexture() const { return texture_; }
    // The path the texture came from; empty when it was given as a texture.
    const std::string& getFile() const { return file_; }

    // Also sets the content size to the rectangle's size.
    void setTextureRect(Rect rect);
    Rect getTextureRect() const { return rect_; }

    void setBlendFunc(BlendFunc f);
    void setBlendFunc(BlendFactor src, BlendFactor dst) { setBlendFunc(BlendFunc{src, dst}); }
    BlendFunc getBlendFunc() const { return blend_; }

    void setFlippedX(bool flipped);
    void setFlippedY(bool flipped);
    bool isFlippedX() const { return flipX_; }
    bool isFlippedY() const { return flipY_; }

    // A stand-in for an image that could not be loaded: the renderer draws a box of the
    // content size labelled with the file name. Widgets use this; plain sprites never do.
    void showPlaceholder(const std::string& file, Size size);
    bool isPlaceholder() const { return placeholder_; }

    const char* typeName() const override { return "Sprite"; }
    std::string describe() const override;

protected:
    Ref<Node> createCloneInstance() const override { return make<Sprite>(); }
    void copyPropertiesFrom(const Node& other) override;
    // After the texture rectangle changed: a plain sprite takes the rectangle's size.
    virtual void onTextureRectChanged() { Node::setContentSize(rect_.size); }

private:
    TexturePtr texture_;
    Rect rect_;
    BlendFunc blend_;
    bool flipX_ = false;
    bool flipY_ = false;
    bool placeholder_ = false;
    std::string file_;
};

}  // namespace engine
