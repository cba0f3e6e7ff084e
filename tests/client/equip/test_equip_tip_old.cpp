// The older equipment tip: the pair with its difference marks, its five button places and the
// lock mode; the wear reply leaves it open.
#include <gtest/gtest.h>

#include "EquipFixture.h"
#include "client/equip/EquipTip.h"
#include "client/equip/EquipTipOld.h"
#include "client/equip/FvCalc.h"
#include "client/frame/Colors.h"

using namespace client;
using namespace testsupport;

namespace {

// Each test fills the item store through the fixture, opens the tip with UI_EquipmentInfo_Item and
// reads what was drawn from oldTipViews(); in a pair the worn item's tip comes first. The argument
// builders start from the default OldTipArgs and change the fields that decide the buttons. An
// open tip outlives the call that made it, so the fixture closes it before the shared teardown
// runs.
OldTipArgs buttonsAsked() {
    OldTipArgs a;
    a.noButtons = false;
    return a;
}
OldTipArgs lockAsked() {
    OldTipArgs a = buttonsAsked();
    a.lockMode = false;
    return a;
}

class OldTipTest : public EquipFixture {
protected:
    void SetUp() override {
        EquipFixture::SetUp();
        mainRole(30);
    }
    void TearDown() override {
        CloseUI_EquipmentInfoLayout();
        EquipFixture::TearDown();
    }
    static bool anyLine(const std::vector<std::string>& lines, const std::string& text) {
        for (const std::string& l : lines) {
            if (l.find(text) != std::string::npos) return true;
        }
        return false;
    }
};

TEST_F(OldTipTest, APairMarksWhereEachTipIsBelowOrAboveTheOther) {
    worn({{1, kIronSword, 10}});
    bag({{2, kFrostSword}});
    UI_EquipmentInfo_Item(*Item_GetItem(2), buttonsAsked());
    ASSERT_EQ(oldTipViews().size(), 2u);
    const OldTipView& wornTip = oldTipViews()[0];
    const OldTipView& bagTip = oldTipViews()[1];
    EXPECT_TRUE(wornTip.buttons.empty());
    EXPECT_TRUE(anyLine(wornTip.baseLines, "   ↓ ")) << "the worn sword's attack is 40 lower";
    EXPECT_TRUE(anyLine(wornTip.baseLines, std::string(g_rich_color.Red) + ",noneF/>40"));
    EXPECT_TRUE(anyLine(bagTip.baseLines, "   ↑ "));
    EXPECT_TRUE(anyLine(bagTip.baseLines, std::string(g_rich_color.Green) + ",noneF/>40"));
    EXPECT_TRUE(anyLine(bagTip.baseLines, "生命加成:150")) << "no percentages";
    EXPECT_EQ(bagTip.panel->getParent(), wornTip.panel);
    // The bag tip is a child of the worn one, so its x counts from that tip: the worn tip's width
    // plus 171.
    EXPECT_EQ(bagTip.panel->getPosition().x, wornTip.panel->getContentSize().width + 171);
    EXPECT_EQ(bagTip.fightValue, FvCalc::Val(*Item_GetItem(2)));
}

TEST_F(OldTipTest, ItsButtonsTakeFivePlacesAndOnlyExactlyFalseAsksForThem) {
    bag({{1, kGourd}, {2, kFrostSword}});
    Item_GetItem(1)->btBinding = 1;
    UI_EquipmentInfo_Item(*Item_GetItem(1), buttonsAsked());
    EXPECT_EQ(oldTipViews()[0].buttons, (std::vector<int>{kTipBtnSell, kTipBtnUnnamed, kTipBtnFormation}));
    UI_EquipmentInfo_Item(*Item_GetItem(2), OldTipArgs{});
    EXPECT_TRUE(oldTipViews()[0].buttons.empty());
    // Here noButtons and lockMode both hold false, and the lock button stands alone in place of
    // the usual list.
    UI_EquipmentInfo_Item(*Item_GetItem(2), lockAsked());
    EXPECT_EQ(oldTipViews()[0].buttons, std::vector<int>{kTipBtnLock});

    // The wear reply closes the newer tip only.
    UI_EquipmentInfo_Item(*Item_GetItem(2), buttonsAsked());
    netData::stCretWearItemRet yes;
    // The reply names the very item whose tip is open, so a tip that survives was not just passed
    // over for showing another item.
    yes.set_i64wearid(2);
    yes.set_btpos(10);
    socket.feed(make_cmd(3, 43), yes);
    EXPECT_NE(oldTipLayer(), nullptr);
}

}  // namespace
