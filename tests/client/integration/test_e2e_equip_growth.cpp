// Refining, enchanting and the growth guide end to end against the equip-growth scenario: the
// hub's refine tab rolls slot 1 through preview, animation and overwrite, and the slot, the
// fight value and the slot levels follow; the enchant tab rolls a tier, shows the candidate and
// replaces the current enchant; the HUD's fight value opens the growth guide, whose way jumps to
// the hub and closes it.
#include "client/equip/EnchantInfo.h"
#include "client/equip/EnchantScreens.h"
#include "client/equip/EquipHub.h"
#include "client/equip/EquipXiLian.h"
#include "client/equip/FvCalc.h"
#include "client/equip/Strengthen.h"
#include "client/equip/XiLianData.h"
#include "client/frame/ScreenStack.h"
#include "client/items/ItemStore.h"
#include "client/world/Actors.h"
#include "e2e_fixture.h"
#include "engine/ui/Text.h"

using namespace client;
using e2e::cmd;

namespace {

constexpr int64_t kSword = 5000004301;
constexpr int kSlot1Tap = 38399, kSlot1Title = 40111, kRollButton = 2636, kCoverButton = 9584;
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

}  // namespace
