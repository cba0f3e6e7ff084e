// The bag window and the item tip end to end against the bag scenario: the player opens the
// bag, filters it, opens an item's tip and uses the item (the tip stays for the rest of the
// stack and shows the server's new count), sells an ore in sell mode, follows a currency row
// to its source dialog, sorts the bag and reopens it inside the sort cooldown.
#include "about_logic_1.pb.h"
#include "about_trade.pb.h"
#include "client/frame/DevScreens.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenStack.h"
#include "client/hud/HudTags.h"
#include "client/hud/MainHud.h"
#include "client/items/BagCell.h"
#include "client/items/BagInfoCell.h"
#include "client/items/BagInfoJumper.h"
#include "client/items/ItemScreens.h"
#include "client/items/ItemStore.h"
#include "client/items/ItemTips.h"
#include "client/items/PackageInfo.h"
#include "client/world/MapLoading.h"
#include "e2e_fixture.h"
#include "engine/ui/ListView.h"

using namespace client;
using e2e::cmd;

namespace {

constexpr int64_t kGiftBag = 5000003801;
constexpr int64_t kOre = 5000003802;
constexpr int64_t kFragment = 5000003803;
constexpr int64_t kElixir = 5000003804;

class BagEndToEndTest : public e2e::ClientPeerTest {
protected:
    static engine::Node* bagWidget(int tag) {
        engine::Node* root = getBagWndNode();
        return root ? FindWidByTagEx(root, tag) : nullptr;
    }
    // The grid cell showing an item.
    static engine::Node* cellOf(engine::Node* node, int64_t id) {
        if (!node) return nullptr;
        for (const auto& child : node->getChildren()) {
            if (child->getName() == std::to_string(id) && child->getChildByName("sender")) {
                return child->getChildByName("sender");
            }
            if (engine::Node* found = cellOf(child.get(), id)) return found;
        }
        return nullptr;
    }
    static engine::Node* tipButton(int tag) {
        engine::Node* root = getItemInfoViewNode();
        return root ? FindWidByTagEx(root, tag) : nullptr;
    }
    static std::vector<int64_t> first(size_t n) {
        const std::vector<int64_t>& all = bagWndSlots();
        return {all.begin(), all.begin() + static_cast<std::ptrdiff_t>(std::min(n, all.size()))};
    }
};

TEST_F(BagEndToEndTest, OpenFilterUseSellAndSortAgainstThePeer) {
    startPeer("bag.json");
    startClient();
    loginFromTheLoginScreen();
    ASSERT_TRUE(peerGot(cmd(2, 9))) << "the client did not enter the world";
    ASSERT_TRUE(until([] { return PackageInfo.roleBagGridNum() == 4; }));
    ASSERT_TRUE(until([] { return !loadingRoot(); })) << "the loading screen covers the world";

    PushUI(UI_BagWnd());
    ASSERT_TRUE(GetVisibleUI_BagWnd().has_value());
    EXPECT_EQ(first(7), (std::vector<int64_t>{kGiftBag, kOre, -1, kElixir, -1, -1, kFragment}));
    tap(bagWidget(kBagTabFrag));
    EXPECT_EQ(first(2), (std::vector<int64_t>{kFragment, -1}));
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

TEST_F(BagEndToEndTest, ACurrencyRowLeadsThroughItsSourceDialogToItsTarget) {
    startPeer("bag.json");
    startClient();
    loginFromTheLoginScreen();
    ASSERT_TRUE(peerGot(cmd(2, 9))) << "the client did not enter the world";
    ASSERT_TRUE(until([] { return getPlayerHeadNode() != nullptr && !loadingRoot(); }));
    CloseUI_LogTest();  // the developer log page stands over the HUD on this build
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
