// Sublimation: the empty state, the main treasure and materials chosen through the quick bag,
// the locks with their confirmations, the five checks before 18-49 and the reply's reset;
// the help catcher the main screen's info button reaches.
#include <gtest/gtest.h>

#include "about_equip_3.pb.h"
#include "client/frame/ScreenStack.h"
#include "client/instances/InstanceCalls.h"
#include "client/items/ItemDefs.h"
#include "client/items/PackageInfo.h"
#include "client/treasure/TreasureFixture.h"
#include "client/treasure/TreasureTabs.h"

namespace {

using namespace client;
using namespace testsupport;

// kGold sublimates from level 10 into kGoldSword (item quality 3) for two kEssence; attack
// (type 0) locks for 50, type 19 for 200.
class SublimationTest : public TreasureTabFixture {
protected:
    void SetUp() override {
        TreasureTabFixture::SetUp();
        // The bag needs enough places for the records of openTab(), which sit at places 0 to 6 and
        // 8.
        PackageInfo.setPackageTotalNum(g_PackageType.Bag, 20);
    }
    // Treasure 30 is the intended main treasure: level 12, stage 2 and two attributes. 31 to 35
    // serve as materials, and 36 is one the material bag must leave out. The default of one
    // essence is one short of the cost.
    void openTab(int essence = 1) {
        role();
        std::vector<netData::stItem> records = {
            treasure(30, kGold, LOC.BAG, 12, 2, {{0, 100}, {19, 150}}, 0),
            treasure(31, kGold, LOC.BAG, 1, 0, {}, 1), treasure(32, kGold, LOC.BAG, 1, 0, {}, 2),
            treasure(33, kWoodCharm, LOC.BAG, 1, 0, {}, 3), treasure(34, kGold, LOC.BAG, 1, 0, {}, 4),
            treasure(35, kGold, LOC.BAG, 1, 0, {}, 5), treasure(36, kWood, LOC.BAG, 1, 0, {}, 6)};
        // With 0 no essence record is made at all, rather than a stack of zero.
        if (essence > 0) records.push_back(inBag(40, kEssence, 8, essence));
        items(records);
        PushUI(UI_WuXingMain(7));
        ASSERT_NE(tab(), nullptr);
    }
    // Fills places 1 to 4 in this order without going through the bag, and expects all places to
    // be empty beforehand.
    void fourMaterials() {
        for (int64_t id : {31, 32, 33, 34}) g_SetDeputyId(id);
    }
};

TEST_F(SublimationTest, TheEmptyScreenShowsPlaceholdersAndRowOnesCostItemAndAsksForAMainTreasure) {
    openTab();
    EXPECT_EQ(text(kSubMainName), "尚未选择至宝");
    EXPECT_EQ(text(kSubResultBase + 3), "???:???");
    EXPECT_EQ(text(kSubMainDesc), "???");
    for (int i = 1; i <= 4; ++i) EXPECT_FALSE(shownTag(kSubMain + i)) << i;
    for (int i = 1; i <= 3; ++i) EXPECT_FALSE(shownTag(kSubLockButton + i)) << i;
    EXPECT_FALSE(shownTag(kSubSource));
    EXPECT_EQ(text(kSubCostName), "五行精魄");
    // One essence is owned, but without a main treasure the need reads 0.
    EXPECT_EQ(text(kSubCostCount), "1/0");
    EXPECT_EQ(dynamic_cast<engine::ImageView*>(at(kSubArrow))->getFile(), kSubArrowEmpty);
    tapWidget(tab(), kSubButton);
    // A missing main treasure is reported alone, though materials are missing too, so this check
    // comes first.
    EXPECT_EQ(shown(), (std::vector<int>{kSubNoMainMsg}));
}

TEST_F(SublimationTest, TheMainTreasureComesFromItsBagAndShowsItsAttributesLocksAndResult) {
    openTab();
    tapWidget(tab(), kSubMain);
    EXPECT_EQ(g_GetSubBagType(), Sub_Bag_Type.Sub);
    // 31, 32, 34 and 35 are kGold as well, but at level 1 they are below the level 10 it needs, so
    // they cannot be the main treasure.
    EXPECT_EQ(subBagCandidates(), (std::vector<int64_t>{30, 33}));
    EXPECT_EQ(textOf(FindWidByTagEx(getWuXingSubBagNode(), kWuXingBagHint)), "需要升华的天书请先卸下放入背包中");
    // Choosing by call does not go through the bag, so the bag has to be refreshed explicitly
    // before its candidates are read again.
    g_SetSunMainId(30);
    UpdateUI_WuXing_SubBag();  // as the tip's button does: the main treasure leaves the bag
    EXPECT_EQ(subBagCandidates(), (std::vector<int64_t>{33}));
    CloseUI_WuXing_SubBag();
    EXPECT_EQ(g_GetSubMainId(), 30);
    EXPECT_EQ(text(kSubMainName), "金灵珠 2阶");
    EXPECT_EQ(text(kSubMainBase + 1), AffixexToAttrTypeStr.at(1) + ":  100");
    // Affix type 19 is shown under code 20 as a percent, so the stored 150 reads 1.5%.
    EXPECT_EQ(text(kSubMainBase + 2), AffixexToAttrTypeStr.at(20) + ":  1.5%");
    EXPECT_FALSE(shownTag(kSubMainBase + 3));
    EXPECT_TRUE(shownTag(kSubLockButton + 1));
    EXPECT_TRUE(shownTag(kSubLockButton + 2));
    // Lock buttons follow the attributes the treasure has: two here, so the third stays hidden.
    EXPECT_FALSE(shownTag(kSubLockButton + 3));
    EXPECT_EQ(text(kSubLockPrice + 1), "50");
    EXPECT_EQ(text(kSubLockPrice + 2), "200");
    EXPECT_EQ(text(kSubLockState + 1), "未锁定");
    EXPECT_EQ(text(kSubResultName), "庚金剑 1阶");
    // Item quality 3: result lines 1 and 2.
    EXPECT_TRUE(shownTag(kSubResultBase + 2));
    EXPECT_FALSE(shownTag(kSubResultBase + 3));
    // The need is now 2, taken from the chosen treasure, and with only one owned the button
    // leading to the source appears.
    EXPECT_EQ(text(kSubCostCount), "1/2");
    EXPECT_TRUE(shownTag(kSubSource));
    g_SetSunMainId(30);  // the same main changes nothing
    EXPECT_EQ(text(kSubMainName), "金灵珠 2阶");
}

TEST_F(SublimationTest, MaterialsFillTheLowestEmptyPlaceAndTheirBagOffersTheQualityLessTheChosen) {
    openTab();
    g_SetSunMainId(30);
    tapWidget(tab(), kSubMain + 1);
    EXPECT_EQ(g_GetSubBagType(), Sub_Bag_Type.Use);
    // The main treasure 30 and the wood treasure 36 are missing from the list; the charm 33 is
    // accepted beside the gold ones.
    EXPECT_EQ(subBagCandidates(), (std::vector<int64_t>{31, 32, 33, 34, 35}));
    EXPECT_EQ(textOf(FindWidByTagEx(getWuXingSubBagNode(), kWuXingBagHint)), "已拥有的后天至宝，点击选择");
    fourMaterials();
    // 31 is already chosen and 35 is new, yet both get the same message: once four places are
    // filled, that decides before anything else about the id.
    g_SetDeputyId(31);
    g_SetDeputyId(35);
    EXPECT_EQ(shown(), (std::vector<int>{kSubFifthMsg, kSubFifthMsg}));
    UpdateUI_WuXing_SubBag();
    EXPECT_EQ(subBagCandidates(), (std::vector<int64_t>{35}));
    CloseUI_WuXing_SubBag();
    // Tapping the icon in place 2 takes its material out. The places after it do not move up, so
    // index 1 becomes a hole and three remain.
    tapNode(FindWidByTagEx(at(kSubMain + 2), CBagCell::kIconTag)->getParent());
    EXPECT_FALSE(g_GetDeputyId()[1].has_value());
    EXPECT_EQ(G_GetTableNum(g_GetDeputyId()), 3);
    // The next material goes into the hole rather than to the end.
    g_SetDeputyId(35);
    EXPECT_EQ(g_GetDeputyId()[1], 35);
    // A bag left without candidates closes.
    tapNode(FindWidByTagEx(at(kSubMain + 2), CBagCell::kIconTag)->getParent());
    // Place 2 is empty again and its picture opens the bag. 31, 33 and 34 are still chosen, which
    // leaves 32 and 35.
    tapNode(FindWidByTagEx(at(kSubMain + 2), kSubPlaceImage));
    EXPECT_EQ(subBagCandidates(), (std::vector<int64_t>{32, 35}));
    g_SetDeputyId(32);
    UpdateUI_WuXing_SubBag();
    EXPECT_EQ(subBagCandidates(), (std::vector<int64_t>{35}));
    // 35 is the last candidate; removing it from the bag leaves nothing to offer, and the refresh
    // then closes the bag, seen by its type having no value.
    remove(35, LOC.BAG);
    UpdateUI_WuXing_SubBag();
    EXPECT_FALSE(g_GetSubBagType().has_value());

    // Another main treasure starts over.
    g_SetSunMainId(std::nullopt);
    EXPECT_EQ(G_GetTableNum(g_GetDeputyId()), 0);
    EXPECT_FALSE(shownTag(kSubMain + 1));
}

TEST_F(SublimationTest, LocksAskTheirConfirmationsAndTheResultNamesTheLockedAttributes) {
    openTab();
    g_SetSunMainId(30);
    tapWidget(tab(), kSubLockButton + 1);
    ASSERT_TRUE(lastFuBenTrips().has_value());
    EXPECT_EQ(lastFuBenTrips()->text, "锁定该属性需要花费50元宝，确定锁定吗？");
    // The tap only asks. The lock changes when the confirmation is accepted, so it must still be
    // open here.
    EXPECT_EQ(sublimationLocks()[0], false);
    ASSERT_TRUE(fuBenTripsPress(true));
    EXPECT_EQ(sublimationLocks()[0], true);
    EXPECT_EQ(text(kSubLockState + 1), "锁定");
    EXPECT_TRUE(shownTag(kSubLockMark + 1));
    // A locked attribute keeps its name in the result, but its value stays unknown; the unlocked
    // row shows neither.
    EXPECT_EQ(text(kSubResultBase + 1), AffixexToAttrTypeStr.at(1) + ":???");
    EXPECT_EQ(text(kSubResultBase + 2), "???:???");
    tapWidget(tab(), kSubLockButton + 1);
    EXPECT_EQ(lastFuBenTrips()->text, "确定取消锁定该属性吗？");
    // Declining the question about unlocking leaves the lock as it was.
    fuBenTripsPress(false);
    EXPECT_EQ(sublimationLocks()[0], true);
    tapWidget(tab(), kSubLockButton + 1);
    fuBenTripsPress(true);
    EXPECT_EQ(sublimationLocks()[0], false);
    EXPECT_EQ(text(kSubLockState + 1), "未锁定");
}

TEST_F(SublimationTest, SublimateChecksMaterialsAndCostThenConfirmsAndSendsInPlaceOrder) {
    openTab(1);
    g_SetSunMainId(30);
    // Three materials and one essence fail two checks at once. The first tap reports only the
    // materials, and the cost comes up once the fourth is in, which fixes the order of the checks.
    for (int64_t id : {31, 32, 33}) g_SetDeputyId(id);
    tapWidget(tab(), kSubButton);
    g_SetDeputyId(34);
    tapWidget(tab(), kSubButton);
    EXPECT_EQ(shown(), (std::vector<int>{kSubFewMaterialsMsg, kSubNoCostMsg}));
    EXPECT_EQ(shownText(kSubNoCostMsg), "五行精魄不足，无法升华");

    // Raises the stack to exactly the two needed.
    update(inBag(40, kEssence, 8, 2));
    tapWidget(tab(), kSubLockButton + 1);
    fuBenTripsPress(true);
    tapWidget(tab(), kSubButton);
    // With all checks passed the request still waits for the confirmation.
    EXPECT_EQ(socket.count(make_cmd(18, 49)), 0);
    ASSERT_TRUE(fuBenTripsPress(true));
    const auto sent = socket.last<netData::stQueryPreciousSublime>(make_cmd(18, 49));
    EXPECT_EQ(sent.srcitemid64(), 30);
    // The materials go out in the order of their places.
    EXPECT_EQ(std::vector<int64_t>(sent.needitemsid64().begin(), sent.needitemsid64().end()),
              (std::vector<int64_t>{31, 32, 33, 34}));
    // The locked first row sends 0, which is a valid id, so an unlocked row has to send -1 rather
    // than 0.
    EXPECT_EQ(sent.nlockattr1id(), 0);
    EXPECT_EQ(sent.nlockattr2id(), -1);
    EXPECT_EQ(sent.nlockattr3id(), -1);

    netData::stPreciousSublimeRet ok;
    ok.set_code(0);
    // The test removes no item from the bag, so the cleared main treasure and the hidden locks
    // come from the reply itself.
    socket.feed(make_cmd(18, 50), ok);
    EXPECT_FALSE(g_GetSubMainId().has_value());
    EXPECT_EQ(text(kSubMainName), "尚未选择至宝");
    EXPECT_FALSE(shownTag(kSubLockButton + 1));
}

TEST_F(SublimationTest, TheInfoButtonShowsTheHelpPanelUntilItsCatcherIsTapped) {
    openTab();
    engine::Node* host = at(kSublimationHelpCatcher);
    auto* catcher = dynamic_cast<engine::Widget*>(host->getChildByName(kSublimationHelpCatcherName));
    ASSERT_NE(catcher, nullptr);
    // The catcher covers the whole screen, so a tap anywhere closes the help.
    EXPECT_TRUE(catcher->worldBoundingBox().contains({5, 5}));
    EXPECT_TRUE(catcher->worldBoundingBox().contains({955, 635}));
    // While the help is hidden the catcher must not take touches: it spans the whole screen, over
    // the tab's own buttons.
    EXPECT_FALSE(catcher->isTouchEnabled());
    EXPECT_TRUE(g_Btn_49022_Click());
    EXPECT_TRUE(shownTag(kSublimationHelpPanel));
    EXPECT_TRUE(catcher->isTouchEnabled());
    // The tap must both hide the panel and switch the catcher off again.
    tapNode(catcher);
    EXPECT_FALSE(shownTag(kSublimationHelpPanel));
    EXPECT_FALSE(catcher->isTouchEnabled());
}

}  // namespace
