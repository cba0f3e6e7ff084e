/*
 * Keeps an edited string, the label that shows it and the input's text focus in step. The text,
 * colour and mode setters and the typing handlers go through refreshLabel(), which picks both the
 * shown string and its colour. openKeyboard() registers typed() and backspace() with the input
 * under this node's id, and closeKeyboard() gives that focus up. Only opening, typing, erasing and
 * closing report events, through fire(); setText() changes the text silently.
 */
#include "engine/ui/EditBox.h"

#include "engine/core/Error.h"
#include "engine/input/Input.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

constexpr const char* kBullet = "\xE2\x97\x8F";  // U+25CF

}  // namespace

// The background stays null until create() supplies one, so a box made by the constructor alone
// has only its label; the methods that use background_ check for that.
EditBox::EditBox() : label_(Text::create()) {
    setTouchEnabled(true);
    label_->setTextVerticalAlignment(TextVAlignment::Center);
    ownRenderer(label_.get());
    refreshLabel();
}

Ref<EditBox> EditBox::create(Size size, const std::string& backgroundFile) {
    return create(size, Scale9Sprite::create(backgroundFile));
}

Ref<EditBox> EditBox::create(Size size, Ref<Scale9Sprite> background) {
    Ref<EditBox> box = make<EditBox>();
    box->background_ = std::move(background);
    box->ownRenderer(box->background_.get());
    // Comes after the background is in place, so that onSizeChanged() fits the background as well
    // as the label.
    box->setContentSize(size);
    return box;
}

void EditBox::setText(const std::string& text) {
    text_ = maxLength_ > 0 ? utf8::cut(text, static_cast<size_t>(maxLength_)) : text;
    refreshLabel();
}

void EditBox::setPlaceHolder(const std::string& text) {
    placeholder_ = text;
    refreshLabel();
}

void EditBox::setMaxLength(int length) {
    maxLength_ = length;
    // Runs the present text through setText() again, so a lower limit cuts it at once: "abcdef"
    // with a limit of 4 becomes "abcd".
    setText(text_);
}

void EditBox::setPasswordMode(bool on) {
    password_ = on;
    refreshLabel();
}

void EditBox::setFontColor(Color4B color) {
    fontColor_ = color;
    refreshLabel();
}

void EditBox::setPlaceholderFontColor(Color4B color) {
    placeholderColor_ = color;
    refreshLabel();
}

std::string EditBox::displayText() const {
    if (text_.empty()) return placeholder_;
    if (!password_) return text_;
    std::string bullets;
    // Counts characters, not bytes: "né" is three bytes long but gives two bullets.
    for (size_t i = utf8::length(text_); i > 0; --i) bullets += kBullet;
    return bullets;
}

void EditBox::refreshLabel() {
    label_->setString(displayText());
    label_->setTextColor(text_.empty() ? placeholderColor_ : fontColor_);
}

void EditBox::openKeyboard() {
    if (isEditing()) return;
    // The input keeps these callbacks, and the box may be gone when one runs. They hold a handle,
    // not a bare pointer, and do nothing once it is empty.
    NodeHandle self(this);
    auto receiver = [self](const std::string& text) {
        if (auto* box = static_cast<EditBox*>(self.get())) box->typed(text);
    };
    auto onBackspace = [self] {
        if (auto* box = static_cast<EditBox*>(self.get())) box->backspace();
    };
    input().setTextFocus(id(), receiver, onBackspace);
    fire(EditEvent::Began);
}

void EditBox::closeKeyboard() {
    if (!isEditing()) return;
    input().clearTextFocus(id());
    fire(EditEvent::Ended);
}

// No flag is kept here: the focus owner decides, so the answer turns false as soon as another id
// takes the focus.
bool EditBox::isEditing() const { return input().textFocusOwner() == id(); }

void EditBox::typed(const std::string& text) {
    bool changed = false, returned = false;
    size_t length = utf8::length(text_);
    for (const std::string& c : utf8::split(text)) {
        if (c == "\n" || c == "\r") {
            returned = true;
            break;
        }
        // Skips the character but reads on, so a newline after the overflow still counts. With a
        // limit of 3 and "ab" in the box, typing "cd\n" leaves "abc" and fires Changed, Return and
        // Ended in that order.
        if (maxLength_ > 0 && length >= static_cast<size_t>(maxLength_)) continue;
        text_ += c;
        ++length;
        changed = true;
    }
    // Spans all the events below, because the method still uses the box after a callback has run.
    NodeCallbackGuard hold(this);
    if (changed) {
        refreshLabel();
        fire(EditEvent::Changed);
    }
    if (returned) {
        fire(EditEvent::Return);
        closeKeyboard();
    }
}

void EditBox::backspace() {
    size_t length = utf8::length(text_);
    if (length == 0) return;
    text_ = utf8::cut(text_, length - 1);
    refreshLabel();
    fire(EditEvent::Changed);
}

void EditBox::fire(EditEvent event) {
    if (!editCallback_) return;
    NodeCallbackGuard hold(this);
    // A copy, so a callback that calls setEditCallback() doesn't replace the function while it is
    // running.
    EditCallback callback = editCallback_;
    guarded("edit box", [&] { callback(this, event); });
}

void EditBox::onSizeChanged() {
    Size size = getContentSize();
    if (background_) {
        background_->setAnchorPoint({0, 0});
        background_->setPosition(0, 0);
        background_->setPreferredSize(size);
    }
    label_->setTextAreaSize(size);
}

std::vector<Node*> EditBox::renderers() const {
    std::vector<Node*> out;
    if (background_) out.push_back(background_.get());
    out.push_back(label_.get());
    return out;
}

std::string EditBox::describe() const {
    // In password mode the description carries bullets in place of the text.
    std::string out = "text=\"" + (password_ ? displayText() : text_) + "\"";
    if (!placeholder_.empty()) out += " placeholder-text=\"" + placeholder_ + "\"";
    if (maxLength_ > 0) out += " max=" + std::to_string(maxLength_);
    if (isPlaceholder()) out += " placeholder";
    return out;
}

void EditBox::copyPropertiesFrom(const Node& other) {
    Widget::copyPropertiesFrom(other);
    const auto& o = static_cast<const EditBox&>(other);
    text_ = o.text_;
    placeholder_ = o.placeholder_;
    maxLength_ = o.maxLength_;
    password_ = o.password_;
    fontColor_ = o.fontColor_;
    placeholderColor_ = o.placeholderColor_;
    background_ = cloneRenderer(o.background_);
    label_ = cloneRenderer(o.label_);
}

}  // namespace engine
