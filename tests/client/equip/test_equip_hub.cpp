// The equipment hub: opening on a tab, the tab gates and pages, the slot list with its auto
// choice, the new slot marks, the five red points and their union on the HUD, closing, the
// reincarnation tab, the help popup and the guide's handlers.
#include <gtest/gtest.h>

#include "HubFixture.h"
#include "client/frame/FrameRedraw.h"
#include "client/effects/NodeLooks.h"
#include "client/effects/ShaderRegistry.h"
#include "client/equip/BagViewRole.h"
#include "client/hud/HudTags.h"
#include "client/kit/FullScreen.h"
#include "client/story/GuideButtons.h"
#include "engine/ui/ImageView.h"

using namespace client;
using namespace testsupport;

namespace {

// These tests drive the equipment hub through taps, its opener and the guide's handlers, against
// unlock flags and HUD dots that the fixture keeps in its own maps. Opening picks a tab and, on
// the equipment tab, a slot; changes of gold, materials, locks and new slot marks then feed red
// flags that are joined into one HUD dot. The hub's state is shared by the module and one hub can
// be open at a time, so a test closes it before opening it again.
class HubTest : public HubFixture {};

// The shader may sit on an inner node of a widget, so lookTarget finds the one that carries it.
// The comparison is by program, which works because ShaderControl hands out the program for a key.
bool wears(engine::Node* n, ShaderKey key) { return lookTarget(n)->getShaderProgram() == ShaderControl(key); }

std::string image(engine::Node* n) {
    // The cast gives null for a missing node as well as for one that is not an image, so a failed
    // check prints "(none)" instead of crashing the test.
    auto* i = dynamic_cast<engine::ImageView*>(n);
    return i ? i->getFile() : "(none)";
}

TEST_F(HubTest, OpeningWithoutATabShowsTheEquipmentTabAndASecondOpeningChangesNothing) {
    wearSet();
    ASSERT_TRUE(open());
    EXPECT_EQ(equipHubTab(), HubTab::Equip);
    EXPECT_FALSE(w(kHubRoleTab)->isVisible());
    EXPECT_EQ(image(w(kHubTitleTag)), kHubOtherTitle);
    EXPECT_EQ(image(w(kHubFigureTag)), kHubWomenFigure) << "the main role's sex is 0";
    // With the fixture's 100000 gold the level 0 sword can be intensified, so its slot 50 is
    // chosen rather than the staff's 51.
    EXPECT_EQ(equipHubSelectedSlot(), 50);

    // The refused opening names another tab, which shows that its arguments are not applied to the
    // open hub either.
    EXPECT_EQ(UI_Equip_Develop("角色"), nullptr);
    EXPECT_EQ(equipHubTab(), HubTab::Equip);
    EXPECT_EQ(equipHubSelectedSlot(), 50);
}

TEST_F(HubTest, TheRoleTabHidesTheOtherTabsAndShowsTheReincarnationTab) {
    ASSERT_TRUE(open("角色"));
    EXPECT_EQ(equipHubTab(), HubTab::Role);
    for (int tab : {kHubEquipTab, kHubRefineTab, kHubWuHunTab, kHubEnchantTab, kHubGemTab}) {
        EXPECT_FALSE(w(tab)->isVisible()) << tab;
    }
    EXPECT_TRUE(w(kHubReincarnateTab)->isVisible());
    EXPECT_EQ(image(w(kHubTitleTag)), kHubRoleTitle);
    ASSERT_NE(g_getRolePage(), nullptr);
    EXPECT_NE(getRoleAttributePage(), nullptr) << "the role tab shows the attribute page";
}

TEST_F(HubTest, ALockedTabShowsItsMessageAndKeepsThePreviousTab) {
    wearSet();
    // Function 11 gates the refine tab, and the fixture's hook answers with kLockMsg for it.
    locked = {11};
    ASSERT_TRUE(open("洗练"));
    EXPECT_EQ(shown(), std::vector<int>{kLockMsg});
    EXPECT_EQ(equipHubTab(), std::nullopt) << "the hub stays open with no page";
    tapWidget(getEquipDevelopNode(), kHubEquipTab);
    EXPECT_EQ(equipHubTab(), HubTab::Equip);
    // Now there is a previous tab to fall back on, and the refused tap must leave its page
    // visible, not just its name.
    tapWidget(getEquipDevelopNode(), kHubRefineTab);
    EXPECT_EQ(equipHubTab(), HubTab::Equip);
    EXPECT_TRUE(visible(w(kHubSlotAreaTag)));
}

TEST_F(HubTest, LeavingTheEquipmentTabHidesItsPagesAndTheTabLookFollowsTheChoice) {
    wearSet();
    ASSERT_TRUE(open());
    EXPECT_TRUE(visible(w(kHubIntensifyPanelTag)));
    tapWidget(getEquipDevelopNode(), kHubWuHunTab);
    EXPECT_EQ(equipHubTab(), HubTab::WuHun);
    // visible() climbs the parents, so a page hidden through its container counts as hidden even
    // if its own flag is still set.
    EXPECT_FALSE(visible(w(kHubSlotAreaTag)));
    EXPECT_FALSE(visible(w(kHubIntensifyPanelTag)));
    EXPECT_TRUE(wears(w(kHubEquipTab), ShaderKey::GH)) << "an unchosen tab takes the grey look";
    EXPECT_TRUE(wears(w(kHubEquipTab + kHubTabLabelOffset), ShaderKey::GH));
    EXPECT_TRUE(wears(w(kHubWuHunTab), ShaderKey::Close)) << "the chosen tab takes the plain look";
    EXPECT_TRUE(wears(w(kHubWuHunTab + kHubTabLabelOffset), ShaderKey::Close));

    // The drug tab leaves the page shown before.
    tapWidget(getEquipDevelopNode(), kHubEquipTab);
    // The drug tab becomes the current tab without hiding the slot area, unlike the martial-soul
    // tab above.
    tapWidget(getEquipDevelopNode(), kHubDrugTab);
    EXPECT_EQ(equipHubTab(), HubTab::Drug);
    EXPECT_TRUE(visible(w(kHubSlotAreaTag)));
}

// One row of the slot choice test. An empty chosen slot means that nothing is selected, and
// messages lists what the opening must show, in order.
struct AutoCase {
    const char* name;
    int64_t gold;
    int swordLevel;
    bool materials;
    std::set<int> locked;
    bool staff;
    std::optional<int> chosen;
    std::vector<int> messages;
};

TEST_F(HubTest, TheEquipmentTabOpensOnTheFirstSlotThatCanGrowNow) {
    // Slots are tried in order, the sword's 50 before the staff's 51, and one counts if it can be
    // intensified or upgraded. When none can, the staff slot is the fallback: locked, it shows its
    // message; without a staff, nothing is selected and nothing is said.
    const AutoCase cases[] = {
        {"the sword can be intensified", 100000, 0, false, {}, true, 50, {}},
        {"nothing can grow: the staff", 0, 0, false, {}, true, 51, {}},
        {"the sword at its last level, no materials: the staff", 100000, 10, false, {}, true, 51, {}},
        {"the sword's upgrade ranks before the staff's intensify", 100000, 10, true, {}, true, 50, {}},
        {"a locked sword slot is passed over", 100000, 0, false, {50}, true, 51, {}},
        {"the staff slot locked", 0, 0, false, {51}, true, std::nullopt, {kLockMsg}},
        {"no staff worn", 0, 0, false, {}, false, std::nullopt, {}},
    };
    for (const AutoCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one fixture, so messages, worn items and bag are cleared first; a
        // leftover jade or staff would change the next row's choice.
        resetSysMsg();
        Item_RemoveItemList(LOC.EQUIP);
        Item_RemoveItemList(LOC.BAG);
        locked = c.locked;
        me().dwGold = c.gold;
        if (c.staff) {
            wearSet();
        } else {
            worn({{kSwordId, kFrostSword, 10}});
        }
        // The level is set after the wear message, which creates the items. At level 10 the sword
        // cannot be intensified further, which leaves the upgrade as its way to grow.
        Item_GetItem(kSwordId)->intenLev = c.swordLevel;
        // Two stones and one jade are the full price of the sword's upgrade.
        if (c.materials) bag({{20, kStone}, {21, kStone}, {22, kJade}});
        ASSERT_TRUE(open());
        EXPECT_EQ(equipHubSelectedSlot(), c.chosen);
        EXPECT_EQ(shown(), c.messages);
        // Without this the next row's opening would return null, since a hub that is open refuses
        // a second one.
        CloseUI_Equip_Develop();
    }
}

TEST_F(HubTest, TheSlotListShowsCellsLevelsLocksAndTheOutlinesOfOpenedSlots) {
    wearSet(4);
    locked = {40};
    // The three opened slots cover different states: 51 holds the staff, 40 is locked and 44 is
    // empty.
    ASSERT_TRUE(open("装备", 50, {51, 40, 44}));
    engine::Node* staffCell = w(kHubSlotTagBase + 51)->getChildByTag(kHubSlotCellTag);
    ASSERT_NE(staffCell, nullptr);
    EXPECT_EQ(image(staffCell), kHubSlotFrame);
    EXPECT_TRUE(wears(staffCell->getChildByTag(kHubSlotIconTag), ShaderKey::MB_Blue)) << "outlined";
    EXPECT_EQ(textOf(w(kHubSlotLevelTagBase + 51)), "+4");
    EXPECT_EQ(textOf(w(kHubSlotLevelTagBase + 50)), "") << "level 0 shows nothing";
    engine::Node* helmCell = w(kHubSlotTagBase + 40)->getChildByTag(kHubSlotCellTag);
    EXPECT_EQ(image(helmCell->getChildByTag(kHubSlotLockTag)), kHubSlotLock);
    EXPECT_EQ(w(kHubSlotTagBase + 44)->getChildByTag(kHubSlotCellTag), nullptr) << "no jade worn";
    // Hub slots are the server's slots plus 40: the bracelet worn at 3 is found at 43, as the
    // sword at 10 is at 50.
    EXPECT_EQ(equipHubSlotItem(43)->id, kBraceletId);

    // A tap on a slot takes its outline off and selects it; on the selected one it renders nothing.
    tapWidget(getEquipDevelopNode(), kHubSlotTagBase + 51);
    EXPECT_TRUE(wears(staffCell->getChildByTag(kHubSlotIconTag), ShaderKey::Close));
    EXPECT_EQ(equipHubSelectedSlot(), 51);
    EXPECT_NE(w(kHubSlotTagBase + 51)->getChildByTag(kHubSelectFrameTag), nullptr);
    EXPECT_EQ(w(kHubSlotTagBase + 50)->getChildByTag(kHubSelectFrameTag), nullptr);
    // An empty unlocked slot leaves the selection; a locked one shows its message.
    tapWidget(getEquipDevelopNode(), kHubSlotTagBase + 44);
    EXPECT_EQ(equipHubSelectedSlot(), 51);
    tapWidget(getEquipDevelopNode(), kHubSlotTagBase + 40);
    EXPECT_EQ(equipHubSelectedSlot(), 51);
    // The list holds a single message, so the tap on the empty slot 44 showed none.
    EXPECT_EQ(shown(), std::vector<int>{kLockMsg});
}

TEST_F(HubTest, ANewSlotMarkLightsTheDotsUntilTheSlotIsSeen) {
    // Without gold the intensify rule cannot light the dot, so what lights below comes from the
    // new slot mark.
    me().dwGold = 0;
    wearSet();
    // The whole worn list is sent again with a piece at server slot 4, because the tap further
    // down needs an occupied slot 44.
    worn({{kSwordId, kFrostSword, 10}, {kStaffId, kPineStaff, 11}, {16, 942009, 4}});
    g_EquipOpen_RetDot({44, 48, 49, 51});
    EXPECT_EQ(equipSlotNewMarks(), (std::set<int>{44})) << "48 and 49 are no slots, 51 has no mark";
    EXPECT_TRUE(dots[hudtag::kEquipment]) << "even with nothing to intensify";
    EXPECT_TRUE(bars[kEquipMenuDot]);

    ASSERT_TRUE(open());
    EXPECT_TRUE(w(kHubSlotNewTagBase + 44)->isVisible());
    EXPECT_NE(w(kHubEquipTab)->getChildByTag(kHubTabMarkTag), nullptr);
    // The mark child can exist while hidden, so its presence and its visibility are checked apart.
    EXPECT_TRUE(w(kHubEquipTab)->getChildByTag(kHubTabMarkTag)->isVisible());
    tapWidget(getEquipDevelopNode(), kHubSlotTagBase + 44);
    EXPECT_TRUE(equipSlotNewMarks().empty());
    EXPECT_FALSE(w(kHubSlotNewTagBase + 44)->isVisible());
    EXPECT_FALSE(dots[hudtag::kEquipment]);
    EXPECT_FALSE(w(kHubEquipTab)->getChildByTag(kHubTabMarkTag)->isVisible());
}

TEST_F(HubTest, TheMarksGoWhenTheEquipmentTabShowsASecondTimeOrTheHubCloses) {
    me().dwGold = 0;
    wearSet();
    g_EquipOpen_RetDot({44});
    ASSERT_TRUE(open());
    EXPECT_TRUE(dots[hudtag::kEquipment]);
    // Leaving the tab does not count as having seen the slots; the marks go when the tab is shown
    // again.
    tapWidget(getEquipDevelopNode(), kHubWuHunTab);
    EXPECT_TRUE(dots[hudtag::kEquipment]);
    tapWidget(getEquipDevelopNode(), kHubEquipTab);
    EXPECT_TRUE(equipSlotNewMarks().empty());
    EXPECT_FALSE(dots[hudtag::kEquipment]);

    // This mark arrives while the hub is open, and its slot is not tapped, so the close is what
    // clears it.
    g_EquipOpen_RetDot({45});
    EXPECT_TRUE(dots[hudtag::kEquipment]);
    CloseUI_Equip_Develop();
    EXPECT_TRUE(equipSlotNewMarks().empty());
    EXPECT_FALSE(dots[hudtag::kEquipment]);
}

TEST_F(HubTest, TheIntensifyAndUpgradeRulesFollowGoldMaterialsAndSlots) {
    wearSet();
    me().dwGold = 99;
    UpdateIntensify_RedPoint();
    EXPECT_FALSE(equipRedFlags().intensify);
    me().dwGold = 100;  // exactly row 1's cost
    UpdateIntensify_RedPoint();
    EXPECT_TRUE(equipRedFlags().intensify);
    EXPECT_TRUE(dots[hudtag::kEquipment]);
    // These are the hub slots of the four worn pieces. Gold still covers the cost, so the flag
    // goes out because of the locks alone.
    locked = {50, 51, 40, 43};
    UpdateIntensify_RedPoint();
    EXPECT_FALSE(equipRedFlags().intensify) << "every worn slot locked";
    EXPECT_FALSE(dots[hudtag::kEquipment]);

    // The upgrade rule checks neither the slot nor its function.
    Item_GetItem(kSwordId)->intenLev = 10;
    // Both stones are there but the jade is missing. The locks set above remain, so they do not
    // stop the flag from lighting once the jade arrives.
    bag({{20, kStone}, {21, kStone}});
    UpdateUpgrade_RedPoint();
    EXPECT_FALSE(equipRedFlags().upgrade) << "one material short";
    bag({{20, kStone}, {21, kStone}, {22, kJade}});
    // No upgrade rule is called here: the bag message marks it, and it runs with the frame's
    // redraws.
    runMarkedRedraws();
    EXPECT_TRUE(equipRedFlags().upgrade) << "the bag's list runs the rule at its frame";
    EXPECT_TRUE(dots[hudtag::kEquipment]);
    // At the top of a line (a next item without an equipment row) nothing is lit.
    worn({{kSwordId, 942003, 10}});
    // The materials are still in the bag and the level is again 10, so the missing next item is
    // what keeps the flag dark.
    Item_GetItem(kSwordId)->intenLev = 10;
    UpdateUpgrade_RedPoint();
    EXPECT_FALSE(equipRedFlags().upgrade);
}

TEST_F(HubTest, RefiningAndEnchantingNeverLightAndTheMartialSoulMarkWaitsForItsFunction) {
    UpdateXiLian_RedPoint();
    UpdateEchant_RedPoint();
    EXPECT_FALSE(equipRedFlags().refine);
    EXPECT_FALSE(equipRedFlags().enchant);

    // Clearing the map lets the next check tell a dot that was not touched from one that was set
    // to off.
    dots.clear();
    UpdateRoleEquip_RedPoint();
    EXPECT_FALSE(dots.count(hudtag::kEquipment)) << "without a martial-soul record nothing happens";
    me().tWuHunInfo = WuHunInfo{.dwID = 2};
    // The amount equals the row's value exactly, so the comparison includes equality; 199 at the
    // end falls one short.
    me().nWuhunMoney = 200;  // row 2's _DoneValue
    locked = {9};
    ASSERT_TRUE(open());
    UpdateRoleEquip_RedPoint();
    EXPECT_TRUE(equipRedFlags().wuHun);
    EXPECT_TRUE(dots[hudtag::kEquipment]);
    engine::Node* mark = w(kHubWuHunTab)->getChildByTag(kHubTabMarkTag);
    // The mark is made on demand and may not exist yet. The lock holds back just this tab mark,
    // while the flag and the HUD dot light regardless.
    EXPECT_TRUE(!mark || !mark->isVisible()) << "function 9 is locked";
    locked.clear();
    UpdateRoleEquip_RedPoint();
    ASSERT_NE(w(kHubWuHunTab)->getChildByTag(kHubTabMarkTag), nullptr);
    EXPECT_TRUE(w(kHubWuHunTab)->getChildByTag(kHubTabMarkTag)->isVisible());
    me().nWuhunMoney = 199;
    UpdateRoleEquip_RedPoint();
    EXPECT_FALSE(equipRedFlags().wuHun);
}

TEST_F(HubTest, ClosingCallsOnCloseThenTheOpenServiceHookAndLeavesFullScreen) {
    wearSet();
    engine::Node* root =
        UI_Equip_Develop("装备", std::nullopt, std::nullopt, {}, [this] { calls.push_back("on close"); });
    ASSERT_TRUE(root);
    PushUI(root);
    // The upgrade page's widget is checked before the close, so that its absence afterwards proves
    // it was removed.
    ASSERT_NE(equipUpgradeWidget(kUpgradeButtonTag), nullptr) << "the upgrade page is made on entry";
    CloseUI_Equip_Develop();
    EXPECT_EQ(calls, (std::vector<std::string>{"on close", "open service"}));
    EXPECT_EQ(getEquipDevelopNode(), nullptr);
    EXPECT_EQ(equipUpgradeWidget(kUpgradeButtonTag), nullptr) << "the upgrade page goes with the hub";
    EXPECT_EQ(equipHubTab(), std::nullopt);
    EXPECT_EQ(equipHubSelectedSlot(), std::nullopt);
    // The fixture's tear-down closes the hub too, so a repeated close has to pass without running
    // the two callbacks again.
    CloseUI_Equip_Develop();
    EXPECT_EQ(calls.size(), 2u) << "a closed hub closes nothing";
    ASSERT_TRUE(open());
    EXPECT_EQ(equipHubTab(), HubTab::Equip) << "it opens again";
}

TEST_F(HubTest, TheReincarnationTabWaitsForItsLevel) {
    ASSERT_TRUE(open("角色"));
    // Level 79 is one below the limit; the refused press must leave the role tab in place.
    me().Attribute->Level = 79;
    g_btn_11548_click();
    EXPECT_EQ(shown(), std::vector<int>{kReincarnateLevelMsg});
    EXPECT_EQ(shownText(kReincarnateLevelMsg), "角色达到80级后开启转生");
    EXPECT_EQ(equipHubTab(), HubTab::Role);
    me().Attribute->Level = 80;
    g_btn_11548_click();
    EXPECT_EQ(equipHubTab(), HubTab::Reincarnate);
    EXPECT_FALSE(g_getRolePage()->isVisible()) << "the role panel is hidden, not closed";
}

TEST_F(HubTest, TheHelpPopupShowsItsPictureAndClosesOnATap) {
    ASSERT_TRUE(open());
    tapWidget(getEquipDevelopNode(), kHubHelpTag);
    // The answer is an optional: true while the popup is shown, and no value once it is gone,
    // which is the check after the tap.
    ASSERT_EQ(GetVisibleUI_Equip_Note(), true);
    EXPECT_EQ(UI_Equip_Note(kHubHelpImage), nullptr) << "one popup at a time";
    // The tap lands near the screen's corner and is not aimed at a button.
    engine::input().tap({5, 5});
    EXPECT_EQ(GetVisibleUI_Equip_Note(), std::nullopt);
}

TEST_F(HubTest, TheGuidesHandlersPressWhatTheControlsPress) {
    wearSet();
    ASSERT_TRUE(open("武魂"));
    // The handlers are called with no sender and a zero event, so they must find the hub's state
    // by themselves.
    guideButtonHandler(kEquipHubLayout, kHubEquipTab)(nullptr, 0);
    EXPECT_EQ(equipHubTab(), HubTab::Equip);
    // The socket is emptied so that the message read next is the one this handler sent.
    socket.clear();
    guideButtonHandler(kEquipHubLayout, kHubIntensifyTag)(nullptr, 0);
    EXPECT_EQ(socket.last<netData::stIntensifyEquip>(make_cmd(20, 36)).equipguid(), kSwordId);
    // The one-key button sends the same 20-36 message as the intensify button, told apart by its
    // onekey field.
    guideButtonHandler(kEquipHubLayout, kHubOneKeyTag)(nullptr, 0);
    EXPECT_EQ(socket.last<netData::stIntensifyEquip>(make_cmd(20, 36)).onekey(), 1);
    // For these two tabs the test just checks that a handler is registered; it does not press
    // them.
    for (int tag : {kHubRefineTab, kHubWuHunTab}) EXPECT_TRUE(guideButtonHandler(kEquipHubLayout, tag));
    guideButtonHandler(kEquipHubLayout, kHubCloseTag)(nullptr, 0);
    EXPECT_EQ(getEquipDevelopNode(), nullptr);
}

}  // namespace
