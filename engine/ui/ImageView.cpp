/*
 * Passes the picture's work to one sprite and keeps the widget's size and the sprite's size
 * matched. After a new picture or rectangle, updateSizeFromContent() comes first and
 * onSizeChanged() then fits the sprite to the resulting size.
 */
#include "engine/ui/ImageView.h"

namespace engine {

ImageView::ImageView() : renderer_(Scale9Sprite::create()) {
    adaptsToContent_ = true;
    renderer_->setScale9Enabled(false);
    ownRenderer(renderer_.get());
}

Ref<ImageView> ImageView::create(const std::string& path) {
    Ref<ImageView> v = make<ImageView>();
    v->loadTexture(path);
    return v;
}

void ImageView::loadTexture(const std::string& path) {
    file_ = path;
    renderer_->loadFile(path);
    // The picture, or the placeholder, fills the widget.
    updateSizeFromContent();
    onSizeChanged();
}

void ImageView::setTextureRect(Rect rect) {
    if (renderer_->isPlaceholder()) return;
    renderer_->setTextureRect(rect);
    updateSizeFromContent();
    // Called directly because the widget's size may be unchanged while the sprite still needs
    // fitting to it.
    onSizeChanged();
}

Size ImageView::naturalSize() const {
    if (renderer_->isPlaceholder()) {
        return {Scale9Sprite::kPlaceholderSide, Scale9Sprite::kPlaceholderSide};
    }
    // The size of the shown rectangle, not of the whole picture: a 20 x 10 rectangle makes the
    // natural size 20 x 10.
    return renderer_->getTextureRect().size;
}

void ImageView::copyPropertiesFrom(const Node& other) {
    Widget::copyPropertiesFrom(other);
    const auto& o = static_cast<const ImageView&>(other);
    file_ = o.file_;
    renderer_ = cloneRenderer(o.renderer_);
}

}  // namespace engine
