// List views: the inner container's coordinates, jumps and timed scrolls (clamped, NaN-safe),
// layout at the next frame, dragging through touch-enabled rows, bounce, clones; page views.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/debug/TreeDump.h"
#include "engine/input/Input.h"
#include "engine/node/NodeHooks.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/PageView.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// Layout is put off to the next frame, so tests that read sizes or positions right after adding
// rows call refreshView first.
class ListViewTest : public testsupport::EngineFixture {
protected:
    // A list in the scene at (100, 100).
    Ref<ListView> makeList(ScrollDirection direction, Size view) {
        Ref<ListView> list = ListView::create();
        list->setDirection(direction);
        list->setContentSize(view);
        list->setPosition(100, 100);
        scene->addChild(list.get());
        return list;
    }
    // Rows that do not take touches themselves.
    static void addRows(ListView& list, int count, Size size) {
        for (int i = 0; i < count; ++i) {
            Ref<Layout> row = Layout::create(size);
            row->setTag(i);
            // The local reference ends with each pass, so from here on the list is what keeps the
            // row alive.
            list.pushBackCustomItem(row.get());
        }
    }
};

// The range comes from the overflow: ten rows of 100 make 1000, less the view's 300 leaves 700, so
// the inner container moves between -700 and 0. A margin of 10 adds nine gaps, not ten: 1090 and
// -790. As y points up, 0 percent is the top of a vertical list and its lowest y, while a
// horizontal list starts at 0 and runs down to -700.
TEST_F(ListViewTest, InnerContainerRunsFromMinusTheOverflowToZero) {
    struct Case {
        const char* name;
        ScrollDirection direction;
        Size view, item;
        float margin;
        Size inner;
        // Inner position at 0, 50 and 100 percent.
        float at0, at50, at100;
    };
    const Case cases[] = {
        {"vertical",
         ScrollDirection::Vertical,
         {200, 300},
         {200, 100},
         0,
         {200, 1000},
         -700,
         -350,
         0},
        {"vertical with margins",
         ScrollDirection::Vertical,
         {200, 300},
         {200, 100},
         10,
         {200, 1090},
         -790,
         -395,
         0},
        {"horizontal",
         ScrollDirection::Horizontal,
         {300, 200},
         {100, 200},
         0,
         {1000, 200},
         0,
         -350,
         -700},
    };
    for (const auto& c : cases) {
        Ref<ListView> list = makeList(c.direction, c.view);
        list->setItemsMargin(c.margin);
        addRows(*list, 10, c.item);
        list->refreshView();
        EXPECT_EQ(list->getInnerContainerSize(), c.inner) << c.name;
        bool vertical = c.direction == ScrollDirection::Vertical;
        auto axis = [&] {
            Vec2 p = list->getInnerContainerPosition();
            return vertical ? p.y : p.x;
        };
        auto jump = [&](float percent) {
            vertical ? list->jumpToPercentVertical(percent)
                     : list->jumpToPercentHorizontal(percent);
        };
        jump(0);
        EXPECT_FLOAT_EQ(axis(), c.at0) << c.name;
        jump(50);
        EXPECT_FLOAT_EQ(axis(), c.at50) << c.name;
        jump(100);
        EXPECT_FLOAT_EQ(axis(), c.at100) << c.name;

        // The first item sits at the top (or the left), the last at the bottom (or the right).
        Widget* first = list->getItem(0);
        Widget* last = list->getItem(9);
        if (vertical) {
            // Item positions are counted from the bottom of the inner container, so the first row
            // has the largest y: 1000 - 100 = 900, or 990 with margins.
            EXPECT_FLOAT_EQ(first->getPositionY(), c.inner.height - c.item.height) << c.name;
            EXPECT_FLOAT_EQ(last->getPositionY(), 0) << c.name;
        } else {
            EXPECT_FLOAT_EQ(first->getPositionX(), 0) << c.name;
            EXPECT_FLOAT_EQ(last->getPositionX(), c.inner.width - c.item.width) << c.name;
        }
        // Takes the list out of the scene before the next case puts its own at the same place.
        list->removeFromParent();
    }
}

TEST_F(ListViewTest, JumpsAndScrollsAreClampedAndSafeWithNonFiniteValues) {
    // Content smaller than the view: the inner container is the view's size and stays at 0.
    Ref<ListView> small = makeList(ScrollDirection::Vertical, {200, 300});
    // Two rows of 100 fill only 200 of the 300, so there is no overflow and each percentage,
    // finite or not, has to give the same position.
    addRows(*small, 2, {200, 100});
    small->refreshView();
    EXPECT_EQ(small->getInnerContainerSize(), Size(200, 300));
    for (float p : {0.0f, 50.0f, 100.0f, kNaN, kInf, -kInf}) {
        small->jumpToPercentVertical(p);
        EXPECT_EQ(small->getInnerContainerPosition(), Vec2(0, 0)) << p;
        small->jumpToPercentHorizontal(p);
        EXPECT_EQ(small->getInnerContainerPosition(), Vec2(0, 0)) << p;
    }

    Ref<ListView> list = makeList(ScrollDirection::Vertical, {200, 300});
    addRows(*list, 10, {200, 100});
    list->refreshView();
    struct Case {
        float percent;
        float y;
    };
    // Finite percentages are clamped to 0-100 first, so 150 acts as 100 and -20 as 0; 25 gives
    // -700 + 0.25 * 700 = -525. The infinities go to the nearer end, and NaN counts as 0.
    const Case cases[] = {{kNaN, -700}, {kInf, 0},   {-kInf, -700},
                          {150, 0},     {-20, -700}, {25, -525}};
    for (const auto& c : cases) {
        // Starts from -350, which no case expects, so a jump that did nothing would fail.
        list->jumpToPercentVertical(50);
        list->jumpToPercentVertical(c.percent);
        EXPECT_FLOAT_EQ(list->getInnerContainerPosition().y, c.y) << c.percent;
        // Over a time that is no time, a scroll jumps.
        list->jumpToPercentVertical(50);
        list->scrollToPercentVertical(c.percent, kNaN, true);
        EXPECT_FALSE(list->isAutoScrolling());
        EXPECT_FLOAT_EQ(list->getInnerContainerPosition().y, c.y) << c.percent;
        // Over real time it ends at the same place.
        list->jumpToPercentVertical(50);
        list->scrollToPercentVertical(c.percent, 0.2f, true);
        frames(20);
        EXPECT_FLOAT_EQ(list->getInnerContainerPosition().y, c.y) << c.percent;
    }
    // Set positions are kept in range; a non-finite coordinate is ignored.
    list->setInnerContainerPosition({0, -5000});
    // Only y was out of range: it stops at the lower end, -700, and x stays 0.
    EXPECT_EQ(list->getInnerContainerPosition(), Vec2(0, -700));
    list->setInnerContainerPosition({kNaN, kInf});
    EXPECT_EQ(list->getInnerContainerPosition(), Vec2(0, -700));
}

// Follows one list through adding, removing and resizing. The content's top stays at the view's
// top each time, which puts the inner container at view height minus inner height.
TEST_F(ListViewTest, LayoutWaitsForTheNextFrameUnlessRefreshedNow) {
    Ref<ListView> list = makeList(ScrollDirection::Vertical, {200, 300});
    addRows(*list, 5, {200, 100});
    EXPECT_TRUE(list->isRefreshPending());
    // Until the layout runs, the inner container still has the view's size and the rows have not
    // been placed. After the frame five rows make 500, with the first at 500 - 100 = 400.
    EXPECT_EQ(list->getInnerContainerSize(), Size(200, 300));
    EXPECT_EQ(list->getItem(0)->getPosition(), Vec2(0, 0));
    frames(1);
    EXPECT_FALSE(list->isRefreshPending());
    EXPECT_EQ(list->getInnerContainerSize(), Size(200, 500));
    EXPECT_EQ(list->getItem(0)->getPosition(), Vec2(0, 400));
    // A new inner container keeps the top of the content in place.
    EXPECT_FLOAT_EQ(list->getInnerContainerPosition().y, -200);

    list->removeLastItem();
    // Removing a row also waits: the old 500 stays until refreshView, which works without a frame.
    // Then four rows make 400 and the top is at 300 - 400 = -100.
    EXPECT_EQ(list->getInnerContainerSize(), Size(200, 500));
    list->refreshView();
    EXPECT_FALSE(list->isRefreshPending());
    EXPECT_EQ(list->getInnerContainerSize(), Size(200, 400));
    EXPECT_FLOAT_EQ(list->getInnerContainerPosition().y, -100);

    // The list grows by a row's height: laid out again at the next frame, still at the top.
    list->setContentSize({200, 470});
    frames(1);
    // The view is now taller than the four rows' 400, so the inner container takes the view's
    // height and there is nothing left to scroll. The rows stay at the top, the first at 470 - 100
    // = 370, and the gap is below them.
    EXPECT_EQ(list->getInnerContainerSize(), Size(200, 470));
    EXPECT_EQ(list->getItem(0)->getPosition(), Vec2(0, 370));
    EXPECT_FLOAT_EQ(list->getInnerContainerPosition().y, 0);
}

// The scroll runs from -700 to 0 in one second. Halfway, the even one has covered half the way,
// -350. The eased one is quick at first and has covered 0.875 of it, as 1 - (1 - t)^3 gives for t
// = 0.5, which leaves -87.5.
TEST_F(ListViewTest, TimedScrollsMoveOverTimeAndReportTheirEvents) {
    struct Case {
        bool eased;
        float atHalfTime;
    };
    for (const auto& c : {Case{false, -350}, Case{true, -87.5f}}) {
        Ref<ListView> list = makeList(ScrollDirection::Vertical, {200, 300});
        addRows(*list, 10, {200, 100});
        list->refreshView();
        list->jumpToTop();
        std::vector<ScrollEvent> events;
        list->addEventListener([&](Widget*, ScrollEvent e) { events.push_back(e); });
        list->scrollToBottom(1.0f, c.eased);
        frames(30, 1.0f / 60);
        EXPECT_NEAR(list->getInnerContainerPosition().y, c.atHalfTime, 0.5) << c.eased;
        // 30 and 31 frames make 61, one more than a second needs, so rounding in the summed frame
        // times cannot leave the scroll just short of its end.
        frames(31, 1.0f / 60);
        EXPECT_FLOAT_EQ(list->getInnerContainerPosition().y, 0);
        EXPECT_FALSE(list->isAutoScrolling());
        // Stops the test here if too few events came, since back() below must not be called on an
        // empty vector.
        ASSERT_GE(events.size(), 3u);
        // The list reports each frame of movement, but reaching the bottom only once, and the end
        // of the scroll comes after everything else.
        EXPECT_GE(std::count(events.begin(), events.end(), ScrollEvent::Scrolling), 60);
        EXPECT_EQ(std::count(events.begin(), events.end(), ScrollEvent::ScrollToBottom), 1);
        EXPECT_EQ(events.back(), ScrollEvent::AutoScrollEnded);
        list->removeFromParent();
    }
}

TEST_F(ListViewTest, ATouchOnAButtonRowStillScrollsTheListAndCancelsTheRow) {
    Ref<ListView> list = makeList(ScrollDirection::Vertical, {200, 300});
    // Sized up front and never resized, as each row's callback writes into its own entry by index.
    std::vector<std::vector<int>> rowPhases(10);
    for (int i = 0; i < 10; ++i) {
        Ref<Button> row = Button::create();
        row->setContentSize({200, 100});
        row->addTouchEventListener([&rowPhases, i](Widget*, int p) { rowPhases[i].push_back(p); });
        list->pushBackCustomItem(row.get());
    }
    list->refreshView();
    list->jumpToTop();  // rows 0-2 show; row 0 covers world y 300-400
    std::vector<int> listPhases, selection;
    list->addTouchEventListener([&](Widget*, int p) { listPhases.push_back(p); });
    list->addSelectionEventListener([&](ListView*, int e) { selection.push_back(e); });

    // A tap on a row: the row gets it, the list hears it too and reports the selection.
    input().tap({150, 250});
    EXPECT_EQ(rowPhases[1], (std::vector<int>{kTouchBegan, kTouchEnded}));
    EXPECT_EQ(listPhases, (std::vector<int>{kTouchBegan, kTouchEnded}));
    EXPECT_EQ(selection, (std::vector<int>{0, 1}));
    EXPECT_EQ(list->getCurSelectedIndex(), 1);

    listPhases.clear();
    selection.clear();
    input().touchBegan(0, {150, 350});
    // A move of 5 reaches both the row and the list, but the row stays highlighted and the list
    // stays at -700.
    input().touchMoved(0, {150, 355});  // within the start distance: no scrolling yet
    EXPECT_TRUE(list->getItem(0)->isHighlighted());
    EXPECT_FLOAT_EQ(list->getInnerContainerPosition().y, -700);
    // The row follows the finger, so the release is still on it: only the scroll cancels it.
    input().touchMoved(0, {150, 380});
    // The list moves by the 25 between the last two touch points, 355 to 380, and not by the whole
    // 30 since the touch began: -700 + 25 = -675.
    EXPECT_FLOAT_EQ(list->getInnerContainerPosition().y, -675);
    EXPECT_FALSE(list->getItem(0)->isHighlighted());
    input().touchEnded(0, {150, 380});
    // The row still hears the move that starts the scroll and is cancelled after it, so the
    // release does not reach it as an ended. The list hears the touch through to its end.
    EXPECT_EQ(rowPhases[0],
              (std::vector<int>{kTouchBegan, kTouchMoved, kTouchMoved, kTouchCancelled}));
    EXPECT_EQ(listPhases, (std::vector<int>{kTouchBegan, kTouchMoved, kTouchMoved, kTouchEnded}));
    // Both selection events come even though the touch turned into a scroll, and the selected
    // index moves from 1 to 0.
    EXPECT_EQ(selection, (std::vector<int>{0, 1}));
    EXPECT_EQ(list->getCurSelectedIndex(), 0);

    // A list with touch off does not scroll; its rows still work (row 0 shows at 325-400).
    list->setTouchEnabled(false);
    // The finger travels 55, more than enough to scroll a moment ago, but stays within the visible
    // part of row 0, so the row gets a normal release.
    input().touchBegan(0, {150, 340});
    input().touchMoved(0, {150, 395});
    input().touchEnded(0, {150, 395});
    EXPECT_FLOAT_EQ(list->getInnerContainerPosition().y, -675);
    EXPECT_EQ(rowPhases[0].back(), kTouchEnded);
}

// Runs the same drag with bounce on and off. At the top the container is already at its lowest y,
// so pulling down by 100 tries to take it below -700: with bounce it goes there and comes back,
// without it the position holds.
TEST_F(ListViewTest, BounceLetsADragPassTheEdgeAndSpringsBack) {
    for (bool bounce : {true, false}) {
        Ref<ListView> list = makeList(ScrollDirection::Vertical, {200, 300});
        list->setBounceEnabled(bounce);
        addRows(*list, 10, {200, 100});
        list->refreshView();
        list->jumpToTop();
        std::vector<ScrollEvent> events;
        list->addEventListener([&](Widget*, ScrollEvent e) { events.push_back(e); });
        std::vector<int> selection;
        list->addSelectionEventListener([&](ListView*, int e) { selection.push_back(e); });

        // Rows without touch: the list's own listener takes the drag, downwards at the top.
        input().touchBegan(0, {150, 250});
        input().touchMoved(0, {150, 200});
        input().touchMoved(0, {150, 150});
        // Read before the release, while the finger still holds the content past the edge.
        float pulled = list->getInnerContainerPosition().y;
        input().touchEnded(0, {150, 150});
        // The rows take no touches, yet the list finds the one under the first touch point: y 250
        // is row 1.
        EXPECT_EQ(selection, (std::vector<int>{0, 1}));
        EXPECT_EQ(list->getCurSelectedIndex(), 1);
        // Counted before any frame runs, so the bounce has to be reported by the time the finger
        // lifts. The way back takes the frames below and ends like any timed scroll.
        auto bounced = std::count(events.begin(), events.end(), ScrollEvent::BounceTop);
        if (bounce) {
            EXPECT_LT(pulled, -700);
            EXPECT_EQ(bounced, 1);
            frames(30);
            EXPECT_FLOAT_EQ(list->getInnerContainerPosition().y, -700);
            EXPECT_EQ(events.back(), ScrollEvent::AutoScrollEnded);
        } else {
            EXPECT_FLOAT_EQ(pulled, -700);
            EXPECT_EQ(bounced, 0);
        }
        list->removeFromParent();
    }
}

TEST_F(ListViewTest, ItemsComeAndGoByIndexAndByOtherMeans) {
    // Captures the log so that the refused second adding can be seen below.
    testsupport::LogCapture log;
    Ref<ListView> list = makeList(ScrollDirection::Vertical, {200, 300});
    addRows(*list, 3, {200, 100});  // tags 0 1 2
    auto tags = [&] {
        std::vector<int> out;
        for (Widget* w : list->getItems()) out.push_back(w->getTag());
        return out;
    };
    Ref<Layout> extra = Layout::create(Size(200, 50));
    extra->setTag(9);
    list->insertCustomItem(extra.get(), 1);
    EXPECT_EQ(tags(), (std::vector<int>{0, 9, 1, 2}));
    // The refusal leaves the list as it was, with the item at index 1 and not also at the end.
    list->pushBackCustomItem(extra.get());  // already in the list: refused
    EXPECT_EQ(log.count("already has a parent"), 1);
    EXPECT_EQ(list->getIndex(extra.get()), 1);

    // The item leaves through the node tree and not through the list, yet the list's items and
    // indices have to show it at once, with no refresh or frame between.
    extra->removeFromParent();  // taken out behind the list's back
    EXPECT_EQ(tags(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(list->getIndex(extra.get()), -1);
    // An insert index below 0 means the front. Removal is stricter: 7 and -1 match no item below
    // and take nothing out.
    list->insertCustomItem(extra.get(), -5);
    EXPECT_EQ(tags(), (std::vector<int>{9, 0, 1, 2}));
    list->removeFirstItem();
    list->removeItem(7);
    list->removeItem(-1);
    EXPECT_EQ(tags(), (std::vector<int>{0, 1, 2}));
    // One past the last item gives null rather than the nearest one.
    EXPECT_EQ(list->getItem(3), nullptr);
    list->removeLastItem();
    EXPECT_EQ(tags(), (std::vector<int>{0, 1}));
    list->removeAllItems();
    EXPECT_TRUE(list->getItems().empty());
    // On an empty list this does nothing.
    list->removeLastItem();

    EXPECT_TRUE(isListView(list.get()));
    EXPECT_FALSE(isListView(extra.get()));
    EXPECT_FALSE(isListView(nullptr));
}

// Clearing a list or a page view tells each item what removing it alone tells it (the exits
// of its subtree, then its cleanup), in list order rather than the inner container's; what
// the container holds besides the items stays.
TEST_F(ListViewTest, ClearingTellsEachItemInListOrderAndKeepsTheRest) {
    std::vector<std::string> heard;
    const int hooks = addNodeHooks(
        {[&](Node& n) { heard.push_back("cleanup " + std::to_string(n.getTag())); }, {}});
    // Removes the hook however the test ends, including an early return from a failed ASSERT. Left
    // in place, the hook would go on writing to a vector that is gone.
    struct Unhook {
        int handle;
        ~Unhook() { removeNodeHooks(handle); }
    } unhook{hooks};
    // Calls its function without checking it, and an empty std::function throws, so fn has to be
    // set before the node can leave a running scene.
    struct ExitLog : Node {
        std::function<void()> fn;
        void onExit() override { fn(); }
    };
    // Builds a row with one child tagged ten times the row's tag, so each line heard tells which
    // node it came from and at which level.
    auto row = [&](int tag) {
        Ref<Layout> r = Layout::create(Size(200, 50));
        r->setTag(tag);
        auto watch = make<ExitLog>();
        watch->setTag(10 * tag);
        watch->fn = [&heard, tag] { heard.push_back("exit " + std::to_string(10 * tag)); };
        r->addChild(watch.get());
        return r;
    };
    // For each item the child's exit comes first, then the cleanup of the item and then that of
    // its child. Item 3 leads because it was inserted at the front, although it was the last child
    // added.
    const std::vector<std::string> told{"exit 30", "cleanup 3", "cleanup 30", "exit 10",
                                        "cleanup 1", "cleanup 10", "exit 20", "cleanup 2",
                                        "cleanup 20"};

    Ref<ListView> list = makeList(ScrollDirection::Vertical, {200, 300});
    for (int tag : {1, 2}) list->pushBackCustomItem(row(tag).get());
    list->insertCustomItem(row(3).get(), 0);  // list order 3 1 2, children 1 2 3
    Ref<Node> other = Node::create();
    list->getInnerContainer()->addChild(other.get());
    // Drops whatever building the list caused, so that only the clearing is compared.
    heard.clear();
    list->removeAllItems();
    EXPECT_EQ(heard, told);
    EXPECT_TRUE(list->getItems().empty());
    // The plain node was put into the container directly and is no item, so clearing must neither
    // remove it nor report a cleanup for it.
    ASSERT_EQ(list->getInnerContainer()->getChildrenCount(), 1u);
    EXPECT_EQ(list->getInnerContainer()->getChildren()[0].get(), other.get());
    // Both ways of asking for the draw order have to agree once the items are gone.
    EXPECT_EQ(list->getInnerContainer()->drawOrder(),
              list->getInnerContainer()->childrenInDrawOrder());

    Ref<PageView> pages = PageView::create();
    pages->setContentSize({200, 300});
    scene->addChild(pages.get());
    for (int tag : {1, 2}) pages->addPage(row(tag).get());
    pages->insertPage(row(3).get(), 0);
    // The page view is built in the same order as the list, so the same lines are expected from
    // it.
    heard.clear();
    pages->removeAllPages();
    EXPECT_EQ(heard, told);
    EXPECT_TRUE(pages->getPages().empty());
}

TEST_F(ListViewTest, AClonedListHasTheSameItemsInOrderAndNoCallbacks) {
    Ref<ListView> list = makeList(ScrollDirection::Vertical, {200, 300});
    list->setItemsMargin(5);
    list->setBounceEnabled(true);
    for (int i = 0; i < 4; ++i) {
        Ref<Button> row = Button::create();
        // The heights 60, 70, 80 and 90 make 300, and three gaps of 5 bring it to 315. That is 15
        // more than the view, so the jump to 30 percent below lands at a real offset, -10.5, which
        // the copy has to reproduce.
        row->setContentSize({200, 60.0f + 10.0f * static_cast<float>(i)});
        row->setTag(i);
        // Does nothing when called; it is there so that the copy can be seen to lack it.
        row->addTouchEventListener([](Widget*, int) {});
        list->insertCustomItem(row.get(), 0);  // children order differs from list order
    }
    list->refreshView();
    list->jumpToPercentVertical(30);

    Ref<Node> copy = list->clone();
    auto* c = static_cast<ListView*>(copy.get());
    EXPECT_TRUE(isListView(c));
    EXPECT_TRUE(c->isBounceEnabled());
    EXPECT_EQ(c->getItemsMargin(), 5);
    ASSERT_EQ(c->getItems().size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(c->getItem(i)->getTag(), list->getItem(i)->getTag());
        EXPECT_FALSE(c->getItem(i)->hasTouchEventListener());
    }
    // The copy needs its own layout before its position and tree can be compared with those of a
    // list that is already laid out.
    c->refreshView();
    EXPECT_EQ(c->getInnerContainerPosition(), list->getInnerContainerPosition());
    EXPECT_EQ(dumpTree(c), dumpTree(list.get()));
}

TEST_F(ListViewTest, APageViewTurnsAfterAQuarterPageDrag) {
    Ref<PageView> pages = PageView::create();
    pages->setContentSize({200, 300});
    for (int i = 0; i < 3; ++i) pages->addPage(Layout::create().get());
    scene->addChild(pages.get());
    int turns = 0;
    pages->addPageTurnListener([&](PageView*) { ++turns; });
    // Three pages of 200 stand side by side, the last at x 400. No frame or refresh comes between
    // adding the pages and these checks, so the page view has to be laid out already.
    EXPECT_EQ(pages->getInnerContainerSize(), Size(600, 300));
    EXPECT_EQ(pages->getPage(2)->getPosition(), Vec2(400, 0));

    struct Step {
        float drag;
        int page;
    };
    // A quarter of the 200 wide page is 50, so a drag of 80 turns and one of 30 falls back. From
    // page 0 the steps lead to 1, 1, 2, 2 and 1; the fourth pulls past the last page and stays
    // there.
    for (auto [drag, page] :
         {Step{-80, 1}, Step{-30, 1}, Step{-80, 2}, Step{-80, 2}, Step{80, 1}}) {
        input().touchBegan(0, {150, 150});
        input().touchMoved(0, {150 + drag / 2, 150});
        input().touchMoved(0, {150 + drag, 150});
        input().touchEnded(0, {150 + drag, 150});
        // Gives the page time to settle after the release, so that the position is exactly a whole
        // number of pages: -200 for page 1, -400 for page 2.
        frames(30);
        EXPECT_EQ(pages->getCurrentPageIndex(), page) << drag;
        EXPECT_FLOAT_EQ(pages->getInnerContainerPosition().x, -200.0f * static_cast<float>(page));
    }
    // The listener is called once per drag, also for the two that end on the page they started
    // from, so five drags give five calls for three real changes of page.
    EXPECT_EQ(turns, 5);
}

}  // namespace
