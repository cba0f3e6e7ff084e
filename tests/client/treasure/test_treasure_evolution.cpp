// The evolution tab: the evolve, advance, highest-order and empty states, the material chooser
// with its limit, and the 18-33 and 18-43 round trips.
#include <gtest/gtest.h>

#include "client/frame/FrameRedraw.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/Colors.h"
#include "client/items/ItemDefs.h"
#include "client/kit/RichText.h"
#include "client/treasure/GrowthParts.h"
#include "client/treasure/TreasureFixture.h"
#include "client/treasure/TreasureTabs.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

namespace {

using namespace client;
using namespace testsupport;

// kGold's orders: 1 needs 200 and costs 10000 gold to advance, 2 needs 400, 3 is its highest.
class EvolutionTest : public TreasureTabFixture {
protected:
    // Sets up a worn gold of the given order and progress, three golds in bag cells 5, 1 and 9, a
    // wood charm in cell 0 and a worn wood. The items must be in place before the page is pushed,
    // as it is built from them.
    void openEvolution(int order, int totemExp, int64_t gold = 50000) {
        role().dwGold = gold;
        netData::stItem worn = treasure(1, kGold, LOC.PRECIOUS, 1, order);
        worn.set_totemexp(totemExp);
        items({worn, treasure(10, kGold, LOC.BAG, 3, 2, {}, 5), treasure(11, kGold, LOC.BAG, 1, 1, {}, 1),
               treasure(12, kGold, LOC.BAG, 2, 1, {}, 9), treasure(13, kWoodCharm, LOC.BAG, 1, 1, {}, 0),
               treasure(2, kWood, LOC.PRECIOUS, 1, 1)});
        PushUI(UI_WuXingMain(4));
        ASSERT_NE(tab(), nullptr);
    }
    engine::Node* chooserRoot() { return getWuXingEvolutionBagNode(); }
    // Reads the rows anew at each call and gives an empty list when the chooser or its list is not
    // there, so a caller can check the size first.
    std::vector<engine::Node*> rows() {
        std::vector<engine::Node*> out;
        auto* list = dynamic_cast<engine::ListView*>(FindWidByTagEx(chooserRoot(), kEvoBagList));
        if (!list) return out;
        for (const auto& row : list->getItems()) out.push_back(row);
        return out;
    }
    // at() throws when the row does not exist, so a list that has not made its rows yet fails
    // clearly.
    void tapRow(size_t i) { tapNode(FindWidByTagEx(rows().at(i), kEvoRowTouch)); }
};

TEST_F(EvolutionTest, TheChooserTakesAsManyMaterialsAsTheOrderStillNeedsAndEvolveSendsThem) {
    // 198 of 200 leaves a need of 2, which is the limit that the chooser enforces below.
    openEvolution(1, 198);
    EXPECT_EQ(evolutionTreasure(), 1);
    EXPECT_EQ(evolutionElement(), 0);
    EXPECT_EQ(text(kEvoCurName), "金灵珠 1阶");
    EXPECT_EQ(text(kEvoNextName), "金灵珠 2阶");
    EXPECT_EQ(text(kEvoCurSkill), "附体：攻击提高50");
    EXPECT_EQ(text(kEvoNextSkill), "附体：攻击提高100");
    EXPECT_EQ(text(kEvoProgress), "198/200");
    // The full bar is 344 wide, and its width follows the progress shown in the text.
    EXPECT_FLOAT_EQ(at(kEvoBar)->getContentSize().width, 344.0f * 198 / 200);
    EXPECT_EQ(text(kEvoCost), "进化消耗:金灵珠  0/2");
    EXPECT_TRUE(shownTag(kEvoButton));
    EXPECT_FALSE(shownTag(kEvoAdvButton));
    tapWidget(tab(), kEvoButton);
    EXPECT_EQ(shown(), (std::vector<int>{kEvoNoneMsg}));

    tapNode(FindWidByTagEx(at(kEvoBox), kEvoBoxAdd));
    ASSERT_NE(chooserRoot(), nullptr);
    frames(10);  // the list makes its rows
    // The bag's golds in bag-cell order; the wood charm is another element.
    ASSERT_EQ(rows().size(), 3u);
    // Cell order makes the rows 11, 10 and 12, from cells 1, 5 and 9, whatever the order in which
    // the items were added.
    EXPECT_EQ(textOf(FindWidByTagEx(rows()[0], kEvoRowTitle)), "金灵珠  1阶");
    tapRow(0);
    tapRow(2);
    // This is the third choice and is refused. The two earlier ones stay, so the tick on row 2 is
    // still visible.
    tapRow(1);
    EXPECT_EQ(shown().back(), kEvoBagLimitMsg);
    EXPECT_EQ(shownText(kEvoBagLimitMsg), "最多只能选择2个进化材料");
    EXPECT_EQ(textOf(FindWidByTagEx(chooserRoot(), kEvoBagCount)), "已选择：2/2");
    EXPECT_TRUE(FindWidByTagEx(rows()[2], kEvoRowTick)->isVisible());
    // Tapping a chosen row takes it back and frees one place, which lets row 1 be chosen next.
    tapRow(2);
    EXPECT_FALSE(FindWidByTagEx(rows()[2], kEvoRowTick)->isVisible());
    tapRow(1);
    tapNode(FindWidByTagEx(chooserRoot(), kEvoBagConfirm));
    EXPECT_FALSE(GetVisibleUI_WuXing_EvolutionBag().has_value());
    // Only confirming hands the choice to the page; the ids are those of rows 0 and 1.
    EXPECT_EQ(evolutionMaterials(), (std::vector<int64_t>{11, 10}));
    EXPECT_EQ(text(kEvoCost), "进化消耗:金灵珠  2/2");

    tapWidget(tab(), kEvoButton);
    const auto sent = socket.last<netData::stQueryPreciousEvo>(make_cmd(18, 33));
    EXPECT_EQ(std::vector<uint64_t>(sent.destitem().begin(), sent.destitem().end()),
              (std::vector<uint64_t>{11, 10}));
    netData::stQueryPreciousEvo_Ret refused;
    refused.set_thecode(3);
    // A refusal drops the chosen materials as well, so the box goes back to its add button and the
    // player has to choose again.
    socket.feed(make_cmd(18, 34), refused);
    runMarkedRedraws();  // the open page redraws at the frame
    EXPECT_TRUE(evolutionMaterials().empty());
    EXPECT_NE(FindWidByTagEx(at(kEvoBox), kEvoBoxAdd), nullptr);
}

TEST_F(EvolutionTest, AFullOrderShowsTheAdvanceCostInLightRedAboveTheGoldAndStillSendsIt) {
    // The progress is full, so the page offers the advance in place of the evolve controls. The
    // gold, 5000, is half of the 10000 it costs.
    openEvolution(1, 200, 5000);
    EXPECT_FALSE(shownTag(kEvoButton));
    EXPECT_FALSE(shownTag(kEvoBox));
    EXPECT_FALSE(shownTag(kEvoCost));
    EXPECT_TRUE(shownTag(kEvoAdvButton));
    EXPECT_EQ(text(kEvoAdvCost), "进阶消耗:10000");
    engine::Node* container = at(kEvoAdvCost)->getChildByTag(kRichTextContainerTag);
    ASSERT_NE(container, nullptr);
    // The label is rich text made of several pieces. The last one is the amount, and only its
    // colour is checked.
    const auto* cost = dynamic_cast<const engine::Text*>(container->getChildren().back().get());
    ASSERT_NE(cost, nullptr);
    EXPECT_EQ(cost->getTextColor().r, g_color.LightRed.r);
    EXPECT_EQ(cost->getTextColor().g, g_color.LightRed.g);
    tapWidget(tab(), kEvoAdvButton);
    // Too little gold changes the colour but does not hold back the request; the decision is left
    // to the server.
    EXPECT_EQ(socket.last<netData::stQueryPreciousAdvanced>(make_cmd(18, 43)).srcitem(), 1);

    netData::stPreciousAdvancedRet ok;
    ok.set_code(0);
    *ok.mutable_itemdata() = treasure(1, kGold, LOC.PRECIOUS, 1, 2);
    // The reply carries the whole treasure, now of order 2 and without progress, so the page goes
    // from the full bar to 0/400 and back to the evolve button.
    socket.feed(make_cmd(18, 44), ok);
    runMarkedRedraws();
    EXPECT_EQ(text(kEvoCurName), "金灵珠 2阶");
    EXPECT_EQ(text(kEvoProgress), "0/400");
    EXPECT_TRUE(shownTag(kEvoButton));
}

TEST_F(EvolutionTest, TheHighestOrderShowsItsMarkerAndNoControls) {
    openEvolution(3, 0);
    EXPECT_TRUE(shownTag(kEvoTop));
    // With no further order there is nothing to preview, pay or choose, so each of these must be
    // gone and not merely empty.
    for (int tag : {kEvoNextCell, kEvoCost, kEvoAdvCost, kEvoBox, kEvoButton, kEvoAdvButton, kEvoProgress,
                    kEvoHint}) {
        EXPECT_FALSE(shownTag(tag)) << tag;
    }
    EXPECT_EQ(dynamic_cast<engine::ImageView*>(at(kEvoBack))->getFile(), kEvoBackEmpty);
}

TEST_F(EvolutionTest, AnEmptySlotDropsTheMaterialsAndItsBoxOpensNothing) {
    openEvolution(1, 0);
    tapNode(FindWidByTagEx(at(kEvoBox), kEvoBoxAdd));
    frames(10);
    tapRow(0);
    tapNode(FindWidByTagEx(chooserRoot(), kEvoBagConfirm));
    // One material has to be chosen beforehand, or the empty list after the slot change would
    // prove nothing.
    ASSERT_EQ(evolutionMaterials().size(), 1u);
    tapWidget(tab(), kEvoSlot + 4);
    // The element becomes -1 for an empty slot, but evolutionTreasure still gives the previous
    // treasure, so it alone does not tell whether the page shows one.
    EXPECT_EQ(evolutionElement(), -1);
    EXPECT_EQ(evolutionTreasure(), 1);
    EXPECT_TRUE(evolutionMaterials().empty());
    EXPECT_TRUE(shownTag(kEvoEmptyHint));
    EXPECT_FALSE(shownTag(kEvoCurCell));
    EXPECT_FALSE(shownTag(kEvoBox));
    // The box is hidden, but the tap is sent to the node all the same, which shows that its
    // handler also refuses when no treasure is selected.
    tapNode(at(kEvoBox));
    EXPECT_FALSE(GetVisibleUI_WuXing_EvolutionBag().has_value());
    // The slot tags count from 1 and the elements from 0, so tag 2 selects element 1, the worn
    // wood.
    tapWidget(tab(), kEvoSlot + 2);
    EXPECT_EQ(evolutionElement(), 1);
    EXPECT_EQ(evolutionTreasure(), 2);
    EXPECT_FALSE(shownTag(kEvoEmptyHint));
}

TEST_F(EvolutionTest, AChooserWithoutCandidatesOffersHowToGet) {
    role();
    // Water is worn, and the bag holds only a gold. A material must be of the same element, so the
    // chooser has nothing to offer.
    items({treasure(3, kWater, LOC.PRECIOUS, 1, 1), treasure(4, kGold, LOC.BAG, 1, 1)});
    PushUI(UI_WuXingMain(4));
    tapNode(FindWidByTagEx(at(kEvoBox), kEvoBoxAdd));
    ASSERT_NE(chooserRoot(), nullptr);
    // Without candidates the list and the confirm button give way to the empty notice, so closing
    // is the way out and no empty choice can be confirmed.
    EXPECT_FALSE(FindWidByTagEx(chooserRoot(), kEvoBagList)->isVisible());
    EXPECT_FALSE(FindWidByTagEx(chooserRoot(), kEvoBagConfirm)->isVisible());
    EXPECT_TRUE(FindWidByTagEx(chooserRoot(), kEvoBagEmpty)->isVisible());
    tapNode(FindWidByTagEx(chooserRoot(), kEvoBagHowTo));
    EXPECT_EQ(shown(), (std::vector<int>{kEvoBagHowToMsg}));
    tapNode(FindWidByTagEx(chooserRoot(), kEvoBagClose));
    EXPECT_FALSE(GetVisibleUI_WuXing_EvolutionBag().has_value());
}

}  // namespace
