// The gems and the god weapons end to end against their scenarios. Gems: the state after entry,
// a bag gem's tip whose use button opens the hub on its gem tab, an unbound gem inlaid through
// the confirmation, a king gem sent to its socket and refused, removals that lose and raise the
// set, a refused removal, the attribute panel, and the gem bag's fusion. God weapons: the state
// after entry, the HUD's button opening the overview, a worn slot's tip taking off, intensify
// with and without ingots under the one-second lock and a refusal, a smelt by a quality toggle
// and a refused one, and a bag god weapon worn from its tip.
#include "about_equip_3.pb.h"
#include "about_package.pb.h"
#include "about_trade.pb.h"
#include "client/equip/EquipHub.h"
#include "client/gems/GemData.h"
#include "client/gems/GemFusion.h"
#include "client/gems/GemInfoView.h"
#include "client/gems/GemMain.h"
#include "client/gems/GemScreens.h"
#include "client/gems/GodWeapon.h"
#include "client/hud/HudTags.h"
#include "client/hud/MainHud.h"
#include "client/instances/InstanceCalls.h"
#include "client/items/ItemDefs.h"
#include "client/items/ItemStore.h"
#include "client/items/ItemTips.h"
#include "client/kit/SysMsg.h"
#include "client/support/NodeText.h"
#include "e2e_fixture.h"

using namespace client;
using e2e::cmd;

namespace {

constexpr int64_t kUnbound = 6000004601, kKing = 6000004603, kLife = 6000004604;
constexpr int64_t kWornSword = 6000005501, kWornHelm = 6000005502, kRing = 6000005514;

class GemsEndToEndTest : public e2e::ClientPeerTest {
protected:
    void enter() {
        ASSERT_NO_FATAL_FAILURE(enterWorldToTheHud("gems.json"));
        ASSERT_TRUE(until([] { return GemDataManage && GemDataManage->getGemPutOnInfo().size() == 10; }));
        ASSERT_TRUE(until([] { return Item_GetItem(kLife, std::nullopt, true) != nullptr; }));
        keepShown({kGemInlaidMsg, kGemRemovedMsg, 155002, 156001, 50011, 32003});
    }
};

TEST_F(GemsEndToEndTest, TheHubsGemTabInlaysAndRemovesUnderTheSocketRules) {
    ASSERT_NO_FATAL_FAILURE(enter());
    EXPECT_EQ(GemDataManage->getGemSetID(), 1);
    // A bag gem's tip: its use button opens the hub on the gem tab.
    g_Item_ClickEvent(kUnbound);
    ASSERT_TRUE(gemTipView());
    tap(gemTipButton(kGemTipUseTag));
    run(0.2);
    ASSERT_TRUE(getEquipDevelopNode());
    ASSERT_TRUE(GetVisibleUI_Gem_Main().value_or(false));
    EXPECT_EQ(testsupport::textUnder(gemMainWidget(kGemSocketNameTag + 1)), "三级攻击宝石");

    // The unbound gem asks first, then goes to the first empty socket of the helmet.
    gemInlay(kUnbound);
    ASSERT_TRUE(lastFuBenTrips());
    ASSERT_TRUE(fuBenTripsPress(true));
    ASSERT_TRUE(peerGot(cmd(18, 46)));
    EXPECT_EQ(lastBody<netData::stQueryInlayGem>(cmd(18, 46)).nindex(), 1);
    ASSERT_TRUE(until([] { return shown(kGemInlaidMsg); }));
    ASSERT_TRUE(until([] { return !Item_GetItem(kUnbound, std::nullopt, true); }));
    EXPECT_EQ(GemDataManage->getGemOnePutInfo(0)[1], 970101);
    EXPECT_EQ(testsupport::textUnder(gemMainWidget(kGemSocketNameTag + 2)), "一级攻击宝石");

    // The king gem goes to its own socket, which the server refuses at this level.
    gemInlay(kKing);
    ASSERT_TRUE(peerGot(cmd(18, 46), 2));
    EXPECT_EQ(lastBody<netData::stQueryInlayGem>(cmd(18, 46)).nindex(), 3);
    ASSERT_TRUE(until([] { return shown(155002); }));

    // Removing the helmet's first gem loses the set: no effect.
    tap(gemMainWidget(kGemSocketTag + 1)->getChildByName(kGemSocketCellName));
    ASSERT_TRUE(peerGot(cmd(18, 47)));
    ASSERT_TRUE(until([] { return GemDataManage->getGemSetID() == 0; }));
    ASSERT_TRUE(until([] { return shown(kGemRemovedMsg); }));
    EXPECT_FALSE(gemMainRoot()->getChildByName(kGemEffectName));
    // Removing a gem of position 1 raises the set: the effect plays.
    gemMainSelectPosition(1);
    tap(gemMainWidget(kGemSocketTag + 1)->getChildByName(kGemSocketCellName));
    ASSERT_TRUE(until([] { return GemDataManage->getGemSetID() == 2; }));
    EXPECT_TRUE(gemMainRoot()->getChildByName(kGemEffectName));
    // Any further removal is refused.
    tap(gemMainWidget(kGemSocketTag + 2)->getChildByName(kGemSocketCellName));
    ASSERT_TRUE(until([] { return shown(156001); }));

    // The attribute panel and back.
    tap(gemMainWidget(kGemAttrButtonTag));
    EXPECT_TRUE(gemMainView().attributeMode);
    EXPECT_FALSE(gemListNodes().empty());
    tap(gemMainWidget(kGemBackButtonTag));
    EXPECT_FALSE(gemMainView().attributeMode);
}

TEST_F(GemsEndToEndTest, TheGemBagFusesOneThenAllAndTheDialogClosesWhenNoneAreLeft) {
    ASSERT_NO_FATAL_FAILURE(enter());
    PushUI(UI_Equip_Develop("宝石"));
    ASSERT_TRUE(GetVisibleUI_Gem_Main().value_or(false));
    tap(gemMainWidget(kGemBagButtonTag));
    ASSERT_TRUE(GetVisibleUI_Gem_Bag().has_value());
    run(0.2);
    tap(cellOf(gemBagWidget(kGemBagPanelTag), kLife));
    ASSERT_TRUE(GetVisibleUI_Gem_Fusion().has_value());
    EXPECT_EQ(testsupport::textUnder(gemFusionWidget(kGemFusionHaveTag)), "7/3");
    tap(gemFusionWidget(kGemFusionOneTag));
    ASSERT_TRUE(peerGot(cmd(4, 106)));
    EXPECT_EQ(lastBody<netData::stBatchExchangeItem>(cmd(4, 106)).m_undestitemnum(), 1);
    ASSERT_TRUE(until([] { return testsupport::textUnder(gemFusionWidget(kGemFusionHaveTag)) == "4/3"; }));
    tap(gemFusionWidget(kGemFusionAllTag));
    ASSERT_TRUE(peerGot(cmd(4, 106), 2));
    EXPECT_EQ(lastBody<netData::stBatchExchangeItem>(cmd(4, 106)).m_undestitemnum(), 1);
    ASSERT_TRUE(until([] { return shown(50011); }));
    EXPECT_FALSE(GetVisibleUI_Gem_Fusion().has_value());
    EXPECT_TRUE(cellOf(gemBagWidget(kGemBagPanelTag), kLife) == nullptr);
}

class GodWeaponsEndToEndTest : public e2e::ClientPeerTest {
protected:
    void enterAndOpen() {
        ASSERT_NO_FATAL_FAILURE(enterWorldToTheHud("godweapons.json"));
        ASSERT_TRUE(until([] { return returnMeltValue() == 200; }));
        ASSERT_TRUE(until([] { return Item_GetItem(kRing, std::nullopt, true) != nullptr; }));
        keepShown({190000, 190003, 189000, 189001, 189003});
        engine::Node* head = getPlayerHeadNode();
        FindWidByTagEx(head, hudtag::kFunctionMenuPanel)->setVisible(true);
        engine::Node* button = FindWidByTagEx(head, hudtag::kGodWeapon);
        ASSERT_NE(button, nullptr);
        button->setVisible(true);
        run(0.2);
        tap(button);
        ASSERT_TRUE(GetVisibleUI_GodWeapon().has_value()) << "the HUD's button opens the screen";
        run(0.2);
    }
};

TEST_F(GodWeaponsEndToEndTest, TheOverviewsSlotTakesOffAndTheIntensifyPaneRaisesAPosition) {
    ASSERT_NO_FATAL_FAILURE(enterAndOpen());
    EXPECT_EQ(godWeaponTab(), 1);
    EXPECT_EQ(getStrLevByPos(3), 1);
    EXPECT_FALSE(godOverviewView().suitRows.empty());
    tap(godWeaponWidget(kGodSlotTag)->getChildByName("sender"));
    ASSERT_TRUE(godTipView());
    tap(godTipButton(57988));
    ASSERT_TRUE(peerGot(cmd(3, 73)));
    EXPECT_EQ(lastBody<netData::stTakeOffGodWeapon>(cmd(3, 73)).godweapon64id(), kWornSword);
    ASSERT_TRUE(until([] { return Item_GetItem(kWornSword)->btLocation == LOC.BAG; }));

    tap(godWeaponWidget(kGodTabTag + 2));
    ASSERT_TRUE(GetVisibleUI_GodWeaponIntensify().value_or(false));
    EXPECT_EQ(godIntensifyView().worn, std::vector<int64_t>{kWornHelm});
    godIntensifyTapCell(1);
    // The button locks for a second from the tap, whenever the answer comes: a slow peer can
    // answer after the lock is over, so the lock is read at the tap and after the second.
    auto intensifyButton = [] {
        return dynamic_cast<engine::Widget*>(godIntensifyWidget(kGodIntenButtonTag));
    };
    ASSERT_TRUE(intensifyButton());
    tap(intensifyButton());
    const double tappedAt = clock.now();
    EXPECT_FALSE(intensifyButton()->isTouchEnabled()) << "locked for a second";
    ASSERT_TRUE(peerGot(cmd(18, 53)));
    auto sent = lastBody<netData::stQueryGodWeaponStrength>(cmd(18, 53));
    EXPECT_EQ(sent.equippos(), 3);
    EXPECT_FALSE(sent.isuseyb());
    ASSERT_TRUE(until([] { return getStrLevByPos(3) == 2; }));
    EXPECT_TRUE(shown(190000));
    ASSERT_TRUE(until([&] { return intensifyButton() && intensifyButton()->isTouchEnabled(); }, 5));
    EXPECT_GT(clock.now() - tappedAt, 0.99) << "unlocked a second after the tap";
    tap(godIntensifyWidget(kGodIntenIngotTag));
    tap(godIntensifyWidget(kGodIntenButtonTag));
    ASSERT_TRUE(peerGot(cmd(18, 53), 2));
    EXPECT_TRUE(lastBody<netData::stQueryGodWeaponStrength>(cmd(18, 53)).isuseyb());
    ASSERT_TRUE(until([] { return getStrLevByPos(3) == 3; }));
    EXPECT_EQ(testsupport::textUnder(godIntensifyWidget(kGodIntenCurLevelTag)), "3") << "18-55 redraws the selection";
    run(1.1);
    tap(godIntensifyWidget(kGodIntenButtonTag));
    ASSERT_TRUE(until([] { return shown(190003); }));
}

TEST_F(GodWeaponsEndToEndTest, ASmeltByQualityAndARefusalAndABagWeaponWornFromItsTip) {
    ASSERT_NO_FATAL_FAILURE(enterAndOpen());
    tap(godWeaponWidget(kGodTabTag + 3));
    ASSERT_TRUE(GetVisibleUI_GodWeaponSmelt().value_or(false));
    tap(godSmeltWidget(kGodSmeltToggleTag + 3));
    EXPECT_EQ(godSmeltView().selection, (std::vector<int64_t>{6000005511, 6000005512}));
    tap(godSmeltWidget(kGodSmeltButtonTag));
    ASSERT_TRUE(peerGot(cmd(18, 51)));
    ASSERT_TRUE(until([] { return shownOrQueued(189003) && returnMeltValue() == 260; }));
    EXPECT_TRUE(shownOrQueued(189000));
    ASSERT_TRUE(until([] { return godSmeltView().entries.size() == 2; }));
    EXPECT_TRUE(godSmeltView().selection.empty());
    EXPECT_EQ(testsupport::textUnder(godSmeltWidget(kGodSmeltMeltTag)), "260");
    godSmeltTick(1);
    tap(godSmeltWidget(kGodSmeltButtonTag));
    ASSERT_TRUE(until([] { return shownOrQueued(189001); }));

    CloseUI_GodWeapon();
    PushUI(UI_GodWeaponView(kRing, std::nullopt));
    ASSERT_TRUE(godTipView());
    tap(godTipButton(22083));
    ASSERT_TRUE(peerGot(cmd(3, 7)));
    ASSERT_TRUE(until([] { return Item_GetItem(kRing)->btLocation == LOC.GODWEAPON; }));
}

}  // namespace
