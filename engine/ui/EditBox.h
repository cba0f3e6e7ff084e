// A single-line edit box: a nine-slice background, the text (or a placeholder while it is
// empty), a maximum length in characters. A tap gives it the text focus, so typed text and
// backspaces go to it; a typed newline ends the editing.
#pragma once

#include <functional>
#include <string>

#include "engine/node/Scale9Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

namespace engine {

class EditBox : public Widget {
public:
    enum class EditEvent { Began, Changed, Return, Ended };
    using EditCallback = std::function<void(EditBox* sender, EditEvent event)>;

    EditBox();
    // A missing background file gives a placeholder background of the box's size.
    static Ref<EditBox> create(Size size, const std::string& backgroundFile);
    static Ref<EditBox> create(Size size, Ref<Scale9Sprite> background);

    // Cut to the maximum length.
    void setText(const std::string& text);
    const std::string& getText() const { return text_; }
    void setPlaceHolder(const std::string& text);
    const std::string& getPlaceHolder() const { return placeholder_; }
    // In characters; 0 or less: no limit. Text beyond it is cut off.
    void setMaxLength(int length);
    int getMaxLength() const { return maxLength_; }
    // Shows one bullet per character.
    void setPasswordMode(bool on);
    bool isPasswordMode() const { return password_; }

    void setFontName(const std::string& font) { label_->setFontName(font); }
    void setFontSize(int size) { label_->setFontSize(size); }
    void setFontColor(Color4B color);
    void setPlaceholderFontColor(Color4B color);

    // What the box shows now: the text (bullets when a password), else the placeholder.
    std::string displayText() const;
    bool isShowingPlaceholder() const { return text_.empty(); }

    // Not copied by clone().
    void setEditCallback(EditCallback callback) { editCallback_ = std::move(callback); }

    // Takes or gives up the text focus.
    void openKeyboard();
    void closeKeyboard();
    bool isEditing() const;

    Scale9Sprite* getBackground() const { return background_.get(); }
    Text* getLabel() const { return label_.get(); }
    Node* getVirtualRenderer() override { return background_.get(); }
    std::vector<Node*> renderers() const override;
    bool isPlaceholder() const override { return background_ && background_->isPlaceholder(); }

    const char* typeName() const override { return "EditBox"; }
    std::string describe() const override;

protected:
    void onReleasedInside() override { openKeyboard(); }
    void onSizeChanged() override;
    Ref<Node> createCloneInstance() const override { return make<EditBox>(); }
    void copyPropertiesFrom(const Node& other) override;

private:
    void typed(const std::string& text);
    void backspace();
    void refreshLabel();
    void fire(EditEvent event);

    std::string text_;
    std::string placeholder_;
    int maxLength_ = 0;
    bool password_ = false;
    Color4B fontColor_;
    Color4B placeholderColor_{128, 128, 128, 255};
    Ref<Scale9Sprite> background_;
    Ref<Text> label_;
    EditCallback editCallback_;
};

}  // namespace engine
