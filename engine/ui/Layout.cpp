/*
 * Manages a container's optional background image and the settings that outlive it. The nine-slice
 * flag and cap insets are stored in the layout, so they can be set before an image exists and
 * carry over when it is replaced. layoutBackGround() turns them and the current size into the
 * sprite's geometry, and runs after a change of image, flag or size.
 */
#include "engine/ui/Layout.h"

#include <algorithm>

namespace engine {

Ref<Layout> Layout::create(Size size) {
    Ref<Layout> l = make<Layout>();
    l->setContentSize(size);
    return l;
}

void Layout::setBackGroundColorOpacity(int opacity) {
    // Out-of-range values go to the nearest end: 300 becomes 255 and -5 becomes 0.
    opacity = std::clamp(opacity, 0, 255);
    setDrawn(bgOpacity_, opacity);
}

void Layout::setBackGroundImage(const std::string& path) {
    if (path.empty()) {
        removeBackGroundImage();
        return;
    }
    bgFile_ = path;
    bgImage_ = Scale9Sprite::create();
    ownRenderer(bgImage_.get());
    bgImage_->setCapInsets(bgCapInsets_);
    bgImage_->loadFile(path);
    layoutBackGround();
}

void Layout::removeBackGroundImage() {
    // Only an image that was there changes the drawing; without one this merely clears the file
    // name.
    if (bgImage_) markDrawChanged();
    bgFile_.clear();
    bgImage_.reset();
}

void Layout::setBackGroundImageScale9Enabled(bool enabled) {
    bgScale9_ = enabled;
    layoutBackGround();
}

void Layout::setBackGroundImageCapInsets(Rect insets) {
    bgCapInsets_ = insets;
    if (bgImage_) bgImage_->setCapInsets(insets);
}

void Layout::layoutBackGround() {
    if (!bgImage_) return;
    Size size = getContentSize();
    bgImage_->setScale9Enabled(bgScale9_);
    // A placeholder covers the layout even with nine-slice off.
    if (bgScale9_ || bgImage_->isPlaceholder()) {
        bgImage_->setAnchorPoint({0, 0});
        bgImage_->setPosition(0, 0);
        bgImage_->setContentSize(size);
    } else {
        // In a 200 x 100 layout a 50 x 50 image is centred on (100, 50). Its size is set again
        // too, since it may still be stretched from an earlier nine-slice.
        bgImage_->setAnchorPoint({0.5f, 0.5f});
        bgImage_->setPosition(size.width / 2, size.height / 2);
        bgImage_->setContentSize(bgImage_->getTextureRect().size);
    }
}

std::vector<Node*> Layout::renderers() const {
    if (!bgImage_) return {};
    return {bgImage_.get()};
}

std::string Layout::describe() const {
    std::string out;
    auto add = [&out](const std::string& part) { out += (out.empty() ? "" : " ") + part; };
    if (isTouchEnabled()) add("touch");
    if (clipping_) add("clipping");
    if (!bgFile_.empty()) add("background=\"" + bgFile_ + "\"");
    if (isPlaceholder()) add("placeholder");
    return out;
}

void Layout::copyPropertiesFrom(const Node& other) {
    Widget::copyPropertiesFrom(other);
    const auto& o = static_cast<const Layout&>(other);
    clipping_ = o.clipping_;
    colorType_ = o.colorType_;
    bgColor_ = o.bgColor_;
    bgOpacity_ = o.bgOpacity_;
    bgFile_ = o.bgFile_;
    bgScale9_ = o.bgScale9_;
    bgCapInsets_ = o.bgCapInsets_;
    bgImage_ = cloneRenderer(o.bgImage_);
}

}  // namespace engine
