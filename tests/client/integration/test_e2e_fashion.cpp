// The fashions end to end against their scenario: the state after entry, the can-activate
// answer, activation and its refusal, wear and take off, two rolls (the second reporting the
// first as recycled), place, recycle, a level-up and its refusal for want of experience, and a
// decomposition whose stacks leave the bag; the shard in the bag marks its fashions. Then the
// same road through the screens: the item tip's use opens the fashion screen, whose rows follow
// the answers, the growth screen rolls, places, replaces and levels up, and the decomposition
// screen decomposes. Last, the HUD head's dot follows the red status: on when opening a gift
// brings a second shard (3-2), off once the pending attribute is recycled and the shards are
// spent on an activation (3-1); and the role panel's fashion button opens the screen.
#include "about_pet_2.pb.h"
#include "about_pet_3.pb.h"
#include "client/equip/BagViewRole.h"
#include "client/equip/EquipHub.h"
#include "client/gems/GemScreens.h"
#include "client/gems/SuperEquipData.h"
#include "client/gems/SuperEquipScreens.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenStack.h"
#include "client/instances/InstanceCalls.h"
#include "client/items/BagPackage.h"
#include "client/items/ItemScreens.h"
#include "client/items/ItemTips.h"
#include "client/hud/HudTags.h"
#include "client/hud/PlayerHead.h"
#include "client/items/ItemMsg.h"
#include "client/items/ItemStore.h"
#include "client/kit/SysMsg.h"
#include "e2e_fixture.h"

using namespace client;
using namespace client::hudtag;
using e2e::cmd;

namespace {

constexpr int64_t kShard = 6000004701, kStackA = 6000004703, kStackB = 6000004704, kGift = 6000004705;

class FashionEndToEndTest : public e2e::ClientPeerTest {
protected:
    static SuperEquipRecord* rec(int64_t id) {
        return SuperEquipDataManage ? SuperEquipDataManage->getSuperEquipOnlyInfo(id) : nullptr;
    }
    void enter() {
        ASSERT_NO_FATAL_FAILURE(enterWorldToTheHud("fashion.json"));
        ASSERT_TRUE(until([] { return rec(1) && rec(1)->IsObtain; }));
        ASSERT_TRUE(until([] { return Item_GetItem(kStackB, std::nullopt, true) != nullptr; }));
        keepShown({kFashionRecycledMsg, kFashionPlaceBase, kFashionLevelUpBase, 165002, 170003});
    }
};

TEST_F(FashionEndToEndTest, TheFashionStateFollowsEveryReply) {
    ASSERT_NO_FATAL_FAILURE(enter());
    // After entry: 1 and 2 active, 2 worn, 1's slots and pending attribute, the experience.
    EXPECT_TRUE(rec(2)->IsObtain);
    EXPECT_FALSE(rec(3)->IsObtain);
    EXPECT_EQ(rec(1)->NowId, 2);
    EXPECT_EQ(rec(1)->LYList.size(), 2u);
    ASSERT_TRUE(rec(1)->LYReplace);
    EXPECT_EQ(SuperEquipDataManage->getSuperEquipTotalExp(), 1000);
    // The shard in the bag marks fashion 3 (fashion 1 is active).
    EXPECT_TRUE(rec(3)->IsCanObtain);
    EXPECT_FALSE(rec(1)->IsCanObtain);
    EXPECT_TRUE(getSuperEquipRedStatus());
    // The activation item check re-evaluates the HUD head's dot through the hook the HUD wires.
    auto* const* wired = superEquipHeadEffectHook().target<void (*)()>();
    ASSERT_TRUE(wired);
    EXPECT_EQ(*wired, &PlayerHead_AddHeadEffect);

    g_getSuperEquipObtainStaus();
    ASSERT_TRUE(until([] { return rec(5)->IsCanObtain; }));

    g_msgSuperEquipObtain(3);
    ASSERT_TRUE(until([] { return rec(3)->IsObtain; }));
    g_msgSuperEquipObtain(6);
    ASSERT_TRUE(until([] { return shown(165002); }));
    EXPECT_FALSE(rec(6)->IsObtain);

    g_msgSuperEquipCD(1, true);
    ASSERT_TRUE(until([] { return rec(4)->NowId == 1; }));
    g_msgSuperEquipCD(1, false);
    ASSERT_TRUE(until([] { return rec(4)->NowId == 0; }));

    // Two rolls: the second reports the first as recycled (attack of quality 2: 150).
    SuperEquipDataManage->deleteSuperEquipLYReplace(1);
    g_msgGetSuEquipLYPro(1);
    ASSERT_TRUE(until([] { return rec(1)->LYReplace.has_value(); }));
    EXPECT_EQ(rec(1)->LYReplace->exp, 150);
    g_msgGetSuEquipLYPro(1);
    ASSERT_TRUE(until([] { return rec(1)->LYReplace && rec(1)->LYReplace->id == 5; }));
    ASSERT_TRUE(until([] { return shown(kFashionRecycledMsg); }));
    EXPECT_TRUE(superEquipPendingRolls().empty());

    g_msgSuperEquipPutOn(1, 2, false);
    ASSERT_TRUE(peerGot(cmd(19, 63)));
    EXPECT_FALSE(lastBody<netData::stReplaceAttri>(cmd(19, 63)).breplace());
    ASSERT_TRUE(until([] { return rec(1)->LYList.size() == 3; }));
    EXPECT_FALSE(rec(1)->LYReplace);
    EXPECT_TRUE(shown(kFashionPlaceBase));

    g_msgSuperEquipLYProRevoke(1);
    ASSERT_TRUE(until([] { return SuperEquipDataManage->getSuperEquipTotalExp() == 1450; }));

    g_msgSuperEquipUpPro(1, 0);
    ASSERT_TRUE(until([] { return rec(1)->LYAttr[0].level == 1; }));
    EXPECT_EQ(SuperEquipDataManage->getSuperEquipTotalExp(), 1350);
    g_msgSuperEquipUpPro(1, 0);
    ASSERT_TRUE(until([] { return shown(170003); }));
    EXPECT_EQ(rec(1)->LYAttr[0].level, 1);

    g_msgSuperEquipFenJie({{16000171, 2}, {16000172, 3}});
    ASSERT_TRUE(peerGot(cmd(19, 70)));
    const auto sent = lastBody<netData::stShiZhDecompose>(cmd(19, 70));
    EXPECT_EQ(sent.itemcnt_size(), 2);
    ASSERT_TRUE(until([] { return !Item_GetItem(kStackA, std::nullopt, true) && !Item_GetItem(kStackB, std::nullopt, true); }));
}

TEST_F(FashionEndToEndTest, TheScreensDriveTheFashionsFromTheItemTip) {
    ASSERT_NO_FATAL_FAILURE(enter());
    ASSERT_TRUE(until([] { return !loadingRoot(); })) << "the loading screen covers the world";
    PushUI(UI_BagWnd());
    PushUI(UI_ItemInfoView(kStackA));
    ASSERT_NE(getItemInfoViewNode(), nullptr);
    tap(FindWidByTagEx(getItemInfoViewNode(), kTipUse));
    ASSERT_EQ(GetVisibleUI_SuperEquip_Main(), true) << "a fashion item opens the fashion screen";
    EXPECT_EQ(getItemInfoViewNode(), nullptr);
    EXPECT_FALSE(GetVisibleUI_BagWnd().has_value());
    EXPECT_EQ(g_getNowSuperEquipId(), 204033) << "the worn fashion is selected";
    frames(10);  // the list makes one row a frame

    auto row = [](int index) { return ListView_SuperEquip_Members().CreateFUN(index, false); };
    auto button = [&row](int index, int tag) {
        engine::Widget* r = row(index);
        return r ? dynamic_cast<engine::Widget*>(FindWidByTagEx(r, tag)) : nullptr;
    };
    // The answer to the screen's own 19-66 enables fashion 5's activate button in place.
    ASSERT_TRUE(until([&] { return button(5, kFashionRowActivateTag) && button(5, kFashionRowActivateTag)->isTouchEnabled(); }));
    ASSERT_TRUE(button(3, kFashionRowActivateTag)->isTouchEnabled());
    tap(button(3, kFashionRowActivateTag));
    ASSERT_TRUE(peerGot(cmd(19, 59)));
    ASSERT_TRUE(until([&] { return button(3, kFashionRowGrowTag) && button(3, kFashionRowGrowTag)->isVisible(); }));
    EXPECT_FALSE(FindWidByTagEx(row(3), kFashionRowIconTag)->getChildByName("suo"));

    // Growth of fashion 1: a roll, then the pending attribute placed into the first empty row.
    SuperEquipDataManage->deleteSuperEquipLYReplace(1);
    tap(button(1, kFashionRowGrowTag));
    ASSERT_EQ(GetVisibleUI_SuperEquip_GrowUp(), true);
    auto slotWidget = [](int index, int tag) {
        engine::Widget* r = ListView_SuperEquip_Attrs().CreateFUN(index, false);
        return r ? FindWidByTagEx(r, tag) : nullptr;
    };
    frames(10);
    ASSERT_TRUE(slotWidget(3, kFashionSlotEmptyTag));
    EXPECT_TRUE(slotWidget(3, kFashionSlotEmptyTag)->isVisible());
    // The widget of a tag on the screens pushed on the scene.
    auto onScene = [](int tag) -> engine::Node* {
        engine::Node* out = nullptr;
        for (const auto& c : engine::Director::instance().runningScene()->getChildren()) {
            if (engine::Node* found = FindWidByTagEx(c.get(), tag)) out = found;
        }
        return out;
    };
    ASSERT_TRUE(onScene(kFashionGrowRollTag));
    tap(onScene(kFashionGrowRollTag));
    ASSERT_TRUE(peerGot(cmd(19, 61)));
    ASSERT_TRUE(until([&] { return slotWidget(3, kFashionSlotPlaceTag)->isVisible(); }));
    tap(slotWidget(3, kFashionSlotPlaceTag));
    ASSERT_TRUE(peerGot(cmd(19, 63)));
    EXPECT_EQ(lastBody<netData::stReplaceAttri>(cmd(19, 63)).attriindex(), 2);
    ASSERT_TRUE(until([&] { return slotWidget(3, kFashionSlotNameTag)->isVisible(); }));

    // Another roll, then its attribute in place of row 1's through the confirmation.
    tap(onScene(kFashionGrowRollTag));
    ASSERT_TRUE(peerGot(cmd(19, 61), 2));
    ASSERT_TRUE(until([&] { return slotWidget(1, kFashionSlotReplaceTag)->isVisible(); }));
    tap(slotWidget(1, kFashionSlotReplaceTag));
    ASSERT_TRUE(lastFuBenTrips());
    ASSERT_TRUE(fuBenTripsPress(true));
    ASSERT_TRUE(peerGot(cmd(19, 63), 2));
    EXPECT_TRUE(lastBody<netData::stReplaceAttri>(cmd(19, 63)).breplace());
    EXPECT_EQ(lastBody<netData::stReplaceAttri>(cmd(19, 63)).attriindex(), 0);

    // The level-up dialog of row 1: the first level-up succeeds and closes it, the second
    // lacks experience and leaves it open.
    ASSERT_TRUE(until([&] { return slotWidget(1, kFashionSlotLevelUpTag)->isVisible(); }));
    tap(slotWidget(1, kFashionSlotLevelUpTag));
    ASSERT_EQ(GetVisibleUI_SuperEquip_UpProLv(), true);
    tap(onScene(kFashionLevelUpTag));
    ASSERT_TRUE(peerGot(cmd(19, 72)));
    ASSERT_TRUE(until([] { return !GetVisibleUI_SuperEquip_UpProLv().has_value(); }));
    tap(slotWidget(1, kFashionSlotLevelUpTag));
    ASSERT_EQ(GetVisibleUI_SuperEquip_UpProLv(), true);
    tap(onScene(kFashionLevelUpTag));
    ASSERT_TRUE(until([] { return shown(170003); }));
    EXPECT_EQ(GetVisibleUI_SuperEquip_UpProLv(), true);
    CloseUI_SuperEquip_UpProLv();
    CloseUI_SuperEquip_GrowUp();

    // Decomposition of both stacks: the bag's deletions empty the list and the selection.
    engine::Node* fenJie = UI_SuperEquip_FenJie();
    ASSERT_TRUE(fenJie);
    PushUI(fenJie);
    ASSERT_TRUE(superEquipFenJieGrid());
    superEquipFenJieGrid()->setSelectItem({kStackB, kStackA});
    tap(FindWidByTagEx(fenJie, kFashionResolveButtonTag));
    ASSERT_TRUE(peerGot(cmd(19, 70)));
    const auto sent = lastBody<netData::stShiZhDecompose>(cmd(19, 70));
    EXPECT_EQ(std::vector<int>(sent.itemid().begin(), sent.itemid().end()), (std::vector<int>{16000172, 16000171}));
    EXPECT_EQ(std::vector<int>(sent.itemcnt().begin(), sent.itemcnt().end()), (std::vector<int>{3, 2}));
    ASSERT_TRUE(until([] { return !Item_GetItem(kStackA, std::nullopt, true) && !Item_GetItem(kStackB, std::nullopt, true); }));
    EXPECT_TRUE(superEquipFenJieSelection().empty());
    CloseUI_SuperEquip_FenJie();
    CloseUI_SuperEquip_Main();
}

TEST_F(FashionEndToEndTest, TheRolePanelOpensTheScreenAndTheHeadDotFollowsTheRedStatus) {
    ASSERT_NO_FATAL_FAILURE(enter());
    ASSERT_TRUE(until([] { return !loadingRoot(); })) << "the loading screen covers the world";
    auto portrait = [] { return onScene(kPortraitHolder) ? onScene(kPortraitHolder)->getChildByTag(kPortrait) : nullptr; };
    auto dot = [&portrait] { return portrait() ? portrait()->getChildByTag(kPortraitDot) : nullptr; };
    // The head draws its portrait at its first refresh, which any change of the main role's
    // values brings; this scenario sends none.
    UpdateUI_Player_Head();
    ASSERT_TRUE(portrait());

    // The gift's shard arrives by 3-2 while the head is built: fashion 3 can be activated and
    // fashion 1 has a pending attribute, so the dot lights.
    sendMsg_UseItem(kGift);
    ASSERT_TRUE(until([] { return Item_GetItemNumByModelID(16000162) == 2; }));
    EXPECT_TRUE(rec(3)->IsCanObtain);
    EXPECT_NE(dot(), nullptr);

    // Recycling the pending attribute leaves the shards; spending them on fashion 3 puts the
    // dot out.
    g_msgSuperEquipLYProRevoke(1);
    ASSERT_TRUE(until([] { return !rec(1)->LYReplace; }));
    EXPECT_TRUE(getSuperEquipRedStatus()) << "the shards still mark fashion 3";
    g_msgSuperEquipObtain(3);
    ASSERT_TRUE(until([] { return rec(3)->IsObtain && !Item_GetItem(kShard, std::nullopt, true); }));
    EXPECT_FALSE(getSuperEquipRedStatus());
    EXPECT_EQ(dot(), nullptr);

    // The role panel opens with the portrait; its fashion button opens the fashion screen and
    // closes the hub.
    tap(portrait());
    ASSERT_TRUE(until([] { return g_getRolePage() != nullptr; }));
    run(0.1);
    tap(roleWidget(kRoleFashionTag));
    EXPECT_EQ(GetVisibleUI_SuperEquip_Main(), true);
    EXPECT_EQ(getEquipDevelopNode(), nullptr);
    EXPECT_EQ(g_getNowSuperEquipId(), 204033) << "the worn fashion is selected";
    CloseUI_SuperEquip_Main();
}

}  // namespace
