// The growth guide: the fight value by kind, the bands against the recommended value, the three
// panel kinds and the lock notice, the way and material rows' jumps, and the older growth list,
// on the shipped sample tables and layouts.
#include <gtest/gtest.h>

#include <cmath>

#include "EquipFixture.h"
#include "client/equip/EnchantInfo.h"
#include "client/equip/EquipHub.h"
#include "client/equip/FvCalc.h"
#include "client/equip/Strengthen.h"
#include "client/frame/Commands.h"
#include "client/frame/ScreenStack.h"
#include "client/kit/FullScreen.h"
#include "client/quests/MissionMain.h"
#include "client/world/WorldMsgHooks.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"

using namespace client;
using namespace testsupport;

namespace {

// Tags of the parts whose visibility tells the kinds of category apart. A locked category shows
// the notice and hides the other four.
constexpr int kWays1 = 47040, kWays2 = 47041, kFvPanel = 47020, kResPanel = 47030,
              kLockNotice = 47050;
// The fixture's own lock hook hands this number out, so finding it in shown() proves that the
// refusal passed on the hook's message.
constexpr int kMsgLocked = 380147;

// Puts a level 20 role with a total fight value of 1500 in front of the guide and answers the
// function-lock questions itself. The expected recommendations, bands and lock texts in the tests
// below follow from these two numbers, so changing them changes the results.
class GrowthGuideTest : public EquipFixture {
protected:
    void SetUp() override {
        EquipFixture::SetUp();
        // A table that fails to load ends SetUp here, and gtest then skips the test body, so no
        // screen is opened on missing tables.
        for (const char* t :
             {"mydb_bianqiangzhu_tbl", "mydb_bianqiangzi_tbl", "mydb_bianqiangpower_tbl",
              "mydb_bianqiang_tbl", "mydb_beStrong_tbl", "mydb_FunctionOpen_tbl",
              "mydb_InstanceInfo_tbl", "mydb_enchantattr_tbl"}) {
            ASSERT_TRUE(require(std::string("src/config/") + t)) << t;
        }
        Actor_Data& me = mainRole(20, 1500);
        // The amounts differ from one another so that a resource line reading the wrong field
        // shows up in its text.
        me.yb = 60;
        me.bindyb = 7;
        me.dwGold = 900;
        me.Attribute->Exp = 345;
        // Every listed function open but the ones a test locks.
        worldMsgHudHooks().functionLock = [this](int function) {
            // These three numbers get a default answer, which is neither marked as listed nor
            // given the lock message. Any other number is looked up in `locked` when the question
            // is asked, so a test can lock or open a function while the guide is on screen.
            if (function == 0 || function == 77 || function == -1) return FunctionLock{};
            return FunctionLock{
                .Learned = !locked.count(function), .msg = kMsgLocked, .listed = true};
        };
    }
    void TearDown() override {
        // The hook set in SetUp captures this fixture and the hook table outlives it, so the
        // lambda has to be replaced before the fixture is destroyed.
        worldMsgHudHooks().functionLock = [](int) { return FunctionLock{}; };
        EquipFixture::TearDown();
    }
    // Returns null if the guide is already open, because UI_Strengthen2 builds no second one; the
    // push is skipped then.
    engine::Node* open() {
        engine::Node* root = UI_Strengthen2();
        if (root) PushUI(root);
        frames(5);
        return root;
    }
    // The tag must exist in the layout: the found node is used without a check, so an absent tag
    // does not read as hidden.
    static bool visible(engine::Node* root, int tag) {
        return FindWidByTagEx(root, tag)->isVisible();
    }
    // The go button of a table row in a list.
    static engine::Node* go(engine::Node* root, int listTag, int64_t key) {
        // The search starts at the list and not at the root because buttons are named by bare
        // keys: the category buttons are called "1" and "2" as well.
        return FindWidgetByName(FindWidByTagEx(root, listTag), std::to_string(key));
    }
    // The set the lock hook reads on each question. Function 13 starts out closed; tests insert
    // and erase others as they go.
    std::set<int> locked = {13};
};

// Kind 0 is the role's total, kind 1 the worn equipment and kind 10 the enchantments; the kinds in
// the final loop, with the invalid -1 among them, give 0.
TEST_F(GrowthGuideTest, EveryKindReadsItsSystemAndOtherKindsAreZero) {
    worn({{801, kFrostSword, 10}, {802, kCloudHelm, 0}});
    double equip = 0;
    for (const Item_Data* r : Item_GetEquips(LOC.EQUIP)) equip += FvCalc::Val(*r);
    EXPECT_EQ(GetFightValue_TypeSystem(0), 1500);
    // The sum is rounded up once, not item by item: 10.2 and 5.3 would give 16, where rounding
    // each first would give 17.
    EXPECT_EQ(GetFightValue_TypeSystem(1), static_cast<int64_t>(std::ceil(equip)));
    // Without this the comparison above would also pass if both sides were 0.
    EXPECT_GT(GetFightValue_TypeSystem(1), 0);
    EquipEnchantInfo.EnchantInfo = {{.pos = 10,
                                     .enchantlev = 1,
                                     .starlev = 3,
                                     .valuetype = 0,
                                     .valuedetail = 100,
                                     .enchtime = std::nullopt}};
    EXPECT_EQ(GetFightValue_TypeSystem(10), 185);
    for (int kind : {4, 6, 7, 9, 11, -1}) EXPECT_EQ(GetFightValue_TypeSystem(kind), 0) << kind;
}

// Each tested edge belongs to the weaker band: 200 of 1000 is still band 6 and 201 is band 5, 800
// is band 3 and 801 band 2, and exactly the recommended 1000 is band 2, so band 1 needs more than
// the recommendation. A recommendation of 0 is a case of its own: 0 against 0 is band 6, while 5
// against 0 is band 1.
TEST(GrowthBands, TheRatioPicksTheBandAtItsEdges) {
    const struct {
        int64_t current, recommended;
        int band;
    } cases[] = {{800, 1000, 3}, {801, 1000, 2}, {1000, 1000, 2}, {1001, 1000, 1},
                 {200, 1000, 6}, {201, 1000, 5}, {600, 1000, 4},  {601, 1000, 3},
                 {400, 1000, 5}, {0, 0, 6},      {5, 0, 1},       {0, 1000, 6}};
    for (const auto& c : cases) {
        EXPECT_EQ(strengthenBand(strengthenRatio(c.current, c.recommended)), c.band)
            << c.current << " / " << c.recommended;
    }
    // A small fixed ratio stands in for the undefined division, which is why 0 against 0 lands in
    // the weakest band.
    EXPECT_DOUBLE_EQ(strengthenRatio(0, 0), 0.001);
}

// The first argument is the category, the second the role's level. A level outside the ranges and
// a category whose range cannot be read both give 0 and not the nearest range's value.
TEST_F(GrowthGuideTest, TheRecommendationIsTheRangeOfTheLevelAndARangeThatDoesNotReadMatchesNone) {
    EXPECT_EQ(strengthenRecommended(2, 20), 2000);
    EXPECT_EQ(strengthenRecommended(2, 35), 0) << "the gap between 30 and 40";
    EXPECT_EQ(strengthenRecommended(2, 100), 10000);
    EXPECT_EQ(strengthenRecommended(12, 20), 0);
}

TEST_F(GrowthGuideTest, OpensOnCategoryOneWithItsPanelBarAndWaysInOrder) {
    engine::Node* root = open();
    ASSERT_NE(root, nullptr);
    // While a guide exists a second call gives null, so the full-screen count below stays at 1.
    EXPECT_EQ(UI_Strengthen2(), nullptr);
    EXPECT_EQ(fullScreenCount(), 1);
    EXPECT_EQ(strengthenSelected(), 1);
    auto* categories = dynamic_cast<engine::ListView*>(FindWidByTagEx(root, 47002));
    ASSERT_EQ(categories->getItemCount(), 11u);
    auto* first = dynamic_cast<engine::Button*>(FindWidgetByName(categories, "1"));
    auto* second = dynamic_cast<engine::Button*>(FindWidgetByName(categories, "2"));
    ASSERT_TRUE(first && second);
    // V_07 is the picture of the selected category and V_06 that of the others; the tap on the
    // second button further down swaps them.
    EXPECT_EQ(first->getNormalFile(), "res/UIEditor/zerarurezudare/vip/V_07.png");
    EXPECT_EQ(second->getNormalFile(), "res/UIEditor/zerarurezudare/vip/V_06.png");

    // Category 1 rates the total 1500 against 1000 at level 20: band 1, the bar full.
    EXPECT_TRUE(visible(root, kFvPanel));
    EXPECT_FALSE(visible(root, kResPanel));
    EXPECT_FALSE(visible(root, kLockNotice));
    EXPECT_EQ(dynamic_cast<engine::ImageView*>(FindWidByTagEx(root, 47014))->getFile(),
              "res/UIEditor/zerarurezudare/strong/bq_02_01.png");
    EXPECT_EQ(textOf(FindWidByTagEx(root, 47011)), "1500");
    EXPECT_EQ(textOf(FindWidByTagEx(root, 47013)), "1000");
    // The ratio is 1500 / 1000 = 1.5, but the bar's scale stops at 1.
    EXPECT_FLOAT_EQ(FindWidByTagEx(root, 47023)->getScaleX(), 1.0f);
    const float start = FindWidByTagEx(root, 47022)->getPositionX();
    // The marker's place is measured from node 47022: 500 - 12 = 488 to its right at a full bar,
    // and exactly on it at an empty one, not 12 to its left.
    EXPECT_FLOAT_EQ(FindWidByTagEx(root, 47024)->getPositionX(), start + 500 - 12);
    auto* ways = dynamic_cast<engine::ListView*>(FindWidByTagEx(root, kWays1));
    ASSERT_EQ(ways->getItemCount(), 3u);
    EXPECT_EQ(textOf(FindWidByTagEx(ways->getItem(0), 47201)), "查看提升战力的材料")
        << "ordered by subId";

    // Category 2 (worn equipment, nothing worn) against 2000: band 6, the bar empty.
    tapNode(second);
    frames(5);
    EXPECT_EQ(second->getNormalFile(), "res/UIEditor/zerarurezudare/vip/V_07.png");
    EXPECT_EQ(first->getNormalFile(), "res/UIEditor/zerarurezudare/vip/V_06.png");
    EXPECT_EQ(dynamic_cast<engine::ImageView*>(FindWidByTagEx(root, 47014))->getFile(),
              "res/UIEditor/zerarurezudare/strong/bq_02_06.png");
    EXPECT_FLOAT_EQ(FindWidByTagEx(root, 47023)->getScaleX(), 0.0f);
    EXPECT_FLOAT_EQ(FindWidByTagEx(root, 47024)->getPositionX(), start);

    // Category 2 is selected at this point, so the reopened guide would show it if the selection
    // outlived the screen.
    CloseUI_Strengthen2();
    EXPECT_EQ(fullScreenCount(), 0);
    open();
    EXPECT_EQ(strengthenSelected(), 1) << "each opening starts at category 1";
}

TEST_F(GrowthGuideTest, ResourceListOnlyAndLockedCategoriesShowTheirParts) {
    engine::Node* root = open();
    strengthenSelect(11);
    frames(5);
    EXPECT_FALSE(visible(root, kFvPanel));
    EXPECT_TRUE(visible(root, kResPanel));
    EXPECT_TRUE(visible(root, kWays1));
    EXPECT_EQ(textOf(FindWidByTagEx(root, 47031)), "元宝:60  绑定元宝:7");
    // No frame runs between this selection and the check: the resource text is written during the
    // call itself.
    strengthenSelect(9);
    EXPECT_EQ(textOf(FindWidByTagEx(root, 47031)), "经验:345");

    // This category has neither a fight value nor a resource panel, and its ways go to the second
    // list in place of the first.
    strengthenSelect(8);
    frames(5);
    EXPECT_FALSE(visible(root, kFvPanel));
    EXPECT_FALSE(visible(root, kResPanel));
    EXPECT_FALSE(visible(root, kWays1));
    EXPECT_TRUE(visible(root, kWays2));
    EXPECT_EQ(dynamic_cast<engine::ListView*>(FindWidByTagEx(root, kWays2))->getItemCount(), 2u);

    strengthenSelect(7);
    frames(5);
    EXPECT_TRUE(visible(root, kLockNotice));
    for (int tag : {kFvPanel, kResPanel, kWays1, kWays2}) EXPECT_FALSE(visible(root, tag)) << tag;
    EXPECT_EQ(textOf(FindWidByTagEx(root, 47051)), "22级开启");
}

TEST_F(GrowthGuideTest, WaysJumpAndCloseTheGuideOnlyWhenAScreenOpened) {
    engine::Node* root = open();
    // A way without a jump opens the material list over the guide.
    tapNode(go(root, kWays1, 2));
    frames(5);
    ASSERT_EQ(GetVisibleUI_Strengthen2_Material(), true);
    EXPECT_EQ(fullScreenCount(), 2);
    EXPECT_EQ(UI_Strengthen2_Material(1), nullptr);
    CloseUI_Strengthen2_Material();
    EXPECT_EQ(fullScreenCount(), 1);

    // A refused jump (function 5 locked) shows the lock message and keeps the guide.
    locked.insert(5);
    tapNode(go(root, kWays1, 1));
    EXPECT_EQ(GetVisibleUI_Strengthen2(), true);
    EXPECT_EQ(shown().back(), kMsgLocked);
    locked.erase(5);
    tapNode(go(root, kWays1, 1));
    // The visibility getter gives an empty optional once the screen is closed, which is different
    // from a screen that exists but is hidden.
    EXPECT_FALSE(GetVisibleUI_Strengthen2().has_value()) << "the hub jump closes the guide";
    EXPECT_EQ(GetVisibleUI_Equip_Develop(), true);
    EXPECT_EQ(fullScreenCount(), 1) << "the hub's own";
    CloseUI_Equip_Develop();

    // A successful jump from a material row closes both screens; a jump to no screen keeps them.
    root = open();
    strengthenSelect(2);
    frames(5);
    tapNode(go(root, kWays1, 6));
    frames(5);
    // The tap does not hand back the screen it opened, so the material list is looked for among
    // the game's children by the tag of its inner list.
    engine::Node* list = nullptr;
    for (const auto& child : game->getChildren()) {
        if (FindWidByTagEx(child.get(), 47302)) list = child.get();
    }
    ASSERT_NE(list, nullptr);
    // The row that opens nothing has to be tapped first, because the successful jump after it
    // closes the list both rows belong to.
    tapNode(go(list, 47302, 5));
    EXPECT_EQ(GetVisibleUI_Strengthen2_Material(), true) << "function 21 has no screen";
    tapNode(go(list, 47302, 4));
    EXPECT_FALSE(GetVisibleUI_Strengthen2_Material().has_value());
    EXPECT_FALSE(GetVisibleUI_Strengthen2().has_value());
    EXPECT_EQ(GetVisibleUI_Equip_Develop(), true) << "the hub on its refine tab";
    EXPECT_EQ(fullScreenCount(), 1);
}

TEST_F(GrowthGuideTest, CloseAllClosesTheGuideAndItsMaterialList) {
    open();
    PushUI(UI_Strengthen2_Material(2));
    CloseAll_UI_List();
    EXPECT_FALSE(GetVisibleUI_Strengthen2().has_value());
    EXPECT_FALSE(GetVisibleUI_Strengthen2_Material().has_value());
    EXPECT_EQ(fullScreenCount(), 0);
}

TEST_F(GrowthGuideTest, TheOlderListCountsEntriesLocksAndRoutesItsRows) {
    engine::Node* root = UI_Strengthen1();
    ASSERT_NE(root, nullptr);
    PushUI(root);
    auto* first = dynamic_cast<engine::ListView*>(FindWidByTagEx(root, 47502));
    auto* second = dynamic_cast<engine::ListView*>(FindWidByTagEx(root, 47503));
    ASSERT_EQ(first->getItemCount(), 4u);
    ASSERT_EQ(second->getItemCount(), 4u);
    // Searching from the root finds a row in either of the two lists, so the tests need not know
    // how the eight rows are split.
    auto row = [&](const char* key) { return FindWidgetByName(root, key); };
    // Level 20: instances 1001 (3 entries) and its hard 1002 (1) are open, 1011 is not.
    EXPECT_EQ(textOf(FindWidByTagEx(row("3"), 47602)), "次数:4/4");
    EXPECT_EQ(textOf(FindWidByTagEx(row("4"), 47602)), "次数:0/0");
    EXPECT_FALSE(FindWidByTagEx(row("5"), 47602)->isVisible()) << "isShowTime 0";
    EXPECT_EQ(textOf(FindWidByTagEx(row("6"), 47602)), "22级开启") << "locked shows its level";
    EXPECT_FALSE(dynamic_cast<engine::Widget*>(FindWidByTagEx(row("6"), 47603))->isEnabled());

    // Even a route that ends in nothing but a message closes the list, so the list is built anew
    // before each further tap.
    tapNode(FindWidByTagEx(row("7"), 47603));
    EXPECT_EQ(shownText(32003), "相关功能暂未制作！");
    EXPECT_FALSE(GetVisibleUI_Strengthen1().has_value()) << "the list closes after a route";

    root = UI_Strengthen1();
    PushUI(root);
    // Cleared so that the count below covers only what this tap sends.
    socket.clear();
    tapNode(FindWidByTagEx(FindWidgetByName(root, "4"), 47603));
    EXPECT_EQ(socket.count(make_cmd(7, 70)), 1) << "the ranking duel asks the server";
    root = UI_Strengthen1();
    PushUI(root);
    tapNode(FindWidByTagEx(FindWidgetByName(root, "1"), 47603));
    EXPECT_FALSE(GetVisibleUI_Strengthen1().has_value());
    EXPECT_TRUE(GetVisibleUI_MissionMain().has_value()) << "-1 opens the quest log";
}

}  // namespace
