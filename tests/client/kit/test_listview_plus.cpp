// The recycling list engine: one row made per frame up to visible + 3, recycling one row per
// step in both directions (and around a circular list), data replacement while filling and
// while running, rows holding several entries, the scroll bar and its base geometry, page
// snapping under touches, teardown, and the failure paths.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <numeric>
#include <string>
#include <vector>

#include "client/frame/DebugLog.h"
#include "client/frame/Layout.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/Timer.h"
#include "client/kit/ListViewPlus.h"
#include "engine/input/Input.h"
#include "engine/ui/ListView.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

using namespace client;
using engine::ListView;
using engine::Ref;

namespace {

constexpr const char* kRowLayout = "测试列表行";
constexpr const char* kFlatRowLayout = "测试扁平行";
constexpr int kVertical = 1;
constexpr int kHorizontal = 0;

// A part layout whose first widget (and so the row) is width x height.
void defineRow(const std::string& name, float width, float height) {
    auto record = [](int type, int tag, int id, int parent, float w, float h) {
        return nlohmann::json{{"Type", type},     {"Name", "w" + std::to_string(id)},
                              {"Tag", tag},       {"SingleID", id},
                              {"Parent", parent}, {"Visible", "True"},
                              {"Enable", "True"}, {"ImgPathA", "row.png"},
                              {"ImgPathB", ""},   {"ImgPathC", ""},
                              {"LayoutMode", 0},  {"ListViewMode", 0},
                              {"Text", " "},      {"Width", w},
                              {"Height", h},      {"Zorder", 0},
                              {"posX", 0},        {"posY", 0}};
    };
    nlohmann::json entry = {
        {"Mutex", 1},
        {"ShowMode", 1},
        {"StayMmr", 0},
        {"SpriteCount", 2},
        {"WithBg", 0},
        {"Sprite", {record(0, 1, 1, 0, 960, 640), record(1, 2, 2, 1, width, height)}}};
    ASSERT_EQ(loadLayoutText(nlohmann::json{{name, entry}}.dump(), "rows.json"), 1);
}

ListData numbers(int n) {
    std::vector<int> v(static_cast<size_t>(n));
    std::iota(v.begin(), v.end(), 1);
    return ListData(v);
}

class ListViewPlusTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        resetTimers();
        loadTimerFacility();
        setDebugMode(true);
        clearLayoutTable();
        resetScreenBuilder();
        resetListViews();
        defineRow(kRowLayout, 100, 40);
        defineRow(kFlatRowLayout, 100, 0);
    }
    void TearDown() override {
        resetListViews();
        rows.close();
        resetTimers();
        clearLayoutTable();
        resetScreenBuilder();
        setDebugMode(false);
        EngineFixture::TearDown();
    }

    // A list in the scene at the origin: 300 x 200 vertically, 300 x 40 horizontally.
    Ref<ListView> makeList(int direction) {
        Ref<ListView> list = ListView::create();
        list->setContentSize(direction == kVertical ? engine::Size{300, 200}
                                                    : engine::Size{300, 40});
        scene->addChild(list.get());
        return list;
    }

    // The rows the list holds, in list order (0 for a widget that is no row of the module).
    std::vector<int> shown(ListView& list) const {
        std::vector<int> out;
        for (engine::Widget* item : list.getItems()) {
            int index = 0;
            for (int i = 1; i <= 100 && !index; ++i) {
                if (rows.cachedRow(i) == item) index = i;
            }
            out.push_back(index);
        }
        return out;
    }

    static std::vector<int> range(int from, int to) {
        std::vector<int> v;
        for (int i = from; i <= to; ++i) v.push_back(i);
        return v;
    }

    ListFunction listFunction() {
        return [this] { return rows.functions(); };
    }

    std::vector<int> made;       // entries filled when their row was made
    std::vector<int> refreshed;  // entries refilled through UpdateFun
    ListItemModule rows{kRowLayout, [this](engine::Widget*, int entry) { made.push_back(entry); },
                        [this](engine::Widget*, int entry) { refreshed.push_back(entry); }};
    testsupport::LogCapture log;
};

TEST_F(ListViewPlusTest, BuildMakesOneRowPerFrameUpToVisiblePlusThree) {
    struct Case {
        const char* name;
        int direction;
        int held;  // floor(view / (row + spacing)) + 3
    };
    for (const Case& c : {Case{"vertical: 200 / 50", kVertical, 7},
                          Case{"horizontal: 300 / 110", kHorizontal, 5}}) {
        SCOPED_TRACE(c.name);
        made.clear();
        refreshed.clear();
        Ref<ListView> list = makeList(c.direction);
        std::optional<int> id =
            MMR_ListView_Plus(list.get(), listFunction(), c.direction, numbers(30), 0, 1, 10);
        ASSERT_TRUE(id.has_value());
        EXPECT_NE(Timer_GetAllInfo().at(*id).cinfo.find("ListView创建"), std::string::npos);
        EXPECT_EQ(list->getItemsMargin(), 10);
        EXPECT_EQ(shown(*list), range(1, 1));
        frames(1);
        EXPECT_EQ(shown(*list), range(1, 2));
        frames(30);
        EXPECT_EQ(shown(*list), range(1, c.held));
        // Each row filled once when made; only row 1, made during the build, is refreshed.
        EXPECT_EQ(made, range(1, c.held));
        EXPECT_EQ(refreshed, range(1, 1));
        EXPECT_EQ(findListViewData(list.get())->timer_id, id);
        Cls_MMR_ListView(list.get());
        list->removeFromParent();
    }
}

TEST_F(ListViewPlusTest, ScrollingThroughTheWholeListRecyclesOneRowAtATime) {
    struct Case {
        const char* name;
        int direction;
        int held;
        float E;
    };
    for (const Case& c :
         {Case{"vertical", kVertical, 7, 50}, Case{"horizontal", kHorizontal, 5, 110}}) {
        SCOPED_TRACE(c.name);
        made.clear();
        rows.close();
        Ref<ListView> list = makeList(c.direction);
        const bool vertical = c.direction == kVertical;
        const float V = vertical ? 200 : 300;
        MMR_ListView_Plus(list.get(), listFunction(), c.direction, numbers(40), 0, 1, 10);
        frames(10);
        // Where the player looks, in rows from the start of the data.
        auto position = [&] {
            engine::Vec2 p = list->getInnerContainerPosition();
            engine::Size inner = list->getInnerContainerSize();
            float distance = vertical ? inner.height - V + p.y : -p.x;
            return shown(*list).front() - 1 + distance / c.E;
        };
        // 7 pixels a frame toward the end, then back toward the start.
        for (float step : {7.0f, -7.0f}) {
            float before = position();
            for (int frame = 0; frame < 1000; ++frame) {
                engine::Vec2 p = list->getInnerContainerPosition();
                list->setInnerContainerPosition(vertical ? engine::Vec2{p.x, p.y + step}
                                                         : engine::Vec2{p.x - step, p.y});
                frames(1);
                std::vector<int> s = shown(*list);
                ASSERT_EQ(s.size(), static_cast<size_t>(c.held));
                ASSERT_EQ(s, range(s.front(), s.front() + c.held - 1));
                // The content moves on smoothly: a recycling step never leaps by a row.
                float now = position();
                ASSERT_LT(std::abs(now - before), 0.5f) << "frame " << frame;
                before = now;
            }
            if (step > 0) {
                EXPECT_EQ(shown(*list), range(41 - c.held, 40));
            } else {
                EXPECT_EQ(shown(*list), range(1, c.held));
            }
        }
        // Every row was made and filled exactly once; the cache kept them all.
        std::vector<int> sorted = made;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, range(1, 40));
        EXPECT_EQ(rows.cachedRowCount(), 40u);
        Cls_MMR_ListView(list.get());
        list->removeFromParent();
    }
}

TEST_F(ListViewPlusTest, CircularListStepsBackFromRowOneAndTellsNoBar) {
    Ref<ListView> list = makeList(kVertical);
    Ref<engine::Layout> bar = engine::Layout::create({10, 100});
    scene->addChild(bar.get());
    int told = 0;
    MMR_ListView_Plus(list.get(), listFunction(), kVertical, numbers(10), 0, 1, 10, bar.get(), true,
                      [&](double, double) { ++told; });
    frames(6);
    ASSERT_EQ(shown(*list), range(1, 7));
    // Filled at the top, within half a row of the start: the row before 1 is row 10, and the
    // list jumps to one and a half rows from the start.
    frames(1);
    EXPECT_EQ(shown(*list), (std::vector<int>{10, 1, 2, 3, 4, 5, 6}));
    frames(5);
    EXPECT_EQ(shown(*list).front(), 10);
    list->jumpToTop();
    frames(1);
    EXPECT_EQ(shown(*list), (std::vector<int>{9, 10, 1, 2, 3, 4, 5}));
    EXPECT_EQ(told, 0);
    EXPECT_EQ(bar->getScaleY(), 1);
}

TEST_F(ListViewPlusTest, UpToMaxorMinWrapsOnlyCircularIndices) {
    struct Case {
        int index, n;
        bool circular;
        int expected;
    };
    const Case cases[] = {{0, 10, true, 10}, {11, 10, true, 1},  {25, 10, true, 5},
                          {-3, 10, true, 7}, {10, 10, true, 10}, {25, 10, false, 25},
                          {7, 0, true, 7},   {-3, 0, false, -3}};
    for (const Case& c : cases) {
        EXPECT_EQ(ListView_UpToMaxorMin(c.index, c.n, c.circular), c.expected)
            << c.index << " of " << c.n << (c.circular ? " circular" : "");
    }
}

TEST_F(ListViewPlusTest, UpdateStartsAnEmptyListAndGrowsOrShrinksARunningOne) {
    Ref<ListView> list = makeList(kVertical);
    EXPECT_FALSE(MMR_ListView_Plus(list.get(), listFunction(), kVertical, numbers(0), 0, 1, 10));
    const MMR_ListView_Data* entry = findListViewData(list.get());
    ASSERT_NE(entry, nullptr);
    EXPECT_FALSE(entry->isRunning);
    EXPECT_FALSE(entry->timer_id.has_value());
    frames(5);
    EXPECT_EQ(list->getItemCount(), 0u);

    // The update starts it: row 1 at once, then one a frame; fewer rows than fit are asked for
    // again every frame.
    MMR_ListView_Update(list.get(), numbers(4));
    entry = findListViewData(list.get());
    EXPECT_TRUE(entry->isRunning);
    ASSERT_TRUE(entry->timer_id.has_value());
    EXPECT_EQ(shown(*list), range(1, 1));
    frames(10);
    EXPECT_EQ(shown(*list), range(1, 4));

    // More entries while running: the made rows are refilled, the new ones flagged, made one a
    // frame and refreshed as they come.
    made.clear();
    refreshed.clear();
    MMR_ListView_Update(list.get(), numbers(9));
    EXPECT_EQ(refreshed, range(1, 4));
    EXPECT_TRUE(entry->NeedRefresh.at(5));
    EXPECT_FALSE(entry->NeedRefresh.at(4));
    frames(1);
    EXPECT_EQ(shown(*list), range(1, 5));
    frames(10);
    EXPECT_EQ(shown(*list), range(1, 7));
    EXPECT_EQ(made, range(5, 7));
    EXPECT_EQ(refreshed, range(1, 7));
    EXPECT_FALSE(entry->NeedRefresh.at(7));
    EXPECT_TRUE(entry->NeedRefresh.at(8));

    // Fewer entries: the rows in the list stay as they are; noRefresh refills nothing.
    refreshed.clear();
    MMR_ListView_Update(list.get(), numbers(3));
    EXPECT_EQ(refreshed, range(1, 3));
    frames(3);
    EXPECT_EQ(shown(*list), range(1, 7));
    refreshed.clear();
    MMR_ListView_Update(list.get(), numbers(8), true);
    EXPECT_TRUE(refreshed.empty());
    EXPECT_EQ(rows.data().count(), 8);
}

TEST_F(ListViewPlusTest, RowsOfTwoEntriesPlaceTheSecondAlongTheChosenAxis) {
    for (int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        made.clear();
        rows.close();
        Ref<ListView> list = makeList(kVertical);
        MMR_ListView_Plus(list.get(), listFunction(), kVertical, numbers(5), mode, 2, 20);
        frames(10);
        // Three rows, the third holding one entry; the list's margin is left alone.
        ASSERT_EQ(shown(*list), range(1, 3));
        EXPECT_EQ(list->getItemsMargin(), 0);
        EXPECT_EQ(made, (std::vector<int>{1, 2, 3, 4, 5}));
        engine::Widget* first = rows.cachedRow(1);
        ASSERT_EQ(first->getChildrenCount(), 2u);  // its own image and entry 2
        engine::Vec2 second = first->getChildren().back()->getPosition();
        // The model's height plus the spacing, on either axis.
        EXPECT_EQ(second, mode == 0 ? engine::Vec2(60, 0) : engine::Vec2(0, 60));
        EXPECT_EQ(rows.cachedRow(3)->getChildrenCount(), 1u);
        Cls_MMR_ListView(list.get());
        list->removeFromParent();
    }
}

TEST_F(ListViewPlusTest, ScrollBarShowsTheVisiblePartFromItsFirstGeometry) {
    Ref<engine::Layout> bar = engine::Layout::create({50, 6});
    bar->setPosition(20, 50);
    scene->addChild(bar.get());
    std::vector<std::pair<double, double>> told;
    auto onScroll = [&](double s, double f) { told.emplace_back(s, f); };
    Ref<ListView> list = makeList(kHorizontal);
    MMR_ListView_Plus(list.get(), listFunction(), kHorizontal, numbers(20), 0, 1, 10, bar.get(),
                      false, onScroll);
    frames(10);
    // 300 of 20 x 110 show from the start.
    ASSERT_FALSE(told.empty());
    EXPECT_DOUBLE_EQ(told.back().first, 0);
    EXPECT_NEAR(told.back().second, 300.0 / 2200, 1e-6);
    EXPECT_NEAR(bar->getScaleX(), 300.0 / 2200 * 300 / 50, 1e-4);
    EXPECT_EQ(bar->getPositionX(), 20);
    // Half a row in: the bar moves by that share of the view.
    list->setInnerContainerPosition({-55, 0});
    frames(1);
    EXPECT_NEAR(told.back().first, 55.0 / 2200, 1e-6);
    EXPECT_NEAR(bar->getPositionX(), 20 + 55.0 / 2200 * 300, 1e-3);

    // A second list on the same bar places it from the geometry it had before the first.
    Cls_MMR_ListView(list.get());
    rows.close();
    MMR_ListView_Plus(list.get(), listFunction(), kHorizontal, numbers(20), 0, 1, 10, bar.get(),
                      false, onScroll);
    frames(10);
    EXPECT_EQ(bar->getPositionX(), 20);
    EXPECT_NEAR(bar->getScaleX(), 300.0 / 2200 * 300 / 50, 1e-4);

    // No entries left: the whole list shows, without a division by zero.
    MMR_ListView_Update(list.get(), numbers(0));
    frames(1);
    EXPECT_EQ(told.back(), std::make_pair(0.0, 1.0));
    EXPECT_NEAR(bar->getScaleX(), 6, 1e-4);
}

TEST_F(ListViewPlusTest, VerticalScrollBarRunsFromTheTopOfTheListToItsFoot) {
    Ref<engine::Layout> bar = engine::Layout::create({6, 100});
    bar->setPosition(310, 0);
    scene->addChild(bar.get());
    std::pair<double, double> last{-1, -1};
    Ref<ListView> list = makeList(kVertical);
    list->setPosition(0, 40);
    // 20 rows of 40 + 10: the 200 of the view are a fifth of the 1000 of the list.
    MMR_ListView_Plus(list.get(), listFunction(), kVertical, numbers(20), 0, 1, 10, bar.get(),
                      false, [&](double s, double f) {
                          last = {s, f};
                      });
    frames(10);
    EXPECT_NEAR(last.second, 0.2, 1e-6);
    EXPECT_NEAR(bar->getScaleY(), 0.2 * 200 / 100, 1e-4);
    // At the top the bar's upper end meets the list's (within the last row's margin).
    EXPECT_NEAR(bar->getPositionY() + 0.2f * 200, 40 + 200, 10 * 200 / 1000.0 + 1e-3);

    for (int frame = 0; frame < 40; ++frame) {
        list->jumpToBottom();
        frames(1);
    }
    frames(5);
    ASSERT_EQ(shown(*list), range(14, 20));
    EXPECT_NEAR(last.first + last.second, 1, 1e-6);
    EXPECT_NEAR(bar->getPositionY(), 40, 1e-3) << "at the foot of the list";
}

TEST_F(ListViewPlusTest, RowsWithoutExtentHoldThreeAndNeverRecycle) {
    ListItemModule flat{kFlatRowLayout, nullptr};
    Ref<ListView> list = makeList(kVertical);
    Ref<engine::Layout> bar = engine::Layout::create({10, 100});
    scene->addChild(bar.get());
    std::pair<double, double> last{-1, -1};
    MMR_ListView_Plus(
        list.get(), [&] { return flat.functions(); }, kVertical, numbers(30), 0, 1, 0, bar.get(),
        false,
        [&](double s, double f) {
            last = {s, f};
        });
    EXPECT_EQ(log.count("no extent"), 1);
    frames(20);
    EXPECT_EQ(list->getItemCount(), 3u);
    EXPECT_EQ(list->getItem(0), flat.cachedRow(1));
    EXPECT_EQ(last, std::make_pair(0.0, 1.0));
    Cls_MMR_ListView(list.get());
}

TEST_F(ListViewPlusTest, PageSnappingSettlesOnWholeRowsWhileNoFingerIsDown) {
    Ref<ListView> list = makeList(kHorizontal);
    MMR_ListView_Plus(list.get(), listFunction(), kHorizontal, numbers(20), 0, 1, 10);
    frames(10);
    std::vector<int> pages;
    ASSERT_TRUE(MMR_SetPage(list.get(), 2, [&](int head) { pages.push_back(head); }));
    EXPECT_EQ(findListViewData(list.get())->Page, 2);

    struct Case {
        float from, after;  // inner x before and after one frame (rows of 110)
    };
    // A fifth of the way to the nearest whole row; half a row goes to the farther one.
    for (Case c : {Case{-40, -32}, Case{-55, -66}, Case{-150, -142}}) {
        list->setInnerContainerPosition({c.from, 0});
        frames(1);
        EXPECT_FLOAT_EQ(list->getInnerContainerPosition().x, c.after) << c.from;
    }
    EXPECT_EQ(pages, (std::vector<int>{1, 1, 1}));
    frames(60);
    EXPECT_NEAR(list->getInnerContainerPosition().x, -110, 0.01);

    // A finger down stops the snapping until it lifts.
    list->setInnerContainerPosition({-40, 0});
    engine::input().touchBegan(0, {150, 20});
    EXPECT_EQ(findListViewData(list.get())->PageState, kListTouchBegan);
    frames(5);
    EXPECT_EQ(list->getInnerContainerPosition().x, -40);
    engine::input().touchEnded(0, {150, 20});
    EXPECT_EQ(findListViewData(list.get())->PageState, kListTouchEnded);
    frames(1);
    EXPECT_FLOAT_EQ(list->getInnerContainerPosition().x, -32);
}

TEST_F(ListViewPlusTest, TeardownDestroysRowsAlsoAfterTheScreenLeftWithoutIt) {
    Ref<ListView> list = makeList(kVertical);
    int id = *MMR_ListView_Plus(list.get(), listFunction(), kVertical, numbers(20), 0, 1, 10);
    frames(10);
    engine::NodeHandle row1(rows.cachedRow(1));
    // The screen closes without tearing its list down: the timer ends, the entry stays.
    list->removeFromParent();
    engine::NodeHandle widget(list.get());
    list.reset();
    frames(1);
    EXPECT_EQ(Timer_GetAllInfo().count(id), 0u);
    ASSERT_TRUE(widget.alive());  // held by the entry
    auto* held = static_cast<ListView*>(widget.get());
    ASSERT_NE(findListViewData(held), nullptr);

    Cls_MMR_ListView(held);
    EXPECT_EQ(log.count("ListView清理成功"), 1);
    EXPECT_EQ(rows.cachedRowCount(), 0u);
    EXPECT_FALSE(row1.alive());
    EXPECT_FALSE(widget.alive());
}

TEST_F(ListViewPlusTest, MisuseIsLoggedAndChangesNothing) {
    Ref<engine::Layout> notAList = engine::Layout::create({300, 200});
    scene->addChild(notAList.get());
    EXPECT_FALSE(MMR_ListView_Plus(notAList.get(), listFunction(), kVertical, numbers(5)));
    EXPECT_EQ(log.count("error:你传入了一个非ListView类型控件，无法执行MMR_ListView操作"), 1);
    EXPECT_EQ(notAList->getChildrenCount(), 0u);
    EXPECT_FALSE(MMR_ListView_Plus(nullptr, listFunction(), kVertical, numbers(5)));

    Ref<ListView> list = makeList(kVertical);
    MMR_ListView_Update(list.get(), numbers(3));
    EXPECT_EQ(log.count("error:ListView尚未创建"), 1);
    Cls_MMR_ListView(list.get());
    EXPECT_EQ(log.count("error:错误，没找到可以清理的ListView"), 1);
    EXPECT_FALSE(MMR_SetPage(list.get()));
    EXPECT_EQ(findListViewData(list.get()), nullptr);
    EXPECT_EQ(list->getItemCount(), 0u);

    // A missing item layout makes no row.
    ListItemModule missing{"没有的布局", nullptr};
    EXPECT_FALSE(MMR_ListView_Plus(
        list.get(), [&] { return missing.functions(); }, kVertical, numbers(5)));
    EXPECT_EQ(log.count("没有的布局\" is missing"), 1);
    Cls_MMR_ListView(list.get());
}

}  // namespace
