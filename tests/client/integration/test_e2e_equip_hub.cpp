// The equipment development hub end to end against the equip-hub scenario: the HUD's equipment
// button opens the hub on the auto-chosen slot and the HUD's dot follows the red points; the
// unlock of function 44 marks its slot until it is selected; intensify by one level, by one
// click, a refusal and the last level, which turns the slot to the upgrade page after the
// animation; the upgrade request and its redraw from the new item; the portrait's role tab with
// the doll, the attribute page and the one-key wear; another player's panel; the skill bar's
// way in and a locked slot's message.
#include "about_equip.pb.h"
#include "about_package.pb.h"
#include "client/equip/BagViewRole.h"
#include "client/equip/EquipHub.h"
#include "client/equip/EquipIntensify.h"
#include "client/equip/EquipManager.h"
#include "client/equip/EquipTip.h"
#include "client/equip/EquipUpgrade.h"
#include "client/equip/RedPoints.h"
#include "client/frame/ScreenStack.h"
#include "client/hud/HudButtons.h"
#include "client/hud/HudTags.h"
#include "client/hud/RedDots.h"
#include "client/items/ItemStore.h"
#include "client/skills/SkillHooks.h"
#include "client/world/Actors.h"
#include "e2e_fixture.h"
#include "engine/ui/Text.h"

using namespace client;
using e2e::cmd;
using namespace client::hudtag;

namespace {

constexpr int64_t kSword = 5000004301, kStaff = 5000004302;

class EquipHubEndToEndTest : public e2e::ClientPeerTest {
protected:
    void enter() {
        ASSERT_NO_FATAL_FAILURE(enterWorldToTheHud("equip-hub.json"));
        ASSERT_TRUE(until([] { return Item_GetItem(kSword, std::nullopt, true) != nullptr; }));
        ASSERT_TRUE(until([] {
            const Actor_Data* r = Player_GetPlayers();
            return r && r->dwGold == 5000;
        }));
        keepShown({45003, 49003, 937001, 200011});
    }
    static engine::Node* hub(int tag) { return equipHubWidget(tag); }
    // The words laid out under a widget.
    static std::string textOf(const engine::Node* node) {
        if (!node) return {};
        std::string out;
        if (const auto* t = dynamic_cast<const engine::Text*>(node)) out += t->getString();
        for (const auto& child : node->getChildren()) out += textOf(child.get());
        return out;
    }
};

TEST_F(EquipHubEndToEndTest, TheHudButtonOpensTheHubWhereTheDotsFollowAndIntensifyRunsToTheUpgrade) {
    ASSERT_NO_FATAL_FAILURE(enter());
    EXPECT_EQ(functionTipShown(kEquipment), true) << "something can be intensified";
    ASSERT_TRUE(runHudButton(kEquipment));  // what a tap on the HUD's equipment button runs
    ASSERT_TRUE(until([] { return getEquipDevelopNode() != nullptr; }));
    EXPECT_EQ(equipHubTab(), HubTab::Equip);
    EXPECT_EQ(equipHubSelectedSlot(), 50) << "the sword can be intensified now";

    // The jade slot opens: its mark lights the dot until the slot is selected.
    ASSERT_TRUE(until([] { return !equipSlotNewMarks().empty(); }));
    EXPECT_TRUE(hub(kHubSlotNewTagBase + 44)->isVisible());
    run(0.1);
    tap(hub(kHubSlotTagBase + 44));
    EXPECT_TRUE(equipSlotNewMarks().empty());

    // One level, a refusal, then the last level.
    update_SelectEquip(50, true);
    run(0.1);
    tap(hub(kHubIntensifyTag));
    ASSERT_TRUE(until([] { return Item_GetItem(kSword)->intenLev == 9; }));
    ASSERT_TRUE(until([] { return textOf(hub(kIntenLevelTag)) == "9"; }));
    run(0.1);
    tap(hub(kHubIntensifyTag));
    ASSERT_TRUE(until([] { return shown(45003); }));
    EXPECT_EQ(Item_GetItem(kSword)->intenLev, 9);
    run(0.1);
    tap(hub(kHubIntensifyTag));
    ASSERT_TRUE(until([] { return Item_GetItem(kSword)->intenLev == 10; }));
    ASSERT_TRUE(until([] { return GetVisibleUI_Equip_Upgrade() == true; }));
    EXPECT_FALSE(hub(kHubIntensifyPanelTag)->isVisible());

    // The upgrade: the materials are in the bag, the new item redraws the slot.
    EXPECT_TRUE(equipRedFlags().upgrade);
    run(0.1);
    tap(equipUpgradeWidget(kUpgradeButtonTag));
    ASSERT_TRUE(peerGot(cmd(20, 38)));
    EXPECT_EQ(lastBody<netData::stUpgradeEquip>(cmd(20, 38)).guid(), kSword);
    ASSERT_TRUE(until([] { return Item_GetItem(kSword)->dwBaseID == 942003; }));
    ASSERT_TRUE(until([] { return hub(kHubIntensifyPanelTag)->isVisible(); }));
    EXPECT_FALSE(equipRedFlags().upgrade) << "the materials are spent";

    // The one-click intensify on the staff: three levels.
    update_SelectEquip(51, true);
    run(0.1);
    tap(hub(kHubOneKeyTag));
    ASSERT_TRUE(until([] { return Item_GetItem(kStaff)->intenLev == 5; }));
    EXPECT_EQ(lastBody<netData::stIntensifyEquip>(cmd(20, 36)).onekey(), 1);
    tap(hub(kHubCloseTag));
    EXPECT_EQ(getEquipDevelopNode(), nullptr);
}

TEST_F(EquipHubEndToEndTest, ThePortraitOpensTheRoleTabWithTheDollAttributesAndTheOneKeyWear) {
    ASSERT_NO_FATAL_FAILURE(enter());
    run(0.1);
    ASSERT_TRUE(until([] { return onScene(kPortraitHolder) && onScene(kPortraitHolder)->getChildByTag(kPortrait); }));
    tap(onScene(kPortraitHolder)->getChildByTag(kPortrait));
    ASSERT_TRUE(until([] { return getEquipDevelopNode() != nullptr; }));
    EXPECT_EQ(equipHubTab(), HubTab::Role);
    ASSERT_NE(getRoleAttributePage(), nullptr);
    EXPECT_EQ(EquipManager::iconCount(), 4u);
    ASSERT_TRUE(peerGot(cmd(19, 66)));
    run(0.1);
    tap(roleWidget(kRoleOneKeyTag));
    EXPECT_TRUE(until([] { return shown(200011); })) << "the one-key wear finds nothing better in the bag";

    // A tap on a doll item opens its tip without buttons.
    engine::Node* weapon = EquipManager::getCtnByIndex(10);
    ASSERT_NE(weapon, nullptr);
    ASSERT_FALSE(weapon->getChildren().empty());
    auto* part = dynamic_cast<EquipPart*>(weapon->getChildren()[0].get());
    ASSERT_NE(part, nullptr);
    part->onClick();
    ASSERT_TRUE(until([] { return equipTipLayer() != nullptr; }));
    EXPECT_TRUE(equipTipViews()[0].buttons.empty());
    CloseUI_Equip_Develop();

    // Another player's panel, read-only.
    Actor_Data other;
    other.Name = "路人";
    other.sex = 1;
    other.Attribute = std::make_shared<Actor_Attribute>();
    other.Attribute->Level = 40;
    Item_Data staff;
    staff.id = 1;
    staff.dwBaseID = 942005;
    staff.btIndex = 11;
    PushUI(UI_Equip_Develop("角色", std::vector<Item_Data>{staff}, other));
    ASSERT_NE(g_getRolePage(), nullptr);
    EXPECT_FALSE(roleWidget(kRoleTitlesTag)->isVisible());
    EXPECT_FALSE(roleWidget(kRoleFashionTag)->isVisible());
    EXPECT_EQ(EquipManager::iconCount(), 1u);
}

TEST_F(EquipHubEndToEndTest, TheSkillBarsButtonOpensTheHubWhereALockedSlotShowsItsMessage) {
    ASSERT_NO_FATAL_FAILURE(enter());
    skillButtonHooks().openEquipDevelop();
    ASSERT_NE(getEquipDevelopNode(), nullptr);
    EXPECT_EQ(equipHubTab(), HubTab::Equip);
    // The jade slot opens four seconds in; until then its tap shows the lock message.
    if (equipSlotNewMarks().empty()) {
        run(0.1);
        tap(hub(kHubSlotTagBase + 44));
        EXPECT_TRUE(until([] { return shown(937001); }));
        EXPECT_EQ(equipHubSelectedSlot(), 50);
    }
    CloseUI_Equip_Develop();
    PushUI(UI_Equip_Develop("洗练"));
    EXPECT_EQ(equipHubTab(), HubTab::Refine) << "function 11 is open";
    CloseUI_Equip_Develop();
}

}  // namespace
