// A loading bar: an image shown from one side up to a percentage (0-100) of its width. It
// takes its image's size unless a size is set; a missing image is a placeholder.
#pragma once

#include <string>

#include "engine/node/Scale9Sprite.h"
#include "engine/ui/Widget.h"

namespace engine {

class LoadingBar : public Widget {
public:
    // The side the bar grows from.
    enum class Direction { Left, Right };

    LoadingBar();
    static Ref<LoadingBar> create() { return make<LoadingBar>(); }
    static Ref<LoadingBar> create(const std::string& path, float percent = 0);

    void loadTexture(const std::string& path);
    const std::string& getFile() const { return file_; }
    void setDirection(Direction direction);
    Direction getDirection() const { return direction_; }
    // Clamped to 0-100; NaN counts as 0.
    void setPercent(float percent);
    float getPercent() const { return percent_; }

    // Stretches the image as a nine-slice instead of cutting it.
    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return bar_->isScale9Enabled(); }
    void setCapInsets(Rect insets) { bar_->setCapInsets(insets); }

    // The bar's image: placed at the growing side, as wide as the shown part, showing the
    // matching part of the picture.
    Scale9Sprite* getVirtualRenderer() override { return bar_.get(); }
    std::vector<Node*> renderers() const override;
    bool isPlaceholder() const override { return bar_->isPlaceholder(); }

    const char* typeName() const override { return "LoadingBar"; }
    std::string describe() const override;

protected:
    Size naturalSize() const override;
    void onSizeChanged() override { layoutBar(); }
    Ref<Node> createCloneInstance() const override { return make<LoadingBar>(); }
    void copyPropertiesFrom(const Node& other) override;

private:
    void layoutBar();

    std::string file_;
    Direction direction_ = Direction::Left;
    float percent_ = 0;
    Rect fullRect_;
    Ref<Scale9Sprite> bar_;
};

}  // namespace engine
