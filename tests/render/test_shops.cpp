// The payment and shop screens drawn by the window backend at the design size on the shipped
// samples: the recharge screen with both badges, the first-recharge gift in states 0 and 1,
// the VIP screen at level 5 with its gift markers and the claim pointer and at level 13 with
// every gift claimed, the blessing page of level 8 and of level 1 not reached, the mystery
// shop with an odd number of goods, the buy dialog with the gold icons, and the portable shop
// on its buy and buy-back tabs.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "about_logic_2.pb.h"
#include "about_logic_4.pb.h"
#include "about_trade.pb.h"
#include "client/effects/FrameTables.h"
#include "client/effects/ShaderRegistry.h"
#include "client/frame/DataTables.h"
#include "client/frame/ScreenStack.h"
#include "client/items/ItemBase.h"
#include "client/kit/SysMsg.h"
#include "client/shop/ConvenienceBuy.h"
#include "client/shop/FirstPay.h"
#include "client/shop/PShop.h"
#include "client/shop/PayUi.h"
#include "client/shop/SMShop.h"
#include "client/shop/VipBlessing.h"
#include "client/shop/VipInfo.h"
#include "client/skills/SkillTable.h"
#include "client/treasure/WuXingData.h"
#include "client/world/Actors.h"
#include "engine/platform/Files.h"
#include "engine/texture/TextureCache.h"
#include "render/RenderFixture.h"
#include "render/ScreenFrame.h"

using namespace client;

namespace {

// The shop's tables and a level-30 main role with some of every currency.
class ShopsFrame {
public:
    ShopsFrame() {
        engine::files().setResourceRoot(CLIENT_SOURCE_DIR);
        EXPECT_TRUE(loadEffectAniTable());
        FUN_Shader_Admin_Init();
        for (const char* t : {kVipConfigTable, kStatusTable, kFirstRechargeTable, kMysteryShopTable, kPShopTable,
                              "mydb_item_equip_tbl"}) {
            loadDataTable(t);
        }
        resetSkillTable();
        loadItemBaseTable();
        loadSysMsgTable();
        WuXingDataManage = std::make_shared<CWuXingData>();
        rendertest::addMainRole(30);
        Actor_Data* role = Player_GetPlayers();
        role->dwGold = 1234567;
        role->yb = 2980;
        role->bindyb = 360;
    }
    ~ShopsFrame() {
        WuXingDataManage.reset();
        engine::textureCache().removeAll();
        engine::files().setResourceRoot(CLIENT_SOURCE_DIR "/res");
    }
    ShopsFrame(const ShopsFrame&) = delete;
    ShopsFrame& operator=(const ShopsFrame&) = delete;

private:
    rendertest::ScreenFrame screen_;
};

Repurchase_Data soldEntry(int64_t item, int64_t num, int index, int64_t price) {
    Repurchase_Data r;
    r.dwBaseID = item;
    r.nNum = num;
    r.salePrice = price;
    r.index = index;
    r.itemData.dwBaseID = item;
    r.itemData.dwCount = num;
    return r;
}

}  // namespace

TEST_F(render_pictures, RechargeScreenWithBothBadges) {
    ShopsFrame frame;
    netData::stYBRechargeInfo records;
    const int prices[] = {6, 30, 98, 198, 328, 648};
    for (int n = 1; n <= 6; ++n) {
        auto* info = records.add_infos();
        info->set_index(n);
        info->set_needmoney(prices[n - 1]);
        info->set_getingot(prices[n - 1] * 10);
    }
    records.set_logs(0b0000110);  // tiers 1 and 2 charged before: the double badge; the rest first
    CallBack_2_73(records);
    PushUI(UI_PayUi());
    frames(2);
    settle();
    rendertest::expectPicture("shop_recharge", renderRunning());
}

TEST_F(render_pictures, FirstRechargeGiftInStatesZeroAndOne) {
    ShopsFrame frame;
    PushUI(UI_firstPay());
    frames(30);
    settle();
    rendertest::expectPicture("shop_first_pay_0", renderRunning());
    g_setFirstRechargeStatusN(1);
    UpdateUI_firstPay();
    frames(2);
    settle();
    rendertest::expectPicture("shop_first_pay_1", renderRunning());
}

TEST_F(render_pictures, VipScreenAtLevelFiveWithGiftMarkersAndTheClaimPointer) {
    ShopsFrame frame;
    Player_GetPlayers()->viplvl = 5;
    Player_GetPlayers()->vipExp = 3000;
    netData::stVipAwardInfo mask;
    mask.set_nviptime(0b1011);  // levels 1, 2 and 4 claimed: 3 and 5 carry the marker
    CallBack_2_111(mask);
    PushUI(UI_VIP_Info(0));
    frames(90);
    settle();
    rendertest::expectPicture("shop_vip_level5", renderRunning());
}

TEST_F(render_pictures, VipScreenAtTheTopLevelWithEveryGiftClaimed) {
    ShopsFrame frame;
    Player_GetPlayers()->viplvl = 13;
    Player_GetPlayers()->vipExp = 9999999;
    netData::stVipAwardInfo mask;
    mask.set_nviptime(0x1fff);
    CallBack_2_111(mask);
    PushUI(UI_VIP_Info(0));
    frames(30);
    settle();
    rendertest::expectPicture("shop_vip_level13", renderRunning());
}

TEST_F(render_pictures, VipBlessingWithItsAttributeAndBonusBlocks) {
    ShopsFrame frame;
    Player_GetPlayers()->viplvl = 8;
    PushUI(UI_VIP_Blessing(8));
    frames(2);
    settle();
    rendertest::expectPicture("shop_vip_blessing", renderRunning());
}

TEST_F(render_pictures, VipBlessingOfALevelNotReachedWithItsSingleBonusLine) {
    ShopsFrame frame;
    Player_GetPlayers()->viplvl = 0;
    PushUI(UI_VIP_Blessing(1));
    frames(2);
    settle();
    rendertest::expectPicture("shop_vip_blessing_1", renderRunning());
}

TEST_F(render_pictures, MysteryShopWithAnOddNumberOfGoods) {
    ShopsFrame frame;
    netData::stSMShopPlayer visit;
    visit.set_npcid(310201);
    auto* bought = visit.add_infos();
    bought->set_npcid(310201);
    bought->set_itemid(967101);
    bought->set_count(1);
    CallBack_4_119(visit);
    frames(5);
    settle();
    rendertest::expectPicture("shop_mystery", renderRunning());
}

TEST_F(render_pictures, BuyDialogWithTheGoldIcons) {
    ShopsFrame frame;
    PushUI(UI_ConvenienceBuy(g_shopType.SM_SHOP, 1001001, std::string("回春丹"), 30, 5, 10));
    frames(2);
    convenienceBuyIncrease(1);
    convenienceBuyIncrease(1);
    UpdateUI_ConvenienceBuy();
    frames(1);
    settle();
    rendertest::expectPicture("shop_buy_dialog", renderRunning());
}

TEST_F(render_pictures, PortableShopOnItsBuyAndBuyBackTabs) {
    ShopsFrame frame;
    PushUI(UI_PShop());
    frames(3);
    settle();
    rendertest::expectPicture("shop_portable_buy", renderRunning());
    UpdateUI_PShop(std::vector<Repurchase_Data>{soldEntry(908014, 3, 0, 60), soldEntry(944010, 1, 1, 500),
                                                soldEntry(1001001, 1, 2, 15)});
    rendertest::tapCentre(FindWidByTag(pShopRoot(), kPShopRepurchaseTab, "随身商店01"));
    frames(3);
    settle();
    rendertest::expectPicture("shop_portable_buy_back", renderRunning());
}
