// The god-weapon state and lookups, the overview, the tip, and the intensify and smelt panes.
#include <gtest/gtest.h>

#include "GemFixture.h"
#include "client/frame/ScreenStack.h"
#include "client/gems/GemScreens.h"
#include "client/kit/SysMsg.h"
#include "support/LogCapture.h"

using namespace testsupport;
using namespace client;

namespace {

// Checks the god-weapon state, the table lookups, the tip, and the window whose tabs are the
// overview (1), intensify (2) and smelt (3). place puts weapons in the bag or on the body, and
// info feeds the whole state in one message: melt value, level by position, active suit keys. The
// screens combine both, since a level belongs to a position and a weapon takes the level of the
// position it fits. The window and the tip each refuse a second opening, so tests close one before
// they open the next. The two pane fixtures further down start with their pane already open.
class GodWeapons : public GodWeaponFixture {};

TEST_F(GodWeapons, StarsLightByBand) {
    struct Case {
        int64_t level;
        int lit, band;
    };
    // Ten levels make a band: 10 is the full first band and 11 the first star of the second. Level
    // 0 and levels past 30 light nothing and have band 0.
    for (const Case& c : {Case{0, 0, 0}, Case{1, 1, 1}, Case{10, 10, 1}, Case{11, 1, 2}, Case{20, 10, 2},
                          Case{21, 1, 3}, Case{30, 10, 3}, Case{31, 0, 0}}) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(godWeaponStars(c.level).lit, c.lit);
        EXPECT_EQ(godWeaponStars(c.level).band, c.band);
    }
}

TEST_F(GodWeapons, TheStateComesWhole) {
    EXPECT_EQ(returnMeltValue(), 0);
    info(300, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {1002});
    // Seven levels replace the first seven positions and leave 8, 9 and 10 from the message
    // before. The suit keys are replaced as a whole and keep the order in which they were sent.
    info(500, {11, 12, 13, 14, 15, 16, 17}, {2002, 1004});
    EXPECT_EQ(returnMeltValue(), 500);
    EXPECT_EQ(std::vector<int64_t>(returnPosStars().begin(), returnPosStars().end()),
              levels({11, 12, 13, 14, 15, 16, 17, 8, 9, 10}));
    EXPECT_EQ(returnSuitKeys(), levels({2002, 1004}));
    // Entries past the tenth are left out.
    info(0, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 99}, {});
    // Position 9 is the last of the ten, so the trailing 99 has nowhere to go and must not
    // overwrite it.
    EXPECT_EQ(getStrLevByPos(9), 1);
    EXPECT_TRUE(returnSuitKeys().empty());
}

TEST_F(GodWeapons, LookupsReadTheTables) {
    EXPECT_EQ(getPosByBaseID(kGwRing), 6);
    // A missing row gives an empty optional, not position 0, which is a valid position.
    EXPECT_FALSE(getPosByBaseID(kGwNoRow));
    EXPECT_EQ(getSuitIdByBaseID(kGwHelm), 1);
    EXPECT_EQ(getSuitIdByBaseID(kGwRing), 2);
    EXPECT_FALSE(getSuitIdByBaseID(kGwBelt));
    // A suit key is suit x 1000 + pieces: 1004 is the four-piece tier of suit 1. The result holds
    // type-value pairs joined by a bar. There is no three-piece tier, so 1003 finds nothing.
    EXPECT_EQ(getSuitAttrBySuitKey(1004), "20-500|4-1000");
    EXPECT_FALSE(getSuitAttrBySuitKey(1003));
    EXPECT_EQ(getAttrByStrLevAndPos(12, 0), "0-120");
    // Position 9 has its last row at level 12.
    EXPECT_FALSE(getAttrByStrLevAndPos(13, 9));
    // A pair that does not parse is dropped alone; the pairs around it are kept.
    EXPECT_EQ(parseAttrString("1-2|x-3|4-5"), (GodAttrList{{1, 2}, {4, 5}}));
}

TEST_F(GodWeapons, AMergedListAddsBaseAffixesBonusAndSuitAtTheirFirstPlace) {
    // The weapon's affixes are type and value pairs. The zero one for type 9 is there to show that
    // it is left out.
    place(LOC.BAG, {{1, kGwSword, {{4, 50}, {0, 5}, {9, 0}}}});
    info(0, {3}, {1002, 1004, 2002});
    // Base 100 + affix 5 + bonus 30 for attack; life 50; no zero pairs.
    EXPECT_EQ(getAllAttrByOnlyIDWithoutSuit(1), (GodAttrList{{0, 135}, {4, 50}}));
    // The two tiers of suit 1 add 200 attack, 100 defence, 5% attack and 1000 life. Types already
    // listed grow in place (135 to 335, 50 to 1050) and new ones are appended. Key 2002 adds
    // nothing, since the sword is of suit 1.
    EXPECT_EQ(getAllAttrByOnlyID(1), (GodAttrList{{0, 335}, {4, 1050}, {1, 100}, {20, 500}}));
    EXPECT_EQ(getStrLevByOnlyID(1), 3);
    EXPECT_EQ(getBaseAttrByOnlyId(1), 100);
    EXPECT_TRUE(getAllAttrByOnlyID(999).empty());
}

TEST_F(GodWeapons, TheOverviewOpensOnItsTab) {
    // No tab, 0 and the out-of-range 4 all fall back to tab 1.
    for (auto [tab, expected] : std::vector<std::pair<std::optional<int>, int>>{
             {std::nullopt, 1}, {0, 1}, {4, 1}, {2, 2}, {3, 3}}) {
        ASSERT_TRUE(UI_GodWeapon(tab));
        // A second opening is refused even when it asks for another tab.
        EXPECT_EQ(UI_GodWeapon(1), nullptr);
        EXPECT_EQ(godWeaponTab(), expected);
        // The panes exist only while their own tab is open, so an empty optional means not
        // created, not merely hidden.
        EXPECT_EQ(GetVisibleUI_GodWeaponSmelt().has_value(), expected == 3);
        EXPECT_EQ(GetVisibleUI_GodWeaponIntensify().has_value(), expected == 2);
        CloseUI_GodWeapon();
        EXPECT_FALSE(GetVisibleUI_GodWeaponSmelt());
    }
    // The maximum never drops below what it was.
    GLOBAL_MAX_GODWEAPON_INTENSIFY = 40;
    ASSERT_TRUE(UI_GodWeapon());
    EXPECT_EQ(GLOBAL_MAX_GODWEAPON_INTENSIFY, 40);
}

TEST_F(GodWeapons, TheOverviewSumsWornWeaponsAndActiveSuits) {
    place(LOC.GODWEAPON, {{1, kGwSword, {{8, 250}}}, {2, kGwHelm, {}}, {3, kGwRing, {}}});
    // Position 0 stands at level 2 and position 3 at level 1. The suit keys come unsorted on
    // purpose.
    info(100, {2, 0, 0, 1}, {2002, 1004, 1002});
    ASSERT_TRUE(UI_GodWeapon());
    // The fight value below adds 906.5 for attack and defence, 160 for life and 1102 for the last
    // two types, 2168.5 in all, which rounds up to 2169.
    const GodOverviewView v = godOverviewView();
    // Attack 100 + 20 + 200; defence 60 + 10 + 100; life 1000; crit 40 (ring); percent 500, 250, 300.
    EXPECT_EQ(v.pairs, (GodAttrList{{0, 320}, {1, 170}, {4, 1000}, {7, 40}, {8, 250}, {20, 500}, {30, 300}}));
    // 1.85 x (320 + 170) + 0.16 x 1000 + 3.8 x (40 + 250) rounded up: the percent codes 21 and
    // 31 weigh nothing in a one-attribute record.
    EXPECT_EQ(v.fight, 2169);
    // Opening the overview sorts the stored keys themselves, so later readers of the state see the
    // new order too.
    EXPECT_EQ(returnSuitKeys(), levels({1002, 1004, 2002})) << "sorted in place";
    // Each suit has a heading and then one indented row for every attribute of an active tier, the
    // lower tier first.
    EXPECT_EQ(v.suitRows, (std::vector<std::string>{"破军套装", "    套装2件：攻击200", "    套装2件：防御100",
                                                    "    套装4件：攻击加成5%", "    套装4件：生命1000", "星辰套装",
                                                    "    套装2件：防御加成3%"}));
    // Slot tags are offset by position. A slot with a weapon has a child named "sender", an empty
    // one has none.
    ASSERT_TRUE(godWeaponWidget(kGodSlotTag)->getChildByName("sender"));
    ASSERT_TRUE(godWeaponWidget(kGodSlotTag + 3)->getChildByName("sender"));
    EXPECT_FALSE(godWeaponWidget(kGodSlotTag + 1)->getChildByName("sender"));

    // Keys of no suit or tier add nothing and are told in one line, naming the first.
    testsupport::LogCapture lines;
    // The empty level list leaves the earlier levels in place, so the pairs must stay the same
    // although the message redraws the overview.
    info(100, {}, {1002, 1003, 9002, 1004, 2002});
    EXPECT_EQ(godOverviewView().suitRows, v.suitRows);
    EXPECT_EQ(godOverviewView().pairs, v.pairs);
    // 1003 names a known suit without such a tier and 9002 no suit at all. Both count, but the
    // single line names just the first in sorted order.
    EXPECT_EQ(lines.count("2 suit keys name no suit or tier row (the first 1003)"), 1);
    EXPECT_EQ(lines.count("9002"), 0);
}

TEST_F(GodWeapons, ASlotTapRemembersItAndOpensItsTipWithTakeOff) {
    place(LOC.GODWEAPON, {{1, kGwSword, {}}});
    PushUI(UI_GodWeapon());
    tapNode(godWeaponWidget(kGodSlotTag)->getChildByName("sender"));
    EXPECT_EQ(godOverviewView().remembered, 1);
    ASSERT_TRUE(godTipView());
    // 57988 is the take-off button, the one button of a worn weapon.
    EXPECT_EQ(godTipView()->buttons, std::vector<int>{57988});
    tapNode(godTipButton(57988));
    EXPECT_EQ(socket.last<netData::stTakeOffGodWeapon>(make_cmd(3, 73)).godweapon64id(), 1);
    // The tip closes when the request is sent, without waiting for the reply.
    EXPECT_FALSE(godTipView());
    // A refusal leaves it worn; success moves it to the bag without redrawing the overview.
    netData::stTakeOffGodWeaponRet ret;
    ret.set_thecode(2);
    ret.set_takeoff64id(1);
    socket.feed(make_cmd(3, 74), ret);
    EXPECT_EQ(Item_GetItem(1, true)->btLocation, LOC.GODWEAPON);
    ret.set_thecode(0);
    socket.feed(make_cmd(3, 74), ret);
    EXPECT_EQ(Item_GetItem(1, true)->btLocation, LOC.BAG);
    // The one message is that of the refusal: its number is 194000 plus the code 2. Success shows
    // none.
    EXPECT_EQ(shown(), std::vector<int>{194002});
    EXPECT_EQ(godOverviewView().remembered, 1);
    // The state message is what redraws the overview. Until it comes, the weapon taken off is
    // still remembered.
    info(0, {}, {});
    EXPECT_FALSE(godOverviewView().remembered);
    EXPECT_FALSE(godWeaponWidget(kGodSlotTag)->getChildByName("sender"));
}

TEST_F(GodWeapons, TheTipsButtonsFollowWhereTheWeaponLies) {
    place(LOC.BAG, {{1, kGwSword, {}}, {2, kGwBelt, {}}});
    place(LOC.GODWEAPON, {{3, kGwHelm, {}}});
    struct Case {
        int64_t id;
        // Unlike the gem tip, false keeps the buttons here; only true takes them away.
        std::optional<bool> noButtons;
        std::vector<int> buttons;
    };
    // In the bag 7384 sells, 22083 wears and 62226 intensifies. The belt has no sell button, and a
    // worn weapon has take off alone.
    for (const Case& c : {Case{1, std::nullopt, {7384, 22083, 62226}}, Case{2, std::nullopt, {22083, 62226}},
                          Case{3, false, {57988}}, Case{3, true, {}}}) {
        SCOPED_TRACE(c.id);
        ASSERT_TRUE(UI_GodWeaponView(c.id, c.noButtons));
        EXPECT_EQ(UI_GodWeaponView(c.id, c.noButtons), nullptr) << "one tip at a time";
        EXPECT_EQ(godTipView()->buttons, c.buttons);
        CloseUI_GodWeaponView();
    }
    ASSERT_TRUE(UI_GodWeaponView(1, std::nullopt));
    // Buttons fill the places from the top, 55 px apart, in the order of the list above.
    EXPECT_FLOAT_EQ(godTipButton(7384)->getPosition().y, 385);
    EXPECT_FLOAT_EQ(godTipButton(22083)->getPosition().y, 330);
    EXPECT_FLOAT_EQ(godTipButton(62226)->getPosition().y, 275);
}

TEST_F(GodWeapons, TheTipShowsLevelBaseAffixesSuitsAndFight) {
    // The affixes are given with the higher type first, so the tip has to put them in order.
    place(LOC.BAG, {{1, kGwSword, {{20, 250}, {0, 10}}}, {2, kGwBelt, {}}});
    info(0, {12}, {1002});
    ASSERT_TRUE(UI_GodWeaponView(1, std::nullopt));
    GodTipView v = *godTipView();
    EXPECT_EQ(v.level, 12);
    // Level 12 is the second star of the second band.
    EXPECT_EQ(v.litStars, 2);
    // Base 100 plus 120 from level 12, with the level's share in brackets.
    EXPECT_EQ(v.baseLine, "攻击：220(120)");
    // Type 0 now stands before type 20. The raw 250 is in hundredths of a percent and reads 2.5%.
    EXPECT_EQ(v.affixLines, (std::vector<std::string>{"攻击：10", "攻击加成：2.5%"}));
    EXPECT_EQ(v.kind, "武器神器");
    EXPECT_EQ(v.wearLevel, "一转");
    // The flag tells whether the tier is active. Only key 1002 was sent, so the four-piece tier is
    // listed but off.
    EXPECT_EQ(v.suitLines, (std::vector<std::pair<std::string, bool>>{{"套装2件：攻击200,防御100", true},
                                                                      {"套装4件：攻击加成5%,生命1000", false}}));
    // 1.85 x (220 + 10); the suits never count.
    EXPECT_EQ(v.fight, 426);
    // The affixes stand in type order in the record afterwards.
    EXPECT_EQ(Item_GetItem(1)->affix, (std::vector<int64_t>{0, 0, 0, 0, 0, 20, 10, 0, 0, 0, 0, 250}));
    CloseUI_GodWeaponView();
    ASSERT_TRUE(UI_GodWeaponView(2, std::nullopt));
    // The belt's position was not in the state message and reads as level 0. Its base line then
    // has no brackets.
    EXPECT_EQ(godTipView()->level, 0);
    EXPECT_EQ(godTipView()->baseLine, "防御：120");
    EXPECT_TRUE(godTipView()->suitLines.empty());
}

TEST_F(GodWeapons, SellWearAndIntensifyCloseTheTip) {
    place(LOC.BAG, {{1, kGwSword, {}}, {2, kGwHelm, {}}});
    PushUI(UI_GodWeaponView(2, std::nullopt));
    tapNode(godTipButton(7384));
    EXPECT_EQ(socket.count(make_cmd(4, 38)), 1) << "blue sells at once";
    // The sale has closed the first tip; if it had not, this opening would return null.
    PushUI(UI_GodWeaponView(1, std::nullopt));
    tapNode(godTipButton(22083));
    EXPECT_EQ(socket.count(make_cmd(3, 7)), 1);
    PushUI(UI_GodWeaponView(1, std::nullopt));
    tapNode(godTipButton(62226));
    EXPECT_FALSE(godTipView());
    // Intensify closes the tip and opens the god-weapon window directly on its second tab.
    EXPECT_EQ(godWeaponTab(), 2);
}

TEST_F(GodWeapons, ARecordTheStoreLacksAndATemplateShowWithoutButtons) {
    Item_Data record;
    record.id = 77;
    record.dwBaseID = kGwRobe;
    record.btLocation = LOC.BAG;
    // The first six numbers are affix types and the last six their values in the same order, so
    // this is type 17 with value 40.
    record.affix = {17, 0, 0, 0, 0, 0, 40, 0, 0, 0, 0, 0};
    ASSERT_TRUE(UI_GodWeaponView(77, true, &record));
    EXPECT_EQ(godTipView()->affixLines, std::vector<std::string>{"神圣伤害：40"});
    CloseUI_GodWeaponView();
    // No item has this id, so it is taken as a template id and the tip has no buttons. An id that
    // is neither, as below, opens nothing.
    ASSERT_TRUE(UI_GodWeaponView(kGwRing, std::nullopt));
    EXPECT_TRUE(godTipView()->buttons.empty());
    CloseUI_GodWeaponView();
    EXPECT_EQ(UI_GodWeaponView(12345, std::nullopt), nullptr);
}

// Starts each test on the intensify pane with two worn weapons and five in the bag, at levels
// chosen to cover the first step, a middle step and the end.
class GodIntensify : public GodWeaponFixture {
protected:
    void SetUp() override {
        GodWeaponFixture::SetUp();
        place(LOC.GODWEAPON, {{1, kGwSword, {}}, {2, kGwJade, {}}});
        place(LOC.BAG, {{3, kGwHelm, {}}, {4, kGwSword2, {}}, {5, kGwBelt, {}}, {6, kGwRobe, {}}, {7, kGwStaff, {}}});
        // Levels go by position: the sword's 0 is at 0, the staff's 1 at 30, the helmet's 3 at 5
        // and the jade's 9 at 12. The melt value 100 covers the sword's next step but not the
        // helmet's.
        info(100, {0, 30, 0, 5, 0, 0, 0, 0, 0, 12}, {});
        // The pane is opened last, after the weapons and the state are in place, so that it fills
        // its lists from them.
        PushUI(UI_GodWeapon(2));
    }
    static std::string text(int tag) { return textOf(godIntensifyWidget(tag)); }
};

TEST_F(GodIntensify, ListsKeepWhatCanStillGrowInQualityOrder) {
    const GodIntensifyView v = godIntensifyView();
    EXPECT_EQ(v.tab, 2);
    // The jade is listed among the worn weapons even at the last level of its position; its
    // details then say that it is full.
    EXPECT_EQ(v.worn, levels({1, 2}));
    // The staff's position stands at 30; red, purple, purple, blue by template.
    EXPECT_EQ(v.bag, levels({5, 6, 4, 3}));
    EXPECT_EQ(text(kGodIntenIngotLineTag), "使用元宝 0 提升 0%强化成功几率");
    EXPECT_EQ(text(kGodIntenCharmNoteTag), "保底符 使用保底符保证强化失败后不掉星");
    // Cells count from 1 and the pane opens on tab 2, the worn weapons, so there are two cells and
    // no third.
    ASSERT_TRUE(godIntensifyCell(2));
    EXPECT_FALSE(godIntensifyCell(3));
}

TEST_F(GodIntensify, DetailsShowNowAndNextAndTheFullLevel) {
    godIntensifyTapCell(1);
    EXPECT_EQ(godIntensifyView().selected, 1);
    // Level 0: the base alone, the level-1 row as the next one.
    EXPECT_EQ(text(kGodIntenCurLevelTag), "0");
    EXPECT_EQ(text(kGodIntenCurAttrTag), "攻击100");
    EXPECT_EQ(text(kGodIntenNextLevelTag), "1");
    // Base 100 plus the level 1 bonus of 10. The brackets hold what the step gains.
    EXPECT_EQ(text(kGodIntenNextAttrTag), "攻击110(10)");
    // The step's cost comes first, then the melt value owned.
    EXPECT_EQ(text(kGodIntenMeltTag), "    20/100");
    EXPECT_EQ(text(kGodIntenRateTag), "    100%") << "12000 shows as 100";
    godIntensifyToggleIngot();
    EXPECT_EQ(text(kGodIntenRateTag), "    100%");
    // The ingots are still priced at 5 although the rate is full and they add 0%.
    EXPECT_EQ(text(kGodIntenIngotLineTag), "使用元宝 5 提升0%强化成功几率");
    // The jade at 12, the last row of its position.
    godIntensifyTapCell(2);
    EXPECT_EQ(godIntensifyView().selected, 2);
    // Level 12 lights two stars of the second band, and the picture follows that band.
    EXPECT_EQ(godIntensifyView().litStars, 2);
    EXPECT_EQ(godIntensifyView().starImage, "res/UIEditor/zerarurezudare/shenqi/sq_07_2_2.png");
    // A full weapon hides the whole next-step block and shows the note instead.
    EXPECT_FALSE(godIntensifyWidget(kGodIntenBlockTag)->isVisible());
    EXPECT_EQ(text(kGodIntenFullTag), "强化等级已满");
    // Choosing another weapon has also dropped the ingot choice made for the sword.
    EXPECT_EQ(text(kGodIntenIngotLineTag), "使用元宝 0 提升 0%强化成功几率");
    // A second tap on the selected cell deselects.
    godIntensifyTapCell(2);
    EXPECT_FALSE(godIntensifyView().selected);
    EXPECT_EQ(text(kGodIntenCurLevelTag), "0");
}

TEST_F(GodIntensify, TheRateFollowsTheIngotFlag) {
    // Tab 1 is the bag, ordered 5, 6, 4, 3, which makes the helmet the fourth cell.
    godIntensifySelectTab(1);
    godIntensifyTapCell(4);  // the helmet, position 3 at level 5
    // Base 60 plus 50 from level 5. At level 6 it is 120, and the brackets hold the gain of 10
    // over now, not the whole bonus.
    EXPECT_EQ(text(kGodIntenCurAttrTag), "防御110");
    EXPECT_EQ(text(kGodIntenNextAttrTag), "防御120(10)");
    // The step costs 120 with 100 owned; the pane still shows its rate and price.
    EXPECT_EQ(text(kGodIntenMeltTag), "    120/100");
    EXPECT_EQ(text(kGodIntenRateTag), "    85%");
    godIntensifyToggleIngot();
    EXPECT_EQ(text(kGodIntenRateTag), "    100%");
    // The ingots fill the gap from 85% to 100%, so the line says 15%.
    EXPECT_EQ(text(kGodIntenIngotLineTag), "使用元宝 30 提升15%强化成功几率");
    // The tab switch keeps the selection; the frame goes with the grid.
    godIntensifySelectTab(2);
    // The helmet stays selected although tab 2 does not list it, so the selection must not be
    // looked up among the visible cells.
    EXPECT_EQ(godIntensifyView().selected, 3);
}

TEST_F(GodIntensify, TheRequestCarriesThePositionAndFlagsAndLocksForOneSecond) {
    godIntensifySend();
    EXPECT_EQ(socket.count(make_cmd(18, 53)), 0) << "nothing selected";
    godIntensifyTapCell(2);
    godIntensifyToggleCharm();
    godIntensifySend();
    auto sent = socket.last<netData::stQueryGodWeaponStrength>(make_cmd(18, 53));
    // The request names the position, 9 for the jade, and not the weapon's id.
    EXPECT_EQ(sent.equippos(), 9);
    // Ingot and charm are separate flags; just the charm was switched on.
    EXPECT_FALSE(sent.isuseyb());
    EXPECT_TRUE(sent.isuseitem());
    auto* button = dynamic_cast<engine::Widget*>(godIntensifyWidget(kGodIntenButtonTag));
    ASSERT_TRUE(button);
    // Sending disables the button at once. The second call below goes past the button, so the send
    // itself must check the lock too.
    EXPECT_FALSE(button->isTouchEnabled());
    godIntensifySend();
    EXPECT_EQ(socket.count(make_cmd(18, 53)), 1);
    // 70 frames are enough to outlast the one-second lock.
    frames(70);
    EXPECT_TRUE(button->isTouchEnabled());
    netData::stQueryGodWeaponStrengthRet ret;
    ret.set_code(0);
    socket.feed(make_cmd(18, 54), ret);
    ret.set_code(3);
    socket.feed(make_cmd(18, 54), ret);
    // The message number is 190000 plus the reply's code.
    EXPECT_EQ(shown(), (std::vector<int>{190000, 190003}));
}

// Starts each test on the smelt pane with four god weapons and a gem in the bag.
class GodSmelt : public GodWeaponFixture {
protected:
    void SetUp() override {
        GodWeaponFixture::SetUp();
        // The entries come in this order, numbered from 1: helmet, sword, belt, robe. The gem is
        // no god weapon and must not be listed.
        place(LOC.BAG, {{3, kGwHelm, {}}, {4, kGwSword2, {}}, {5, kGwBelt, {}}, {6, kGwRobe, {}}, {8, kGem, {}}});
        info(70, {}, {});
        PushUI(UI_GodWeapon(3));
    }
    static std::string text(int tag) { return textOf(godSmeltWidget(tag)); }
};

TEST_F(GodSmelt, HandTicksKeepTheirOrderAndTheSum) {
    EXPECT_EQ(godSmeltView().entries.size(), 4u);
    EXPECT_EQ(text(kGodSmeltMeltTag), "70");
    godSmeltTick(1);  // helmet, 20
    godSmeltTick(2);  // sword, 30
    godSmeltTick(3);  // belt, 50
    // A second tick on the sword takes it out again. Helmet and belt stay in the order ticked, and
    // 20 + 50 makes 70.
    godSmeltTick(2);
    EXPECT_EQ(godSmeltView().selection, levels({3, 5}));
    EXPECT_EQ(godSmeltView().sum, 70);
    // This 70 is the sum of the ticks; it merely equals the melt value fed in SetUp.
    EXPECT_EQ(text(kGodSmeltSumTag), "70");
    auto* last = dynamic_cast<CBagCell*>(godSmeltWidget(kGodSmeltLastTag)->getChildByName("sender"));
    ASSERT_TRUE(last);
    // The last cell shows the weapon ticked last. When the belt is unticked it falls back to the
    // helmet, not to an empty cell.
    EXPECT_EQ(last->modelId(), kGwBelt);
    godSmeltTick(3);
    last = dynamic_cast<CBagCell*>(godSmeltWidget(kGodSmeltLastTag)->getChildByName("sender"));
    EXPECT_EQ(last->modelId(), kGwHelm);
    // Ticking by hand never switches a quality toggle on.
    EXPECT_EQ(godSmeltView().toggles, (std::array<bool, 5>{}));
}

TEST_F(GodSmelt, AToggleTicksItsQualityAndRebuildsTheSelectionInListOrder) {
    godSmeltTick(2);                 // the purple sword by hand
    godSmeltToggle(3);               // every purple: sword and robe
    // The sword was ticked already and still appears once.
    EXPECT_EQ(godSmeltView().selection, levels({4, 6}));
    EXPECT_TRUE(godSmeltWidget(kGodSmeltToggleMarkTag + 3)->isVisible());
    // Switching the toggle off clears all its purple weapons, the sword ticked by hand included.
    godSmeltToggle(3);
    EXPECT_TRUE(godSmeltView().selection.empty());
    EXPECT_EQ(godSmeltView().sum, 0);
    EXPECT_FALSE(godSmeltWidget(kGodSmeltToggleMarkTag + 3)->isVisible());
    godSmeltSend();
    EXPECT_EQ(socket.count(make_cmd(18, 51)), 0) << "nothing ticked";
}

TEST_F(GodSmelt, ASmeltSendsTheSelectionAndItsReplyStartsOver) {
    godSmeltToggle(5);
    godSmeltTick(1);
    godSmeltSend();
    const auto sent = socket.last<netData::stQueryGodWeaponMelt>(make_cmd(18, 51));
    // The toggle put the red belt in first, and the helmet ticked by hand follows it, so the ids
    // go out as 5, 3.
    EXPECT_EQ(std::vector<int64_t>(sent.itemid64().begin(), sent.itemid64().end()), levels({5, 3}));
    netData::stQueryGodWeaponMeltRet ret;
    ret.set_code(1);
    socket.feed(make_cmd(18, 52), ret);
    EXPECT_EQ(godSmeltView().selection.size(), 2u) << "a refusal keeps the ticks";
    // The reply does not take the smelted weapons out of the bag, so they are removed here before
    // it is fed.
    remove(5, LOC.BAG);
    remove(3, LOC.BAG);
    ret.set_code(0);
    ret.set_getmeltvalue(70);
    // A weapon gained is given by its template id; the item table supplies the name for the
    // message.
    ret.add_getgodweaponids(static_cast<int32_t>(kGwRing));
    // God weapons the item table lacks have no name to show: no tip, one line for them all.
    for (int32_t unknown : {990001, 990002, 990003}) ret.add_getgodweaponids(unknown);
    testsupport::LogCapture lines;
    socket.feed(make_cmd(18, 52), ret);
    // The refusal's message first, then success, then one gain. Four weapons were gained, but the
    // three unknown ones add no message.
    EXPECT_EQ(shown(), (std::vector<int>{189001, 189000, 189003}));
    EXPECT_EQ(shownText(189000), "熔炼成功，获得70熔炼值");
    EXPECT_EQ(shownText(189003), "获得神器</F0,20,239-116-3-255,noneF/>星辰戒指");
    // The one line names the first unknown id and leaves out the others.
    EXPECT_EQ(lines.count("990001"), 1);
    EXPECT_EQ(lines.count("990002"), 0);
    EXPECT_EQ(godSmeltView().selection.size(), 2u) << "the list is rebuilt at the frame";
    runMarkedRedraws();
    const GodSmeltView v = godSmeltView();
    // Sword and robe are left, and the rebuilt list starts without ticks or toggles.
    EXPECT_EQ(v.entries.size(), 2u);
    EXPECT_TRUE(v.selection.empty());
    EXPECT_EQ(v.toggles, (std::array<bool, 5>{}));
    EXPECT_FALSE(godSmeltWidget(kGodSmeltLastTag)->getChildByName("sender"));
    // The melt value text waits for 18-55.
    EXPECT_EQ(text(kGodSmeltMeltTag), "70");
    // The smelt reply did not touch the total, so it read 70 until this state message.
    info(140, {}, {});
    EXPECT_EQ(text(kGodSmeltMeltTag), "140");
}

}  // namespace
