// An image widget. It takes its picture's size unless a size is set; set to another size the
// picture stretches (as one piece, or as a nine-slice). A missing picture is a placeholder
// of the set size, or 64 x 64.
#pragma once

#include <string>

#include "engine/node/Scale9Sprite.h"
#include "engine/ui/Widget.h"

namespace engine {

class ImageView : public Widget {
public:
    ImageView();
    static Ref<ImageView> create() { return make<ImageView>(); }
    static Ref<ImageView> create(const std::string& path);

    void loadTexture(const std::string& path);
    const std::string& getFile() const { return file_; }
    // Shows a rectangle of the picture (image pixels, origin top-left).
    void setTextureRect(Rect rect);

    void setScale9Enabled(bool enabled) { renderer_->setScale9Enabled(enabled); }
    bool isScale9Enabled() const { return renderer_->isScale9Enabled(); }
    void setCapInsets(Rect insets) { renderer_->setCapInsets(insets); }
    Rect getCapInsets() const { return renderer_->getCapInsets(); }
    void setFlippedX(bool flipped) { renderer_->setFlippedX(flipped); }
    void setFlippedY(bool flipped) { renderer_->setFlippedY(flipped); }

    Scale9Sprite* getVirtualRenderer() override { return renderer_.get(); }
    std::vector<Node*> renderers() const override { return {renderer_.get()}; }
    bool isPlaceholder() const override { return renderer_->isPlaceholder(); }

    const char* typeName() const override { return "ImageView"; }
    std::string describe() const override { return renderer_->describe(); }

protected:
    Size naturalSize() const override;
    void onSizeChanged() override { renderer_->setContentSize(getContentSize()); }
    Ref<Node> createCloneInstance() const override { return make<ImageView>(); }
    void copyPropertiesFrom(const Node& other) override;

private:
    std::string file_;
    Ref<Scale9Sprite> renderer_;
};

}  // namespace engine
