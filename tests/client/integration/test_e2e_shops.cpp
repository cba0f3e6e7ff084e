// Payment and shops end to end against the shops scenario: a channel tier tap on an Android
// build opens the VIP screen and makes the channel's call a second later; the two records of
// the entry draw the badges silently, and the credited payment's balance and third record
// redraw the open recharge screen and show the arrival message with the tapped price. The
// first-recharge gift leads to the recharge screen in state 0 and claims in state 1 (a full
// bag, then granted); the VIP gift claim with its marker following 2-111; the stock, the hot
// list's refresh, a mall purchase through the buy dialog and a quick sale from the bag's sell
// mode; the mystery shop opened by an NPC visit, a refused and a done purchase with the new
// count, closed by a map change; the portable shop's buy-back list, a refused buy-back and a
// purchase.
#include "bridge/DesktopChannel.h"
#include "bridge/PhoneBridge.h"
#include "client/frame/BuildConfig.h"
#include "client/frame/ScreenStack.h"
#include "client/items/ItemScreens.h"
#include "client/items/ItemStore.h"
#include "client/kit/SysMsg.h"
#include "about_activities.pb.h"
#include "about_logic_2.pb.h"
#include "about_logic_3.pb.h"
#include "about_trade.pb.h"
#include "client/shop/ConvenienceBuy.h"
#include "client/shop/FirstPay.h"
#include "client/shop/PShop.h"
#include "client/shop/PayUi.h"
#include "client/shop/SMShop.h"
#include "client/shop/ShopGoods.h"
#include "client/shop/ShopSale.h"
#include "client/shop/VipInfo.h"
#include "client/world/Actors.h"
#include "client/world/GameScene.h"
#include "client/world/MapLoading.h"
#include "e2e_fixture.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Text.h"

using namespace client;
using e2e::cmd;

namespace {

// Plays the paying and buying player against a scripted peer, with each test entering the world
// from the same shops scenario. A test pushes a screen and taps it, waits with peerGot for the
// request to reach the peer, checks the decoded body, then waits with until for the client state
// that the answer changes. The scenario's answers depend on order: a first claim or purchase is
// refused and the same tap repeated is granted, so steps cannot be swapped or dropped. Balances
// and levels that a screen needs are written straight into the local role beforehand.
constexpr int64_t kShopsOre = 5000007201;

class ShopsEndToEndTest : public e2e::ClientPeerTest {
protected:
    void TearDown() override {
        // The bridge is reached through a global accessor and records calls, so it is reset
        // between tests; the payment test counts on finding no earlier SDK_Pay.
        bridge::phone().reset();
        ClientPeerTest::TearDown();
    }
    // Gives the text of the first recent message with this id. An empty string means the message
    // was recorded without text, while nullopt means it is not in the list, so callers test
    // has_value rather than the text.
    static std::optional<std::string> shown(int id) {
        for (const SysMsgRecent& r : sysMsgRecentList())
            if (r._nMsgId == id) return r._sMsg.value_or("");
        return std::nullopt;
    }
    // A badge's tag is its base plus the tier, counted from 1. A node that is absent counts as
    // hidden, so a negated check alone would also pass with the screen closed; the tests pair it
    // with a positive one.
    static bool badge(int tier, int base) {
        engine::Node* n = onScene(base + tier);
        return n && n->isVisible();
    }
};

TEST_F(ShopsEndToEndTest, AChannelPaymentIsCreditedByTheServerAndTheScreenFollows) {
    ASSERT_NO_FATAL_FAILURE(enterWorldToTheHud("shops.json"));
    // Both entry records must be in before silence is checked, or the check would pass merely
    // because nothing had arrived. It also makes a later count of 3 mean the new payment.
    ASSERT_TRUE(until([] { return payReceiptCount() == 2; }));
    keepShown({kPayArrivedMsg});
    EXPECT_FALSE(shown(kPayArrivedMsg)) << "the entry's records show nothing";

    // Platform, SDK id and channel are set before the screen is pushed, so that the tap ends in
    // the channel's SDK_Pay call on the Android class.
    engine::setTargetPlatform(engine::TargetPlatform::Android);
    Game_SDK = "39";
    ASSERT_TRUE(bridge::playChannel("39"));
    PushUI(UI_PayUi());
    run(0.1);
    // Tiers 1 and 2 carry the double badge after the entry's records; tier 3 still has its
    // first-charge badge, which the payment below must swap.
    EXPECT_TRUE(badge(1, kPayDoubleBase) && badge(2, kPayDoubleBase));
    EXPECT_TRUE(badge(3, kPayFirstBase) && !badge(3, kPayDoubleBase));

    // The button list counts from 0 and the tiers from 1, so index 2 is tier 3, the one priced 98.
    tap(payButtons()[2].touch);
    run(0.5);
    EXPECT_TRUE(log.count("UI_VIP_Info") >= 1) << "the VIP screen opens with the tap";
    // Half a second after the tap no call may exist yet; the further 0.6 brings the total to 1.1,
    // just past the one-second delay.
    EXPECT_TRUE(bridge::phone().callsOf(bridge::kAndroidAppClass, "SDK_Pay").empty());
    run(0.6);
    const auto pays = bridge::phone().callsOf(bridge::kAndroidAppClass, "SDK_Pay");
    ASSERT_EQ(pays.size(), 1u) << "one second after the tap";
    EXPECT_EQ(pays[0].args.back(), "98");

    ASSERT_TRUE(until([] { return payReceiptCount() == 3; }));
    EXPECT_EQ(shown(kPayArrivedMsg), "充值98元成功，元宝已到账");
    EXPECT_TRUE(badge(3, kPayDoubleBase) && !badge(3, kPayFirstBase)) << "tier 3 now charged";
    auto* balance = dynamic_cast<engine::Text*>(onScene(kPayBalance));
    ASSERT_TRUE(balance);
    // The screen was not pushed again since the payment, so the new figure shows that the open one
    // was redrawn.
    EXPECT_EQ(balance->getString(), "2980");
}

TEST_F(ShopsEndToEndTest, TheFirstRechargeGiftRechargesInStateZeroAndClaimsInStateOne) {
    ASSERT_NO_FATAL_FAILURE(enterWorldToTheHud("shops.json"));
    keepShown({kFirstPayBagFullMsg});
    ASSERT_TRUE(peerGot(cmd(2, 9)));
    ASSERT_TRUE(until([] { return ShopInfoManager.getShopSpeicalItemList().size() == 1; }));
    EXPECT_EQ(g_getFirstRechargeStatus(), kFirstPayNotYet);
    engine::Node* gift = UI_firstPay();
    PushUI(gift);
    run(0.1);
    engine::Node* button = FindWidByTag(gift, kFirstPayAction, "首冲界面01");
    ASSERT_TRUE(button);
    tap(button);
    run(0.1);
    EXPECT_FALSE(GetVisibleUI_firstPay());
    EXPECT_TRUE(GetVisibleUI_PayUi()) << "state 0 leads to the recharge screen";
    CloseUI_PayUi();

    // The test pays nothing itself: it waits up to 30 for the status to change, then builds a new
    // gift screen, because the first closed on the way to the recharge screen.
    ASSERT_TRUE(until([] { return g_getFirstRechargeStatus() == kFirstPayWaiting; }, 30));
    gift = UI_firstPay();
    PushUI(gift);
    run(0.1);
    button = FindWidByTag(gift, kFirstPayAction, "首冲界面01");
    tap(button);
    ASSERT_TRUE(until([] { return shown(kFirstPayBagFullMsg).has_value(); }));
    EXPECT_TRUE(GetVisibleUI_firstPay()) << "a full bag changes nothing";
    // The refusal left the screen open, so the same button node can be tapped again; this second
    // claim is the one granted.
    tap(button);
    ASSERT_TRUE(until([] { return g_getFirstRechargeStatus() == kFirstPayClaimed; }));
    EXPECT_FALSE(GetVisibleUI_firstPay());
    EXPECT_EQ(lastBody<netData::stApplyFirstChongZhi>(cmd(28, 15)).btindex(), 1);
}

TEST_F(ShopsEndToEndTest, AVipGiftClaimKeepsItsMarkerUntilTheServersMask) {
    ASSERT_NO_FATAL_FAILURE(enterWorldToTheHud("shops.json"));
    ASSERT_TRUE(until([] { return ShopInfoManager.getShopSpeicalItemList().size() == 1; }));
    // Level and experience are set before the screen is built, so that level 1 has a gift to
    // claim.
    Player_GetPlayers()->viplvl = 1;
    Player_GetPlayers()->vipExp = 60;
    engine::Node* root = UI_VIP_Info(1);
    PushUI(root);
    run(0.1);
    ASSERT_EQ(vipSelectedLevel(), 1);
    tap(FindWidByTag(root, kVipClaim, "vip界面01"));
    ASSERT_TRUE(peerGot(cmd(2, 163)));
    EXPECT_EQ(lastBody<netData::stVipLevelAward>(cmd(2, 163)).index(), 1);
    ASSERT_TRUE(until([] { return vipClaimedMask() == 1; }));
    EXPECT_EQ(vipSelectedLevel(), 2) << "no gift left to claim: the next level is shown";
    CloseUI_VIP_Info();
}

TEST_F(ShopsEndToEndTest, AMallPurchaseGoesThroughTheBuyDialogAndTheStockFollows) {
    ASSERT_NO_FATAL_FAILURE(enterWorldToTheHud("shops.json"));
    keepShown({kHotRefreshResultBase, kSaleDoneMsg});
    ASSERT_TRUE(until([] { return ShopInfoManager.getShopItemList().size() == 2; }));
    EXPECT_EQ(ShopInfoManager.getShopSpeicalItemList()[0].nStock, 10) << "the hot row takes its stock";
    Player_GetPlayers()->yb = 1000;
    engine::Node* dialog = UI_ConvenienceBuy(g_shopType.SHOP, 970006, std::nullopt, 10, 0, 5);
    ASSERT_TRUE(dialog);
    PushUI(dialog);
    run(0.1);
    // The dialog starts at one piece, so a single plus tap gives the count of 2 checked in the
    // request.
    tap(FindWidByTag(dialog, kBuyPlus1, "统一购买界面"));
    run(0.1);
    tap(FindWidByTag(dialog, kBuyConfirm, "统一购买界面"));
    ASSERT_TRUE(peerGot(cmd(4, 62)));
    const auto buy = lastBody<netData::stMallBuyItem>(cmd(4, 62));
    EXPECT_EQ(buy.dwgoodsid(), 970006);
    EXPECT_EQ(buy.ncount(), 2);
    ASSERT_TRUE(until([] { return ShopInfoManager.getShopItemList()[0].nStock == 2; })) << "4-101";

    g_freshShopSpeical();
    ASSERT_TRUE(until([] { return ShopInfoManager.getShopSpeicalFreshTimes() == 1; }));
    EXPECT_TRUE(shown(kHotRefreshResultBase).has_value());
    EXPECT_EQ(ShopInfoManager.getShopSpeicalItemList()[0].nGoodsID, 970006);
    // The hot row held 10 before the refresh; it now shows 2, the same stock the purchase left in
    // the mall's first row.
    EXPECT_EQ(ShopInfoManager.getShopSpeicalItemList()[0].nStock, 2);

    // A quick sale from the bag's sell mode: a tap on the ore sends 4-38, the answer names the
    // gold it brought.
    ASSERT_TRUE(until([] { return Item_GetItem(kShopsOre) != nullptr; }));
    ASSERT_TRUE(until([] { return !loadingRoot(); }));
    PushUI(UI_BagWnd());
    ASSERT_TRUE(getBagWndNode());
    tap(FindWidByTagEx(getBagWndNode(), kBagSell));
    // Sell mode must be on before the cell is tapped, since the tap sends the quick sale only in
    // that mode.
    ASSERT_TRUE(bagWndSellMode());
    tap(cellOf(getBagWndNode(), kShopsOre));
    ASSERT_TRUE(peerGot(cmd(4, 38)));
    EXPECT_EQ(lastBody<netData::stRapidSell>(cmd(4, 38)).i64itemid(), kShopsOre);
    ASSERT_TRUE(until([] { return shown(kSaleDoneMsg).has_value(); }));
    EXPECT_NE(shown(kSaleDoneMsg)->find("1500"), std::string::npos);
    CloseUI_BagWnd();
}

TEST_F(ShopsEndToEndTest, AnNpcVisitOpensTheMysteryShopAndAPurchaseBringsTheNewCount) {
    ASSERT_NO_FATAL_FAILURE(enterWorldToTheHud("shops.json"));
    keepShown({kMysteryResultBase + 2});
    netData::stToNpcVisit visit;
    visit.set_dwtmpid(1);
    send_msg(make_cmd(4, 40), visit);
    ASSERT_TRUE(until([] { return smShopRoot() != nullptr; }));
    EXPECT_EQ(SM_ShopNpc, 310201);
    EXPECT_EQ(mysteryBought(1), 1);
    // The root can exist before its rows, so the row gets its own wait before it is tapped.
    ASSERT_TRUE(until([] { return smShopRow(1) != nullptr; }));
    Player_GetPlayers()->yb = 100000;

    // The row and the dialog are looked up anew on each call, so no node is kept from one purchase
    // to the next. A failed ASSERT_TRUE here marks the test failed but leaves only the lambda.
    auto buy = [this] {
        tap(FindWidByTag(smShopRow(1), kSMCellBuy, kSMCellLayout));
        run(0.1);
        ASSERT_TRUE(convenienceBuyRoot());
        tap(FindWidByTag(convenienceBuyRoot(), kBuyConfirm, "统一购买界面"));
    };
    buy();
    ASSERT_TRUE(peerGot(cmd(4, 120)));
    const auto sent = lastBody<netData::stSMShopBuyItem>(cmd(4, 120));
    EXPECT_EQ(sent.npcid(), 310201);
    EXPECT_EQ(sent.itemid(), 967101);
    EXPECT_EQ(sent.cout(), 1);
    ASSERT_TRUE(until([] { return shown(kMysteryResultBase + 2).has_value(); })) << "refused with code 2";
    EXPECT_EQ(mysteryBought(1), 1) << "a refusal changes no count";
    buy();
    // One piece was requested with 1 already bought, so local adding would give 2; reaching 3
    // shows that the count is taken from the server's message.
    ASSERT_TRUE(until([] { return mysteryBought(1) == 3; })) << "the next 4-119 brings the count";

    // A move to another map: its map change closes the shop.
    ASSERT_TRUE(until([] { return !loadingRoot(); }));
    // The shop must still be open here, or its absence after the move would prove nothing about
    // the map change.
    ASSERT_TRUE(smShopRoot());
    netData::stMomentMove move;
    move.set_dwmapid(1001);
    move.set_swx(20);
    move.set_swy(20);
    send_msg(make_cmd(2, 141), move);
    ASSERT_TRUE(until([] { return GameScene_GetNowMapID() == 1001 && smShopRoot() == nullptr; }));
    ASSERT_TRUE(until([] { return !loadingRoot(); }));
    EXPECT_EQ(SM_ShopNpc, 310201) << "the shop's NPC outlives it";
}

TEST_F(ShopsEndToEndTest, ThePortableShopShowsTheSoldItemsAndBuysThroughTheDialog) {
    ASSERT_NO_FATAL_FAILURE(enterWorldToTheHud("shops.json"));
    keepShown({76002});
    PushUI(UI_PShop());
    ASSERT_TRUE(peerGot(cmd(4, 112)));
    ASSERT_TRUE(until([] { return pShopBuyBackList().size() == 2; })) << "4-113 through the item store's route";
    EXPECT_EQ(pShopBuyBackList()[0].nNum, 3);
    EXPECT_EQ(pShopBuyBackList()[1].index, 1);
    tap(FindWidByTag(pShopRoot(), kPShopRepurchaseTab, "随身商店01"));
    run(0.2);
    ASSERT_FALSE(pShopCells().empty());
    // Cell 1 stands for the second buy-back entry, whose index 1 is what the request must carry.
    tap(FindWidByTag(pShopCells()[1], kPCellBuyBack, kPShopCellLayout));
    ASSERT_TRUE(peerGot(cmd(4, 110)));
    EXPECT_EQ(lastBody<netData::stQueryBuySelledItem>(cmd(4, 110)).nnum(), 1);
    ASSERT_TRUE(until([] { return shown(76002).has_value(); })) << "refused: 76000 + 2";

    tap(FindWidByTag(pShopRoot(), kPShopBuyTab, "随身商店01"));
    run(0.2);
    // Gold and both yb balances are filled, so that the purchase does not stop for want of money.
    Player_GetPlayers()->dwGold = 100000;
    Player_GetPlayers()->yb = Player_GetPlayers()->bindyb = 100000;
    // The cells are fetched again after the tab change, as those of the buy-back tab no longer
    // apply. Cell 0 pairs with the buy list's first entry, whose index the request is compared
    // with.
    tap(FindWidByTag(pShopCells()[0], kPCellBuy, kPShopCellLayout));
    run(0.1);
    ASSERT_TRUE(convenienceBuyRoot());
    tap(FindWidByTag(convenienceBuyRoot(), kBuyConfirm, "统一购买界面"));
    ASSERT_TRUE(peerGot(cmd(4, 65)));
    EXPECT_EQ(lastBody<netData::stBuyItemInNpc>(cmd(4, 65)).dwgoodsid(), pShopBuyList()[0].index);
    CloseUI_PShop();
}

}  // namespace
