/*
 * Keeps at most three pages in a page view as a moving window over a ring of items. init places
 * the view and calls fill, which lays out the neighbours and shows the current item. With three
 * items or more, a turn reaches onTurn, which moves index_, swaps one edge page and goes back to
 * page 1. A page's tag is its item number, which getNowPageIndex reads back. The moves do nothing
 * until init has made the view.
 */
#include "client/treasure/AutoPageView.h"

#include "engine/core/Log.h"

namespace client {

void AutoPageView::init(engine::Widget* placeholder, engine::Widget* firstPage,
                        std::optional<int> startIndex, int items) {
    if (!placeholder || !placeholder->getParent() || !firstPage) {
        engine::logError("treasure", "AutoPageView::init without a placed placeholder or a first page");
        return;
    }
    release();
    view_ = engine::PageView::create();
    view_->setContentSize({kWidth, kHeight});
    view_->setTouchEnabled(true);
    view_->setAnchorPoint(placeholder->getAnchorPoint());
    view_->setPosition(placeholder->getPosition());
    view_->setLocalZOrder(placeholder->getLocalZOrder());
    placeholder->getParent()->addChild(view_.get());
    first_ = firstPage;
    count_ = items > 0 ? items : 0;
    fill(startIndex);
    // Added after fill, so the page changes made there cannot reach onTurn. The listener holds
    // this, so the object must stay where it is until release() takes the view out.
    view_->addPageTurnListener([this](engine::PageView*) { onTurn(); });
}

int AutoPageView::wrap(int item) const {
    if (count_ <= 0) return 0;
    if (item < 1) return count_;
    if (item > count_) return 1;
    return item;
}

engine::Ref<engine::Widget> AutoPageView::pageFor(int item) {
    engine::Ref<engine::Widget> page;
    // The caller's own page is used once per fill. Later pages are clones that carry its present
    // content until show() fills them again.
    if (!firstUsed_) {
        page = first_;
        firstUsed_ = true;
    } else {
        page = engine::Ref<engine::Widget>(dynamic_cast<engine::Widget*>(first_->clone().get()));
    }
    if (page) show(page.get(), item);
    return page;
}

void AutoPageView::show(engine::Widget* page, int item) {
    page->setTag(item);
    if (fillPage) fillPage(page, item);
}

void AutoPageView::fill(std::optional<int> startIndex) {
    if (!view_) return;
    for (engine::Widget* page : view_->getPages()) {
        if (page != first_.get()) view_->removePage(page);
    }
    if (first_->getParent() == view_->getInnerContainer()) view_->removePage(first_.get());
    firstUsed_ = false;
    index_ = 1;
    if (count_ == 0) return;
    if (count_ == 1) {
        view_->addPage(pageFor(1).get());
        view_->setCurrentPageIndex(0);
        return;
    }
    int left = 2, middle = 1, right = 2;
    // With 5 items a start of 3 gives the pages 2, 3, 4; without a start they are 5, 1, 2.
    if (count_ >= 3) {
        if (startIndex && *startIndex >= 2 && *startIndex <= count_ - 1) {
            index_ = *startIndex;
            left = index_ - 1;
            middle = index_;
            right = index_ + 1;
        } else {
            left = count_;
            middle = 1;
            right = 2;
        }
    }
    for (int item : {left, middle, right}) view_->addPage(pageFor(item).get());
    view_->setCurrentPageIndex(1);
}

void AutoPageView::onTurn() {
    if (!view_ || count_ < 2) return;
    const int at = view_->getCurrentPageIndex();
    // Page 1 is the resting place, so the setCurrentPageIndex(1) below can never count as a
    // further turn.
    if (at != 0 && at != 2) return;
    if (count_ == 2) {
        index_ = index_ == 1 ? 2 : 1;
        if (engine::Widget* far = view_->getPage(2 - at)) show(far, index_ == 1 ? 2 : 1);
        if (refresh) refresh();
        return;
    }
    // With 5 items at item 1 the pages are 5, 1, 2. A turn to page 0 makes 5 current, drops page 2
    // and puts 4 in front, giving 4, 5, 1.
    if (at == 0) {
        index_ = wrap(index_ - 1);
        if (engine::Widget* last = view_->getPage(2)) view_->removePage(last);
        view_->insertPage(pageFor(wrap(index_ - 1)).get(), 0);
    } else {
        index_ = wrap(index_ + 1);
        if (engine::Widget* head = view_->getPage(0)) view_->removePage(head);
        view_->addPage(pageFor(wrap(index_ + 1)).get());
    }
    view_->setCurrentPageIndex(1);
    if (refresh) refresh();
}

void AutoPageView::move_next_page() {
    if (!view_) return;
    view_->scrollToPage(2);
    if (refresh) refresh();
}

void AutoPageView::move_back_page() {
    if (!view_) return;
    view_->scrollToPage(0);
    if (refresh) refresh();
}

int AutoPageView::getNowPageIndex() const {
    if (!view_) return 0;
    engine::Widget* page = view_->getPage(view_->getCurrentPageIndex());
    return page ? page->getTag() : 0;
}

void AutoPageView::release() {
    if (view_) view_->removeFromParent();
    view_ = nullptr;
    first_ = nullptr;
    firstUsed_ = false;
    count_ = 0;
    index_ = 1;
}

}  // namespace client
