// The upgrade page: the comparison of the item and the one it becomes, the top of a line, the
// materials with their counts, the button's refusal and request, and the reply 20-39.
#include <gtest/gtest.h>

#include "HubFixture.h"
#include "client/frame/FrameRedraw.h"
#include "client/hud/HudTags.h"
#include "client/story/GuideButtons.h"
#include "engine/ui/ImageView.h"

using namespace client;
using namespace testsupport;

namespace {

// The cases open the equipment hub, where an item at its last intensify level brings up the
// upgrade page in place of the intensify panel, and read the page's widgets by tag. A press sends
// 20-38 when the materials counted at the last redraw suffice, and the answer goes straight into
// CallBack_20_39. A success only marks its effects for the frame, and the page turns to the new
// item's record after the animation has run.
class UpgradeTest : public HubFixture {
protected:
    void SetUp() override {
        HubFixture::SetUp();
        wearSet();
        // The level has to be in place before a test opens the hub, because it decides which of
        // the two panels comes up.
        Item_GetItem(kSwordId)->intenLev = 10;  // the frost sword's last level
        me().dwGold = 0;
    }
    static std::string text(int tag) { return textOf(equipUpgradeWidget(tag)); }
    static bool shownOnPage(int tag) { return visible(equipUpgradeWidget(tag)); }
    // Calls the handler directly, not through the socket, and runs the marked redraws itself, so a
    // caller can look for an effect as soon as this returns.
    void reply(int code) {
        netData::stUpgradeEqupRet m;
        m.set_thecode(code);
        CallBack_20_39(m);
        runMarkedRedraws();  // a success plays its effects at the frame
    }
};

TEST_F(UpgradeTest, TheLastLevelShowsTheItemAndTheOneItBecomes) {
    bag({{20, kStone}, {22, kJade}});
    ASSERT_TRUE(open("装备", 50));
    ASSERT_EQ(GetVisibleUI_Equip_Upgrade(), true);
    EXPECT_FALSE(visible(w(kHubIntensifyPanelTag)));
    EXPECT_EQ(text(kUpgradeOrderCaptionTag), "进阶等级:");
    EXPECT_EQ(text(kUpgradeOrderTag), "4");
    EXPECT_EQ(text(kUpgradeNextOrderTag), "6") << "the flame sword";
    EXPECT_EQ(text(kUpgradeAttrCaptionTag), "攻击:");
    EXPECT_EQ(text(kUpgradeAttrTag), "200") << "100 + row 10's 100";
    EXPECT_EQ(text(kUpgradeNextAttrTag), "500");
    EXPECT_EQ(text(kUpgradeCurNameTag), "青霜剑");
    EXPECT_EQ(text(kUpgradeNextNameTag), "赤炎剑");
    engine::Node* current = equipUpgradeWidget(kUpgradeCurIconTag);
    EXPECT_EQ(textOf(current->getChildByTag(kUpgradeIconLabelTag)), "+10");
    EXPECT_FLOAT_EQ(current->getChildByTag(kUpgradeIconTag)->getScale(), 0.8f);
    // The next item has no level to show, so its label node is missing altogether and is not just
    // left blank.
    EXPECT_EQ(equipUpgradeWidget(kUpgradeNextIconTag)->getChildByTag(kUpgradeIconLabelTag), nullptr);
    EXPECT_EQ(dynamic_cast<engine::ImageView*>(equipUpgradeWidget(kUpgradeNextFrameTag))->getFile(),
              "res/UIEditor/zerarurezudare/beibao/qh_02_6.png");
    EXPECT_FALSE(shownOnPage(kUpgradeTopPanelTag));
    // One stone of two: the count line and the ready mark.
    EXPECT_EQ(text(kUpgradeMat1NameTag), "进阶石");
    EXPECT_EQ(text(kUpgradeMat1CountTag), "1/2");
    EXPECT_EQ(text(kUpgradeMat2CountTag), "1/1");
    EXPECT_FLOAT_EQ(equipUpgradeWidget(kUpgradeMat1IconTag)->getChildByTag(kUpgradeIconTag)->getScale(), 0.7f);
    // The ready mark needs both materials: the jade stands at 1/1, but the stone at 1/2 keeps the
    // mark hidden.
    EXPECT_FALSE(equipUpgradeWidget(kUpgradeReadyTag)->isVisible());
    EXPECT_EQ(UpgradeMaterialList().nextitemid, 942003);
}

TEST_F(UpgradeTest, TheTopOfALineShowsItsPanelAndOffersNoUpgrade) {
    worn({{kSwordId, 942003, 10}});
    // Level 10 again, so that the hub chooses the upgrade page; what differs from the case before
    // is that this template has nothing to become.
    Item_GetItem(kSwordId)->intenLev = 10;
    ASSERT_TRUE(open("装备", 50));
    EXPECT_TRUE(shownOnPage(kUpgradeTopPanelTag));
    // All that speaks of a next item goes, the materials and the button with it, while the item's
    // own order and attribute stay in view.
    for (int tag : {kUpgradeCurrentTag, kUpgradeNextTag, kUpgradeNextOrderTag, kUpgradeNextAttrTag,
                    kUpgradeMaterialsTag, kUpgradeSource1Tag, kUpgradeButtonTag}) {
        EXPECT_FALSE(shownOnPage(tag)) << tag;
    }
    for (int tag : {kUpgradeOrderCaptionTag, kUpgradeOrderTag, kUpgradeAttrTag, kUpgradeHelpTag}) {
        EXPECT_TRUE(shownOnPage(tag)) << tag;
    }
    EXPECT_EQ(text(kUpgradeTopNameTag), "赤炎剑");
    EXPECT_EQ(textOf(equipUpgradeWidget(kUpgradeTopIconTag)->getChildByTag(kUpgradeIconLabelTag)), "+10");
}

TEST_F(UpgradeTest, ShortMaterialsAreNamedAndNothingIsSent) {
    ASSERT_TRUE(open("装备", 50));
    pressUpgrade();
    // Nothing was put in the bag, so both materials are short, and one message names them
    // together, joined by a comma.
    EXPECT_EQ(shown(), std::vector<int>{kUpgradeShortMsg});
    EXPECT_EQ(shownText(kUpgradeShortMsg), "进阶材料不足：进阶石,玄晶");
    EXPECT_EQ(socket.count(make_cmd(20, 38)), 0);

    // A material gained since the last redraw counts only after the next one.
    bag({{20, kStone}, {21, kStone}, {22, kJade}});
    resetSysMsg();
    pressUpgrade();
    EXPECT_EQ(socket.count(make_cmd(20, 38)), 0);
    // The redraw counts the bag again: two stones and one jade now meet the need of 2 and 1, the
    // ready mark appears and the next tap may send.
    update_SelectEquip(50, true);
    EXPECT_TRUE(equipUpgradeWidget(kUpgradeReadyTag)->isVisible());
    tapNode(equipUpgradeWidget(kUpgradeButtonTag));
    EXPECT_EQ(socket.last<netData::stUpgradeEquip>(make_cmd(20, 38)).guid(), kSwordId);
    // The button stops taking touches once the request has left, so a second tap cannot send
    // another one while the answer is on its way.
    EXPECT_FALSE(dynamic_cast<engine::Widget*>(equipUpgradeWidget(kUpgradeButtonTag))->isTouchEnabled());
}

TEST_F(UpgradeTest, ASuccessRedrawsFromTheNewItemAfterItsAnimation) {
    bag({{20, kStone}, {21, kStone}, {22, kJade}});
    ASSERT_TRUE(open("装备", 50));
    // The guide reaches the button by layout and tag; the handler it gets must send the same
    // request as a tap, even with a null sender.
    guideButtonHandler(kEquipUpgradeLayout, kUpgradeButtonTag)(nullptr, 0);
    ASSERT_EQ(socket.count(make_cmd(20, 38)), 1);
    reply(0);
    EXPECT_NE(equipUpgradeWidget(kUpgradeNextIconTag)->getChildByTag(kUpgradeSuccessTag), nullptr);
    // The new item arrives through the item messages.
    worn({{kSwordId, 942003, 10}, {kStaffId, kPineStaff, 11}});
    // The page does not turn to the new record at once, so the frames must run past the end of the
    // success animation before it is read.
    frames(120);
    EXPECT_TRUE(visible(w(kHubIntensifyPanelTag))) << "the flame sword at level 0 intensifies";
    EXPECT_EQ(textOf(w(kIntenNameTag)), "赤炎剑");
    EXPECT_EQ(GetVisibleUI_Equip_Upgrade(), false);
}

TEST_F(UpgradeTest, ASecondSuccessReplacesTheEffectsOfTheFirst) {
    bag({{20, kStone}, {21, kStone}, {22, kJade}});
    ASSERT_TRUE(open("装备", 50));
    engine::Node* holder = equipUpgradeWidget(kUpgradeNextIconTag);
    engine::Node* area = equipHubWidget(kHubPageAreaTag);
    ASSERT_NE(holder, nullptr);
    ASSERT_NE(area, nullptr);
    // The effects are measured as growth over these counts, so they must be taken after the page
    // is open and before the first reply.
    const size_t onHolder = holder->getChildren().size(), onArea = area->getChildren().size();
    reply(0);
    ASSERT_EQ(holder->getChildren().size(), onHolder + 2) << "the animation on the next item and the spark";
    ASSERT_EQ(area->getChildren().size(), onArea + 1) << "the page effect";
    for (int i = 0; i < 50; ++i) reply(0);  // each in a frame of its own
    // That makes 51 successes. If each left its nodes behind, the holder would have grown by 102
    // children and the page area by 51.
    EXPECT_EQ(holder->getChildren().size(), onHolder + 2);
    EXPECT_EQ(area->getChildren().size(), onArea + 1);
}

TEST_F(UpgradeTest, ARefusalKeepsTheButtonUntouchableAndALateReplyPlaysNothing) {
    bag({{20, kStone}, {21, kStone}, {22, kJade}});
    ASSERT_TRUE(open("装备", 50));
    pressUpgrade();
    reply(3);
    EXPECT_EQ(shown(), std::vector<int>{49003});
    EXPECT_FALSE(dynamic_cast<engine::Widget*>(equipUpgradeWidget(kUpgradeButtonTag))->isTouchEnabled());
    CloseUI_Equip_Develop();
    // Forgets the red points noted so far, so that an entry for the equipment can only come from
    // the late reply.
    dots.clear();
    reply(0);
    // With the page closed the lookup gives null and there is no node to play on; the handler has
    // to pass over the effects and still go on to the red point.
    EXPECT_EQ(equipUpgradeWidget(kUpgradeNextIconTag), nullptr);
    EXPECT_TRUE(dots.count(hudtag::kEquipment)) << "the intensify red point is still recomputed";
}

}  // namespace
