/*
 * Drives the bag window from outside: item lists and server messages go in, taps land on widgets
 * found by tag, and the outcome is read from the slot list, the widget texts, the sent requests
 * and the queued notices. The window draws from state that outlives it, namely the item records,
 * the bag size, the role's amounts and the sort cooldown, so several tests close and reopen it to
 * see what carries over. Item messages reach an open window at its next frame, so a test must run
 * a frame before checking them. In the slot list -1 stands for an empty slot.
 */
#include <gtest/gtest.h>

#include "about_trade.pb.h"
#include "client/clan/ClanData.h"
#include "client/duels/DuelPoints.h"
#include "client/effects/FrameTables.h"
#include "client/items/BagCell.h"
#include "client/items/BagInfoCell.h"
#include "client/items/BagInfoJumper.h"
#include "client/items/ItemDefs.h"
#include "client/items/ItemScreens.h"
#include "client/items/ItemTips.h"
#include "client/items/SortCooldown.h"
#include "client/shop/ShopSale.h"
#include "client/frame/ScreenStack.h"
#include "client/items/BagScreensFixture.h"
#include "client/kit/FullScreen.h"
#include "engine/ui/ListView.h"

namespace client {
namespace {

using namespace testsupport;

constexpr int64_t kOre = 908014;      // material, saleable
constexpr int64_t kSealStone = 938003;  // material, not saleable
constexpr int64_t kBag = 938001;      // usable, saleable, batch use

class BagWindowTest : public BagScreensFixture {
protected:
    // Later checks rely on both values: 1234 is the amount in the first currency row, and 35 is
    // the number of slots and the right half of the capacity text.
    void SetUp() override {
        BagScreensFixture::SetUp();
        role().dwGold = 1234;
        PackageInfo.setPackageTotalNum(g_PackageType.Bag, 35);
    }
    // Without a tab the window chooses its own, which is All in these tests. The root can be null
    // and is replaced by a reopening, so callers check it and drop any root they held before.
    engine::Node* open(std::optional<int> tab = std::nullopt) {
        engine::Node* root = UI_BagWnd(tab);
        PushUI(root);
        return root;
    }
    // Whether the sort button carries its ready glow ("Effect_Action/44071").
    static bool sortGlows(engine::Node* root) {
        engine::Node* button = widget(root, kBagSort);
        return button && button->getChildByTag(kSortGlowTag);
    }
    // Clamps to the list's length, so a list that is too short fails the comparison instead of
    // being read past its end.
    static std::vector<int64_t> firstSlots(size_t n) {
        const std::vector<int64_t>& all = bagWndSlots();
        return {all.begin(), all.begin() + static_cast<std::ptrdiff_t>(std::min(n, all.size()))};
    }
};

TEST_F(BagWindowTest, AllKeepsSlotsTheFilteredTabsPackAndTheCurrentTabIgnoresTaps) {
    // The last number is the slot, counted from 0. A 35-slot bag ends at 34, which puts item 5 at
    // slot 40 outside the bag.
    list(LOC.BAG, {inBag(1, kOre, 0), inBag(2, kOre, 1), inBag(3, kSealStone, 6),
                   inBag(4, kBag, 3), inBag(5, kOre, 40)});
    engine::Node* root = open();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(fullScreenCount(), 1);
    EXPECT_EQ(bagWndTab(), g_BagWndTab.All);
    ASSERT_EQ(bagWndSlots().size(), 35u);
    // Items 1, 2, 4 and 3 stand at their slots 0, 1, 3 and 6, with -1 in the gaps.
    EXPECT_EQ(firstSlots(8), (std::vector<int64_t>{1, 2, -1, 4, -1, -1, 3, -1}));
    EXPECT_EQ(std::count(bagWndSlots().begin(), bagWndSlots().end(), 5), 0)
        << "slot 41 of a 35-slot bag is not on All";
    // The capacity text counts items, not visible cells, so item 5 is included although All cannot
    // show it.
    EXPECT_EQ(textOf(widget(root, kBagCapacity)), "5/35");
    EXPECT_FALSE(cellOf(root, -1)->isVisible()) << "an empty slot shows only its frame";
    EXPECT_FALSE(cellOf(root, -1)->getParent()->getChildByName("check")) << "and no mark";

    tapWidget(root, kBagTabMaterial);
    EXPECT_EQ(bagWndTab(), g_BagWndTab.Material);
    // Item 4 is not a material and drops out. Item 5 appears here because a packed tab does not
    // depend on the slot fitting the bag.
    EXPECT_EQ(firstSlots(5), (std::vector<int64_t>{1, 2, 3, 5, -1})) << "packed, by slot";
    EXPECT_EQ(bagWndSlots().size(), 35u);

    // A record the window has not been told about shows at the next refresh, not at a tap on
    // the tab already shown.
    Item_Create(6, kOre).btLocation = LOC.BAG;
    tapWidget(root, kBagTabMaterial);
    EXPECT_EQ(firstSlots(5), (std::vector<int64_t>{1, 2, 3, 5, -1}));
    tapWidget(root, kBagTabEquip);
    EXPECT_EQ(firstSlots(1), (std::vector<int64_t>{-1}));
    // Coming from another tab the list is rebuilt, and All is positional again.
    tapWidget(root, kBagTabAll);
    EXPECT_EQ(firstSlots(1), (std::vector<int64_t>{1}));

    // An item message refreshes the open window at its frame; reopening does not count twice.
    update(inBag(7, kOre, 2));
    frames(1);
    EXPECT_EQ(firstSlots(3), (std::vector<int64_t>{1, 2, 7}));
    // Reopening with a tab replaces the open window. The full-screen count stays 1, so a single
    // close brings it back to 0.
    root = open(g_BagWndTab.Frag);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(bagWndTab(), g_BagWndTab.Frag);
    EXPECT_EQ(fullScreenCount(), 1);
    CloseUI_BagWnd();
    EXPECT_EQ(fullScreenCount(), 0);
    EXPECT_EQ(GetVisibleUI_BagWnd(), std::nullopt);
}

TEST_F(BagWindowTest, ABagSizeFromTheServerPastTheLargestOpensTheLargestBag) {
    netData::stCretPackCellCountS sizes;
    sizes.set_btbagtype(g_PackageType.Bag);
    // The largest unsigned 32-bit number, which would turn into -1 as a signed int. The size has
    // to be limited before it is used as a cell count.
    sizes.set_btbagcount(4294967295u);
    socket.feed(make_cmd(3, 19), sizes);
    engine::Node* root = open();
    ASSERT_NE(root, nullptr);
    const auto most = static_cast<size_t>(containerSettings().maxBagCells);
    EXPECT_EQ(bagWndSlots().size(), most);
    EXPECT_EQ(textOf(widget(root, kBagCapacity)), "0/" + std::to_string(most));
}

TEST_F(BagWindowTest, ATapOpensTheTipAndMarksTheItemWhileSellModeSellsAtOnce) {
    list(LOC.BAG, {inBag(1, kOre, 0), inBag(2, kSealStone, 1), inBag(3, kBag, 2, 4)});
    engine::Node* root = open();
    ASSERT_NE(root, nullptr);
    // -1 means nothing is selected. Sell mode sets -2 instead, which also takes the mark off the
    // cell.
    EXPECT_EQ(bagWndSelected(), -1);
    tapNode(cellOf(root, 3));
    EXPECT_EQ(bagWndSelected(), 3);
    ASSERT_NE(getItemInfoViewNode(), nullptr) << "the tip opens";
    EXPECT_TRUE(cellOf(root, 3)->getParent()->getChildByName("check"));
    CloseUI_ItemInfoView();

    EXPECT_FALSE(widget(root, kBagSellNotice)->isVisible());
    tapWidget(root, kBagSell);
    EXPECT_TRUE(bagWndSellMode());
    EXPECT_EQ(bagWndSelected(), -2);
    EXPECT_FALSE(cellOf(root, 3)->getParent()->getChildByName("check")) << "the mark goes";
    EXPECT_TRUE(widget(root, kBagSellNotice)->isVisible());
    tapWidget(root, kBagSellNotice);
    EXPECT_EQ(shown(), std::vector<int>{kBagSellNoticeMsg});

    // Removes the notice just shown, so the queue holds nothing but the sale's messages from here
    // on.
    resetSysMsg();
    tapNode(cellOf(root, 1));
    // In sell mode a tap sends 4-38 at once, with no tip and no confirmation.
    EXPECT_EQ(socket.last<netData::stRapidSell>(make_cmd(4, 38)).i64itemid(), 1) << "no question";
    tapNode(cellOf(root, 2));
    // The count stays at 1: an item that cannot be sold is refused on the client and no request
    // leaves.
    EXPECT_EQ(socket.count(make_cmd(4, 38)), 1);
    EXPECT_EQ(shownText(kNotSaleableMsg), "此道具不能出售");
    EXPECT_TRUE(bagWndSellMode());
    EXPECT_EQ(getItemInfoViewNode(), nullptr);
    EXPECT_FALSE(cellOf(root, 1)->getParent()->getChildByName("check"));

    // The shop's answer.
    resetSysMsg();
    netData::stToNpcCancel sold;
    sold.set_btactiontype(2);
    sold.set_soldmoney(100);
    CallBack_4_41(sold);
    // The same answer is fed twice. Without a cancel type it reports the sale and its 100 gold;
    // with cancel type 1 it shows 8001 instead.
    sold.set_btcanceltype(1);
    CallBack_4_41(sold);
    EXPECT_EQ(shown(), (std::vector<int>{kSaleDoneMsg, 8001}));
    EXPECT_EQ(shownText(kSaleDoneMsg), "</F1,20,255-255-255-255,noneF/>出售成功，获得</F1,20,22-210-53-255,noneF/>100</F1,20,255-255-255-255,noneF/>金币");

    // A second tap on the sell button leaves the mode.
    tapWidget(root, kBagSell);
    EXPECT_FALSE(bagWndSellMode());
    tapNode(cellOf(root, -1));
    EXPECT_EQ(getItemInfoViewNode(), nullptr) << "an empty cell takes no tap";
}

// Three calls give one notice and one request: the sword is refused, the treasure is sold, and id
// 99, which is not in the bag, is passed over silently.
TEST_F(BagWindowTest, SaleRefusesWornKindsButSellsTreasures) {
    list(LOC.BAG, {inBag(1, kSword, 0), inBag(2, kTreasure, 1)});
    g_sendMsgSellItem(1);
    g_sendMsgSellItem(2);
    g_sendMsgSellItem(99);
    EXPECT_EQ(shown(), std::vector<int>{kSaleEquipRefusedMsg});
    EXPECT_EQ(socket.count(make_cmd(4, 38)), 1);
    EXPECT_EQ(socket.last<netData::stRapidSell>(make_cmd(4, 38)).i64itemid(), 2);
}

TEST_F(BagWindowTest, TheSortCooldownSurvivesAReopenAndLeavesTheWarehousesAlone) {
    // The glow needs its animation data, so a small one is loaded under the name the button uses.
    // The check on the result makes sure that exactly one entry was read.
    ASSERT_EQ(loadEffectAniText(R"({"Effect_Action/44071": {"mw": 8, "mh": 8, "mwc": 1,
        "group": [{"t": 6, "x": 0, "y": 0, "w": 8, "h": 8}]}})", "glow"), 1);
    engine::Node* root = open();
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(sortGlows(root)) << "ready at the first opening";
    tapWidget(root, kBagSort);
    EXPECT_FALSE(sortGlows(root));
    EXPECT_EQ(socket.count(make_cmd(3, 5)), 1);
    EXPECT_EQ(bagWndSortCooldownEnd(), kNow + 30);
    EXPECT_TRUE(TimeManager.hasSchedulerFunction(kBagSortKey));
    // The warehouses count under their own key, so sorting the bag must not start their cooldown.
    EXPECT_FALSE(TimeManager.hasSchedulerFunction("countSortCDWH"));
    CloseUI_BagWnd();
    seconds(10);
    root = open();
    ASSERT_NE(root, nullptr);
    // The cooldown is kept as an end time, kNow + 30, so ten seconds with the window closed still
    // count and 20 remain.
    EXPECT_EQ(textOf(widget(root, kBagSortCountdown)), "20");
    EXPECT_FALSE(dynamic_cast<engine::Widget*>(widget(root, kBagSort))->isEnabled());
    EXPECT_FALSE(widget(root, kBagSortReady)->isVisible());
    EXPECT_FALSE(sortGlows(root));
    seconds(5);
    EXPECT_FALSE(widget(root, kBagSortReady)->isVisible()) << "nor while the check counts down";
    EXPECT_FALSE(sortGlows(root));
    // 10 + 5 + 15 seconds reach the end time. The button, the ready label and the glow return
    // together and the scheduler entry is gone.
    seconds(15);
    EXPECT_TRUE(dynamic_cast<engine::Widget*>(widget(root, kBagSort))->isEnabled());
    EXPECT_TRUE(widget(root, kBagSortReady)->isVisible());
    EXPECT_TRUE(sortGlows(root));
    EXPECT_FALSE(widget(root, kBagSortCountdown)->isVisible());
    EXPECT_FALSE(TimeManager.hasSchedulerFunction(kBagSortKey));
}

TEST_F(BagWindowTest, TheOpeningSoundComesAfterThreeTenthsAndOnlyWhileTheWindowIsOpen) {
    ASSERT_NE(open(), nullptr);
    frames(12);
    EXPECT_EQ(log.count("interface.wav"), 0);
    // The delay runs out between the 12th and the 24th frame.
    frames(12);
    EXPECT_EQ(log.count("interface.wav"), 1);
    ASSERT_NE(open(), nullptr);
    CloseUI_BagWnd();
    frames(30);
    EXPECT_EQ(log.count("interface.wav"), 1) << "a window closed before the delay stays silent";
}

TEST_F(BagWindowTest, CurrencyRowsShowRawAmountsAndLeadToTheirSourceDialog) {
    engine::Node* root = open();
    ASSERT_NE(root, nullptr);
    auto* list = dynamic_cast<engine::ListView*>(widget(root, kBagCurrencyList));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->getItemCount(), 7u);
    auto* gold = dynamic_cast<CBagInfoCell*>(list->getItem(0));
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->lbl_name->getString(), "金币：1234");
    EXPECT_EQ(dynamic_cast<CBagInfoCell*>(list->getItem(6))->infoType(), g_BagInfoType.LingShi);
    Player_GetPlayers()->dwGold = 123456789;
    // Updates the rows in place, so the cell pointer taken before stays usable. The amount is
    // printed in full, without shortening to 万.
    UpdateUI_BagWnd_Left();
    EXPECT_EQ(gold->lbl_name->getString(), "金币：123456789");
    frames(1);  // the list lays its rows out
    tapNode(gold->btn);
    EXPECT_EQ(bagInfoJumperKind(1), 1) << "the row opens the source dialog of its currency";
    // Several currency kinds share one dialog: 101, 150 and 201 lead to 2, while 218 and 228 lead
    // to 3.
    for (const auto& [kind, dialog] : {std::pair{7, 1}, {101, 2}, {150, 2}, {201, 2}, {218, 3}, {228, 3}}) {
        EXPECT_EQ(resourceDialogOf(kind), dialog) << kind;
    }
}

TEST_F(BagWindowTest, ClosingTheCurrencyDialogRedrawsTheRowsWithPointsAndClanContribution) {
    engine::Node* root = open();
    auto* list = dynamic_cast<engine::ListView*>(widget(root, kBagCurrencyList));
    ASSERT_NE(list, nullptr);
    auto row = [list](size_t i) { return dynamic_cast<CBagInfoCell*>(list->getItem(i)); };
    EXPECT_EQ(row(4)->lbl_name->getString(), "积分：0");
    EXPECT_EQ(row(5)->lbl_name->getString(), "家族贡献：0");
    frames(1);
    tapNode(row(0)->btn);
    ASSERT_NE(bagInfoJumperRoot(1), nullptr);
    // The three amounts live in different records: the role, its temporary data and the clan
    // member. They change while the dialog is open, and closing it must redraw rows 0, 4 and 5
    // from all three.
    Player_GetPlayers()->dwGold = 99;
    Temp_Player_7_73()._Jf = 321;
    Player_JiaZu_Data().stClanMember.stMemberDB.CurrentContribution = 654;
    tapWidget(bagInfoJumperRoot(1), kBagInfoJumperTags.close);
    EXPECT_EQ(bagInfoJumperRoot(1), nullptr);
    ASSERT_NE(getBagWndNode(), nullptr) << "the close button keeps the bag window";
    EXPECT_EQ(row(0)->lbl_name->getString(), "金币：99");
    EXPECT_EQ(row(4)->lbl_name->getString(), "积分：321");
    EXPECT_EQ(row(5)->lbl_name->getString(), "家族贡献：654");
}

}  // namespace
}  // namespace client
