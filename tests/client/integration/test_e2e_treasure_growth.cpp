// The treasure growth tabs end to end against the growth scenario: the swallow's allocation
// round trip, the evolution and advance, the spirit result stored before any screen and the
// training with its effect and replacement, the sublimation through the quick bag, the
// extraction by quality, the better-treasure reminder that wears through 3-7, and the shop's
// list and buy dialog.
#include "about_equip_2.pb.h"
#include "about_equip_3.pb.h"
#include "about_package.pb.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenStack.h"
#include "client/hud/ReminderSlots.h"
#include "client/instances/InstanceCalls.h"
#include "client/items/ItemDefs.h"
#include "client/items/ItemStore.h"
#include "client/shop/ConvenienceBuy.h"
#include "client/treasure/BetterTreasure.h"
#include "client/treasure/TreasureRefresh.h"
#include "client/treasure/TreasureScreens.h"
#include "client/treasure/TreasureTabs.h"
#include "client/treasure/WuXingData.h"
#include "client/world/Actors.h"
#include "e2e_fixture.h"

using namespace client;
using e2e::cmd;

namespace {

// Item ids from the growth scenario. kWorn sits in the first worn slot on entry, kMain becomes the
// main item of the sublimation, and kNewWater is the one the reminder queue has to receive.
constexpr int64_t kWorn = 5000006001;
constexpr int64_t kMain = 5000006013;
constexpr int64_t kNewWater = 5000006030;

class TreasureGrowthEndToEndTest : public e2e::ClientPeerTest {
protected:
    // Searches the hosted tab afresh on each call and gives null while no tab is hosted, so a
    // polling condition has to test the result before using it.
    static engine::Node* at(int tag) { return hostedWuXingTab() ? FindWidByTagEx(hostedWuXingTab(), tag) : nullptr; }
    // The ASSERTs here return only from this helper, which is why each test wraps the call in
    // ASSERT_NO_FATAL_FAILURE.
    void enter(int tab) {
        ASSERT_NO_FATAL_FAILURE(enterWorldToTheHud("treasure-growth.json"));
        // Both the worn item and the 500 essence must have arrived before the tab opens, since the
        // tests count on these starting values. The null checks let the condition be polled before
        // either exists.
        ASSERT_TRUE(until([] {
            const Actor_Data* role = Player_GetPlayers();
            return WuXingDataManage && WuXingDataManage->getPutOnInfo()[0].i64ItemID == kWorn && role &&
                   role->JingHun == 500;
        }));
        PushUI(UI_WuXingMain(tab));
        ASSERT_EQ(currentWuXingTab(), tab);
    }
};

TEST_F(TreasureGrowthEndToEndTest, TheSwallowSendsTheAllocationAndTheReplyResetsItFromTheNewEssence) {
    ASSERT_NO_FATAL_FAILURE(enter(2));
    EXPECT_EQ(swallowFigures().pool, 500);
    tap(at(kSwallowPlus));
    tap(at(kSwallowPlus));
    EXPECT_EQ(swallowFigures().allocation, 250);
    tap(at(kSwallowButton));
    ASSERT_TRUE(peerGot(cmd(18, 11)));
    EXPECT_EQ(lastBody<netData::stQueryPreciousUpgrade>(cmd(18, 11)).addexp(), 250u);
    // Not the client's own subtraction: 500 less the 250 sent would leave 250, so 100 shows that
    // the figure came from the peer.
    ASSERT_TRUE(until([] { return Player_GetPlayers()->JingHun == 100; }));
    ASSERT_TRUE(until([] { return Item_GetItem(kWorn)->EatLevel == 2; }));
    EXPECT_EQ(swallowFigures().allocation, 0);
}

TEST_F(TreasureGrowthEndToEndTest, EvolveAndAdvanceMoveTheProgressAndTheOrder) {
    ASSERT_NO_FATAL_FAILURE(enter(4));
    // Hands the tab its two materials directly, without picking them in a bag; the request below
    // must then carry two destitem entries.
    UpdateUI_WuXing_Evolution({{true, 5000006011, 0}, {true, 5000006012, 0}});
    tap(at(kEvoButton));
    ASSERT_TRUE(peerGot(cmd(18, 33)));
    EXPECT_EQ(lastBody<netData::stQueryPreciousEvo>(cmd(18, 33)).destitem_size(), 2);
    // The advance button shows only once the evolution's answer has been applied, so the tap has
    // to wait for it.
    ASSERT_TRUE(until([] { return at(kEvoAdvButton) && at(kEvoAdvButton)->isVisible(); }));
    tap(at(kEvoAdvButton));
    ASSERT_TRUE(until([] { return Item_GetItem(kWorn)->_suit == 2; }));
    EXPECT_TRUE(at(kEvoButton)->isVisible());
}

TEST_F(TreasureGrowthEndToEndTest, TheStoredResultShowsOnTheFirstOpeningAndTrainingAndReplacingFollowTheServer) {
    ASSERT_NO_FATAL_FAILURE(enter(3));
    // Read before any tap on the tab: the pending result was stored from what the peer sent on
    // entry.
    EXPECT_EQ(spiritPending(1), "0-250|4-600");
    EXPECT_TRUE(at(kSpiritPending)->isVisible());
    tap(at(kSpiritTrain));
    ASSERT_TRUE(peerGot(cmd(18, 26)));
    ASSERT_TRUE(until([] { return spiritPending(1) == "0-400|4-200"; }));
    ASSERT_TRUE(until([] { return at(kSpiritPending)->isVisible(); }));
    tap(at(kSpiritReplace));
    // Replacing moves the pending values onto the item: the 400 of "0-400" ends up in affix[6].
    // The size is tested first because the poll may run while the list is still shorter.
    ASSERT_TRUE(until([] {
        const Item_Data* item = Item_GetItem(kWorn);
        return item && item->affix.size() > 6 && item->affix[6] == 400;
    }));
}

TEST_F(TreasureGrowthEndToEndTest, TheSublimationGoesThroughTheQuickBagAndEmptiesAfterItsSuccess) {
    ASSERT_NO_FATAL_FAILURE(enter(7));
    tap(at(kSubMain));
    ASSERT_EQ(g_GetSubBagType(), Sub_Bag_Type.Sub);
    // The main item is set by call instead of by a tap in the bag, so the bag opened above is
    // closed by hand before the deputies are added.
    g_SetSunMainId(kMain);
    CloseUI_WuXing_SubBag();
    for (int64_t id : {5000006011, 5000006012, 5000006014, 5000006015}) g_SetDeputyId(id);
    // Locking raises a confirmation of its own, which must be answered before the sublimation
    // button raises the second one.
    tap(at(kSubLockButton + 1));
    ASSERT_TRUE(fuBenTripsPress(true));
    tap(at(kSubButton));
    ASSERT_TRUE(fuBenTripsPress(true));
    ASSERT_TRUE(peerGot(cmd(18, 49)));
    const auto sent = lastBody<netData::stQueryPreciousSublime>(cmd(18, 49));
    EXPECT_EQ(sent.srcitemid64(), kMain);
    EXPECT_EQ(sent.needitemsid64_size(), 4);
    EXPECT_EQ(sent.nlockattr1id(), 0);
    // The main slot empties only with the answer, hence the wait instead of a direct check.
    ASSERT_TRUE(until([] { return !g_GetSubMainId().has_value(); }));
}

TEST_F(TreasureGrowthEndToEndTest, ExtractionByQualityAsksForThePurpleAndTheReplyRebuildsTheList) {
    ASSERT_NO_FATAL_FAILURE(enter(5));
    tap(at(kExtractToggle + 2));
    tap(at(kExtractButton));
    ASSERT_TRUE(fuBenTripsPress(true));
    ASSERT_TRUE(peerGot(cmd(18, 9)));
    // The rise from 500 to 550 marks the answer as applied; only then is the rebuilt list searched
    // for the extracted item.
    ASSERT_TRUE(until([] { return Player_GetPlayers()->JingHun == 550; }));
    for (const ExtractionEntry& e : extractionEntries()) EXPECT_NE(e.id, 5000006016);
}

TEST_F(TreasureGrowthEndToEndTest, TheReminderComesASecondAfterTheStrongerTreasureAndItsPopupWears) {
    ASSERT_NO_FATAL_FAILURE(enter(1));
    ASSERT_TRUE(until([] {
        const auto& q = reminderQueues().treasure;
        return std::find(q.begin(), q.end(), kNewWater) != q.end();
    }, 30));
    // Raises the popup by a direct call for the queued id, so the test does not depend on when the
    // queue would be served.
    faBaoRepTipsNN(kNewWater);
    ASSERT_EQ(betterTreasurePopups().size(), 1u);
    tap(FindWidByTagEx(betterTreasurePopups()[0]._bEquipItem, kEmptyWear));
    ASSERT_TRUE(peerGot(cmd(3, 7)));
    EXPECT_EQ(lastBody<netData::stCretWearItem>(cmd(3, 7)).i64wearid(), kNewWater);
    // Checked without waiting: the popup has to be gone once the request is out, not when an
    // answer comes.
    EXPECT_TRUE(betterTreasurePopups().empty());
}

TEST_F(TreasureGrowthEndToEndTest, TheShopListsTheGoodsStateRefusesAndAsksTheBuyDialog) {
    ASSERT_NO_FATAL_FAILURE(enter(6));
    ASSERT_TRUE(until([] { return !wuXingShopGoods().empty(); }));
    // The ids are not in numeric order, so this compares the list's sorting as well as its
    // contents.
    EXPECT_EQ(wuXingShopGoods(), (std::vector<int64_t>{970004, 970002, 970001, 970003, 970008}));
    ASSERT_TRUE(until([] { return ShopInfoManager.getShopItemList()[0].btServNum == 19; }, 30));
    // Clears the recorded call, so the one found after the tap can only come from that tap.
    resetConvenienceBuy();
    // Redraws the shop with the new goods state; the cell is looked up afterwards so that no node
    // from before the redraw is tapped.
    UpdateUI_WuXing_Shop();
    run(0.2);
    engine::Node* cell = nullptr;
    // Depth-first search, held in a std::function because a lambda cannot call itself by name.
    // Both name and type must match, which is also why the cast before the tap cannot give null.
    std::function<engine::Node*(engine::Node*)> find = [&](engine::Node* n) -> engine::Node* {
        for (const auto& c : n->getChildren()) {
            if (c->getName() == "970001" && dynamic_cast<CWXShopCell*>(c.get())) return c.get();
            if (engine::Node* f = find(c.get())) return f;
        }
        return nullptr;
    };
    cell = find(hostedWuXingTab());
    ASSERT_NE(cell, nullptr);
    tap(dynamic_cast<CWXShopCell*>(cell)->btn_buy);
    ASSERT_TRUE(lastConvenienceBuy().has_value());
    EXPECT_EQ(*lastConvenienceBuy(), (ConvenienceBuyCall{2, 970001, std::nullopt, 300, 3, 2}));
}

}  // namespace
