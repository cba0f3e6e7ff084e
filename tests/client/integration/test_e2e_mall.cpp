// The mall end to end against the shops scenario, opened by the HUD's mall button: the Special
// tab shows the server's hot list (a goods of another shop, whose buy does nothing), the Normal
// tab its goods; a purchase through the buy dialog sends 4-62 and the cell follows the stock
// of 4-101; the hot-list refresh asks with its cost, sends 4-61 on confirm and shows the new
// hot list of 4-64; the close button ends the full-screen count and the clock's function.
#include "client/frame/ScreenStack.h"
#include "client/frame/TimeManager.h"
#include "client/hud/HudTags.h"
#include "client/hud/MainHud.h"
#include "client/instances/InstanceCalls.h"
#include "client/kit/FullScreen.h"
#include "client/kit/SysMsg.h"
#include "client/items/ItemDefs.h"
#include "client/items/PackageInfo.h"
#include "about_trade.pb.h"
#include "client/shop/ConvenienceBuy.h"
#include "client/shop/FirstPay.h"
#include "client/shop/MallScreen.h"
#include "client/shop/ShopGoods.h"
#include "client/shop/ShopScreens.h"
#include "client/shop/VipInfo.h"
#include "client/world/Actors.h"
#include "e2e_fixture.h"

using namespace client;
using e2e::cmd;

namespace {

class MallEndToEndTest : public e2e::ClientPeerTest {
protected:
    static std::vector<int64_t> shownGoods() {
        std::vector<int64_t> out;
        for (CShopCell* cell : mallCells())
            if (cell->isVisible() && cell->data)
                out.push_back(std::visit([](const auto& r) { return r.nGoodsID; }, *cell->data));
        return out;
    }
    static engine::Node* mallPart(int tag) { return FindWidByTag(mallRoot(), tag, kMallLayout); }
    static bool shown(int id) {
        for (const SysMsgRecent& r : sysMsgRecentList())
            if (r._nMsgId == id) return true;
        return false;
    }
};

TEST_F(MallEndToEndTest, TheHudsMallButtonOpensTheHotListAndTheTabsBuyAndRefreshAgainstThePeer) {
    ASSERT_NO_FATAL_FAILURE(enterWorldToTheHud("shops.json"));
    keepShown({kHotRefreshResultBase});
    // Every push of the entry, the credited payment's VIP screen among them, has come.
    ASSERT_TRUE(until([] { return g_getFirstRechargeStatus() == kFirstPayWaiting; }, 30));
    ASSERT_TRUE(until([] { return ShopInfoManager.getShopItemList().size() == 2; }));
    CloseUI_VIP_Info();
    Actor_Data* me = Player_GetPlayers();
    me->yb = 1000;
    // The scenario's world gives the bag no cells, which the mall would take for a full bag.
    PackageInfo.setPackageTotalNum(g_PackageType.Bag, 40);

    tapTopRowButton(hudtag::kMall);
    ASSERT_TRUE(until([] { return mallRoot() != nullptr; }));
    run(0.2);
    EXPECT_EQ(mallTab(), g_shopTab.Special);
    EXPECT_EQ(fullScreenCount(), 1);
    EXPECT_EQ(shownGoods(), (std::vector<int64_t>{970002})) << "the hot list of 4-64";
    tap(mallCells()[0]->btn_buy);
    run(0.1);
    EXPECT_FALSE(lastConvenienceBuy()) << "a goods of the Stone tab is no listed goods of type 1";

    tap(mallPart(kMallTabBase + g_shopTab.Normal));
    run(0.2);
    ASSERT_EQ(shownGoods(), (std::vector<int64_t>{970006}));
    tap(mallCells()[0]->btn_buy);
    ASSERT_TRUE(until([] { return convenienceBuyRoot() != nullptr; }));
    ASSERT_TRUE(lastConvenienceBuy());
    EXPECT_EQ(lastConvenienceBuy()->maxCount, 5) << "the player's stock below the stack size";
    tap(FindWidByTag(convenienceBuyRoot(), kBuyPlus1, "统一购买界面"));
    run(0.1);
    tap(FindWidByTag(convenienceBuyRoot(), kBuyConfirm, "统一购买界面"));
    ASSERT_TRUE(peerGot(cmd(4, 62)));
    const auto buy = lastBody<netData::stMallBuyItem>(cmd(4, 62));
    EXPECT_EQ(buy.dwgoodsid(), 970006);
    EXPECT_EQ(buy.ncount(), 2);
    ASSERT_TRUE(until([] {
        const std::vector<CShopCell*> cells = mallCells();
        return !cells.empty() && cells[0]->data && std::get<Mall_StockData>(*cells[0]->data).nStock == 2;
    })) << "the cell follows 4-101";

    tap(mallPart(kMallTabBase + g_shopTab.Special));
    run(0.2);
    tap(mallPart(kMallRefresh));
    ASSERT_TRUE(until([] { return lastFuBenTrips().has_value(); }));
    const int left = static_cast<int>(freshHotMallRow(me->viplvl + 1)->FreshTimes);
    EXPECT_EQ(lastFuBenTrips()->text,
              "/dj刷新商城物品需要消耗20元宝,是否继续?（今日还可以刷新" + std::to_string(left) + "次）");
    ASSERT_TRUE(fuBenTripsPress(true));
    ASSERT_TRUE(peerGot(cmd(4, 61)));
    ASSERT_TRUE(until([] { return shownGoods() == std::vector<int64_t>{970006} && shown(kHotRefreshResultBase); }));
    EXPECT_EQ(ShopInfoManager.getShopSpeicalFreshTimes(), 1);

    tap(mallPart(kMallClose));
    run(0.1);
    EXPECT_EQ(mallRoot(), nullptr);
    EXPECT_EQ(fullScreenCount(), 0);
    EXPECT_FALSE(TimeManager.hasSchedulerFunction(kMallSchedulerKey));
}

}  // namespace
