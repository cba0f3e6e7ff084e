// AutoListViewHandler: where its list goes, how many rows it holds, recycling under real drags
// in both directions without making widgets, jumps near the start and the end of the data,
// refreshes with the same or another count, steps near the end and steps larger than the held
// rows, the nearest-row position and the paging scrolls, rows without extent, the overlay,
// selection events, release and a handler dropped while its list lives on.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numeric>
#include <vector>

#include "client/frame/DebugLog.h"
#include "client/kit/AutoListViewHandler.h"
#include "engine/input/Input.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

using namespace client;
using engine::Ref;
using engine::ScrollDirection;

namespace {

// With scale 1 an entry equals its position counted from 1, so the tags read back from rows can be
// compared with range(). numbers(50, 10) runs from 10 to 500.
std::vector<int> numbers(int n, int scale = 1) {
    std::vector<int> v(static_cast<size_t>(n));
    std::iota(v.begin(), v.end(), 1);
    for (int& x : v) x *= scale;
    return v;
}

// Both ends are included; from above to gives an empty vector.
std::vector<int> range(int from, int to) {
    std::vector<int> v;
    for (int i = from; i <= to; ++i) v.push_back(i);
    return v;
}

class AutoListViewTest : public testsupport::EngineFixture {
protected:
    // The base goes first because it provides the scene that the screen is added to.
    void SetUp() override {
        EngineFixture::SetUp();
        setDebugMode(true);
        screen = engine::Layout::create({960, 640});
        scene->addChild(screen.get());
    }
    void TearDown() override {
        // Turned off again here so that the setting does not carry over into other tests.
        setDebugMode(false);
        EngineFixture::TearDown();
    }

    // A placeholder at the origin of the screen: 300 x 200 for vertical lists, 300 x 40 for
    // horizontal ones; rows of 100 x 40 (or rowSize).
    Ref<engine::Layout> place(AutoListViewHandler<int>& h, ScrollDirection direction,
                              std::vector<int> entries, engine::Size rowSize = {100, 40}) {
        engine::Size size =
            direction == ScrollDirection::Vertical ? engine::Size{300, 200} : engine::Size{300, 40};
        Ref<engine::Layout> placeholder = engine::Layout::create(size);
        screen->addChild(placeholder.get());
        // The callbacks capture the fixture to count calls, so the handler must not use them after
        // the test ends.
        h.init(
            placeholder.get(), direction,
            [this](engine::Widget* row, const int& entry) {
                ++fills;
                // The tag is the trace a fill leaves on a row; shown() reads it to tell which
                // entry a widget stands for.
                row->setTag(entry);
                return row;
            },
            [this, rowSize](const int&) {
                // Counts the widgets made. Tests set it to zero after building the list, so it
                // then shows whether a later step reused rows or made new ones.
                ++creates;
                return Ref<engine::Widget>(engine::Layout::create(rowSize));
            },
            std::move(entries), [this](engine::ListView*, int event) { touches.push_back(event); });
        // Callers may drop the result, since the screen keeps the placeholder as its child.
        return placeholder;
    }

    // The entries the held widgets show, in list order.
    static std::vector<int> shown(const AutoListViewCore& h) {
        std::vector<int> out;
        for (engine::Widget* w : h.list_view->getItems()) out.push_back(w->getTag());
        return out;
    }

    // Where the start edge is, in rows (row plus margin) from the start of the data.
    static float position(const AutoListViewCore& h) {
        engine::ListView& list = *h.list_view;
        engine::Vec2 p = list.getInnerContainerPosition();
        engine::Size inner = list.getInnerContainerSize(), view = list.getContentSize();
        bool vertical = h.list_view_direction == ScrollDirection::Vertical;
        // A vertical container's y is view minus inner height at the top and 0 at the bottom, so
        // it is turned into a distance from the top. Nine rows of 40 with margins of 10 are 440
        // high: in a view of 200, y = -100 gives 440 - 200 - 100 = 140. Horizontally the distance
        // is just -x.
        float distance = vertical ? inner.height - view.height + p.y : -p.x;
        // Adding the index of the first held entry keeps the value steady when rows are recycled:
        // the index goes up by as many rows as the container moves back. With 140 and rows of 50,
        // an index of 2 gives 2 + 2.8 = 4.8.
        return h.cur_first_item_index + distance / (h.everyDis + list.getItemsMargin());
    }

    int creates = 0;
    int fills = 0;
    std::vector<int> touches;
    Ref<engine::Layout> screen;
    testsupport::LogCapture log;
};

TEST_F(AutoListViewTest, InitPlacesTheListOverThePlaceholderAndHoldsWhatFitsPlusFour) {
    AutoListViewHandler<int> h;
    Ref<engine::Layout> placeholder = engine::Layout::create({300, 40});
    placeholder->setPosition(30, 20);
    placeholder->setAnchorPoint({0.5f, 0.5f});
    screen->addChild(placeholder.get(), 4);
    h.init(
        placeholder.get(), ScrollDirection::Horizontal,
        [](engine::Widget* row, const int& entry) {
            row->setTag(entry);
            return row;
        },
        [](const int&) {
            return Ref<engine::Widget>(engine::Layout::create({100, 40}));
        },
        numbers(200));
    engine::ListView* list = h.list_view.get();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getParent(), screen.get());
    // One above the placeholder's order of 4, so the list is drawn over it.
    EXPECT_EQ(list->getLocalZOrder(), 5);
    EXPECT_EQ(list->getPosition(), engine::Vec2(30, 20));
    EXPECT_EQ(list->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    EXPECT_EQ(list->getContentSize().width, 300);
    EXPECT_EQ(list->getDirection(), ScrollDirection::Horizontal);
    EXPECT_TRUE(list->isBounceEnabled());
    EXPECT_EQ(list->getItemsMargin(), 10);
    // 300 / 100 + 1 + 3 rows.
    EXPECT_EQ(h.exist_item_count, 7);
    EXPECT_EQ(shown(h), range(1, 7));
    // The row's own width without the margin; from one row to the next it is 110.
    EXPECT_EQ(h.everyDis, 100);
    // row_tag counts entries from 0 and is separate from the widget's tag, which the fill set to 7
    // on this row.
    EXPECT_EQ(h.row_tag(list->getItem(6)), 6);
    EXPECT_EQ(h.parent_layout.get(), placeholder.get());

    // One init per handler.
    h.init(placeholder.get(), ScrollDirection::Vertical, nullptr, nullptr, numbers(3));
    // The second call only logs: the list stays the same, and the null callbacks passed with it
    // are not put to use.
    EXPECT_EQ(h.list_view.get(), list);
    EXPECT_EQ(log.count("init on a handler that has a list"), 1);
}

TEST_F(AutoListViewTest, JumpShowsTheWindowAndScrollsToItInTheNextFrame) {
    struct Case {
        int index;
        int first, last;  // entries shown
        float innerX;     // where the scroll ends: widget (index - first + 1) at the start
    };
    // Entry 150 can be the first of the seven held rows, so nothing is left to scroll. For 198 the
    // window can start no later than 200 - 7 + 1 = 194, which makes 198 the fifth row: 4 * 110 =
    // 440.
    for (Case c : {Case{150, 150, 156, 0}, Case{198, 194, 200, -440}}) {
        SCOPED_TRACE(c.index);
        AutoListViewHandler<int> h;
        place(h, ScrollDirection::Horizontal, numbers(200));
        creates = 0;
        h.jump_to_item(c.index);
        EXPECT_EQ(shown(h), range(c.first, c.last));
        EXPECT_EQ(h.cur_first_item_index, c.first - 1);
        EXPECT_EQ(h.cur_last_item_index, c.last - 1);
        EXPECT_EQ(creates, 0);
        ASSERT_TRUE(h.the_schedule_entry.has_value());
        // The rows already show the new window, but the scroll is only scheduled and the container
        // has not moved yet.
        EXPECT_EQ(h.list_view->getInnerContainerPosition().x, 0);
        frames(1);
        EXPECT_FALSE(h.the_schedule_entry.has_value());
        frames(60);
        EXPECT_NEAR(h.list_view->getInnerContainerPosition().x, c.innerX, 0.01);
        // The scroll that finishes a jump must not set off recycling, which would move the window
        // just chosen.
        EXPECT_EQ(shown(h), range(c.first, c.last));
    }
}

TEST_F(AutoListViewTest, DraggingThroughRecyclesTheHeldWidgetsInBothDirections) {
    struct Case {
        const char* name;
        ScrollDirection direction;
        int held;
        // Content follows the finger, so the end comes nearer by dragging up in a vertical list
        // and left in a horizontal one.
        engine::Vec2 towardEnd;  // a finger step that scrolls toward the end
    };
    // The held rows follow from the sizes in place(): 200 / 40 + 1 + 3 = 9 and 300 / 100 + 1 + 3 =
    // 7.
    for (Case c : {Case{"vertical", ScrollDirection::Vertical, 9, {0, 6}},
                   Case{"horizontal", ScrollDirection::Horizontal, 7, {-6, 0}}}) {
        SCOPED_TRACE(c.name);
        AutoListViewHandler<int> h;
        place(h, c.direction, numbers(50));
        ASSERT_EQ(h.exist_item_count, c.held);
        creates = 0;
        for (float sign : {1.0f, -1.0f}) {
            engine::Vec2 finger{150, 20};
            engine::input().touchBegan(0, finger);
            float before = position(h);
            // 1200 moves of 6 cover 7200 units, more than the longer of the two lists: 50 rows of
            // 100 with 49 margins of 10 are 5490.
            for (int move = 0; move < 1200; ++move) {
                finger = finger + c.towardEnd * sign;
                engine::input().touchMoved(0, finger);
                frames(1);
                std::vector<int> s = shown(h);
                ASSERT_EQ(s.size(), static_cast<size_t>(c.held));
                // The index fields count from 0 and the entries from 1. Comparing the whole range
                // also catches a gap, a repeat or a wrong order among the recycled rows.
                ASSERT_EQ(s, range(h.cur_first_item_index + 1, h.cur_last_item_index + 1));
                float now = position(h);
                // One move is 6 / 50 = 0.12 rows vertically and about 0.05 horizontally. Recycling
                // without shifting the container to match would show as a jump of a whole row or
                // more.
                ASSERT_LT(std::abs(now - before), 0.5f) << "move " << move;
                before = now;
            }
            engine::input().touchEnded(0, finger);
            // Gives the list time to settle after the finger lifts, since it may have been pulled
            // past its end.
            frames(30);
            // The last window is 42 to 50 with nine rows held and 44 to 50 with seven.
            EXPECT_EQ(shown(h), sign > 0 ? range(51 - c.held, 50) : range(1, c.held));
        }
        // Recycling refills the widgets it holds; it never makes one.
        EXPECT_EQ(creates, 0);
        h.release();
    }
}

TEST_F(AutoListViewTest, EntriesThatAllFitNeverRecycle) {
    AutoListViewHandler<int> h;
    place(h, ScrollDirection::Vertical, numbers(6));
    // The formula would give nine rows, but no more are held than there are entries.
    EXPECT_EQ(h.exist_item_count, 6);
    engine::input().touchBegan(0, {150, 20});
    for (int y = 20; y < 400; y += 5) engine::input().touchMoved(0, {150, static_cast<float>(y)});
    engine::input().touchEnded(0, {150, 400});
    frames(30);
    EXPECT_EQ(shown(h), range(1, 6));
    EXPECT_EQ(h.cur_first_item_index, 0);
}

TEST_F(AutoListViewTest, RefreshWithTheSameCountRefillsInPlaceAnotherCountRebuilds) {
    AutoListViewHandler<int> h;
    place(h, ScrollDirection::Vertical, numbers(50));
    h.deal_scroll_to_last();
    h.deal_scroll_to_last();
    // Puts the list at a place that neither a rebuild nor a jump would choose, so the refresh can
    // be seen to leave it alone.
    h.list_view->setInnerContainerPosition({0, -100});
    ASSERT_EQ(shown(h), range(3, 11));
    creates = 0;

    // The count is still 50, so the nine held widgets keep their entries 3 to 11 and are only
    // filled again with the new values, 30 to 110.
    h.refresh_all_item(numbers(50, 10));
    EXPECT_EQ(shown(h), (std::vector<int>{30, 40, 50, 60, 70, 80, 90, 100, 110}));
    EXPECT_EQ(h.list_view->getInnerContainerPosition().y, -100);
    EXPECT_EQ(creates, 0);

    // With another count the window goes back to the start, and all nine widgets are made anew.
    h.refresh_all_item(numbers(30));
    EXPECT_EQ(shown(h), range(1, 9));
    EXPECT_EQ(h.cur_first_item_index, 0);
    EXPECT_TRUE(h.first_scroll);
    EXPECT_EQ(creates, 9);
}

TEST_F(AutoListViewTest, AnEmptyInitMakesTheListAndALaterRefreshBuildsIt) {
    AutoListViewHandler<int> h;
    place(h, ScrollDirection::Vertical, {});
    ASSERT_NE(h.list_view, nullptr);
    EXPECT_EQ(h.exist_item_count, 0);
    EXPECT_EQ(h.list_view->getItemCount(), 0u);
    // Without entries a jump returns before it schedules anything.
    h.jump_to_item(1);
    EXPECT_FALSE(h.the_schedule_entry.has_value());
    EXPECT_EQ(h.get_active_item(1), nullptr);

    // The number of held rows is worked out only now, when there are entries to make rows from.
    h.refresh_all_item(numbers(20));
    EXPECT_EQ(shown(h), range(1, 9));
}

TEST_F(AutoListViewTest, StepsMoveWhatTheDataAndTheHeldRowsAllow) {
    struct Case {
        const char* name;
        int entries, stepCount;
        bool towardEnd;
        int firstShown;  // after the step
    };
    // Held: 9 rows (200 / 40 + 1 + 3), built before the step count changes.
    const Case steps[] = {
        {"seven rows toward the end", 20, 7, true, 8},
        {"then only the four left", 20, 7, true, 12},
        {"then none: the last entry is held", 20, 7, true, 12},
        {"seven back toward the start", 20, 7, false, 5},
        {"back again: only the four before", 20, 7, false, 1},
    };
    AutoListViewHandler<int> h;
    place(h, ScrollDirection::Vertical, numbers(20));
    h.set_once_move_count(7);
    // The cases share one handler and must run in order, each starting from the window the last
    // one left: 1 to 9, then 8 to 16, after which only 17 to 20 remain and the step shrinks to
    // four.
    for (const Case& c : steps) {
        SCOPED_TRACE(c.name);
        c.towardEnd ? h.deal_scroll_to_last() : h.deal_scroll_to_first();
        EXPECT_EQ(shown(h), range(c.firstShown, c.firstShown + 8));
    }

    // A step larger than the held rows moves the held rows only.
    AutoListViewHandler<int> big;
    place(big, ScrollDirection::Vertical, numbers(200));
    // 191 entries are left, so the data would allow all 50; the limit is the nine held widgets,
    // and the window goes from 1 to 10.
    big.set_once_move_count(50);
    big.deal_scroll_to_last();
    EXPECT_EQ(shown(big), range(10, 18));

    // One row from the bottom keeps the same entries on screen: one row plus margin higher.
    AutoListViewHandler<int> one;
    place(one, ScrollDirection::Vertical, numbers(200));
    one.list_view->jumpToBottom();
    // At the bottom the distance is 440 - 200 = 240, or 4.8 rows. The step raises the first index
    // by 1 and lowers the distance to 190, or 3.8 rows, so the sum stays 4.8.
    float before = position(one);
    one.deal_scroll_to_last();
    EXPECT_EQ(shown(one), range(2, 10));
    EXPECT_NEAR(position(one), before, 1e-4);
}

TEST_F(AutoListViewTest, NearestRowAndPagingScrolls) {
    AutoListViewHandler<int> h;
    place(h, ScrollDirection::Horizontal, numbers(200));
    struct Case {
        float innerX;
        int index;  // rows of 110: above half a row goes up, up to half drops
    };
    // 160 is one row and 50 over, less than half of 110, so the index is 1. 165 is exactly half a
    // row over and still gives 1, while 170 gives 2.
    for (Case c : {Case{0, 0}, Case{-160, 1}, Case{-165, 1}, Case{-170, 2}, Case{-440, 4}}) {
        h.list_view->setInnerContainerPosition({c.innerX, 0});
        EXPECT_EQ(h.get_Index(), c.index) << c.innerX;
    }
    h.list_view->setInnerContainerPosition({-165, 0});
    // Paging starts from the nearest row, not from the exact offset: 165 counts as row 1, so
    // forward ends at row 2, 2 * 110 = 220.
    h.scroll_Foward(0.2f);
    frames(30);
    EXPECT_NEAR(h.list_view->getInnerContainerPosition().x, -220, 0.01);
    // One row back from row 2, to 110.
    h.scroll_Back();
    frames(40);
    EXPECT_NEAR(h.list_view->getInnerContainerPosition().x, -110, 0.01);
    EXPECT_EQ(shown(h), range(1, 7));
}

TEST_F(AutoListViewTest, RowsWithoutExtentAndNoMarginDivideByNothing) {
    AutoListViewHandler<int> h;
    // Set before place() so that the list is built with it. With rows of width 0 the distance from
    // row to row is then 0, the value the index and scroll calculations divide by.
    h.set_items_margin(0);
    place(h, ScrollDirection::Horizontal, numbers(30), {0, 40});
    EXPECT_EQ(log.count("no extent"), 1);
    EXPECT_EQ(h.exist_item_count, 4);  // 1 + 3
    EXPECT_EQ(h.get_Index(), 0);
    h.scroll_Back();
    h.scroll_Foward();
    h.scroll_to_innner_index(3, 0.5f);
    h.handle_scrolling();
    h.handle_scrolling();
    h.handle_scrolling();
    h.jump_to_item(20);
    frames(40);
    engine::Vec2 p = h.list_view->getInnerContainerPosition();
    // A float division by zero gives infinity or NaN without stopping the program, so the position
    // is checked for both after every call that might divide.
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
    EXPECT_EQ(shown(h), range(20, 23));
}

TEST_F(AutoListViewTest, RowsReportSelectionAndSingleEntriesRefill) {
    AutoListViewHandler<int> h;
    place(h, ScrollDirection::Vertical, numbers(50));
    // Row 1 sits at the top of the 200-high list.
    engine::input().tap({50, 180});
    // One tap reports two events, 0 and then 1.
    EXPECT_EQ(touches, (std::vector<int>{0, 1}));

    h.jump_to_item(10);
    // The window is 10 to 18, and the result counts from 1, so 12 is the third row. 9 and 19 lie
    // just outside on either side and give no index.
    EXPECT_EQ(h.get_index_in_show_range(12), 3);
    EXPECT_EQ(h.get_index_in_show_range(9), std::nullopt);
    EXPECT_EQ(h.get_index_in_show_range(19), std::nullopt);
    // getItem counts from 0, so the third row is item 2.
    EXPECT_EQ(h.get_active_item(12), h.list_view->getItem(2));
    fills = 0;
    h.set_one_item(12, 1200);
    // The entry is held, so its widget is filled again at once.
    EXPECT_EQ(h.get_active_item(12)->getTag(), 1200);
    h.set_one_item(40, 4000);  // not held: stored only
    EXPECT_EQ(fills, 1);
    // Entry numbers count from 1 and the stored data from 0. The new value would reach a widget
    // when a later fill uses that entry.
    EXPECT_EQ(h.all_item_infos[39], 4000);
    // One past the 50 entries: the call is logged.
    h.set_one_item(51, 0);
    EXPECT_EQ(log.count("set_one_item(51)"), 1);
}

TEST_F(AutoListViewTest, OverlayReleaseAndAHandlerDroppedBeforeItsList) {
    // Declared outside the block so that this reference keeps the list alive after its handler is
    // destroyed.
    Ref<engine::ListView> survivor;
    {
        AutoListViewHandler<int> h;
        place(h, ScrollDirection::Vertical, numbers(50));
        h.setManualScroll(true);
        // The overlay is a sibling of the list, found by name, with the list's height and one step
        // above it in order.
        engine::Node* mask = screen->getChildByName(AutoListViewCore::kMaskName);
        ASSERT_NE(mask, nullptr);
        EXPECT_EQ(mask->getContentSize().height, 200);
        EXPECT_EQ(mask->getLocalZOrder(), h.list_view->getLocalZOrder() + 1);
        // The overlay lets the drag through to the list.
        engine::input().touchBegan(0, {150, 20});
        for (int y = 20; y < 400; y += 5) engine::input().touchMoved(0, {150, float(y)});
        engine::input().touchEnded(0, {150, 400});
        // A changed first index shows that the drag both reached the list and recycled its rows.
        EXPECT_GT(h.cur_first_item_index, 0);
        h.setManualScroll(false);
        EXPECT_EQ(screen->getChildByName(AutoListViewCore::kMaskName), nullptr);

        // Release cancels a pending jump scroll and takes the list away.
        frames(30);
        h.jump_to_item(30);
        // A reference of its own, because release() drops the handler's and the list is still
        // examined afterwards.
        engine::Ref<engine::ListView> list = h.list_view;
        const engine::Vec2 at = list->getInnerContainerPosition();
        h.release();
        EXPECT_EQ(h.list_view, nullptr);
        EXPECT_FALSE(h.the_schedule_entry.has_value());
        EXPECT_EQ(list->getParent(), nullptr);
        frames(40);
        // The scroll of the jump to 30 was still pending at release; 40 frames later the list has
        // not moved, so it never ran.
        EXPECT_EQ(list->getInnerContainerPosition(), at);
        h.release();  // nothing left to release

        AutoListViewHandler<int> dropped;
        place(dropped, ScrollDirection::Vertical, numbers(50));
        survivor = dropped.list_view;
        // Leaves a scroll scheduled while the handler goes out of scope at the end of the block.
        dropped.jump_to_item(20);
    }
    // The list outlives its handler: scrolling it and the next frames call back into nothing.
    EXPECT_EQ(survivor->getParent(), nullptr);
    // Back on the screen, the list runs through frames again, which would reach any callback still
    // tied to the destroyed handler.
    screen->addChild(survivor.get());
    survivor->scrollToBottom(0.2f, false);
    frames(30);
    // 0 is the bottom of a vertical list, so the list still scrolls by itself without a handler.
    EXPECT_EQ(survivor->getInnerContainerPosition().y, 0);
}

}  // namespace
