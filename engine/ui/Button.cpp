/*
 * Builds a button from three image renderers, for the normal, pressed and disabled states, and a
 * title. Loading an image fills one renderer and then hands the button's size to all three and
 * centres the title. For drawing, shown picks one renderer by the enabled and highlighted state,
 * and renderers lists it before the title. The normal image alone sets the natural size, and
 * normal_ also stands in for a state without an image.
 */
#include "engine/ui/Button.h"

namespace engine {
namespace {

Ref<Scale9Sprite> stateRenderer() {
    Ref<Scale9Sprite> s = Scale9Sprite::create();
    s->setScale9Enabled(false);
    return s;
}

bool hasImage(const Scale9Sprite& s) { return s.getTexture() != nullptr; }

}  // namespace

Button::Button()
    : normal_(stateRenderer()),
      pressed_(stateRenderer()),
      disabled_(stateRenderer()),
      title_(Text::create()) {
    adaptsToContent_ = true;
    setTouchEnabled(true);
    title_->setAnchorPoint({0.5f, 0.5f});
    // All four are handed over now, not just the visible one, because a change of state only
    // changes which pointer shown returns. The casts give the list a single element type.
    for (Node* r : {static_cast<Node*>(normal_.get()), static_cast<Node*>(pressed_.get()),
                    static_cast<Node*>(disabled_.get()), static_cast<Node*>(title_.get())}) {
        ownRenderer(r);
    }
}

Ref<Button> Button::create(const std::string& normal, const std::string& pressed,
                           const std::string& disabled) {
    Ref<Button> b = make<Button>();
    b->loadTextures(normal, pressed, disabled);
    return b;
}

void Button::loadTextures(const std::string& normal, const std::string& pressed,
                          const std::string& disabled) {
    loadTextureNormal(normal);
    loadTexturePressed(pressed);
    loadTextureDisabled(disabled);
}

void Button::load(Scale9Sprite& renderer, std::string& file, const std::string& path) {
    file = path;
    if (path.empty()) {
        renderer.setTexture(TexturePtr());
    } else {
        renderer.loadFile(path);
    }
}

void Button::loadTextureNormal(const std::string& path) {
    load(*normal_, normalFile_, path);
    // Only this load can change the button's size, since naturalSize looks at normal_ alone.
    // onSizeChanged follows in any case, so that the renderer with the new image is given the size
    // even when it stayed the same.
    updateSizeFromContent();
    onSizeChanged();
}

void Button::loadTexturePressed(const std::string& path) {
    load(*pressed_, pressedFile_, path);
    onSizeChanged();
}

void Button::loadTextureDisabled(const std::string& path) {
    load(*disabled_, disabledFile_, path);
    onSizeChanged();
}

void Button::setScale9Enabled(bool enabled) {
    for (auto* r : {normal_.get(), pressed_.get(), disabled_.get()}) r->setScale9Enabled(enabled);
}

void Button::setCapInsets(Rect insets) {
    for (auto* r : {normal_.get(), pressed_.get(), disabled_.get()}) r->setCapInsets(insets);
}

Scale9Sprite* Button::shown() const {
    // Disabled is tested first, so a disabled button with its own image never shows the pressed
    // one. Without that image the test falls through, and a highlighted button can still show
    // pressed.
    if (!isEnabled() && hasImage(*disabled_)) return disabled_.get();
    if (isHighlighted() && hasImage(*pressed_)) return pressed_.get();
    return normal_.get();
}

Scale9Sprite* Button::getVirtualRenderer() { return shown(); }

std::vector<Node*> Button::renderers() const {
    std::vector<Node*> out;
    Scale9Sprite* image = shown();
    // normal_ is returned even when it has no image; it is then listed only if it is a
    // placeholder.
    if (hasImage(*image) || image->isPlaceholder()) out.push_back(image);
    if (!title_->getString().empty()) out.push_back(title_.get());
    return out;
}

Size Button::naturalSize() const {
    if (normal_->isPlaceholder()) return {kPlaceholderWidth, kPlaceholderHeight};
    if (hasImage(*normal_)) return normal_->getTextureRect().size;
    // With neither image nor placeholder the current size comes back, so adapting to the content
    // changes nothing.
    return getContentSize();
}

void Button::onSizeChanged() {
    Size size = getContentSize();
    for (auto* r : {normal_.get(), pressed_.get(), disabled_.get()}) r->setContentSize(size);
    // The title's anchor is its middle, so half the size centres it: 50, 20 in a 100 x 40 button.
    title_->setPosition(size.width / 2, size.height / 2);
}

std::string Button::describe() const {
    std::string out;
    auto add = [&out](const std::string& part) { out += (out.empty() ? "" : " ") + part; };
    if (!normalFile_.empty()) add("normal=\"" + normalFile_ + "\"");
    if (!pressedFile_.empty()) add("pressed=\"" + pressedFile_ + "\"");
    if (!title_->getString().empty()) add("title=\"" + title_->getString() + "\"");
    if (isPlaceholder()) add("placeholder");
    if (!isEnabled()) add("disabled");
    return out;
}

void Button::copyPropertiesFrom(const Node& other) {
    Widget::copyPropertiesFrom(other);
    // The cast is unchecked, so other must be a Button.
    const auto& o = static_cast<const Button&>(other);
    normalFile_ = o.normalFile_;
    pressedFile_ = o.pressedFile_;
    disabledFile_ = o.disabledFile_;
    // Each button needs renderers of its own, because loading and resizing write to them.
    normal_ = cloneRenderer(o.normal_);
    pressed_ = cloneRenderer(o.pressed_);
    disabled_ = cloneRenderer(o.disabled_);
    title_ = cloneRenderer(o.title_);
}

}  // namespace engine
