// The swallow tab: the starting slot, the allocation by plus, max and minus, the redraw at
// and below level 50, the blink, the 18-11 round trip; the dormant material panel and its
// chooser.
#include <gtest/gtest.h>

#include "client/frame/FrameRedraw.h"
#include "client/frame/ScreenStack.h"
#include "client/items/ItemDefs.h"
#include "client/items/PackageInfo.h"
#include "client/items/BagPackage.h"
#include "client/treasure/TreasureFixture.h"
#include "client/treasure/TreasureTabs.h"
#include "client/treasure/GrowthParts.h"

namespace {

using namespace client;
using namespace testsupport;

// kGold's levels need 100 + 50 x (level - 1): 100, 150, 200, ...
class SwallowTest : public TreasureTabFixture {
protected:
    // Sets the role's essence, the pool to allocate from, and the worn treasures before the tab
    // opens, because the starting slot and the figures are worked out from them.
    void openSwallow(int64_t essence, std::vector<netData::stItem> records) {
        role().JingHun = essence;
        items(std::move(records));
        PushUI(UI_WuXingMain(2));
        ASSERT_NE(tab(), nullptr);
    }
    void press(int tag) { tapWidget(tab(), tag); }
    // Sets the experience already gathered within the current level, so 30 at level 1 leaves 70 of
    // 100 to go.
    static netData::stItem withExp(netData::stItem w, int exp) {
        w.set_eatexp(exp);
        return w;
    }
};

TEST_F(SwallowTest, PlusAllocatesLevelByLevelUntilThePoolRunsOutAndMinusFallsBackToTheThreshold) {
    openSwallow(300, {withExp(treasure(1, kGold, LOC.PRECIOUS, 1), 30)});
    ASSERT_EQ(g_getSwallowItem(), 1);
    EXPECT_EQ(swallowFigures().pool, 300);
    // With nothing allocated there is nothing to take back, so minus is disabled.
    EXPECT_FALSE(at(kSwallowMinus) && dynamic_cast<engine::Widget*>(at(kSwallowMinus))->isTouchEnabled());
    // The figures expected after each press. Steps build on the ones before, so their order
    // matters.
    struct Step {
        int tag;
        int64_t allocation, pool, gain;
    };
    const Step steps[] = {
        {kSwallowPlus, 70, 230, 1},   // 100 - 30 reaches level 2
        {kSwallowPlus, 220, 80, 2},   // 150 more reaches level 3
        {kSwallowPlus, 300, 0, 2},    // 200 needed, 80 left: all of it, no level
        {kSwallowMinus, 70, 230, 1},  // back to the threshold of level 2
        {kSwallowMinus, 0, 300, 0},
    };
    for (const Step& step : steps) {
        press(step.tag);
        const SwallowFigures f = swallowFigures();
        EXPECT_EQ(f.allocation, step.allocation);
        EXPECT_EQ(f.pool, step.pool);
        EXPECT_EQ(f.gain, step.gain);
        // Plus and minus only move essence between the two; the sum must not change.
        EXPECT_EQ(f.allocation + f.pool, 300);
    }
    press(kSwallowPlus);
    press(kSwallowPlus);
    // The progress counts the 30 already gathered plus the 220 allocated, against the need of the
    // present level only, so it can exceed that need.
    EXPECT_EQ(text(kSwallowProgress), "250/100");
    // The bar stops at its full width although the progress is 250 of 100.
    EXPECT_EQ(at(kSwallowBar)->getContentSize().width, kGrowthBarWidth);
    // The preview is the level that would be reached, 1 + 2, while the label below keeps the
    // present level 1.
    EXPECT_EQ(text(kSwallowPreview), "3");
    EXPECT_EQ(text(kSwallowAlloc1), "220");
    EXPECT_EQ(text(kSwallowLevel), "吞噬等级1");
    EXPECT_EQ(text(kSwallowAttrGain), " +8");
    // The third press takes the remaining 80; only the fourth finds an empty pool and brings up
    // the message.
    press(kSwallowPlus);
    press(kSwallowPlus);  // the pool is empty now
    EXPECT_EQ(shown(), (std::vector<int>{kSwallowFullMsg}));
    EXPECT_EQ(shownText(kSwallowFullMsg), "");
}

TEST_F(SwallowTest, MaxTakesExactlyTheNeedToLevel50AndKeepsTheRestInThePool) {
    openSwallow(10000000, {withExp(treasure(1, kGold, LOC.PRECIOUS, 48), 10)});
    // Levels 48 and 49 need 2450 and 2500.
    EXPECT_EQ(swallowFigures().needToMax, 2450 + 2500 - 10);
    press(kSwallowMax);
    SwallowFigures f = swallowFigures();
    EXPECT_EQ(f.allocation, 4940);
    // A pool far larger than the need shows that max stops at level 50 instead of draining it.
    EXPECT_EQ(f.pool, 10000000 - 4940);
    EXPECT_EQ(f.gain, 2);
    EXPECT_EQ(text(kSwallowNeedMax), "4940");

    // With less than the need, max takes everything and previews what it buys.
    CloseUI_WuXingMain();
    openSwallow(2500, {withExp(treasure(1, kGold, LOC.PRECIOUS, 48), 10)});
    press(kSwallowMax);
    f = swallowFigures();
    EXPECT_EQ(f.allocation, 2500);
    EXPECT_EQ(f.pool, 0);
    // 2500 + 10 = 2510 pays the 2450 of level 48; the 60 left over are short of the 2500 for level
    // 49, so one level is gained.
    EXPECT_EQ(f.gain, 1);
    EXPECT_EQ(text(kSwallowProgress), "2510/2450");
}

TEST_F(SwallowTest, AtLevel50TheControlsSayTheLevelIsFullAndTheLabelsReadZero) {
    openSwallow(500, {treasure(1, kGold, LOC.PRECIOUS, 50)});
    EXPECT_EQ(text(kSwallowProgress), "已满级");
    EXPECT_TRUE(shownTag(kSwallowFull));
    EXPECT_FALSE(shownTag(kSwallowButton));
    EXPECT_FALSE(shownTag(kSwallowHint));
    EXPECT_EQ(text(kSwallowPreview), "0");
    EXPECT_EQ(text(kSwallowNeedMax), "0");
    // The bar is drawn full at the top level, where there is no need left to measure against.
    EXPECT_EQ(at(kSwallowBar)->getContentSize().width, kGrowthBarWidth);
    press(kSwallowPlus);
    press(kSwallowMax);
    // Plus and max both answer with the message, and no allocation results, so minus stays
    // disabled.
    EXPECT_EQ(shown(), (std::vector<int>{kSwallowFullMsg, kSwallowFullMsg}));
    EXPECT_EQ(shownText(kSwallowFullMsg), "吞噬等级已满");
    EXPECT_FALSE(dynamic_cast<engine::Widget*>(at(kSwallowMinus))->isTouchEnabled());
}

TEST_F(SwallowTest, TheStartingSlotPrefersWaterWhenGoldIsEmptyAndNothingWornLeavesTheControlsInert) {
    // What is worn and which slot is expected to be selected; no value stands for nothing worn.
    struct Case {
        std::vector<netData::stItem> worn;
        std::optional<int64_t> selected;
    };
    const Case cases[] = {
        {{treasure(2, kWood, LOC.PRECIOUS, 1), treasure(3, kWater, LOC.PRECIOUS, 1)}, 3},
        {{treasure(1, kGold, LOC.PRECIOUS, 1), treasure(2, kWood, LOC.PRECIOUS, 1)}, 1},
        {{treasure(2, kWood, LOC.PRECIOUS, 1), treasure(4, kFire, LOC.PRECIOUS, 1)}, 2},
        {{}, std::nullopt},
    };
    for (const Case& c : cases) {
        openSwallow(100, c.worn);
        EXPECT_EQ(g_getSwallowItem(), c.selected);
        // The ids equal the slot numbers, so the selected id also names the marked slot. With
        // nothing worn slot 1 carries the marker although no treasure is selected.
        const int markedSlot = c.selected ? static_cast<int>(*c.selected) : 1;
        EXPECT_NE(FindWidByTagEx(at(kSwallowSlot + markedSlot), kGrowthMarkerTag), nullptr);
        EXPECT_EQ(shownTag(kSwallowEmpty), !c.selected);
        EXPECT_EQ(shownTag(kSwallowDetail), c.selected.has_value());
        CloseUI_WuXingMain();
        // The worn treasures and the tab's data are cleared after each case; otherwise a treasure
        // from one case would still be worn in the next.
        Item_RemoveItemList(LOC.PRECIOUS);
        data().init();
    }
    openSwallow(100, {});
    // Empties the record of sent messages, so that the check below sees only what the two presses
    // cause.
    socket.clear();
    press(kSwallowPlus);
    press(kSwallowButton);
    // Without a treasure the buttons are silent: no request, and not even the message about a
    // missing allocation.
    EXPECT_TRUE(shown().empty());
    EXPECT_TRUE(socket.sent().empty());
}

TEST_F(SwallowTest, AnEmptySlotKeepsTheSelectionAndAnotherWornSlotResetsTheAllocation) {
    openSwallow(300, {treasure(1, kGold, LOC.PRECIOUS, 1), treasure(3, kWater, LOC.PRECIOUS, 1)});
    press(kSwallowPlus);
    press(kSwallowSlot + 2);
    // Tapping an empty slot moves the marker and the hint, but the selected treasure and its
    // allocation of 100 stay behind the hidden detail.
    EXPECT_EQ(g_getSwallowItem(), 1);
    EXPECT_TRUE(shownTag(kSwallowEmpty));
    EXPECT_FALSE(shownTag(kSwallowDetail));
    EXPECT_NE(FindWidByTagEx(at(kSwallowSlot + 2), kGrowthMarkerTag), nullptr);
    EXPECT_EQ(swallowFigures().allocation, 100);
    press(kSwallowSlot + 3);
    EXPECT_EQ(g_getSwallowItem(), 3);
    EXPECT_TRUE(shownTag(kSwallowDetail));
    // The 100 were allocated for treasure 1, so they must not carry over to treasure 3.
    EXPECT_EQ(swallowFigures().allocation, 0);
}

TEST_F(SwallowTest, SwallowSendsTheAllocationAndOnlyASuccessfulReplyResetsIt) {
    openSwallow(300, {treasure(1, kGold, LOC.PRECIOUS, 1)});
    press(kSwallowButton);
    // An allocation of 0 is refused on the client, before any request.
    EXPECT_EQ(shown(), (std::vector<int>{kSwallowNothingMsg}));
    press(kSwallowPlus);
    press(kSwallowButton);
    const auto sent = socket.last<netData::stQueryPreciousUpgrade>(make_cmd(18, 11));
    EXPECT_EQ(sent.srcitem(), 1);
    // The request carries the whole allocation: 100, the need of level 1 with nothing gathered
    // yet.
    EXPECT_EQ(sent.addexp(), 100u);

    netData::stPreciousUpgradeRet refused;
    refused.set_code(2);
    socket.feed(make_cmd(18, 12), refused);
    // After a refusal the player can press again without allocating anew.
    EXPECT_EQ(swallowFigures().allocation, 100);

    // The reply carries only the code and the treasure, so the test lowers the role's essence
    // itself, as spent: 300 - 100.
    role().JingHun = 200;
    netData::stPreciousUpgradeRet ok;
    ok.set_code(0);
    *ok.mutable_itemdata() = treasure(1, kGold, LOC.PRECIOUS, 2);
    socket.feed(make_cmd(18, 12), ok);
    runMarkedRedraws();  // the open page redraws at the frame
    const SwallowFigures f = swallowFigures();
    EXPECT_EQ(f.allocation, 0);
    EXPECT_EQ(f.pool, 200);
    // The need is recomputed from the new level: levels 2 to 49 cost 150 up to 2500, together
    // 63600. Level 50 adds nothing, as it is the last.
    EXPECT_EQ(f.needToMax, 0 + [] {
        int64_t sum = 0;
        for (int level = 2; level < 50; ++level) sum += 100 + 50 * (level - 1);
        return sum;
    }());
    EXPECT_EQ(text(kSwallowLevel), "吞噬等级2");
}

TEST_F(SwallowTest, TheBarAndTheGainTextsBlinkBetween100And255ByFourEvery30Milliseconds) {
    openSwallow(300, {treasure(1, kGold, LOC.PRECIOUS, 1)});
    press(kSwallowPlus);
    EXPECT_EQ(swallowFigures().blink, 255);
    // A frame of 0.031 seconds is just over the 30 milliseconds, so each frame makes one step of
    // 4.
    frames(1, 0.031f);
    EXPECT_EQ(swallowFigures().blink, 251);
    EXPECT_EQ(at(kSwallowBar)->getOpacity(), 251);
    frames(38, 0.031f);
    // 38 more steps from 251 would end at 99; the value is held at 100 and the direction turns, so
    // the next step gives 104.
    EXPECT_EQ(swallowFigures().blink, 100);
    frames(1, 0.031f);
    EXPECT_EQ(swallowFigures().blink, 104);
    CloseUI_WuXingMain();
    frames(2, 0.031f);
    // Closing the tab stops the blink, so the value stays where it was.
    EXPECT_EQ(swallowFigures().blink, 104);
}

// The material panel is opened by hand: no screen of the game opens it.
class SwallowPanelTest : public SwallowTest {
protected:
    // Valid only after SetUp has built the panel; the tests search it for its own widgets.
    engine::Node* panel = nullptr;
    void SetUp() override {
        SwallowTest::SetUp();
        PackageInfo.setPackageTotalNum(g_PackageType.Bag, 20);
        // The three bag records are listed out of place order (4, 2, 7), so that the chooser's
        // sorting can be seen. The essence is 0, since this panel feeds on items instead of the
        // pool.
        openSwallow(0, {treasure(1, kGold, LOC.PRECIOUS, 1),
                        treasure(10, kWoodCharm, LOC.BAG, 2, 0, {}, 4),
                        treasure(11, kGold, LOC.BAG, 1, 0, {}, 2), inBag(12, kEssence, 7)});
        // The call only builds the panel and returns it; it has to be pushed before it can be
        // tapped.
        panel = UI_WuXing_Swallow_Item();
        PushUI(panel);
    }
    // Goes through the panel's first material slot, as a player would, and checks that the chooser
    // really came up.
    void openBag() {
        tapWidget(panel, kSwallowItemSlot + 1);
        ASSERT_TRUE(GetVisibleUI_WuXing_Swallow_Bag().has_value());
    }
    // The chooser's widgets are looked up from the running scene, because they are not searched
    // for under the material panel.
    engine::Node* scene() { return game; }
};

TEST_F(SwallowPanelTest, TheChooserListsTheBagInSlotOrderAndItsConfirmPreviewsTheMaterials) {
    // While one panel exists a second call builds none and returns null.
    EXPECT_EQ(UI_WuXing_Swallow_Item(), nullptr);
    EXPECT_NE(FindWidByTagEx(panel, kSwallowItemAdd), nullptr);
    tapWidget(panel, kSwallowItemButton);
    EXPECT_EQ(shown(), (std::vector<int>{kSwallowItemNoneMsg}));
    openBag();
    CBagPackage* grid = swallowBagGrid();
    ASSERT_NE(grid, nullptr);
    ASSERT_FALSE(grid->rows().empty());
    // Ids 11, 10 and 12 lie at places 2, 4 and 7, which is the order of the row.
    EXPECT_EQ(grid->rows()[0][0], 11);
    EXPECT_EQ(grid->rows()[0][1], 10);
    EXPECT_EQ(grid->rows()[0][2], 12);
    tapNode(cellOf(scene(), 12));
    tapNode(cellOf(scene(), 10));
    // The selection keeps the order of the taps, not that of the grid; the slots and the request
    // below rely on the same order.
    EXPECT_EQ(g_getItemsChoose(), (std::vector<int64_t>{12, 10}));
    tapNode(FindWidByTagEx(scene(), kSwallowBagConfirm));
    EXPECT_FALSE(GetVisibleUI_WuXing_Swallow_Bag().has_value());
    EXPECT_EQ(swallowItemMaterials(), (std::vector<int64_t>{12, 10}));
    // 300 from the experience item, the charm's eatexp at level 2 (100); the target's own 0.
    EXPECT_EQ(textOf(FindWidByTagEx(panel, kSwallowItemProgress)), "400/100");
    // 400 pays 100 for level 1 and 150 for level 2; the 150 left are short of the 200 for level 3,
    // so two levels are gained.
    EXPECT_EQ(textOf(FindWidByTagEx(panel, kSwallowItemLevels)), "+2");
    EXPECT_EQ(textOf(FindWidByTagEx(panel, kSwallowItemLevel)), "吞噬等级 1");
    EXPECT_EQ(g_canUpLevelAndBasePro().first, 8);
    tapWidget(panel, kSwallowItemButton);
    // Feeding items has its own request, 18-24, which names the items instead of an amount.
    const auto sent = socket.last<netData::stQueryPreciousEat>(make_cmd(18, 24));
    EXPECT_EQ(sent.srcitem(), 1u);
    EXPECT_EQ(std::vector<uint64_t>(sent.destitem().begin(), sent.destitem().end()),
              (std::vector<uint64_t>{12, 10}));
}

TEST_F(SwallowPanelTest, CancelGoesBackToTheOpeningSelectionAndTheSeventhIsRefused) {
    openBag();
    tapNode(cellOf(scene(), 11));
    EXPECT_EQ(g_getItemsChoose(), (std::vector<int64_t>{11}));
    tapNode(FindWidByTagEx(scene(), kSwallowBagCancel));
    // Cancel restores the selection the chooser opened with, which was empty, instead of keeping
    // the tapped 11.
    EXPECT_TRUE(g_getItemsChoose().empty());
    EXPECT_TRUE(swallowItemMaterials().empty());
    openBag();
    CBagPackage* grid = swallowBagGrid();
    grid->limit = 2;  // the refusal, with a smaller bag than six candidates
    tapNode(cellOf(scene(), 10));
    tapNode(cellOf(scene(), 11));
    // The third tap passes the lowered limit and is refused with a message, so the count stays at
    // 2. The label's 6 does not follow the limit set here.
    tapNode(cellOf(scene(), 12));
    EXPECT_EQ(shown(), (std::vector<int>{380138}));
    EXPECT_EQ(textOf(FindWidByTagEx(scene(), kSwallowBagCount)), "2/6");
}

TEST_F(SwallowPanelTest, AnEmptyChooserOffersHowToGetAndTheReplyOnlyRedrawsTheSlots) {
    // Replaces the items with the worn treasure alone, so the bag has nothing to offer.
    items({treasure(1, kGold, LOC.PRECIOUS, 1)});
    openBag();
    // The grid and the confirm button give way to the empty notice, whose button explains how
    // treasures are obtained.
    EXPECT_FALSE(FindWidByTagEx(scene(), kSwallowBagGrid)->isVisible());
    EXPECT_FALSE(FindWidByTagEx(scene(), kSwallowBagConfirm)->isVisible());
    EXPECT_TRUE(FindWidByTagEx(scene(), kSwallowBagEmpty)->isVisible());
    tapNode(FindWidByTagEx(scene(), kSwallowBagHowTo));
    EXPECT_EQ(shownText(380136), "至宝可通过挖宝获得");
}

}  // namespace
