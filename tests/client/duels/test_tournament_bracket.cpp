// The tournament bracket: the vacant seats before the knockout, the sign-up area in each stage
// with the sign-up or enter tap, the seats, lines, markers, result labels and report buttons
// as each round finishes, the per-round lists, the record line's codes, the tabs and the close.
#include <gtest/gtest.h>

#include "DuelFixture.h"
#include "about_battleserver.pb.h"
#include "client/duels/DuelCalls.h"
#include "client/duels/TournamentBracket.h"
#include "client/duels/TournamentCalls.h"
#include "client/duels/TournamentLists.h"
#include "client/effects/NodeLooks.h"
#include "client/effects/ShaderRegistry.h"
#include "client/frame/FrameRedraw.h"
#include "client/frame/ScreenStack.h"
#include "client/kit/RichText.h"

namespace {

using namespace client;

// One bracket player: name, seed, wins by round, champion flag.
struct Seed {
    std::string name;
    int rank;
    // One element per round: round of 16, quarter-final, semi-final, then the final or the
    // third-place match. In full() a 2 marks the round as won, and a loser's list stops early or
    // holds less than 2.
    std::vector<int> wins;
    // full() sets this on both finalists, so the flag alone does not name the winner; the fourth
    // element of wins does.
    bool champion = false;
};

// Tests call the message callbacks directly: state gives the stage and the sign-up flags, knockout
// gives the players and draws them. Widgets are then found by tag in the game scene, and requests
// are read from the socket.
class TournamentBracketTest : public testsupport::DuelFixture {
protected:
    void SetUp() override {
        DuelFixture::SetUp();
        loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/tournament.json");
    }
    // The area is fixed at 5, which is the number the group tab's query is expected to carry
    // later. The callback just marks the status for redraw, so without runMarkedRedraws the texts
    // would still be the old ones.
    static void state(int match, int race, bool canJoin = false, bool signedUp = false) {
        netData::stSendTournamentsInfo m;
        m.set_matchtype(match);
        m.set_racetype(race);
        m.set_racearea(5);
        m.set_bcanjoin(canJoin);
        m.set_bsigin(signedUp);
        CallBack_30_17(m);
        runMarkedRedraws();  // the status draws at the frame
    }
    // A bracket list and the frame that draws it.
    void knockout(int race, const std::vector<Seed>& seeds, int match = 2) {
        // Players go in by seat order: the first seed added is read back at seat 1. Fewer than
        // sixteen leave the later seats empty.
        netData::stKnockoutInfoRet m;
        m.set_nmatchtype(match);
        m.set_nracetype(race);
        for (const Seed& s : seeds) {
            auto* p = m.add_playerinfo();
            p->set_szplayername(Return_ASC(s.name));
            p->set_nrank(s.rank);
            for (int w : s.wins) p->add_nwintimes(w);
            p->set_bchampion(s.champion);
        }
        CallBack_30_5(m);
        frames(1);
    }
    // Sixteen seeds; the round-of-16 winners are seats 1 to 8, the quarter-final winners 1 to
    // 4, the finalists 1 and 2 (seat 1 the champion), seat 3 third and seat 4 fourth.
    static std::vector<Seed> full(const std::string& me = "") {
        // Traced: p1 gets {2,2,2,2}, p2 {2,2,2,0}, p3 {2,2,1,2}, p4 {2,2,1,0}, p5 {2,0} and p9
        // {1}. A name passed as me takes seat 6, which wins its first match and loses the
        // quarter-final.
        std::vector<Seed> seeds;
        for (int i = 1; i <= 16; ++i) {
            Seed s{i == 6 && !me.empty() ? me : "p" + std::to_string(i), i, {i <= 8 ? 2 : 1}};
            if (i <= 8) s.wins.push_back(i <= 4 ? 2 : 0);
            if (i <= 4) s.wins.push_back(i <= 2 ? 2 : 1);
            if (i <= 4) s.wins.push_back(i == 1 || i == 3 ? 2 : 0);
            s.champion = i <= 2;
            seeds.push_back(s);
        }
        return seeds;
    }
    static engine::Node* widget(int tag) {
        return FindWidByTagEx(native::GameDirector::getInstance().get_game_scene(), tag);
    }
    // The text lives in a container child of the label, not in the label itself, so a label that
    // has no container yet has no text to read.
    static std::string rich(int tag) {
        engine::Node* label = widget(tag);
        return texts(label ? label->getChildByTag(kRichTextContainerTag) : nullptr);
    }
    // A widget that is not in the scene counts as hidden, so a false here does not prove that the
    // widget exists.
    static bool on(int tag) {
        engine::Node* n = widget(tag);
        return n && n->isVisible();
    }
    // Tags count from base + 1, so the returned numbers are seats or matches starting at 1, in
    // rising order.
    static std::vector<int> shownOf(int base, int count) {
        std::vector<int> out;
        for (int k = 1; k <= count; ++k)
            if (on(base + k)) out.push_back(k);
        return out;
    }
    void tapOn(int tag) {
        tap(widget(tag));
        frames(1);
    }
};

TEST_F(TournamentBracketTest, TheSeatTables) {
    // Each row is match, quarter and half. Seats 9 to 16 mirror 8 to 1, so opponents add up to 17:
    // seat 14 meets seat 3 in match 3. Matches 1 and 5 feed quarter 1, and quarters 1 and 3 feed
    // half 1.
    const std::vector<std::vector<int>> table = {
        {1, 1, 1}, {2, 2, 2}, {3, 3, 1}, {4, 4, 2}, {5, 1, 1}, {6, 2, 2}, {7, 3, 1}, {8, 4, 2},
        {8, 4, 2}, {7, 3, 1}, {6, 2, 2}, {5, 1, 1}, {4, 4, 2}, {3, 3, 1}, {2, 2, 2}, {1, 1, 1}};
    for (int seat = 1; seat <= 16; ++seat) {
        const std::vector<int> row = {tournamentSeatMatch(seat), tournamentSeatQuarter(seat),
                                      tournamentSeatHalf(seat)};
        EXPECT_EQ(row, table[static_cast<size_t>(seat - 1)]) << seat;
    }
}

TEST_F(TournamentBracketTest, BeforeTheKnockoutTheSeatsWaitAndTheSignUpAreaFollowsTheStage) {
    state(1, 0);
    // A reply without players still opens the bracket, which is what puts the waiting text on all
    // sixteen seats.
    knockout(1, {});
    ASSERT_TRUE(GetVisibleUI_Tournaments_Main());
    EXPECT_EQ(curMatch(), 66);
    for (int seat = 1; seat <= 16; ++seat) EXPECT_EQ(rich(kBracketSeat + seat), "虚位以待") << seat;
    EXPECT_EQ(rich(kBracketState), "2016/9/24 21:05至2016/9/25 21:05可报名");
    EXPECT_FALSE(on(kBracketPromotion));
    EXPECT_FALSE(on(kBracketRecord));
    EXPECT_EQ(lookTarget(widget(kBracketPeakTab))->getShaderProgram(), ShaderControl(ShaderKey::HD))
        << "the peak tab grey";
    tapOn(kBracketSignUp);
    EXPECT_EQ(socket.count(make_cmd(30, 1)), 1) << "not signed up: sign up";

    state(1, 0, false, true);
    EXPECT_EQ(rich(kBracketState), "已报名") << "30-17 refreshes the open bracket";
    tapOn(kBracketSignUp);
    EXPECT_EQ(socket.count(make_cmd(2, 165)), 1) << "signed up: enter";
    state(2, 1, false, false);
    EXPECT_EQ(rich(kBracketState), "已报名") << "no may-join: the text stays";
    state(2, 1, true, false);
    EXPECT_EQ(rich(kBracketState), "比赛进行中");

    knockout(2, {});
    EXPECT_EQ(curMatch(), 0) << "an empty reply on the open bracket clears it";
    EXPECT_EQ(rich(kBracketSeat + 1), "虚位以待");

    tapOn(kBracketPeakTab);
    EXPECT_EQ(curMatchType(), 3);
    // The peak is asked for with area 0, although the last status named area 5; going back to the
    // group tab asks for 5 again.
    EXPECT_EQ(socket.last<netData::stQueryKnockoutInfo>(make_cmd(30, 4)).nracearea(), 0);
    EXPECT_EQ(lookTarget(widget(kBracketGroupTab))->getShaderProgram(),
              ShaderControl(ShaderKey::HD));
    knockout(1, {}, 3);
    EXPECT_TRUE(on(kBracketPromotion));
    EXPECT_EQ(rich(kBracketPromotionText), "小组赛4强自动晋级巅峰赛");
    tapOn(kBracketPromotion);
    EXPECT_EQ(socket.count(make_cmd(30, 18)), 1);
    tapOn(kBracketGroupTab);
    EXPECT_EQ(socket.last<netData::stQueryKnockoutInfo>(make_cmd(30, 4)).nracearea(), 5);
    tapOn(kBracketClose);
    EXPECT_FALSE(GetVisibleUI_Tournaments_Main());
    EXPECT_EQ(curMatchType(), 2);
    EXPECT_EQ(curMatchCategory(), 3) << "the close keeps the match category";
}

TEST_F(TournamentBracketTest, FivePlayersAfterTheQuarterFinals) {
    state(2, 4);
    // Five players fill seats 1 to 5, so each of matches 1 to 5 has a player in its first seat and
    // nobody opposite. Just a has a 2, in both rounds.
    knockout(4, {{"a", 1, {2, 2}}, {"b", 2, {0}}, {"c", 3, {0}}, {"d", 4, {0}}, {"e", 5, {0, 1}}});
    EXPECT_EQ(rich(kBracketSeat + 5), "e");
    for (int seat = 6; seat <= 16; ++seat) EXPECT_EQ(rich(kBracketSeat + seat), "无") << seat;
    EXPECT_EQ(tournamentMatchFlags(), (std::array<int, 8>{1, 1, 1, 1, 1, 0, 0, 0}));
    // Quarter 1 joins matches 1 and 5, both flagged. The other quarters pair matches 2, 3 and 4
    // with 6, 7 and 8, whose flags are 0, so they get no button.
    EXPECT_EQ(shownOf(kBracketReport8, 4), std::vector<int>{1}) << "matches 1 and 5 flagged";
    EXPECT_TRUE(shownOf(kBracketReport16, 8).empty()) << "every match has an empty seat";
    EXPECT_EQ(shownOf(kBracketMarker, 4), std::vector<int>{3});
    EXPECT_EQ(shownOf(kBracketOwnLine, 16), std::vector<int>{1});
    EXPECT_EQ(shownOf(kBracketMatchLine, 8), std::vector<int>{1});
    EXPECT_EQ(rich(kBracketFinalistA), "无");
}

TEST_F(TournamentBracketTest, AFullBracketInTheQuarterFinals) {
    state(2, 3);
    // full() already carries the results of later rounds. With the quarter-finals still running
    // they must not be drawn, hence no match lines below.
    knockout(3, full());
    EXPECT_EQ(curMatch(), 4);
    EXPECT_EQ(shownOf(kBracketReport16, 8), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}))
        << "the round of 16 is over";
    EXPECT_TRUE(shownOf(kBracketReport8, 4).empty()) << "a running round has no buttons";
    EXPECT_EQ(shownOf(kBracketOwnLine, 16), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_TRUE(shownOf(kBracketMatchLine, 8).empty());
    EXPECT_EQ(shownOf(kBracketMarker, 4), std::vector<int>{2});
    // Match 3 is seats 3 and 14, as in the seat table.
    tapOn(kBracketReport16 + 3);
    ASSERT_TRUE(GetVisibleUI_Tournaments_Report());
    EXPECT_EQ(rich(kReportNameA), "p3");
    EXPECT_EQ(rich(kReportNameB), "p14");
    EXPECT_EQ(rich(kReportHeading), "16强赛况");
}

TEST_F(TournamentBracketTest, TheEndedBracketWithItsChampionAndRecord) {
    // The name is set before the bracket is drawn, because the record line looks the player up by
    // name.
    role().Name = "p1";
    state(2, 6);
    knockout(6, full());
    EXPECT_EQ(rich(kBracketFinalistA), "p1");
    EXPECT_EQ(rich(kBracketFinalistB), "p2");
    EXPECT_EQ(rich(kBracketChampion), "p1");
    EXPECT_EQ(shownOf(kBracketReport8, 4), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(shownOf(kBracketReport4, 2), (std::vector<int>{1, 2}));
    EXPECT_TRUE(on(kBracketReportFinal));
    // Seat 1 won the final from half 1. The quarter lines below belong to the two semi-final
    // winners, p1 from quarter 1 and p2 from quarter 2.
    EXPECT_EQ(shownOf(kBracketHalfLine, 2), std::vector<int>{1});
    EXPECT_EQ(shownOf(kBracketQuarterLine, 4), (std::vector<int>{1, 2}));
    EXPECT_TRUE(shownOf(kBracketMarker, 4).empty());
    EXPECT_EQ(tournamentRounds().third.at(1).szPlayerName, "p3");
    EXPECT_EQ(tournamentRounds().fourth.at(1).szPlayerName, "p4");
    ASSERT_TRUE(on(kBracketRecord));
    EXPECT_EQ(rich(kBracketRecord), "小组赛战绩: 冠军");

    tapOn(kBracketReportFinal);
    ASSERT_TRUE(GetVisibleUI_Tournaments_Champion()) << "four semi-finalists: the podium";
    EXPECT_EQ(rich(kChampionName1 + 2), "p3");
    EXPECT_EQ(rich(kChampionName1 + 3), "p4");
    CloseUI_Tournaments_Champion();
    tapOn(kBracketReport8 + 2);
    EXPECT_EQ(rich(kReportNameA), "p2") << "quarter-final 2 by seat order: seats 2 and 6";
    EXPECT_EQ(rich(kReportNameB), "p6");
    EXPECT_EQ(rich(kReportHeading), "8强赛况");
}

TEST_F(TournamentBracketTest, TheRecordCodes) {
    // The peak has ended here, yet the match type is set back to 2, so the line drawn is the
    // group's record.
    state(3, 6);
    setCurMatchType(2);
    // One name for each way to finish: p1 and p2 split on the final, p3 and p4 on the third-place
    // match, p5 lost a quarter-final, p9 lost in the round of 16, and x is not in the bracket.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"p1", " 冠军"}, {"p2", " 亚军"}, {"p3", " 季军"}, {"p4", " 第四名"},
        {"p5", " 8强"},  {"p9", " 16强"}, {"x", " 暂无"}};
    knockout(6, full());
    for (const auto& [name, text] : cases) {
        role().Name = name;
        // The bracket is not sent again for each name, so the record line has to be redrawn by
        // hand.
        Update_Tournaments_Join();
        EXPECT_EQ(rich(kBracketRecord), "小组赛战绩:" + text) << name;
    }
    state(3, 5);
    Update_Tournaments_Join();
    EXPECT_TRUE(on(kBracketRecord)) << "the group line shows once the peak runs";
    setCurMatchType(3);
    Update_Tournaments_Join();
    EXPECT_FALSE(on(kBracketRecord)) << "the peak line only once the peak ended";
}

}  // namespace
