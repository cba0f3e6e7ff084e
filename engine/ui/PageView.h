// A page view: a horizontal scroll view of pages as large as the view itself. A drag that
// moves a quarter of a page turns to the next or previous page on release; otherwise the
// page springs back.
#pragma once

#include <functional>
#include <vector>

#include "engine/ui/ScrollView.h"

namespace engine {

class PageView : public ScrollView {
public:
    using PageCallback = std::function<void(PageView* sender)>;
    static constexpr float kTurnSeconds = 0.3f;

    PageView();
    static Ref<PageView> create() { return make<PageView>(); }

    // A page that already has a parent is refused.
    void addPage(Widget* page);
    // index is clamped to 0..count.
    void insertPage(Widget* page, int index);
    void removePage(Widget* page);
    void removePageAtIndex(int index);
    void removeAllPages();
    std::vector<Widget*> getPages() const;
    Widget* getPage(int index) const;

    // Turns to a page over time (clamped to the pages there are).
    void scrollToPage(int index, float seconds = kTurnSeconds);
    // Shows a page at once.
    void setCurrentPageIndex(int index);
    int getCurrentPageIndex() const { return current_; }

    // After a turn settles on a page. Not copied by clone().
    void addPageTurnListener(PageCallback callback) { pageCallback_ = std::move(callback); }

    const char* typeName() const override { return "PageView"; }
    std::string describe() const override;

protected:
    void onDragEnded(bool dragged) override;
    void onAutoScrollEnded() override;
    void onSizeChanged() override;
    Ref<Node> createCloneInstance() const override { return make<PageView>(); }
    void copyPropertiesFrom(const Node& other) override;
    void cloneInnerChildrenInto(ScrollView& copy) const override;

private:
    void layoutPages();
    int clampIndex(int index) const;

    mutable std::vector<NodeHandle> pages_;
    int current_ = 0;
    bool turning_ = false;
    PageCallback pageCallback_;
};

}  // namespace engine
