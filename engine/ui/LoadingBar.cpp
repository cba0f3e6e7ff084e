/*
 * Draws a progress image by sizing and cutting one owned sprite. Changes to the picture,
 * direction, percentage, nine-slice mode or widget size end in layoutBar, which works out the
 * sprite's anchor, position and size afresh. fullRect_ remembers the uncut picture, so repeated
 * cuts don't build on each other.
 */
#include "engine/ui/LoadingBar.h"

#include <algorithm>
#include <cmath>

#include "engine/debug/TreeDump.h"

namespace engine {

LoadingBar::LoadingBar() : bar_(Scale9Sprite::create()) {
    adaptsToContent_ = true;
    bar_->setScale9Enabled(false);
    ownRenderer(bar_.get());
}

Ref<LoadingBar> LoadingBar::create(const std::string& path, float percent) {
    Ref<LoadingBar> b = make<LoadingBar>();
    b->loadTexture(path);
    b->setPercent(percent);
    return b;
}

void LoadingBar::loadTexture(const std::string& path) {
    file_ = path;
    bar_->loadFile(path);
    // Read before layoutBar narrows the sprite's rectangle, and before updateSizeFromContent,
    // since naturalSize relies on it.
    fullRect_ = bar_->getTextureRect();
    updateSizeFromContent();
    layoutBar();
}

void LoadingBar::setDirection(Direction direction) {
    setDrawn(direction_, direction);
    layoutBar();
}

void LoadingBar::setPercent(float percent) {
    percent = std::isnan(percent) ? 0.0f : std::clamp(percent, 0.0f, 100.0f);
    setDrawn(percent_, percent);
    layoutBar();
}

void LoadingBar::setScale9Enabled(bool enabled) {
    bar_->setScale9Enabled(enabled);
    layoutBar();
}

// Uses the uncut size: the sprite's own rectangle shrinks with the percentage and would shrink the
// widget too.
Size LoadingBar::naturalSize() const {
    if (bar_->isPlaceholder()) {
        return {Scale9Sprite::kPlaceholderSide, Scale9Sprite::kPlaceholderSide};
    }
    return fullRect_.size;
}

void LoadingBar::layoutBar() {
    Size size = getContentSize();
    float shown = percent_ / 100;
    bool fromLeft = direction_ == Direction::Left;
    bar_->setAnchorPoint({fromLeft ? 0.0f : 1.0f, 0});
    bar_->setPosition(fromLeft ? 0 : size.width, 0);
    if (bar_->getTexture() && !bar_->isScale9Enabled()) {
        // A cut picture keeps its proportions: the shown part of the bar shows that part of it.
        float w = fullRect_.size.width * shown;
        // Example at 25 percent with fullRect_ at x 10 and 200 wide: w is 50, and x is 10 from the
        // left or 210 - 50 = 160 from the right.
        float x = fromLeft ? fullRect_.minX() : fullRect_.maxX() - w;
        bar_->setTextureRect({x, fullRect_.minY(), w, fullRect_.size.height});
    }
    bar_->setContentSize({size.width * shown, size.height});
}

std::vector<Node*> LoadingBar::renderers() const {
    if (percent_ <= 0 || (!bar_->getTexture() && !bar_->isPlaceholder())) return {};
    return {bar_.get()};
}

std::string LoadingBar::describe() const {
    std::string out = "file=\"" + file_ + "\" percent=" + formatNumber(percent_);
    if (isPlaceholder()) out += " placeholder";
    return out;
}

void LoadingBar::copyPropertiesFrom(const Node& other) {
    Widget::copyPropertiesFrom(other);
    const auto& o = static_cast<const LoadingBar&>(other);
    file_ = o.file_;
    direction_ = o.direction_;
    percent_ = o.percent_;
    // The source's sprite may already be cut, so the full rectangle can't be recovered from its
    // clone.
    fullRect_ = o.fullRect_;
    bar_ = cloneRenderer(o.bar_);
}

}  // namespace engine
