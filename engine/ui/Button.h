// A button: normal, pressed and disabled images (the pressed and disabled ones fall back to
// the normal one), and an optional title. It takes its normal image's size unless a size is
// set. Without any image it is a transparent button of its size (the hit area of a link).
// A missing normal image is a placeholder of the set size, or 100 x 40. Touch is on.
#pragma once

#include <string>

#include "engine/node/Scale9Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

namespace engine {

class Button : public Widget {
public:
    static constexpr float kPlaceholderWidth = 100;
    static constexpr float kPlaceholderHeight = 40;

    Button();
    static Ref<Button> create() { return make<Button>(); }
    static Ref<Button> create(const std::string& normal, const std::string& pressed = "",
                              const std::string& disabled = "");

    // An empty path leaves that image out.
    void loadTextures(const std::string& normal, const std::string& pressed,
                      const std::string& disabled = "");
    void loadTextureNormal(const std::string& path);
    void loadTexturePressed(const std::string& path);
    void loadTextureDisabled(const std::string& path);
    const std::string& getNormalFile() const { return normalFile_; }
    const std::string& getPressedFile() const { return pressedFile_; }
    const std::string& getDisabledFile() const { return disabledFile_; }

    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return normal_->isScale9Enabled(); }
    void setCapInsets(Rect insets);

    void setTitleText(const std::string& text) { title_->setString(text); }
    const std::string& getTitleText() const { return title_->getString(); }
    void setTitleFontName(const std::string& font) { title_->setFontName(font); }
    const std::string& getTitleFontName() const { return title_->getFontName(); }
    void setTitleFontSize(int size) { title_->setFontSize(size); }
    int getTitleFontSize() const { return title_->getFontSize(); }
    void setTitleColor(Color3B color) { title_->setColor(color); }
    Color3B getTitleColor() const { return title_->getColor(); }
    // The title label, centred on the button.
    Text* getTitleRenderer() const { return title_.get(); }

    // The image of the state shown now: disabled, pressed (while highlighted) or normal.
    Scale9Sprite* getVirtualRenderer() override;
    Scale9Sprite* getRendererNormal() const { return normal_.get(); }
    Scale9Sprite* getRendererClicked() const { return pressed_.get(); }
    Scale9Sprite* getRendererDisabled() const { return disabled_.get(); }
    std::vector<Node*> renderers() const override;
    bool isPlaceholder() const override { return normal_->isPlaceholder(); }

    const char* typeName() const override { return "Button"; }
    std::string describe() const override;

protected:
    Size naturalSize() const override;
    void onSizeChanged() override;
    Ref<Node> createCloneInstance() const override { return make<Button>(); }
    void copyPropertiesFrom(const Node& other) override;

private:
    Scale9Sprite* shown() const;
    void load(Scale9Sprite& renderer, std::string& file, const std::string& path);

    std::string normalFile_, pressedFile_, disabledFile_;
    Ref<Scale9Sprite> normal_, pressed_, disabled_;
    Ref<Text> title_;
};

}  // namespace engine
