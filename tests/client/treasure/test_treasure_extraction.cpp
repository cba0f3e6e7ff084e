// Extraction: the list by quality and bag cell, the quality toggles and hand choices, the
// preview and the essence figures, the purple confirmation before 18-9 and the reply's reset.
#include <gtest/gtest.h>

#include "about_equip_2.pb.h"
#include "client/frame/ScreenStack.h"
#include "client/instances/InstanceCalls.h"
#include "client/items/BagCell.h"
#include "client/items/ItemDefs.h"
#include "client/treasure/TreasureFixture.h"
#include "client/treasure/TreasureTabs.h"

namespace {

using namespace client;
using namespace testsupport;

class ExtractionTest : public TreasureTabFixture {
protected:
    // Bag: water (quality 2) in cell 0, the charm (0) in 1, wood (1) in 2, gold (0) in 3, and
    // wood at level 4, which has no row.
    void openTab() {
        role().JingHun = 77;
        items({treasure(23, kWater, LOC.BAG, 1, 0, {}, 0), treasure(20, kWoodCharm, LOC.BAG, 2, 0, {}, 1),
               treasure(22, kWood, LOC.BAG, 1, 0, {}, 2), treasure(21, kGold, LOC.BAG, 3, 0, {}, 3),
               treasure(24, kWood, LOC.BAG, 4, 0, {}, 4)});
        PushUI(UI_WuXingMain(5));
        ASSERT_NE(tab(), nullptr);
    }
    static std::vector<int64_t> ids(bool chosenOnly = false) {
        std::vector<int64_t> out;
        for (const ExtractionEntry& e : extractionEntries()) {
            if (!chosenOnly || e.isChoose) out.push_back(e.id);
        }
        return out;
    }
    static std::vector<int64_t> sentIds(const netData::stQueryExtraction& m) {
        return {m.itemid64().begin(), m.itemid64().end()};
    }
};

TEST_F(ExtractionTest, EntriesGoByQualityThenBagCellAndTheTogglesChooseAWholeQuality) {
    openTab();
    EXPECT_EQ(ids(), (std::vector<int64_t>{20, 21, 22, 23}));
    EXPECT_EQ(text(kExtractGain), "0");
    EXPECT_EQ(text(kExtractHeld), "77");
    EXPECT_EQ(text(kExtractHint), "在右侧选择需要需要萃取的至宝");
    EXPECT_EQ(at(kExtractPreview)->getChildren().size(), 0u);

    tapWidget(tab(), kExtractToggle + 0);
    EXPECT_EQ(ids(true), (std::vector<int64_t>{20, 21}));
    EXPECT_TRUE(shownTag(kExtractTick + 0));
    EXPECT_TRUE(extractionToggles()[0]);
    // The charm's eatexp at level 2 (100) and the gold's at level 3 (150).
    EXPECT_EQ(text(kExtractGain), "250");
    ASSERT_FALSE(at(kExtractPreview)->getChildren().empty());
    EXPECT_EQ(dynamic_cast<CBagCell*>(at(kExtractPreview)->getChildren().front().get())->record()->id, 21);

    // A hand choice never moves the toggle: the next tap clears the rest of the quality.
    g_UI_WuXing_ExtractionStatusItem(1, false);
    EXPECT_TRUE(extractionToggles()[0]);
    tapWidget(tab(), kExtractToggle + 0);
    EXPECT_TRUE(ids(true).empty());
    EXPECT_FALSE(shownTag(kExtractTick + 0));
    tapWidget(tab(), kExtractToggle + 0);
    EXPECT_EQ(ids(true), (std::vector<int64_t>{20, 21}));
}

TEST_F(ExtractionTest, GreenAndBlueSendAtOnceAndPurpleAsksFirst) {
    openTab();
    tapWidget(tab(), kExtractButton);
    EXPECT_EQ(shown(), (std::vector<int>{kExtractNoneMsg}));
    g_UI_WuXing_ExtractionStatusItem(3, true);
    g_UI_WuXing_ExtractionStatusItem(1, true);
    tapWidget(tab(), kExtractButton);
    EXPECT_EQ(sentIds(socket.last<netData::stQueryExtraction>(make_cmd(18, 9))), (std::vector<int64_t>{20, 22}));
    EXPECT_EQ(fuBenTripsCount(), 0);

    socket.clear();
    g_UI_WuXing_ExtractionStatusItem(4, true);
    tapWidget(tab(), kExtractButton);
    EXPECT_EQ(socket.count(make_cmd(18, 9)), 0);
    ASSERT_TRUE(lastFuBenTrips().has_value());
    EXPECT_NE(lastFuBenTrips()->text.find("当前选定的至宝中包含洪荒至宝或混沌至宝，是否继续萃取？"), std::string::npos);
    fuBenTripsPress(true);
    EXPECT_EQ(sentIds(socket.last<netData::stQueryExtraction>(make_cmd(18, 9))),
              (std::vector<int64_t>{20, 22, 23}));
}

TEST_F(ExtractionTest, ASuccessfulReplyRebuildsTheListFromTheBagWithEveryToggleOff) {
    openTab();
    tapWidget(tab(), kExtractToggle + 1);
    remove(22, LOC.BAG);
    netData::stExtractionRet refused;
    refused.set_code(2);
    socket.feed(make_cmd(18, 10), refused);
    EXPECT_EQ(ids(true), (std::vector<int64_t>{22}));
    netData::stExtractionRet ok;
    ok.set_code(0);
    socket.feed(make_cmd(18, 10), ok);
    frames(1);  // the list is rebuilt at the frame
    EXPECT_EQ(ids(), (std::vector<int64_t>{20, 21, 23}));
    EXPECT_TRUE(ids(true).empty());
    EXPECT_FALSE(extractionToggles()[1]);
    EXPECT_FALSE(shownTag(kExtractTick + 1));
    EXPECT_EQ(shown(), (std::vector<int>{111002, 111000}));
}

}  // namespace
