// The treasure screens: the main screen's tabs, the slots tab's four passes, the quick bag, the
// bagua preview, the attribute line and the attach chooser.
#include <gtest/gtest.h>

#include "about_package.pb.h"
#include "client/equip/EquipManager.h"
#include "client/events/FunctionJump.h"
#include "client/frame/Colors.h"
#include "client/frame/FrameRedraw.h"
#include "client/frame/FrameServices.h"
#include "client/frame/Reconnect.h"
#include "client/frame/ScreenStack.h"
#include "client/items/ItemDefs.h"
#include "client/kit/FullScreen.h"
#include "client/treasure/TreasureFixture.h"
#include "engine/ui/ListView.h"

namespace {

using namespace client;
using namespace testsupport;

// Helpers for looking into the open screen. Slot numbers in widget tags run from 1 to 5, while
// getPutOnInfo() is indexed from 0, so holder 2 belongs to entry 1.
class TreasureScreensTest : public testsupport::TreasureFixture {
protected:
    engine::Node* open(int tab = 1) {
        engine::Node* root = UI_WuXingMain(tab);
        PushUI(root);
        return root;
    }
    // Returns whatever tab the main screen hosts at the moment, not just the slots tab: with the
    // shop open it is the shop's node, and for a tab without content it is null.
    static engine::Node* slots() { return hostedWuXingTab(); }
    // Passes a null root through as null, so nested lookups such as holder, then icon, end in a
    // null result when the outer widget is missing instead of crashing.
    static engine::Node* at(engine::Node* root, int tag) { return root ? FindWidByTagEx(root, tag) : nullptr; }
    // A missing widget counts as not visible. An EXPECT_FALSE on this therefore also passes when
    // the tag does not exist at all; pair it with a positive check where that matters.
    static bool visible(engine::Node* root, int tag) {
        engine::Node* n = at(root, tag);
        return n && n->isVisible();
    }
    static bool hasAddIcon(int slot) { return at(at(slots(), kWuXingHolder + slot), kWuXingAddIcon); }
    // Gives 0 for a missing node or one that is not a ListView, as well as for an empty list.
    static size_t listCount(engine::Node* root, int tag) {
        auto* list = dynamic_cast<engine::ListView*>(at(root, tag));
        return list ? list->getItems().size() : 0;
    }
    // Wears one treasure of each element, ids 1 to 5 in slot order. The gold one carries the extra
    // attribute {4, 300}, which later shows up as 300 life, and its template can be swapped
    // through the parameter.
    void wearAll(int lowestQualityTemplateAtGold = kGold) {
        role();
        items({treasure(1, lowestQualityTemplateAtGold, LOC.PRECIOUS, 2, 1, {{4, 300}}),
               treasure(2, kWood, LOC.PRECIOUS, 1, 1), treasure(3, kWater, LOC.PRECIOUS, 1, 1),
               treasure(4, kFire, LOC.PRECIOUS, 1), treasure(5, kEarth, LOC.PRECIOUS, 1, 1)});
    }
};

TEST_F(TreasureScreensTest, NothingWornShowsFiveBlinkingAddIconsTheHintsAndPowerZero) {
    role();
    engine::Node* root = open();
    ASSERT_NE(root, nullptr);
    // A second request while the screen is open gives null, so there is never a second main screen
    // to push.
    EXPECT_EQ(UI_WuXingMain(2), nullptr);
    EXPECT_EQ(currentWuXingTab(), 1);
    EXPECT_EQ(fullScreenCount(), 1);
    ASSERT_NE(slots(), nullptr);
    EXPECT_EQ(slots()->getName(), "1");
    for (int i = 1; i <= 5; ++i) {
        EXPECT_TRUE(hasAddIcon(i)) << i;
        EXPECT_FALSE(visible(slots(), kWuXingMarker + i)) << i;
    }
    EXPECT_TRUE(visible(slots(), kWuXingNoAttrHint));
    EXPECT_FALSE(visible(slots(), kWuXingAttrPanel));
    EXPECT_FALSE(visible(slots(), kWuXingSetHint));
    EXPECT_FALSE(visible(slots(), kWuXingBaGuaBase));
    EXPECT_TRUE(visible(slots(), kWuXingNoneAttachedHint));
    EXPECT_FALSE(visible(slots(), kWuXingOneAttachedHint));
    EXPECT_EQ(textOf(at(slots(), kWuXingPower)), "0");

    // One shared blink: five timers step it five times every 0.05 s, up to 255 and back.
    EXPECT_EQ(wuXingBlinkValue(), 0);
    // 0.06 s is just over the 0.05 s interval, so each frame fires every timer once: five steps of
    // 4 make 20. Twelve such frames reach 240 with the step still positive.
    frames(1, 0.06f);
    EXPECT_EQ(wuXingBlinkValue(), 20);
    frames(11, 0.06f);
    EXPECT_EQ(wuXingBlinkValue(), 240);
    EXPECT_EQ(wuXingBlinkStep(), 4);
    frames(1, 0.06f);  // 252, then 256 stops at 255 and turns: 251
    EXPECT_EQ(wuXingBlinkValue(), 251);
    EXPECT_EQ(wuXingBlinkStep(), -4);
    // The value falls by a full frame's 20, from 251 to 231.
    frames(1, 0.06f);
    EXPECT_EQ(wuXingBlinkValue(), 231);
    // Each timer gives its icon the value at its own step, so the icons differ within one frame.
    // From 251 the third timer has taken three steps of 4: 251 - 12 = 239, while the shared value
    // has already moved on to 231.
    EXPECT_EQ(at(at(slots(), kWuXingHolder + 3), kWuXingAddIcon)->getOpacity(), 239);

    // Closing the main screen must also take the hosted slots tab with it and give back its place
    // in the full-screen count.
    CloseUI_WuXingMain();
    EXPECT_EQ(fullScreenCount(), 0);
    EXPECT_FALSE(GetVisibleUI_WuXing_Property().has_value());
    EXPECT_FALSE(GetVisibleUI_WuXingMain().has_value());
}

TEST_F(TreasureScreensTest, TabsSwitchInSixStepsAndTheShopHidesTheInfoButton) {
    engine::Node* root = open(6);
    EXPECT_FALSE(visible(root, kWuXingInfoButton));
    ASSERT_NE(slots(), nullptr);
    EXPECT_EQ(slots()->getName(), "6");
    switchWuXingTab(1);
    EXPECT_TRUE(visible(root, kWuXingInfoButton));
    // Remembered so that the repeated switch below can be seen to keep the same node; a rebuild
    // would replace it.
    engine::Node* first = slots();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getParent(), at(root, kWuXingContent));
    switchWuXingTab(1);  // the current tab: nothing happens
    EXPECT_EQ(slots(), first);
    EXPECT_TRUE(GetVisibleUI_WuXing_Property().has_value());
    // Leaving tab 1 removes the slots screen itself, so its visibility query turns empty and does
    // not merely report a hidden node.
    switchWuXingTab(2);
    EXPECT_FALSE(GetVisibleUI_WuXing_Property().has_value());
    CloseUI_WuXingMain();

    // Tab 9 hosts no content but is still recorded as the current tab, and the info button is
    // shown as on the other non-shop tabs.
    root = open(9);
    EXPECT_EQ(currentWuXingTab(), 9);
    EXPECT_EQ(slots(), nullptr);
    EXPECT_TRUE(visible(root, kWuXingInfoButton));
    EXPECT_FALSE(visible(root, kWuXingInfoPanel));
    EXPECT_TRUE(g_Btn_49022_Click());
    EXPECT_TRUE(visible(root, kWuXingInfoPanel));
    // Almost fully transparent, but still present as a widget: the tap on it below is what closes
    // the info panel.
    EXPECT_EQ(at(root, kWuXingInfoCloseArea)->getOpacity(), 1);
    testsupport::tapWidget(root, kWuXingInfoCloseArea);
    EXPECT_FALSE(visible(root, kWuXingInfoPanel));
    CloseUI_WuXingMain();
    // With the main screen gone there is no panel to open, and the click handler reports that by
    // returning false.
    EXPECT_FALSE(g_Btn_49022_Click());
}

TEST_F(TreasureScreensTest, AFullSetLightsTheBaGuaInTheLowestQualityAndShowsItsTextOnceTheBuffArrives) {
    wearAll();
    // Bits 0 and 1: gold and wood are attached.
    attachMask(0b00011);
    open();
    for (int i = 1; i <= 5; ++i) {
        EXPECT_FALSE(hasAddIcon(i)) << i;
        EXPECT_TRUE(visible(slots(), kWuXingMarker + i)) << i;
        EXPECT_EQ(at(slots(), kWuXingHolder + i)->getOpacity(), 0) << i;
    }
    EXPECT_TRUE(visible(slots(), kWuXingBaGuaBase));
    ASSERT_TRUE(visible(slots(), kWuXingBaGuaLit));
    // The lit colour follows the weakest of the five worn treasures, so the gold one alone decides
    // it here.
    EXPECT_EQ(at(slots(), kWuXingBaGuaLit)->getColor(), g_color.Green);  // gold's quality 0
    EXPECT_FALSE(visible(slots(), kWuXingSetHint));
    // A complete set lights the bagua at once, but its text depends on the player's buff, which is
    // not there yet.
    EXPECT_EQ(listCount(slots(), kWuXingBaGuaList), 0u);
    // attack 24, defence 40, life 300 (the spirit), life bonus 150, by code.
    EXPECT_EQ(listCount(slots(), kWuXingAttrList), 4u);
    // textOf joins the rows without a separator. The life bonus is kept in hundredths of a
    // percent, so 150 reads as 1.5%.
    EXPECT_EQ(textOf(at(slots(), kWuXingAttrList)), "攻击：24防御：40生命：300生命加成：1.5%");

    // The buff is written straight into the player, with no message to mark the screen as changed,
    // so the redraw is called by hand. Its level 3 selects the third bagua text.
    Player_GetPlayers()->Buff->push_back({31000, 3});
    UpdateUI_WuXing_Property();
    EXPECT_EQ(listCount(slots(), kWuXingBaGuaList), 1u);
    EXPECT_EQ(textOf(at(slots(), kWuXingBaGuaList)), "八卦三阶：攻击+300 防御+240 生命+3000");

    // Gold and wood attached: both titles and skills; wood's order 1 has its skill.
    EXPECT_EQ(textOf(at(slots(), kWuXingAttachText)),
              "金灵珠  1阶附体：攻击提高50青木印  1阶附体：生命加成1%");
    EXPECT_TRUE(visible(slots(), kWuXingSkillIcon1));
    EXPECT_TRUE(visible(slots(), kWuXingSkillIcon2));
    EXPECT_FALSE(visible(slots(), kWuXingNoneAttachedHint));
    EXPECT_FALSE(visible(slots(), kWuXingOneAttachedHint));
    // Compared with the manager's own total, so the test checks that the screen shows this value
    // and not how it is computed.
    EXPECT_EQ(textOf(at(slots(), kWuXingPower)), std::to_string(data().getTotalWuXingAtkValue()));
}

TEST_F(TreasureScreensTest, FourWornShowTheSetHintAndATakeOffTurnsTheSlotIntoAnAddIcon) {
    role();
    // Fire, slot 4, is left empty. With four of five worn the base is drawn and the set hint
    // appears, but the bagua stays unlit.
    items({treasure(1, kGoldSword, LOC.PRECIOUS, 1), treasure(2, kWood, LOC.PRECIOUS, 1),
           treasure(3, kWater, LOC.PRECIOUS, 1), treasure(5, kEarth, LOC.PRECIOUS, 1)});
    // One bit only, which brings up the hint for a single attachment instead of the one for none.
    attachMask(0b00100);
    open();
    EXPECT_TRUE(visible(slots(), kWuXingSetHint));
    EXPECT_TRUE(visible(slots(), kWuXingBaGuaBase));
    EXPECT_FALSE(visible(slots(), kWuXingBaGuaLit));
    EXPECT_TRUE(hasAddIcon(4));
    EXPECT_TRUE(visible(slots(), kWuXingOneAttachedHint));

    netData::stTakeOffPreciousRet off;
    // thecode is left unset and the reply counts as a success.
    off.set_takeoff64id(2);
    socket.feed(make_cmd(3, 72), off);
    frames(1);  // the slots are redrawn at the frame
    EXPECT_TRUE(hasAddIcon(2));
    EXPECT_TRUE(visible(slots(), kWuXingMarker + 2));  // stays until the screen is built again
}

// A hostile list of many worn treasures redraws the open slots once, at the frame, not once
// per record.
TEST_F(TreasureScreensTest, AListOfManyWornTreasuresRedrawsTheOpenSlotsOnce) {
    // The screen is opened before the items arrive, since only an open screen has something to
    // redraw.
    role();
    open();
    EXPECT_TRUE(hasAddIcon(1));
    std::vector<netData::stItem> worn;
    // All 20000 records are worn gold treasures and compete for the same slot. The last one fed
    // wins, so the slot ends with id 20000.
    for (int64_t id = 1; id <= 20000; ++id) worn.push_back(treasure(id, kGold, LOC.PRECIOUS, 1));
    items(std::move(worn));
    // Feeding the list only sets a mark under the redraw's name, however many records ask for it.
    // The next frame does the drawing and clears the mark, so the slot's look may be checked only
    // after frames().
    EXPECT_TRUE(isScreenMarkedChanged("UpdateUI_WuXing_Property"));
    frames(1);
    EXPECT_FALSE(isScreenMarkedChanged("UpdateUI_WuXing_Property"));
    EXPECT_FALSE(hasAddIcon(1)) << "the gold slot shows its treasure";
    EXPECT_EQ(data().WuXing[0].i64ItemID, 20000);
}

TEST_F(TreasureScreensTest, AnEmptyElementSaysSoAndOpensTheInfoPanelInsteadOfTheQuickBag) {
    role();
    // The only gold treasure is worn and the bag holds just a wood one. A worn treasure is no
    // candidate for its own slot, so gold is as empty as water.
    items({treasure(1, kGold, LOC.PRECIOUS, 1), treasure(7, kWoodCharm, LOC.BAG, 1)});
    engine::Node* root = open();
    g_openZhiBaoBag(1);
    g_openZhiBaoBag(3);
    EXPECT_EQ(shown(), (std::vector<int>{kWuXingNoCandidateMsg, kWuXingNoCandidateMsg}));
    EXPECT_EQ(shownText(kWuXingNoCandidateMsg), "没有可替换的金属性至宝");
    EXPECT_TRUE(visible(root, kWuXingInfoPanel));
    EXPECT_FALSE(GetVisibleUI_WuXing_BagPutOn().has_value());
    // The argument is an element from 1 to 5, not an item id: 7 opens nothing, although an item
    // with id 7 lies in the bag.
    g_openZhiBaoBag(7);
    EXPECT_FALSE(GetVisibleUI_WuXing_BagPutOn().has_value());
}

TEST_F(TreasureScreensTest, TheQuickBagListsTheElementsBagTreasuresAndClosesWithItsLastCandidate) {
    role();
    // Items 7 and 6 are the wood candidates and come back in that order, which follows the last
    // argument (1 before 4) and not the ids. Item 8 is gold and must not be listed for slot 2.
    items({treasure(6, kWoodCharm, LOC.BAG, 1, 0, {}, 4), treasure(7, kWood, LOC.BAG, 1, 0, {}, 1),
           treasure(8, kGold, LOC.BAG, 1, 0, {}, 0)});
    open();
    tapNode(at(at(slots(), kWuXingHolder + 2), kWuXingAddIcon));
    ASSERT_TRUE(GetVisibleUI_WuXing_BagPutOn().has_value());
    EXPECT_EQ(wuXingBagCandidates(), (std::vector<int64_t>{7, 6}));
    engine::Node* bagRoot = getWuXingBagPutOnNode();
    EXPECT_EQ(textOf(at(bagRoot, kWuXingBagHint)), "已拥有木属性至宝，点击下方至宝进行镶嵌");
    // The catcher is fully transparent but has to exist in the tree behind the quick bag.
    engine::Node* catcher = at(bagRoot, kWuXingCatcher);
    ASSERT_NE(catcher, nullptr);
    EXPECT_EQ(catcher->getOpacity(), 0);

    // The tip's wear sends 3-7 at the treasure position; each success syncs and redraws.
    EquipManager::sendEquipOnReq(*Item_GetItem(7));
    const auto wear = socket.last<netData::stCretWearItem>(make_cmd(3, 7));
    EXPECT_EQ(wear.i64wearid(), 7);
    // The position is 13 whatever the element. The slot is found from the treasure itself: wood
    // lands in entry 1 here, and gold in entry 0 in the next test, with the same position.
    EXPECT_EQ(wear.bypos(), 13);
    netData::stCretWearItemRet worn;
    worn.set_i64wearid(7);
    worn.set_btpos(13);
    socket.feed(make_cmd(3, 43), worn);
    frames(1);  // the wear list redraws with the frame
    EXPECT_EQ(data().getPutOnInfo()[1].i64ItemID, 7);
    EXPECT_FALSE(hasAddIcon(2));
    EXPECT_EQ(wuXingBagCandidates(), (std::vector<int64_t>{6}));
    worn.set_i64wearid(6);
    // A reply that names both ids is a swap. The btpos of 13 is still set from before; item 7 goes
    // back to the bag and so becomes the one candidate, which keeps the quick bag open.
    worn.set_i64takeoffid(7);
    socket.feed(make_cmd(3, 43), worn);
    frames(1);
    EXPECT_EQ(data().getPutOnInfo()[1].i64ItemID, 6);
    EXPECT_EQ(Item_GetItem(7)->btLocation, LOC.BAG);
    EXPECT_EQ(wuXingBagCandidates(), (std::vector<int64_t>{7}));
    // Swapping back shows that the list follows repeated exchanges and does not keep stale
    // entries.
    worn.set_i64wearid(7);
    worn.set_i64takeoffid(6);
    socket.feed(make_cmd(3, 43), worn);
    frames(1);
    EXPECT_EQ(wuXingBagCandidates(), (std::vector<int64_t>{6}));
    // The quick bag depends on the main screen and has to close together with it.
    CloseUI_WuXingMain();
    EXPECT_FALSE(GetVisibleUI_WuXing_BagPutOn().has_value());
}

TEST_F(TreasureScreensTest, WearingTheLastCandidateClosesTheQuickBag) {
    role();
    // A single gold treasure in the bag: once it is worn no candidate is left, and the redraw at
    // the frame closes the quick bag instead of showing an empty list.
    items({treasure(8, kGold, LOC.BAG, 1, 0, {}, 0)});
    open();
    g_openZhiBaoBag(1);
    ASSERT_TRUE(GetVisibleUI_WuXing_BagPutOn().has_value());
    netData::stCretWearItemRet worn;
    worn.set_i64wearid(8);
    worn.set_btpos(13);
    socket.feed(make_cmd(3, 43), worn);
    frames(1);
    EXPECT_FALSE(GetVisibleUI_WuXing_BagPutOn().has_value());
    EXPECT_EQ(data().getPutOnInfo()[0].i64ItemID, 8);
}

TEST_F(TreasureScreensTest, AttributeLinesShowHundredthsWithPercentForTheSevenCodesOnly) {
    struct Case {
        int code;
        int64_t value;
        const char* text;
    };
    // Percent codes divide by 100 and drop trailing zeros: 150 gives 1.5, 100 gives 1, and 7 gives
    // 0.07. Codes 1 and 33 print the raw number; 33 sits right beside the percent code 32, so a
    // range check in place of a list of codes would be caught.
    for (const Case& c : {Case{19, 150, "生命加成：1.5%"}, Case{19, 100, "生命加成：1%"},
                          Case{32, 250, "暴伤加成：2.5%"}, Case{15, 7, "伤害加成：0.07%"},
                          Case{1, 24, "攻击：24"}, Case{33, 100, "PVP减伤：100"}}) {
        // The Ref keeps the cell alive for the checks, as it is never added to a parent node.
        engine::Ref<CWuXingCell1> cell = CWuXingCell1::create();
        cell->init(c.code, c.value);
        ASSERT_NE(cell->label(), nullptr);
        EXPECT_EQ(cell->label()->getString(), c.text) << c.code << " " << c.value;
        EXPECT_EQ(cell->getContentSize().width, 180);
    }
}

TEST_F(TreasureScreensTest, ThePreviewShowsTheFourBaGuaLevels) {
    engine::Node* root = UI_WuXing_Preview();
    PushUI(root);
    ASSERT_NE(root, nullptr);
    // As with the main screen, asking again while the preview is open gives null.
    EXPECT_EQ(UI_WuXing_Preview(), nullptr);
    // The list tags are the base plus the level, counted from 1, and each list holds exactly one
    // text row.
    for (int level = 1; level <= 4; ++level) {
        EXPECT_EQ(listCount(root, kWuXingPreviewList + level), 1u) << level;
    }
    EXPECT_EQ(textOf(at(root, kWuXingPreviewList + 2)), "八卦二阶：攻击+200 防御+160 生命+2000");
    testsupport::tapWidget(root, kWuXingPreviewClose);
    EXPECT_FALSE(GetVisibleUI_WuXing_Preview().has_value());
}

TEST_F(TreasureScreensTest, TheChooserSendsEveryRemovalBeforeItsAttachmentsAndTheFlagsWaitFor1837) {
    wearAll();
    attachMask(0b00011);
    open();
    testsupport::tapWidget(slots(), kWuXingAttachButton);
    ASSERT_TRUE(GetVisibleUI_WuXing_Skill().has_value());
    // The chooser starts with the worn treasures that are attached already chosen, here gold and
    // wood.
    EXPECT_EQ(g_getHasFuTiItem().size(), 2u);
    frames(10);  // the list makes its rows
    // A third tick is refused; unticking wood and ticking water makes the new pair.
    ASSERT_TRUE(UpdateUI_WuXing_Items_2(3));
    engine::Widget* cell3 = UI_WuXing_Items_2(3, false);
    ASSERT_NE(cell3, nullptr);
    // Two are chosen, so ticking water is refused with a message and the choice stays as it was.
    tapNode(FindWidByTag(cell3, kWuXingSkillCellTouch, kWuXingSkillCellLayout));
    EXPECT_EQ(shown(), std::vector<int>{kWuXingThirdAttachMsg});
    // Takes wood out of the choice directly, by its slot number counted from 1. That makes room,
    // and the same tap on water is now accepted.
    g_setFuTiItem(2, false);
    tapNode(FindWidByTag(cell3, kWuXingSkillCellTouch, kWuXingSkillCellLayout));
    EXPECT_TRUE(FindWidByTag(cell3, kWuXingSkillCellTick, kWuXingSkillCellLayout)->isVisible());
    // Drops everything sent so far, so that the loop below sees nothing but the messages of the
    // confirm button.
    socket.clear();
    testsupport::tapWidget(getWuXingSkillNode(), kWuXingSkillConfirm);
    std::vector<std::pair<int, int>> sent;
    for (const auto& s : socket.sent()) {
        netData::stQueryEvoSkill m;
        ASSERT_EQ(s.cmd, make_cmd(18, 35));
        m.ParseFromString(s.body);
        sent.push_back({m.type(), m.puton()});
    }
    // Each pair is the slot index from 0 and put on or off. Gold stays chosen but is still removed
    // and attached again. With the removals first the count runs 2, 1, 0, 1, 2 and never passes
    // two.
    EXPECT_EQ(sent, (std::vector<std::pair<int, int>>{{0, 0}, {1, 0}, {0, 1}, {2, 1}}));
    EXPECT_FALSE(GetVisibleUI_WuXing_Skill().has_value());
    // Confirming does not touch the local flags: wood still reads as attached until the new mask
    // arrives, and 0b00101 then moves the flag from wood to water.
    EXPECT_EQ(data().getPutOnInfo()[1]._isAttached, 1);
    attachMask(0b00101);
    EXPECT_EQ(data().getPutOnInfo()[1]._isAttached, 0);
    EXPECT_EQ(data().getPutOnInfo()[2]._isAttached, 1);
}

TEST_F(TreasureScreensTest, TheChooserAsksForAWornTreasureAndAnEmptyConfirmStillSendsItsRemovals) {
    role();
    open();
    // With nothing worn the button answers with a message and the chooser is not opened.
    testsupport::tapWidget(slots(), kWuXingAttachButton);
    EXPECT_FALSE(GetVisibleUI_WuXing_Skill().has_value());
    EXPECT_EQ(shown(), std::vector<int>{kWuXingNothingWornMsg});
    CloseUI_WuXingMain();

    items({treasure(1, kGold, LOC.PRECIOUS, 1, 1)});
    attachMask(1);
    PushUI(UI_WuXing_Skill());
    // Leaves the choice empty. Confirming must still send the removal of gold, exactly one message
    // with puton 0, and tell the player that none was chosen.
    g_setFuTiItem(1, false);
    socket.clear();
    testsupport::tapWidget(getWuXingSkillNode(), kWuXingSkillConfirm);
    ASSERT_EQ(socket.sent().size(), 1u);
    EXPECT_EQ(socket.last<netData::stQueryEvoSkill>(make_cmd(18, 35)).puton(), 0);
    EXPECT_EQ(shown(), (std::vector<int>{kWuXingNothingWornMsg, kWuXingNoneChosenMsg}));

    PushUI(UI_WuXing_Skill());
    engine::Node* catcher = at(getWuXingSkillNode(), kWuXingCatcher);
    ASSERT_NE(catcher, nullptr);
    // Cleared again because closing, unlike confirming, must send nothing at all.
    socket.clear();
    testsupport::tapWidget(getWuXingSkillNode(), kWuXingSkillClose);
    EXPECT_TRUE(socket.sent().empty());
    EXPECT_FALSE(GetVisibleUI_WuXing_Skill().has_value());
}

TEST_F(TreasureScreensTest, TheConnectionLossAndTheCloseAllCloseTheMainScreen) {
    frameServices().nowMapId = [] { return 6011; };
    open();
    On_Service_Error();
    EXPECT_FALSE(GetVisibleUI_WuXingMain().has_value());
    EXPECT_EQ(fullScreenCount(), 0);
    // Opening again after the connection loss also shows that no leftover state blocks the screen;
    // UI_WuXingMain would give null if it still counted as open.
    open();
    CloseAll_UI_List();
    EXPECT_FALSE(GetVisibleUI_WuXingMain().has_value());
}

TEST_F(TreasureScreensTest, TheJumpTableOpensTheScreenOnItsTabAndTheSpiritStoneShopOnTabSix) {
    struct Case {
        int function;
        std::optional<int> sub;
        int tab;  // -1: nothing opens
    };
    // A sub value picks the tab and a missing one means tab 1. The mall function leads here for
    // the spirit-stone shop only; its sub 2 and function 17 leave the current tab at -1.
    for (const Case& c : {Case{kJumpWuXing, std::nullopt, 1}, Case{kJumpWuXing, 4, 4},
                          Case{kJumpMall, kMallSpiritStoneShop, 6}, Case{kJumpMall, 2, -1},
                          Case{17, std::nullopt, -1}}) {
        g_OpenFunctionByFunID(c.function, c.sub);
        EXPECT_EQ(currentWuXingTab(), c.tab) << c.function;
        // Runs after the cases that open nothing too. It brings the current tab back to -1,
        // without which the last two rows would see the tab of an earlier case.
        CloseUI_WuXingMain();
    }
}

}  // namespace
