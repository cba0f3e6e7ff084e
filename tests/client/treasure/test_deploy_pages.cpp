// The older page-per-formation upgrade screen and its carousel, which nothing opens: the fill
// for one, two and many items, the turns that recycle the pages around the ring, and the
// screen's pages over the sample formations.
#include <gtest/gtest.h>

#include "client/frame/ScreenStack.h"
#include "client/treasure/AutoPageView.h"
#include "client/treasure/DeployFixture.h"
#include "client/treasure/DeployScreens.h"
#include "client/kit/ListViewPlus.h"
#include "client/treasure/DeployLayout.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"

namespace {

using namespace client;
using namespace testsupport;

// Turns a page view that shows a ring of items through at most three pages, then runs the older
// upgrade screen built on it and two list cell modules. The fixture gives the view a host and a
// placeholder to stand beside, and records which items were filled and how often a refresh was
// asked for. Items are numbered from 1, and the tag of a page is the number of the item it shows.
class DeployPagesTest : public DeployFixture {
protected:
    void SetUp() override {
        DeployFixture::SetUp();
        host = engine::Layout::create();
        game->addChild(host.get());
        placeholder = engine::Layout::create();
        // A position and z-order other than the defaults, so the test can tell that the view
        // really copied them.
        placeholder->setPosition(30, 40);
        placeholder->setLocalZOrder(3);
        host->addChild(placeholder.get());
        // Set before init, because init already fills the pages through this callback.
        pages.fillPage = [this](engine::Widget*, int item) { filled.push_back(item); };
        pages.refresh = [this] { ++refreshed; };
    }
    void TearDown() override {
        // The view is a child of host, so it is released while host is still in place, and the
        // base fixture goes last.
        pages.release();
        host->removeFromParent();
        DeployFixture::TearDown();
    }
    std::vector<int> tags() const {
        std::vector<int> out;
        for (engine::Widget* page : pages.view()->getPages()) out.push_back(page->getTag());
        return out;
    }
    void init(std::optional<int> start, int items) {
        // The local reference ends with this function. From then on the view keeps the page alive,
        // and firstPage is valid only as long as the view holds it.
        engine::Ref<engine::Layout> first = engine::Layout::create();
        firstPage = first.get();
        pages.init(placeholder.get(), first.get(), start, items);
    }
    // A turn that ends on page `at` (0 or 2), as a drag that settles there.
    void turnTo(int at) { pages.view()->scrollToPage(at, 0); }

    engine::Ref<engine::Layout> host;
    engine::Ref<engine::Layout> placeholder;
    engine::Widget* firstPage = nullptr;
    AutoPageView pages;
    std::vector<int> filled;
    int refreshed = 0;
};

TEST_F(DeployPagesTest, TheViewStandsBesideThePlaceholderWithTheFirstPageFirst) {
    init(3, 10);
    engine::PageView* view = pages.view();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->getParent(), host.get());
    EXPECT_EQ(view->getPosition(), placeholder->getPosition());
    EXPECT_EQ(view->getLocalZOrder(), 3);
    EXPECT_EQ(view->getContentSize(), (engine::Size{552, 559}));
    EXPECT_TRUE(view->isTouchEnabled());
    EXPECT_EQ(view->getPage(0), firstPage);
    // The item asked for is in the middle with a neighbour on either side: 3 stands between 2 and
    // 4, and the view rests on page index 1.
    EXPECT_EQ(tags(), (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(filled, (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(view->getCurrentPageIndex(), 1);
    EXPECT_EQ(pages.getNowPageIndex(), 3);
}

TEST_F(DeployPagesTest, FillsForOneTwoAndManyItems) {
    struct Case {
        std::optional<int> start;
        int items;
        std::vector<int> tags;
        int shown;
    };
    // No start means item 1. A single item gets one page; with two, item 2 stands on both sides of
    // item 1; with five, the left neighbour of 1 wraps around to 5.
    for (const Case& c : {Case{std::nullopt, 1, {1}, 1}, Case{std::nullopt, 2, {2, 1, 2}, 1},
                          Case{std::nullopt, 5, {5, 1, 2}, 1}, Case{5, 5, {5, 1, 2}, 1},
                          Case{4, 5, {3, 4, 5}, 4}, Case{1, 5, {5, 1, 2}, 1}}) {
        init(c.start, c.items);
        EXPECT_EQ(tags(), c.tags) << c.items << " items from " << c.start.value_or(0);
        EXPECT_EQ(pages.getNowPageIndex(), c.shown);
        // Ends this case's view before init runs again on the same object.
        pages.release();
    }
}

TEST_F(DeployPagesTest, TurnsMoveAroundTheRingAndRecycleThePages) {
    init(std::nullopt, 3);
    ASSERT_EQ(tags(), (std::vector<int>{3, 1, 2}));
    turnTo(0);
    EXPECT_EQ(tags(), (std::vector<int>{2, 3, 1})) << "1 wraps back to 3";
    EXPECT_EQ(pages.getNowPageIndex(), 3);
    EXPECT_EQ(pages.view()->getCurrentPageIndex(), 1);
    EXPECT_EQ(refreshed, 1);
    // From 2, 3, 1 the first turn gives 3, 1, 2 and the second 1, 2, 3. After a turn the view is
    // back on its middle page, so page 2 is again the next item.
    turnTo(2);
    turnTo(2);
    EXPECT_EQ(tags(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(pages.getNowPageIndex(), 2);
    pages.move_next_page();
    // move_next_page is animated, unlike turnTo, and needs frames to arrive.
    frames(40);
    EXPECT_EQ(pages.getNowPageIndex(), 3);
    EXPECT_EQ(tags(), (std::vector<int>{2, 3, 1})) << "3 wraps on to 1";
    pages.release();
    EXPECT_FALSE(pages.view());
    EXPECT_EQ(pages.getNowPageIndex(), 0);
}

TEST_F(DeployPagesTest, TwoItemsSwitchAndRebuildTheFarPage) {
    init(std::nullopt, 2);
    turnTo(2);
    EXPECT_EQ(pages.currentIndex(), 2);
    EXPECT_EQ(pages.getNowPageIndex(), 2);
    // The pages were 2, 1, 2. Landing on the right one refills page 0 with item 1, so a turn to
    // the left also leads to 1.
    EXPECT_EQ(tags(), (std::vector<int>{1, 1, 2}));
    turnTo(0);
    EXPECT_EQ(pages.currentIndex(), 1);
    EXPECT_EQ(pages.getNowPageIndex(), 1);
}

TEST_F(DeployPagesTest, TheOlderScreenShowsAPagePerFormationFromTheOneGiven) {
    engine::Node* root = UI_DeployUpgrade(&record(10004));
    ASSERT_TRUE(root);
    PushUI(root);
    EXPECT_EQ(UI_DeployUpgrade(&record(10001)), nullptr) << "open already";
    // The index is the place in the formation list counted from 1: 10004 gives 4, and 0 after the
    // close means no page.
    EXPECT_EQ(deployUpgradeOldIndex(), 4);
    deployUpgradeOldPages().move_next_page();
    frames(40);
    EXPECT_EQ(deployUpgradeOldIndex(), 5);
    CloseUI_DeployUpgrade();
    EXPECT_EQ(deployUpgradeOldIndex(), 0);
}

TEST_F(DeployPagesTest, TheUnusedCellModulesFillTheirRows) {
    std::vector<Deploy_Data*> records;
    // The rows work on pointers into the manager's own list, which stay valid because its records
    // never move.
    for (Deploy_Data& r : deploy().getAllDeployList()) records.push_back(&r);
    engine::Ref<engine::ListView> cells = engine::ListView::create();
    cells->setContentSize({600, 600});
    host->addChild(cells.get());
    MMR_ListView_Plus(cells.get(), ListView_DeployListItem, 1, ListData(records), 0, 1, 0.0f);
    frames(4);
    ASSERT_GE(cells->getItems().size(), 1u);
    engine::Widget* cell = cells->getItem(0);
    EXPECT_EQ(cell->getContentSize(), (engine::Size{546, 555}));
    tapNode(FindWidByTagEx(cell, kDeployCellButton));
    ASSERT_TRUE(deployUpgradeRecord()) << "its one binding: the tap opens the upgrade screen";
    EXPECT_EQ(deployUpgradeRecord()->SdsID(), 10001);
    // The tap opened the upgrade screen, so it is closed here before the list under it is cleared.
    CloseUI_NewDeployUpgrade();
    Cls_MMR_ListView(cells.get());

    engine::Ref<engine::ListView> cards = engine::ListView::create();
    cards->setContentSize({600, 600});
    host->addChild(cards.get());
    MMR_ListView_Plus(cards.get(), ListView_List_Deploy_Upgrad, 1, ListData(records), 0, 1, 0.0f);
    frames(4);
    ASSERT_GE(cards->getItems().size(), 1u);
    EXPECT_EQ(textOf(FindWidByTagEx(cards->getItem(0), kDeployMemberName + 1)), "青木符")
        << "10001's first item, in its quality colour";
    Cls_MMR_ListView(cards.get());
}

}  // namespace
