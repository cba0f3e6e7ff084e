// A container widget: a size, a touch flag (off by default, so touches pass through to what
// is below), optional clipping of its children's touches and drawing to its rectangle, and an
// optional background colour and image.
#pragma once

#include <string>

#include "engine/node/Scale9Sprite.h"
#include "engine/ui/Widget.h"

namespace engine {

class Layout : public Widget {
public:
    enum class BackGroundColorType { None, Solid };

    Layout() = default;
    static Ref<Layout> create() { return make<Layout>(); }
    static Ref<Layout> create(Size size);

    void setClippingEnabled(bool enabled) { setDrawn(clipping_, enabled); }
    bool isClippingEnabled() const override { return clipping_; }

    void setBackGroundColorType(BackGroundColorType type) { setDrawn(colorType_, type); }
    BackGroundColorType getBackGroundColorType() const { return colorType_; }
    void setBackGroundColor(Color3B color) { setDrawn(bgColor_, color); }
    Color3B getBackGroundColor() const { return bgColor_; }
    void setBackGroundColorOpacity(int opacity);
    int getBackGroundColorOpacity() const { return bgOpacity_; }

    // An image behind the children: at its own size in the centre, or stretched over the
    // whole layout as a nine-slice. A missing file shows a placeholder over the layout.
    void setBackGroundImage(const std::string& path);
    void removeBackGroundImage();
    const std::string& getBackGroundImageFile() const { return bgFile_; }
    void setBackGroundImageScale9Enabled(bool enabled);
    bool isBackGroundImageScale9Enabled() const { return bgScale9_; }
    void setBackGroundImageCapInsets(Rect insets);
    Scale9Sprite* getBackGroundImageRenderer() const { return bgImage_.get(); }

    Node* getVirtualRenderer() override { return bgImage_.get(); }
    std::vector<Node*> renderers() const override;
    bool isPlaceholder() const override { return bgImage_ && bgImage_->isPlaceholder(); }

    const char* typeName() const override { return "Layout"; }
    std::string describe() const override;

protected:
    void onSizeChanged() override { layoutBackGround(); }
    Ref<Node> createCloneInstance() const override { return make<Layout>(); }
    void copyPropertiesFrom(const Node& other) override;

private:
    void layoutBackGround();

    bool clipping_ = false;
    BackGroundColorType colorType_ = BackGroundColorType::None;
    Color3B bgColor_;
    int bgOpacity_ = 255;
    std::string bgFile_;
    bool bgScale9_ = false;
    Rect bgCapInsets_;
    Ref<Scale9Sprite> bgImage_;
};

}  // namespace engine
