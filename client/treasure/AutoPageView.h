// The page carousel of the older formation upgrade screen: three pages at most over a ring of
// items (1 to n), the shown one in the middle; a turn to either side moves the current item
// one step, drops the far page and makes the new neighbour, so the ring seems endless.
//
//     AutoPageView pages;
//     pages.fillPage = [](engine::Widget* page, int item) { ... };   // the item's slots, badge
//     pages.refresh = UpdateUI_DeployUpgrade;
//     pages.init(placeholder, firstPage, startIndex, count);
//     pages.move_next_page();
//     pages.release();
#pragma once

#include <functional>
#include <optional>

#include "engine/node/Node.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Widget.h"

namespace client {

class AutoPageView {
public:
    static constexpr float kWidth = 552, kHeight = 559;

    // Fills a page with an item (1 to n); the page is tagged with the item before.
    std::function<void(engine::Widget* page, int item)> fillPage;
    // The screen's refresh after a turn.
    std::function<void()> refresh;

    // A touchable page view of 552 x 559 beside the placeholder (same parent, Z order,
    // position and anchor) with firstPage as its first page; then the fill, and the turns.
    void init(engine::Widget* placeholder, engine::Widget* firstPage, std::optional<int> startIndex,
              int items);
    // Every page but the first removed; the pages of the current item and its neighbours.
    void fill(std::optional<int> startIndex);
    // Scroll to page 2 / page 0; the turn rule recycles the pages.
    void move_next_page();
    void move_back_page();
    // The item (tag) of the shown page; 0 without one.
    int getNowPageIndex() const;
    // The page view removed.
    void release();

    engine::PageView* view() const { return view_.get(); }
    int currentIndex() const { return index_; }

private:
    void onTurn();
    // Page `at` made to show item: the first page itself at first, copies after.
    engine::Ref<engine::Widget> pageFor(int item);
    void show(engine::Widget* page, int item);
    int wrap(int item) const;

    engine::Ref<engine::PageView> view_;
    engine::Ref<engine::Widget> first_;
    bool firstUsed_ = false;
    int count_ = 0;
    int index_ = 1;
};

}  // namespace client
