// The bag window and the item tip end to end against the bag scenario: the player opens the
// bag, filters it, opens an item's tip and uses the item (the tip stays for the rest of the
// stack and shows the server's new count), sells an ore in sell mode, follows a currency row
// to its source dialog, sorts the bag and reopens it inside the sort cooldown. Then the tip's
// dialogs: a split, sales from the tip and through the sell question with the shop's answers,
// compose all, a batch use of the tapped stack, and a staged gift box opened by its use and
// claimed stage by stage.
#include "about_logic_1.pb.h"
#include "about_package.pb.h"
#include "about_trade.pb.h"
#include "client/frame/DevScreens.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenStack.h"
#include "client/hud/HudTags.h"
#include "client/hud/MainHud.h"
#include "client/items/BagCell.h"
#include "client/items/BagDialogs.h"
#include "client/items/GiftView.h"
#include "client/items/BagInfoCell.h"
#include "client/items/BagInfoJumper.h"
#include "client/items/ItemScreens.h"
#include "client/items/ItemStore.h"
#include "client/items/ItemTips.h"
#include "client/items/PackageInfo.h"
#include "client/kit/SysMsg.h"
#include "client/world/MapLoading.h"
#include "e2e_fixture.h"
#include "engine/core/Director.h"
#include "engine/ui/ListView.h"

using namespace client;
using e2e::cmd;

namespace {

constexpr int64_t kGiftBag = 5000003801;
constexpr int64_t kOre = 5000003802;
constexpr int64_t kFragment = 5000003803;
constexpr int64_t kElixir = 5000003804;
constexpr int64_t kShards = 5000003805;
constexpr int64_t kGiftBag2 = 5000003806;
constexpr int64_t kGiftBox = 5000003807;
constexpr int64_t kSplitOre = 5000003808;
constexpr int64_t kComposed = 5000003809;

class BagEndToEndTest : public e2e::ClientPeerTest {
protected:
    static engine::Node* bagWidget(int tag) {
        engine::Node* root = getBagWndNode();
        return root ? FindWidByTagEx(root, tag) : nullptr;
    }
    static engine::Node* tipButton(int tag) {
        engine::Node* root = getItemInfoViewNode();
        return root ? FindWidByTagEx(root, tag) : nullptr;
    }
    static std::vector<int64_t> first(size_t n) {
        const std::vector<int64_t>& all = bagWndSlots();
        return {all.begin(), all.begin() + static_cast<std::ptrdiff_t>(std::min(n, all.size()))};
    }
    static bool inBag(int64_t id) { return Item_GetItem(id, std::nullopt, true) != nullptr; }
    static bool slotted(int64_t id) { return std::ranges::count(bagWndSlots(), id) == 1; }

    // In the world with the bag listed and its window open.
    void enterAndOpenTheBag() {
        ASSERT_NO_FATAL_FAILURE(enterWorld("bag.json"));
        ASSERT_TRUE(until([] { return PackageInfo.roleBagGridNum() == 7; }));
        ASSERT_TRUE(until([] { return !loadingRoot(); })) << "the loading screen covers the world";
        PushUI(UI_BagWnd());
        ASSERT_TRUE(GetVisibleUI_BagWnd().has_value());
    }
    // The tip of a bag item, opened by a tap on its cell.
    static void openTip(int64_t id) {
        tap(cellOf(getBagWndNode(), id));
        ASSERT_NE(getItemInfoViewNode(), nullptr) << id;
    }
    // The texts shown under a message id, in order ("" for the row's own text).
    static std::vector<std::string> shownTexts(int id) {
        std::vector<std::string> out;
        for (const SysMsgRecent& r : sysMsgRecentList()) {
            if (r._nMsgId == id) out.push_back(r._sMsg.value_or(""));
        }
        return out;
    }
    // Reward icons in flight to the bag: the scene's children at half size.
    static size_t flyingIcons() {
        size_t n = 0;
        for (const auto& c : engine::Director::instance().runningScene()->getChildren()) {
            n += c->getScale() == 0.5f;
        }
        return n;
    }
    static engine::Node* giftPart(int64_t stage, int tag) {
        engine::Widget* row = giftViewRow(stage);
        return row ? FindWidByTag(row, tag, kGiftRowLayout) : nullptr;
    }
    static bool shownPart(int64_t stage, int tag) {
        engine::Node* part = giftPart(stage, tag);
        return part && part->isVisible();
    }
};

TEST_F(BagEndToEndTest, OpenFilterUseSellAndSortAgainstThePeer) {
    ASSERT_NO_FATAL_FAILURE(enterAndOpenTheBag());
    EXPECT_EQ(first(7), (std::vector<int64_t>{kGiftBag, kOre, -1, kElixir, -1, -1, kFragment}));
    tap(bagWidget(kBagTabFrag));
    EXPECT_EQ(first(3), (std::vector<int64_t>{kFragment, kShards, -1}));
    tap(bagWidget(kBagTabAll));
    run(0.1);

    // The tip of the gift bag: a use keeps it open for the rest of the stack.
    engine::Node* root = getBagWndNode();
    tap(cellOf(root, kGiftBag));
    ASSERT_NE(getItemInfoViewNode(), nullptr);
    EXPECT_EQ(itemTipButtons(), (std::vector<int>{kTipSell, kTipUse, kTipBatchUse, kTipSplit}));
    tap(tipButton(kTipUse));
    ASSERT_TRUE(peerGot(cmd(2, 108)));
    ASSERT_TRUE(until([] { return Item_GetItem(kGiftBag) && Item_GetItem(kGiftBag)->dwCount == 4; }));
    ASSERT_NE(getItemInfoViewNode(), nullptr);
    auto* shown = dynamic_cast<CBagCell*>(tipButton(kTipIconHolder)->getChildByName("sender"));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->num()->getString(), "4");
    CloseUI_ItemInfoView();

    // Sell mode: one tap sells the ore; the server takes it out of the bag.
    tap(bagWidget(kBagSell));
    ASSERT_TRUE(bagWndSellMode());
    tap(cellOf(root, kOre));
    ASSERT_TRUE(peerGot(cmd(4, 38)));
    ASSERT_TRUE(until([] { return Item_GetItem(kOre, std::nullopt, true) == nullptr; }));
    EXPECT_EQ(first(2), (std::vector<int64_t>{kGiftBag, -1}));
    tap(bagWidget(kBagSell));

    // A currency row leads to the source dialog of its currency.
    auto* rows = dynamic_cast<engine::ListView*>(bagWidget(kBagCurrencyList));
    ASSERT_NE(rows, nullptr);
    ASSERT_EQ(rows->getItemCount(), 7u);
    tap(FindWidByTagEx(rows->getItem(0), kBagInfoCellButton));
    EXPECT_EQ(bagInfoJumperKind(1), 1) << "the gold row opens the currency source dialog";
    CloseUI_BagInfoJumper();

    // The sort: the server's new order; reopened ten seconds later the button still waits.
    tap(bagWidget(kBagSort));
    ASSERT_TRUE(peerGot(cmd(3, 5)));
    ASSERT_TRUE(until([] { return bagWndSlots().size() > 1 && bagWndSlots()[1] == kElixir; }));
    CloseUI_BagWnd();
    run(10);
    PushUI(UI_BagWnd());
    auto* sort = dynamic_cast<engine::Widget*>(bagWidget(kBagSort));
    ASSERT_NE(sort, nullptr);
    EXPECT_FALSE(sort->isEnabled());
    EXPECT_TRUE(bagWidget(kBagSortCountdown)->isVisible());
    run(21);
    EXPECT_TRUE(sort->isEnabled());
    CloseUI_BagWnd();
}

TEST_F(BagEndToEndTest, SplitSellComposeAndBatchUseThroughTheTip) {
    ASSERT_NO_FATAL_FAILURE(enterAndOpenTheBag());
    keepShown({24000, 32001, 8001, 32003});

    // Split three ore off the stack of twenty: the server's result and the two stacks.
    openTip(kOre);
    EXPECT_EQ(itemTipButtons(), (std::vector<int>{kTipSell, kTipSplit}));
    tap(tipButton(kTipSplit));
    EXPECT_EQ(getItemInfoViewNode(), nullptr);
    ASSERT_NE(ItemSplit_Root(), nullptr);
    tap(FindWidByTagEx(ItemSplit_Root(), kSplitPlus1Tag));
    tap(FindWidByTagEx(ItemSplit_Root(), kSplitPlus1Tag));
    tap(FindWidByTagEx(ItemSplit_Root(), kSplitConfirmTag));
    EXPECT_EQ(ItemSplit_Root(), nullptr);
    ASSERT_TRUE(peerGot(cmd(3, 15)));
    const auto split = lastBody<netData::stCretSplitItem>(cmd(3, 15));
    EXPECT_EQ(split.i64id(), kOre);
    EXPECT_EQ(split.ncount(), 3);
    ASSERT_TRUE(until([] { return slotted(kSplitOre); }));
    EXPECT_EQ(first(3), (std::vector<int64_t>{kGiftBag, kOre, kSplitOre}));
    ASSERT_TRUE(inBag(kOre));
    EXPECT_EQ(Item_GetItem(kOre)->dwCount, 17);
    EXPECT_EQ(Item_GetItem(kSplitOre)->dwCount, 3);
    EXPECT_EQ(shownTexts(24000), std::vector<std::string>{""}) << "the split's result, code 0";

    // An ore (quality 1) sells at once from its tip; the shop's answer names the money.
    openTip(kOre);
    tap(tipButton(kTipSell));
    EXPECT_EQ(getItemInfoViewNode(), nullptr);
    EXPECT_EQ(SellWnd_Root(), nullptr) << "no question below quality 3";
    ASSERT_TRUE(peerGot(cmd(4, 38)));
    EXPECT_EQ(lastBody<netData::stRapidSell>(cmd(4, 38)).i64itemid(), kOre);
    ASSERT_TRUE(until([] { return !shownTexts(32001).empty(); }));
    EXPECT_EQ(shownTexts(32001), std::vector<std::string>{"</F1,20,255-255-255-255,noneF/>出售成功，获得</F1,20,22-210-53-255,noneF/>100</F1,20,255-255-255-255,noneF/>金币"});
    ASSERT_TRUE(until([] { return !slotted(kOre); }));

    // The shop refuses the gift bag: 8000 + its code, and the bag keeps it.
    openTip(kGiftBag);
    tap(tipButton(kTipSell));
    ASSERT_TRUE(peerGot(cmd(4, 38), 2));
    EXPECT_EQ(lastBody<netData::stRapidSell>(cmd(4, 38)).i64itemid(), kGiftBag);
    ASSERT_TRUE(until([] { return !shownTexts(8001).empty(); }));
    EXPECT_TRUE(inBag(kGiftBag));
    EXPECT_TRUE(slotted(kGiftBag));

    // The elixir (quality 3) asks first: nothing goes out before the question's confirm.
    openTip(kElixir);
    tap(tipButton(kTipSell));
    ASSERT_NE(SellWnd_Root(), nullptr);
    run(0.5);
    EXPECT_EQ(peer_->messages(cmd(4, 38)).size(), 2u);
    tap(FindWidByTagEx(SellWnd_Root(), kSellConfirmTag));
    EXPECT_EQ(SellWnd_Root(), nullptr);
    ASSERT_TRUE(peerGot(cmd(4, 38), 3));
    EXPECT_EQ(lastBody<netData::stRapidSell>(cmd(4, 38)).i64itemid(), kElixir);
    ASSERT_TRUE(until([] { return shownTexts(32001).size() == 2; }));
    EXPECT_EQ(shownTexts(32001).back(), "</F1,20,255-255-255-255,noneF/>出售成功，获得</F1,20,22-210-53-255,noneF/>360</F1,20,255-255-255-255,noneF/>金币");
    ASSERT_TRUE(until([] { return !slotted(kElixir); })) << "the bag redrawn without it";

    // Compose all: seven shards by three ask for two results; the dialog closes.
    openTip(kShards);
    EXPECT_EQ(itemTipButtons(), (std::vector<int>{kTipSell, kTipCompose, kTipSplit}));
    tap(tipButton(kTipCompose));
    ASSERT_NE(composeView_Root(), nullptr);
    tap(FindWidByTagEx(composeView_Root(), kComposeAllTag));
    EXPECT_EQ(composeView_Root(), nullptr);
    ASSERT_TRUE(peerGot(cmd(4, 106)));
    const auto compose = lastBody<netData::stBatchExchangeItem>(cmd(4, 106));
    EXPECT_EQ(compose.m_unsrcitemid(), 939001);
    EXPECT_EQ(compose.m_undestitemnum(), 2);
    ASSERT_TRUE(until([] { return !shownTexts(32003).empty(); }));
    const std::string made = shownTexts(32003).front();
    EXPECT_NE(made.find("合成成功，获得【"), std::string::npos) << made;
    EXPECT_NE(made.find("玄铁"), std::string::npos) << made;
    EXPECT_NE(made.find("】2个"), std::string::npos) << made;
    ASSERT_TRUE(until([] { return slotted(kComposed); }));
    ASSERT_TRUE(inBag(kShards));
    EXPECT_EQ(Item_GetItem(kShards)->dwCount, 1);

    // Batch use from the second gift bag's tip: both stacks count, the tapped one is named.
    openTip(kGiftBag2);
    tap(tipButton(kTipBatchUse));
    ASSERT_NE(BatchUseView_Root(), nullptr);
    EXPECT_EQ(BatchUseView_Count().value_or(0), 8);
    tap(FindWidByTagEx(BatchUseView_Root(), kBatchConfirmTag));
    EXPECT_EQ(BatchUseView_Root(), nullptr);
    ASSERT_TRUE(peerGot(cmd(3, 63)));
    const auto batch = lastBody<netData::stBatchUseItem>(cmd(3, 63));
    EXPECT_EQ(batch.nitemid(), kGiftBag2);
    EXPECT_EQ(batch.nitemnum(), 8);
    ASSERT_TRUE(until([] { return !slotted(kGiftBag) && !slotted(kGiftBag2); }));
    CloseUI_BagWnd();
}

TEST_F(BagEndToEndTest, AGiftBoxOpensOnItsUseAndItsStagesAreClaimed) {
    ASSERT_NO_FATAL_FAILURE(enterAndOpenTheBag());
    keepShown({75001});

    // The use closes the tip at once; the server's 3-44 opens the box for this stack.
    openTip(kGiftBox);
    tap(tipButton(kTipUse));
    EXPECT_EQ(getItemInfoViewNode(), nullptr);
    ASSERT_TRUE(peerGot(cmd(2, 108)));
    EXPECT_EQ(lastBody<netData::stCretGetUseItem>(cmd(2, 108)).i64id(), kGiftBox);
    ASSERT_TRUE(until([] { return GetGiftView_Root() != nullptr; }));
    EXPECT_EQ(giftViewItemId(), kGiftBox);
    ASSERT_EQ(giftViewStages().size(), 3u);
    EXPECT_TRUE(shownPart(3, kGiftRowStampTag)) << "the mask claimed stage 3";
    for (int64_t stage : {1, 2}) {
        auto* claim = dynamic_cast<engine::Widget*>(giftPart(stage, kGiftRowClaimTag));
        ASSERT_NE(claim, nullptr);
        EXPECT_TRUE(claim->isVisible() && claim->isTouchEnabled()) << stage;
    }

    // Stage 1: the stamp and the flight of its reward icons, the four of five it shows.
    const size_t before = flyingIcons();
    tap(giftPart(1, kGiftRowClaimTag));
    ASSERT_TRUE(peerGot(cmd(3, 45)));
    auto claim = lastBody<netData::stGetGiftByIndex>(cmd(3, 45));
    EXPECT_EQ(claim.itemid(), kGiftBox);
    EXPECT_EQ(claim.index(), 1);
    ASSERT_TRUE(until([] { return shownPart(1, kGiftRowStampTag); }));
    EXPECT_FALSE(shownPart(1, kGiftRowClaimTag));
    EXPECT_EQ(flyingIcons(), before + 4);
    run(1);
    EXPECT_EQ(flyingIcons(), before) << "the icons reached the bag";

    // Stage 2 refused once: 75000 + code, the row unchanged.
    tap(giftPart(2, kGiftRowClaimTag));
    ASSERT_TRUE(peerGot(cmd(3, 45), 2));
    EXPECT_EQ(lastBody<netData::stGetGiftByIndex>(cmd(3, 45)).index(), 2);
    ASSERT_TRUE(until([] { return !shownTexts(75001).empty(); }));
    EXPECT_TRUE(shownPart(2, kGiftRowClaimTag));
    EXPECT_FALSE(shownPart(2, kGiftRowStampTag));

    // Claimed again, stage 2 was the last open one: the box closes and nothing flies.
    tap(giftPart(2, kGiftRowClaimTag));
    ASSERT_TRUE(peerGot(cmd(3, 45), 3));
    ASSERT_TRUE(until([] { return GetGiftView_Root() == nullptr; }));
    EXPECT_EQ(flyingIcons(), before);
    CloseUI_BagWnd();
}

TEST_F(BagEndToEndTest, ACurrencyRowLeadsThroughItsSourceDialogToItsTarget) {
    ASSERT_NO_FATAL_FAILURE(enterWorldToTheHud("bag.json"));
    ASSERT_TRUE(until([] { return !loadingRoot(); }));
    run(0.5);

    tap(FindWidByTagEx(getPlayerHeadNode(), hudtag::kBag));
    ASSERT_NE(getBagWndNode(), nullptr) << "the HUD's bag button opens the bag window";
    auto* rows = dynamic_cast<engine::ListView*>(bagWidget(kBagCurrencyList));
    ASSERT_NE(rows, nullptr);
    run(0.1);
    tap(FindWidByTagEx(rows->getItem(0), kBagInfoCellButton));
    ASSERT_NE(bagInfoJumperRoot(1), nullptr) << "the gold row opens the currency source dialog";
    EXPECT_EQ(bagInfoJumperKind(1), g_BagInfoType.Gold);
    run(0.1);

    // The gold panel's mall button: the dialog and the bag window close, the mall opens.
    log.clear();
    tap(FindWidByTagEx(bagInfoJumperRoot(1), 61227));
    EXPECT_EQ(bagInfoJumperRoot(1), nullptr);
    EXPECT_EQ(getBagWndNode(), nullptr);
    EXPECT_EQ(log.count("shop: UI_Shop 1"), 1) << "the mall is asked for on its default tab";
}

}  // namespace
