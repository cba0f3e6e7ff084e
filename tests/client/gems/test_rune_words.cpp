// The rune words model: the state of 2-35, the hole records, the attribute lines, the requests
// the taps make and the currency of 2-5.
#include <gtest/gtest.h>

#include "RuneFixture.h"
#include "about_logic_1.pb.h"
#include "about_trade.pb.h"
#include "client/frame/Commands.h"
#include "client/world/Actors.h"
#include "client/world/ValueMsg.h"

using namespace testsupport;
using namespace client;

namespace {

// Checks the rune words model through the manager's own calls. A 2-35 message sets the current
// word and its six holes, and everything else is derived by comparing a word with the current one:
// those below are activated and count as fully inlaid, the current one uses the stored holes and
// the bag, and those above are locked. Hole records, attribute sums and the inlay requests all
// follow this rule. Requests are read back from the fake socket.
class RuneWords : public RuneFixture {};

TEST_F(RuneWords, TheStateArrivesOnlyOnceTheManagerExistsAndAWrongHoleCountIsIgnored) {
    state(2, {kRune1, 0, 0, 0, 0, 0});
    EXPECT_EQ(mainRoleRuneWords(), nullptr) << "2-35 is unbound before the manager exists";
    runes();
    // The same state is fed a second time because the first was lost: it arrived with nothing
    // bound to 2-35.
    state(2, {kRune1, 0, 0, 0, 0, 0});
    ASSERT_NE(mainRoleRuneWords(), nullptr);
    EXPECT_EQ(mainRoleRuneWords()->cur_pos, 2);
    EXPECT_EQ(mainRoleRuneWords()->cur_holes_info[0], kRune1);

    netData::stUpdateRunned five;
    // The parent id carries the current word and the sub ids its holes. Had the message been
    // accepted, the current word would now be 5.
    five.set_parentid(5);
    for (int i = 0; i < 5; ++i) five.add_subid(0);
    socket.feed(make_cmd(2, 35), five);
    EXPECT_EQ(mainRoleRuneWords()->cur_pos, 2) << "five holes: ignored";

    // The record copy of a re-keyed main role keeps the state.
    Actor_Data other;
    other.Attribute = std::make_shared<Actor_Attribute>();
    Player_AddPlayer(playerActorKey(2), other, false);
    // The target key comes first and the source second, so player 2 receives the rune state of
    // player 1.
    Player_DataCopy(playerActorKey(2), playerActorKey(1));
    ASSERT_TRUE(Player_GetPlayers(playerActorKey(2))->rune_words_info);
    EXPECT_EQ(Player_GetPlayers(playerActorKey(2))->rune_words_info->cur_pos, 2);
}

TEST_F(RuneWords, HoleRecordsFollowTheViewedWordAgainstTheCurrentOne) {
    runes();
    bag({{kRune2, 1}, {kRune5, 2}});
    state(3, {kRune2, 0, 0, 0, 0, 0});
    struct Case {
        int64_t viewed;
        std::vector<bool> open, equiped, canEquip;
    };
    // For the current word, can_equip looks at the bag alone: hole 1 is already filled and yet
    // reports true. The single rune 2 also answers for both hole 1 and hole 2. For other words the
    // flag stays false whatever the bag holds.
    const Case cases[] = {
        {3, {1, 1, 1, 1, 0, 0}, {1, 0, 0, 0, 0, 0}, {1, 1, 1, 0, 0, 0}},  // current: bag decides
        {1, {1, 1, 0, 0, 0, 0}, {1, 1, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}},  // activated: all inlaid
        {4, {1, 1, 1, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}},  // locked
        {11, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}},  // no row: six closed
    };
    for (const Case& c : cases) {
        // The index is set directly and the records read by hand, so no page has to be open.
        runes().cur_sel_index = c.viewed;
        runes().read_rune_hole_info();
        const auto& holes = runes().cur_sel_rune_holes_info;
        ASSERT_EQ(holes.size(), 6u);
        for (size_t i = 0; i < 6; ++i) {
            EXPECT_EQ(holes[i].is_open, c.open[i]) << "word " << c.viewed << " hole " << i + 1;
            EXPECT_EQ(holes[i].is_equiped, c.equiped[i]) << "word " << c.viewed << " hole " << i + 1;
            EXPECT_EQ(holes[i].can_equip, c.canEquip[i]) << "word " << c.viewed << " hole " << i + 1;
        }
    }
    EXPECT_EQ(runes().rune_words_name(11), "");
}

TEST_F(RuneWords, BonusesSumOwnBonusesBeforeTheCurrentWordAndRunesUpToIt) {
    runes();
    state(1, {0, 0, 0, 0, 0, 0});
    // With nothing to add up, the result is one line "-1" and not an empty list.
    EXPECT_EQ(runes().cal_all_already_actived_attrs(), RuneAttrLines{"-1"}) << "nothing yet";
    state(3, {kRune2, 0, kRune5, 0, 0, 0});
    // Own bonus of 1 and 2; runes of 1 (1, 2), 2 (1, 3, 4) and the inlaid 2 and 5 of word 3.
    const RuneAttrSet expect = {{"HP", 500 + 800 + 200 + 200},
                                {"DC_Min", 20 + 10 + 10},
                                {"DC_Max", 15 + 15},
                                {"Def", 30 + 12},
                                {"MoveSpeed", 2},
                                {"MoreMagicFind", 5},
                                {"MoreGold", 5}};
    // HP adds 500, 800, 200 and 200 to 1700, and DC_Min adds 20, 10 and 10 to 40. Rune 2 gives its
    // 200 HP twice, once in word 1 and once from the filled hole of word 3.
    const RuneAttrLines totals = runes().cal_all_already_actived_attrs();
    // Fatal on purpose of the lines below, which index into the list and need it to be filled.
    ASSERT_EQ(totals.size(), expect.size());
    EXPECT_EQ(totals[0], "</F0,20,165-88-12-255,noneF/>生命值 : </F0,20,0-255-0-255,noneF/>+1700")
        << "lines follow the attribute order";
    EXPECT_EQ(totals[1], "</F0,20,165-88-12-255,noneF/>攻击下限 : </F0,20,0-255-0-255,noneF/>+40");
    // For the current word only the filled holes count: rune 2 gives the HP and rune 5 the other
    // two. Its own bonus is left out.
    RuneAttrSet runesOf3 = runes().cal_rune_words_already_equiped_rune_attrs(3);
    EXPECT_EQ(runesOf3, (RuneAttrSet{{"HP", 200}, {"MoreMagicFind", 5}, {"MoreGold", 5}}));
    EXPECT_TRUE(runes().cal_rune_words_already_equiped_rune_attrs(4).empty()) << "locked: nothing";
    EXPECT_TRUE(runes().cal_one_runewords_attrs(4).empty()) << "word 4 has no own bonus";
    EXPECT_EQ(g_attr_english_to_chinesse("IgnoreAttack"), "无视攻击");
    // An unknown attribute name gives an empty string.
    EXPECT_EQ(g_attr_english_to_chinesse("Nothing"), "");
}

TEST_F(RuneWords, HoleTapsAndTheOneKeyInlaySendOnlyWhatCanBeInlaid) {
    runes();
    bag({{kRune2, 1}, {kRune5, 1}});
    // Hole 2 is filled and hole 1 is not, although both take rune 2, so taps by hole and taps by
    // rune can be told apart.
    state(3, {0, kRune2, 0, 0, 0, 0});
    runes().on_sel_rune_words(3);
    runes().on_click_rune_hole(1);  // empty, in the bag
    runes().on_click_rune_hole(4);  // empty, not in the bag: nothing sent
    runes().on_click_btn_rune_info_equip(kRune2);  // the later hole of rune 2 is filled
    runes().on_click_btn_rune_info_equip(kRune5);
    runes().on_click_btn_rune_info_equip(kRune1);  // not needed
    runes().on_choose_one_key_equip_rune();
    // Six calls leave three requests: the tap on hole 1 sends rune 2, the info button sends rune
    // 5, and the one-key inlay sends -1 in place of a rune id.
    EXPECT_EQ(inlays(), (std::vector<int>{static_cast<int>(kRune2), static_cast<int>(kRune5), -1}));

    runes().on_click_rune_hole(2);
    ASSERT_TRUE(runes().rune_words_layer->rune_info_introduce_layer) << "an inlaid hole shows its rune";
    EXPECT_EQ(runes().rune_words_layer->rune_info_introduce_layer->kind(), 1);

    // The requests from word 3 are cleared so that the empty list at the end speaks for words 2
    // and 4 alone.
    socket.clear();
    runes().on_sel_rune_words(2);  // activated
    runes().on_choose_one_key_equip_rune();
    runes().on_click_btn_rune_info_equip(kRune1);
    runes().on_sel_rune_words(4);  // past the current word
    runes().on_click_rune_hole(1);
    runes().on_choose_one_key_equip_rune();
    EXPECT_TRUE(inlays().empty());
}

TEST_F(RuneWords, ComposeSendsOneOrWhatTheBagAllowsAndARecipeOfNothingSendsNothing) {
    runes();
    // Composing takes three rune 1 for each result, so seven allow 7 / 3 = 2 with one left over,
    // the number that compose all must send.
    bag({{kRune1, 7}, {kRune9, 4}});
    state(1, {0, 0, 0, 0, 0, 0});
    runes().on_sel_rune_words(1);
    runes().on_click_compound_rune(kRune1);
    ASSERT_TRUE(runes().rune_words_layer->rune_compound_layer);
    runes().on_click_compound_once(kRune1);
    EXPECT_TRUE(runes().rune_words_layer->rune_compound_layer) << "compose once keeps the panel";
    runes().on_click_compound_all(kRune1);
    EXPECT_FALSE(runes().rune_words_layer->rune_compound_layer);
    // Rune 9 has a recipe that uses none of it, so there is no amount to divide the four in the
    // bag by, and no request goes out.
    runes().on_click_compound_all(kRune9);
    std::vector<std::pair<int, int>> sent;
    for (const auto& s : socket.sent()) {
        // Other commands on the socket are passed over, so only the 4-106 requests are compared,
        // in the order they were sent.
        if (s.cmd != make_cmd(4, 106)) continue;
        netData::stBatchExchangeItem m;
        m.ParseFromString(s.body);
        sent.emplace_back(m.m_unsrcitemid(), m.m_undestitemnum());
    }
    EXPECT_EQ(sent, (std::vector<std::pair<int, int>>{{kRune1, 1}, {kRune1, 2}}));

    EXPECT_EQ(runes().rune_words_layer->show_rune_compound_layer(kRune9), -1) << "uses none: no recipe";
    // The -1 does not depend on the bag: rune 9 gets it with four pieces there and rune 6 with
    // none. Rune 3, which the bag lacks as well, gives -2, and no rune at all comes back as
    // nullopt.
    EXPECT_EQ(runes().rune_words_layer->show_rune_compound_layer(kRune6), -1);
    EXPECT_EQ(runes().rune_words_layer->show_rune_compound_layer(kRune3), -2);
    EXPECT_EQ(runes().rune_words_layer->show_rune_compound_layer(std::nullopt), std::nullopt);
}

TEST_F(RuneWords, TheRuneCurrencyIsTheFinalValueOfEach2_5OfTypeTen) {
    netData::stCretValueChange m;
    m.set_type(10);
    // The change of 30 and the final value of 130 differ, so a handler that took the change would
    // be caught.
    m.set_changed(30);
    m.set_finalvalue(130);
    CallBack_2_5_ChangeValue(m);
    // The manager is first created here, after the message, so the amount must be kept somewhere
    // that exists without it.
    EXPECT_EQ(runes().get_rune_currency(), 130);
    // Another type with a final value of 5 must leave the amount at 130.
    m.set_type(3);
    m.set_finalvalue(5);
    CallBack_2_5_ChangeValue(m);
    EXPECT_EQ(runes().get_rune_currency(), 130);
}

}  // namespace
