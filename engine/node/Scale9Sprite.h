// A nine-slice sprite: the image is cut by its cap insets into corners that keep their size,
// edges that stretch one way and a centre that stretches both ways, to fill the preferred
// size. Made from a missing file it is a placeholder of the preferred size (64 x 64 until one
// is set), so a panel background that did not ship still shows where the panel is.
#pragma once

#include <string>
#include <vector>

#include "engine/node/Sprite.h"

namespace engine {

class Scale9Sprite : public Sprite {
public:
    static constexpr float kPlaceholderSide = 64;

    static Ref<Scale9Sprite> create() { return make<Scale9Sprite>(); }
    // The whole image with the given cap insets (an empty rectangle: the centre third).
    static Ref<Scale9Sprite> create(const std::string& path, Rect capInsets = {});
    // A rectangle of the image, and cap insets inside that rectangle.
    static Ref<Scale9Sprite> create(const std::string& path, Rect rect, Rect capInsets);
    static Ref<Scale9Sprite> createWithTexture(TexturePtr texture, Rect capInsets = {});

    // Shows the whole image of a file; when it is missing, a placeholder. True when it loaded.
    bool loadFile(const std::string& path);

    // Cap insets in the texture rectangle's pixels: x and y are the left and top caps, width
    // and height the stretching centre. An empty rectangle means the centre third.
    void setCapInsets(Rect insets) { setDrawn(capInsets_, insets); }
    Rect getCapInsets() const { return capInsets_; }

    // The size the slices fill; the same as the content size.
    void setPreferredSize(Size size) { setContentSize(size); }
    Size getPreferredSize() const { return getContentSize(); }
    void setContentSize(Size size) override;

    // Off: the texture rectangle is stretched over the content size as one piece.
    void setScale9Enabled(bool enabled) { setDrawn(scale9_, enabled); }
    bool isScale9Enabled() const { return scale9_; }

    // What the renderer draws: source rectangles of the texture and where they go in the
    // node's own space (y up). Empty pieces are left out.
    struct Slice {
        Rect source;
        Rect dest;
    };
    std::vector<Slice> slices() const;

    const char* typeName() const override { return "Scale9Sprite"; }

protected:
    Ref<Node> createCloneInstance() const override { return make<Scale9Sprite>(); }
    void copyPropertiesFrom(const Node& other) override;
    void onTextureRectChanged() override;

private:
    Rect capInsets_;
    bool scale9_ = true;
    bool sizeSet_ = false;
};

}  // namespace engine
