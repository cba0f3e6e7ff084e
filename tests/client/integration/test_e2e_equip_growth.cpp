// Refining, enchanting and the growth guide end to end against the equip-growth scenario: the
// hub's refine tab rolls slot 1 through preview, animation and overwrite, and the slot, the
// fight value and the slot levels follow; the enchant tab rolls a tier, shows the candidate and
// replaces the current enchant; the HUD's fight value opens the growth guide, whose way jumps to
// the hub and closes it. The refine roll's three confirmations run against the scenario's
// rolls in turn (close on a higher roll, overwrite a lower one, roll again from the top level),
// and choosing another item with a higher roll pending overwrites at once. Closing the enchant
// dialog over a better candidate asks first; a roll with the lock on asks for the price once,
// and not again once its box is ticked. A way to a function not yet open (the pets) leaves the
// guide open.
#include "about_equip_2.pb.h"
#include "client/equip/EnchantInfo.h"
#include "client/equip/EnchantScreens.h"
#include "client/equip/EquipHub.h"
#include "client/equip/EquipXiLian.h"
#include "client/equip/FvCalc.h"
#include "client/equip/Strengthen.h"
#include "client/equip/XiLianData.h"
#include "client/frame/ScreenStack.h"
#include "client/instances/InstanceCalls.h"
#include "client/kit/Dialogs.h"
#include "client/pets/PetScreens.h"
#include "client/items/ItemStore.h"
#include "client/world/Actors.h"
#include "e2e_fixture.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

using namespace client;
using e2e::cmd;

namespace {

constexpr int64_t kSword = 5000004301;
constexpr int kSlot1Tap = 38399, kSlot1Title = 40111, kRollButton = 2636, kCoverButton = 9584;
constexpr int kRollClose = 41008, kConfirmTextA = 42002, kConfirmTextB = 42003,
              kConfirmOk = 42004, kConfirmCancel = 42005, kItemList = 40001;
constexpr int kTripsOk = 46003, kTipsOnceOk = 8299, kTipsOnceBox = 14261, kEnchantClose = 44016,
              kEnchantLockBox = 44012;
constexpr int kTierButton = 43101, kEnchantRoll = 44014, kEnchantReplace = 44015, kNewAttr = 44008,
              kCurAttr = 44005;

class EquipGrowthEndToEndTest : public e2e::ClientPeerTest {
protected:
    void enter() {
        ASSERT_NO_FATAL_FAILURE(enterWorldToTheHud("equip-growth.json"));
        ASSERT_TRUE(until([] { return Item_GetItem(kSword, std::nullopt, true) != nullptr; }));
        ASSERT_TRUE(until([] {
            return EquipXiLianLev().count(1001) == 1 && EquipEnchantInfo.totalstarlev == 105;
        }));
        ASSERT_TRUE(until([] { return Item_GetItemNumByModelID(10110) == 30; }));
        keepShown({53000, 53004, 103006, 104002});
    }
    static std::string textOf(const engine::Node* node) {
        if (!node) return {};
        std::string out;
        if (const auto* t = dynamic_cast<const engine::Text*>(node)) out += t->getString();
        for (const auto& child : node->getChildren()) out += textOf(child.get());
        return out;
    }
    static engine::Node* on(int tag) {
        engine::Node* scene = native::GameDirector::getInstance().get_game_scene();
        return scene ? FindWidByTagEx(scene, tag) : nullptr;
    }
    // The refine tab open on the sword, with slot 1's roll dialog up.
    void openSlotOne() {
        if (!GetVisibleUI_Equip_XiLian().has_value()) {
            PushUI(UI_Equip_Develop("洗练"));
            ASSERT_TRUE(until([] { return GetVisibleUI_Equip_XiLian() == true; }));
            run(0.2);
        }
        tap(on(kSlot1Tap));
        ASSERT_TRUE(until([] { return GetXilianWid_Equip_XiLian1() != nullptr; }));
        run(0.1);
    }
    // Press roll and wait for the animation to land on the rolled level.
    void rollTo(int64_t level, size_t previews) {
        tap(on(kRollButton));
        ASSERT_TRUE(until([&] { return previewsSent() >= previews; }));
        ASSERT_TRUE(until([] {
            return xiLianRollState().pending && !xiLianRollState().rolling &&
                   xiLianRollState().animationTimer == 0;
        }));
        EXPECT_EQ(xiLianShownLevel(), level);
        run(0.1);
    }
    size_t previewsSent() const {
        size_t n = 0;
        for (const auto& m : peer_->messages(cmd(20, 78))) {
            netData::stQueryXilian body;
            if (body.ParseFromString(m.body) && body._reallogic() == 0) ++n;
        }
        return n;
    }
    netData::stQueryXilian lastRefine() const { return lastBody<netData::stQueryXilian>(cmd(20, 78)); }
    static bool confirmShowsForm(bool closeForm) {
        const engine::Node* a = on(kConfirmTextA);
        const engine::Node* b = on(kConfirmTextB);
        return GetVisibleUI_Equip_XiLian2() == true && a && b && a->isVisible() == !closeForm &&
               b->isVisible() == closeForm;
    }
};

TEST_F(EquipGrowthEndToEndTest, TheRefineTabRollsAnimatesAndOverwritesSlotOne) {
    ASSERT_NO_FATAL_FAILURE(enter());
    const double before = FvCalc::Val(*Item_GetItem(kSword));
    PushUI(UI_Equip_Develop("洗练"));
    ASSERT_TRUE(until([] { return GetVisibleUI_Equip_XiLian() == true; }));
    run(0.2);
    EXPECT_EQ(textOf(on(kSlot1Title)), "天枢 LV.3") << "the level of 20-77";
    tap(on(kSlot1Tap));
    ASSERT_TRUE(until([] { return GetXilianWid_Equip_XiLian1() != nullptr; }));
    run(0.1);
    tap(on(kRollButton));
    ASSERT_TRUE(peerGot(cmd(20, 78)));
    ASSERT_TRUE(
        until([] { return xiLianRollState().pending && xiLianRollState().animationTimer == 0; }));
    EXPECT_EQ(xiLianShownLevel(), 7) << "the animation lands on the rolled level";
    run(0.1);
    tap(on(kCoverButton));
    ASSERT_TRUE(until([] { return EquipXiLianLev()[1001] == 7; }));
    EXPECT_TRUE(until([] { return shown(53000); }));
    EXPECT_EQ(textOf(on(kSlot1Title)), "天枢 LV.7");
    EXPECT_GT(FvCalc::Val(*Item_GetItem(kSword)), before)
        << "the fight value reads the same levels";
}

TEST_F(EquipGrowthEndToEndTest, TheEnchantTabRollsATierAndReplacesTheCurrentEnchant) {
    ASSERT_NO_FATAL_FAILURE(enter());
    PushUI(UI_Equip_Develop("附魔"));
    ASSERT_TRUE(until([] { return GetVisibleUI_Enchant1() == true; }));
    run(0.2);
    EXPECT_EQ(enchantSelectedItem(), kSword);
    tap(on(kTierButton));
    ASSERT_TRUE(until([] { return GetVisibleUI_Enchant2() == true; }));
    run(0.1);
    EXPECT_EQ(textOf(on(kCurAttr)), "攻击50");
    tap(on(kEnchantRoll));
    ASSERT_TRUE(peerGot(cmd(18, 39)));
    ASSERT_TRUE(until([] { return EquipEnchantInfo.getNextEnchantInfo(10, 1) != nullptr; }));
    run(0.1);
    EXPECT_EQ(textOf(on(kNewAttr)), "攻击70");
    tap(on(kEnchantReplace));
    ASSERT_TRUE(peerGot(cmd(18, 41)));
    ASSERT_TRUE(until([] {
        const EnchantRecord* r = EquipEnchantInfo.getEnchantInfo(10, 1);
        return r && r->starlev == 7;
    }));
    run(0.5);
    EXPECT_EQ(textOf(on(kCurAttr)), "攻击70") << "redrawn after the replace animation";
}

TEST_F(EquipGrowthEndToEndTest, TheGuideRatesAndAWayJumpsToTheHubClosingTheGuide) {
    ASSERT_NO_FATAL_FAILURE(enter());
    PushUI(UI_Strengthen2());
    ASSERT_TRUE(until([] { return GetVisibleUI_Strengthen2() == true; }));
    strengthenSelect(2);
    run(0.3);
    engine::Node* go = FindWidgetByName(on(47040), "4");
    ASSERT_NE(go, nullptr);
    tap(go);
    ASSERT_TRUE(until([] { return !GetVisibleUI_Strengthen2().has_value(); }));
    EXPECT_TRUE(getEquipDevelopNode() != nullptr) << "the hub opened on its equipment tab";
}

TEST_F(EquipGrowthEndToEndTest, TheRefineConfirmationsCloseKeepAndRollAgainAsTheyAsk) {
    ASSERT_NO_FATAL_FAILURE(enter());
    ASSERT_NO_FATAL_FAILURE(openSlotOne());
    // 7 over 3: closing asks first; cancel keeps the dialog, confirm keeps the old level.
    ASSERT_NO_FATAL_FAILURE(rollTo(7, 1));
    tap(on(kRollClose));
    ASSERT_TRUE(until([] { return confirmShowsForm(true); }));
    tap(on(kConfirmCancel));
    ASSERT_TRUE(until([] { return !GetVisibleUI_Equip_XiLian2().has_value(); }));
    EXPECT_TRUE(GetVisibleUI_Equip_XiLian1().has_value()) << "cancel leaves the roll dialog";
    tap(on(kRollClose));
    ASSERT_TRUE(until([] { return confirmShowsForm(true); }));
    const size_t sent = peer_->messages(cmd(20, 78)).size();
    tap(on(kConfirmOk));
    ASSERT_TRUE(peerGot(cmd(20, 78), sent + 1));
    EXPECT_EQ(lastRefine()._reallogic(), 1);
    EXPECT_EQ(lastRefine()._docovert(), 0) << "closing keeps the old level";
    ASSERT_TRUE(until([] { return !GetVisibleUI_Equip_XiLian1().has_value(); }));
    EXPECT_EQ(EquipXiLianLev()[1001], 3);

    // 2 under 3: overwriting asks; cancel sends keep-old.
    ASSERT_NO_FATAL_FAILURE(openSlotOne());
    ASSERT_NO_FATAL_FAILURE(rollTo(2, 2));
    tap(on(kCoverButton));
    ASSERT_TRUE(until([] { return confirmShowsForm(false); }));
    const size_t beforeCancel = peer_->messages(cmd(20, 78)).size();
    tap(on(kConfirmCancel));
    ASSERT_TRUE(peerGot(cmd(20, 78), beforeCancel + 1));
    EXPECT_EQ(lastRefine()._reallogic(), 1);
    EXPECT_EQ(lastRefine()._docovert(), 0);
    EXPECT_EQ(EquipXiLianLev()[1001], 3);

    // 3, then 10 (the top): rolling again from the top asks, and confirming rolls, keeping the
    // old level first.
    ASSERT_NO_FATAL_FAILURE(rollTo(3, 3));
    ASSERT_NO_FATAL_FAILURE(rollTo(10, 4));
    tap(on(kRollButton));
    ASSERT_TRUE(until([] { return confirmShowsForm(false) && GetVisibleUI_Equip_XiLian2() == true; }));
    const size_t beforeAgain = peer_->messages(cmd(20, 78)).size();
    EXPECT_EQ(previewsSent(), 4u) << "the roll waits for the confirmation";
    tap(on(kConfirmOk));
    ASSERT_TRUE(peerGot(cmd(20, 78), beforeAgain + 2));
    EXPECT_EQ(previewsSent(), 5u);
    ASSERT_TRUE(until([] { return !xiLianRollState().rolling; })) << "the fifth preview is refused";
    EXPECT_EQ(EquipXiLianLev()[1001], 3);
}

TEST_F(EquipGrowthEndToEndTest, ChoosingAnotherItemWithAHigherRollPendingOverwritesAtOnce) {
    ASSERT_NO_FATAL_FAILURE(enter());
    ASSERT_NO_FATAL_FAILURE(openSlotOne());
    ASSERT_NO_FATAL_FAILURE(rollTo(7, 1));
    auto* list = dynamic_cast<engine::ListView*>(on(kItemList));
    ASSERT_NE(list, nullptr);
    ASSERT_GE(list->getItems().size(), 2u);
    tap(list->getItems()[1]);
    ASSERT_TRUE(until([] { return !GetVisibleUI_Equip_XiLian1().has_value(); }));
    ASSERT_TRUE(peerGot(cmd(20, 78), 2));
    EXPECT_EQ(lastRefine()._reallogic(), 1);
    EXPECT_EQ(lastRefine()._docovert(), 1);
    ASSERT_TRUE(until([] { return EquipXiLianLev()[1001] == 7; }));
    EXPECT_FALSE(GetVisibleUI_Equip_XiLian2().has_value()) << "no confirmation for a higher roll";
}

TEST_F(EquipGrowthEndToEndTest, TheEnchantDialogAsksBeforeLosingABetterCandidateAndForTheLockOnce) {
    ASSERT_NO_FATAL_FAILURE(enter());
    PushUI(UI_Equip_Develop("附魔"));
    ASSERT_TRUE(until([] { return GetVisibleUI_Enchant1() == true; }));
    run(0.2);
    tap(on(kTierButton));
    ASSERT_TRUE(until([] { return GetVisibleUI_Enchant2() == true; }));
    run(0.1);
    tap(on(kEnchantRoll));
    ASSERT_TRUE(until([] { return EquipEnchantInfo.getNextEnchantInfo(10, 1) != nullptr; }));
    run(0.1);
    // Seven stars over five: closing asks, and confirming closes.
    tap(on(kEnchantClose));
    ASSERT_TRUE(until([] { return GetVisibleUI_FuBen_Trips() == true; }));
    EXPECT_EQ(GetVisibleUI_Enchant2(), true) << "still open while it asks";
    tap(on(kTripsOk));
    ASSERT_TRUE(until([] { return !GetVisibleUI_Enchant2().has_value(); }));

    // The lock on: the first roll asks for the price; with its box ticked the next does not.
    tap(on(kTierButton));
    ASSERT_TRUE(until([] { return GetVisibleUI_Enchant2() == true; }));
    run(0.1);
    tap(on(kEnchantLockBox));
    run(1.1);  // past the roll guard of the first roll
    tap(on(kEnchantRoll));
    ASSERT_TRUE(until([] { return GetVisibleUI_TipsOnce() == true; }));
    EXPECT_EQ(peer_->messages(cmd(18, 39)).size(), 1u) << "nothing sent while it asks";
    tap(on(kTipsOnceBox));
    ASSERT_TRUE(until([] { return tipsOnceTicked() == true; }));
    tap(on(kTipsOnceOk));
    ASSERT_TRUE(peerGot(cmd(18, 39), 2));
    EXPECT_EQ(lastBody<netData::stQueryDoEnchant>(cmd(18, 39)).lockyb(), 1);
    run(1.2);  // past the roll guard
    tap(on(kEnchantRoll));
    ASSERT_TRUE(peerGot(cmd(18, 39), 3));
    EXPECT_FALSE(GetVisibleUI_TipsOnce().has_value()) << "not asked again";
    EXPECT_EQ(lastBody<netData::stQueryDoEnchant>(cmd(18, 39)).lockyb(), 1);
}

TEST_F(EquipGrowthEndToEndTest, AWayToAFunctionNotYetOpenLeavesTheGuideOpen) {
    ASSERT_NO_FATAL_FAILURE(enter());
    PushUI(UI_Strengthen2());
    ASSERT_TRUE(until([] { return GetVisibleUI_Strengthen2() == true; }));
    strengthenSelect(5);
    run(0.3);
    engine::Node* go = FindWidgetByName(on(47040), "10");
    ASSERT_NE(go, nullptr) << "the pets category's way";
    tap(go);
    run(0.5);
    EXPECT_EQ(GetVisibleUI_Strengthen2(), true);
    EXPECT_FALSE(GetVisibleUI_PetMain().has_value()) << "the pets are not open in this world";
    EXPECT_EQ(getEquipDevelopNode(), nullptr);
}

}  // namespace
