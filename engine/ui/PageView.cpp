/*
 * Lays pages side by side in the scroll view's inner container and turns between them by moving
 * that container in whole view widths. pages_ holds the order as handles, and getPages prunes it
 * against the real parent, so the other methods go through getPages first. current_ is the page
 * being shown or turned to, and turning_ marks an automatic scroll that should end in the page
 * callback.
 */
#include "engine/ui/PageView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Error.h"
#include "engine/core/Log.h"

namespace engine {

PageView::PageView() {
    ScrollView::setDirection(ScrollDirection::Horizontal);
    setBounceEnabled(true);
}

void PageView::addPage(Widget* page) { insertPage(page, static_cast<int>(getPages().size())); }

void PageView::insertPage(Widget* page, int index) {
    if (!page) return;
    if (page->getParent()) {
        logError("ui", "page view: page ", page->id(), " already has a parent");
        return;
    }
    // getPages drops stale handles first, so the position computed here fits pages_ as well; index
    // 9 with 4 pages becomes 4.
    auto pages = getPages();
    size_t at = static_cast<size_t>(std::clamp(index, 0, static_cast<int>(pages.size())));
    getInnerContainer()->addChild(page);
    pages_.insert(pages_.begin() + static_cast<std::ptrdiff_t>(at), NodeHandle(page));
    layoutPages();
}

// The handle stays in pages_ until layoutPages calls getPages, which finds that the parent has
// changed.
void PageView::removePage(Widget* page) {
    if (!page || page->getParent() != getInnerContainer()) return;
    page->removeFromParent();
    layoutPages();
}

void PageView::removePageAtIndex(int index) { removePage(getPage(index)); }

void PageView::removeAllPages() {
    const std::vector<Widget*> pages = getPages();
    getInnerContainer()->removeChildren(std::vector<Node*>(pages.begin(), pages.end()));
    layoutPages();
}

std::vector<Widget*> PageView::getPages() const {
    Node* inner = getInnerContainer();
    std::erase_if(pages_, [inner](const NodeHandle& h) {
        Node* n = h.get();
        return !n || n->getParent() != inner;
    });
    std::vector<Widget*> out;
    for (const auto& h : pages_) out.push_back(static_cast<Widget*>(h.get()));
    return out;
}

Widget* PageView::getPage(int index) const {
    auto pages = getPages();
    if (index < 0 || static_cast<size_t>(index) >= pages.size()) return nullptr;
    return pages[static_cast<size_t>(index)];
}

int PageView::clampIndex(int index) const {
    int count = static_cast<int>(getPages().size());
    return count == 0 ? 0 : std::clamp(index, 0, count - 1);
}

// The container is sized before it is positioned because the position is clamped to the range that
// size gives. With a width of 300, 4 pages and current_ 2, the container is 1200 wide and moves to
// x -600.
void PageView::layoutPages() {
    auto pages = getPages();
    Size view = getContentSize();
    setInnerContainerSize({view.width * static_cast<float>(pages.size()), view.height});
    for (size_t i = 0; i < pages.size(); ++i) {
        pages[i]->setAnchorPoint({0, 0});
        pages[i]->setPosition(view.width * static_cast<float>(i), 0);
        pages[i]->setContentSize(view);
    }
    current_ = clampIndex(current_);
    setInnerContainerPosition({-view.width * static_cast<float>(current_), 0});
}

// current_ changes at once, not when the scroll arrives. A jump never reaches onAutoScrollEnded by
// itself, so the immediate path calls it by hand.
void PageView::scrollToPage(int index, float seconds) {
    current_ = clampIndex(index);
    turning_ = true;
    float x = -getContentSize().width * static_cast<float>(current_);
    if (!std::isfinite(seconds) || seconds <= 0) {
        setInnerContainerPosition({x, 0});
        onAutoScrollEnded();
        return;
    }
    startAutoScroll({x, 0}, seconds, true);
}

void PageView::setCurrentPageIndex(int index) {
    current_ = clampIndex(index);
    setInnerContainerPosition({-getContentSize().width * static_cast<float>(current_), 0});
}

// Replaces the base spring-back, so the release always heads for a whole page. With width 300,
// page 1 and the container at x -390, offset is 1.3 and delta 0.3, which turns to page 2. A tap on
// a resting page does nothing, but one that caught a scroll midway still has to settle.
void PageView::onDragEnded(bool dragged) {
    float width = getContentSize().width;
    if (width <= 0) return;
    float offset = -getInnerContainerPosition().x / width;  // in pages
    if (!dragged && offset == static_cast<float>(current_)) return;
    float delta = offset - static_cast<float>(current_);
    int target = current_;
    if (std::abs(delta) >= 0.5f) {
        target = static_cast<int>(std::lround(offset));
    } else if (delta > 0.25f) {
        target = current_ + 1;
    } else if (delta < -0.25f) {
        target = current_ - 1;
    }
    scrollToPage(target);
}

void PageView::onAutoScrollEnded() {
    if (!turning_) return;
    turning_ = false;
    if (!pageCallback_) return;
    NodeCallbackGuard hold(this);
    // Called through a copy, since the listener may replace pageCallback_ while it runs.
    PageCallback callback = pageCallback_;
    guarded("page turn", [&] { callback(this); });
}

void PageView::onSizeChanged() {
    ScrollView::onSizeChanged();
    layoutPages();
}

std::string PageView::describe() const {
    return "pages=" + std::to_string(getPages().size()) + " current=" + std::to_string(current_);
}

void PageView::copyPropertiesFrom(const Node& other) {
    ScrollView::copyPropertiesFrom(other);
    current_ = static_cast<const PageView&>(other).current_;
}

void PageView::cloneInnerChildrenInto(ScrollView& copy) const {
    auto& view = static_cast<PageView&>(copy);
    int current = current_;
    for (Widget* page : getPages()) {
        Ref<Node> c = page->clone();
        view.addPage(static_cast<Widget*>(c.get()));
    }
    // Each addPage clamps the copy's index to the pages added so far, so a copy starting at 3
    // falls to 0 with the first page; it is restored once all are in.
    view.setCurrentPageIndex(current);
}

}  // namespace engine
