// The tournament's state and messages: the stage and round texts, the state the 30-17 and
// 30-3 handlers write, the bracket list of 30-5, the fighter records of a bout, the promotion
// levels of 30-19, the senders' areas and conditions, and the two prompts.
#include <gtest/gtest.h>

#include <cstdlib>

#include "DuelFixture.h"
#include "about_activities_5.pb.h"
#include "about_battleserver.pb.h"
#include "client/duels/DuelCalls.h"
#include "client/duels/DuelReplay.h"
#include "client/duels/TournamentBracket.h"
#include "client/duels/TournamentCalls.h"
#include "client/duels/TournamentLists.h"
#include "client/frame/ScreenStack.h"
#include "client/kit/RichText.h"

namespace {

using namespace client;

// Feeds the handlers messages built in the test and reads the outcome back through the client's
// own accessors. The tournament state lives outside the fixture, so later steps of a test build on
// what earlier ones wrote.
class TournamentMsgTest : public testsupport::DuelFixture {
protected:
    void SetUp() override {
        DuelFixture::SetUp();
        loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/startup/notice.json");
        loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/sys_tips_2.json");
    }
    // The numbers follow from the rank, so an expected value tells whose record it came from: rank
    // 2 gives fight 1002, max HP 9002 and 32 points. The name is sent through Return_ASC, while
    // the tests expect the plain text back.
    static netData::stFightPlayerInfo player(const std::string& name, int rank,
                                             std::vector<int> wins = {}, bool champion = false) {
        netData::stFightPlayerInfo p;
        p.set_szplayername(Return_ASC(name));
        p.set_nrank(rank);
        p.set_nfight(1000 + rank);
        for (int w : wins) p.add_nwintimes(w);
        p.set_sex(1);
        p.set_equipid(201002);
        p.set_weaponid(60003);
        p.set_wingid(0);
        p.set_maxhp(9000 + rank);
        p.set_bchampion(champion);
        p.set_npoint(30 + rank);
        return p;
    }
    // Sets the state by way of the 30-17 handler. Arguments left out are still sent, as false or
    // 0, so a short call such as info(1, 2, 4) does not skip those fields.
    static void info(int race, int match, int area, bool canJoin = false, bool signedUp = false,
                     int next = 0) {
        netData::stSendTournamentsInfo m;
        m.set_racetype(race);
        m.set_matchtype(match);
        m.set_racearea(area);
        m.set_bcanjoin(canJoin);
        m.set_bsigin(signedUp);
        m.set_nexttime(next);
        CallBack_30_17(m);
    }
    // The text hangs in a child of the label. A label that is not on screen is passed on as null,
    // so a closed prompt is not dereferenced here.
    static std::string rich(int tag) {
        engine::Node* label = widget(tag);
        return texts(label ? label->getChildByTag(kRichTextContainerTag) : nullptr);
    }
    // Searches the current scene afresh at each call, which lets a null result stand for a prompt
    // that is closed.
    static engine::Node* widget(int tag) {
        return FindWidByTagEx(native::GameDirector::getInstance().get_game_scene(), tag);
    }

private:
    // Pins local time to UTC+8, because the sign-up prompt prints a local hour. As a member it
    // holds for the whole test body.
    testsupport::ScopedTz tz_{"Asia/Shanghai"};
};

TEST_F(TournamentMsgTest, StageRoundTextsAndBracketValues) {
    // Index 5 is past the last stage and gives an empty text, as a negative one does. The round
    // texts below differ: index 7 gives a single space.
    const std::vector<std::string> matches = {"活动未开始", "报名", "小组赛", "巅峰赛", "结束", ""};
    for (int t = 0; t <= 5; ++t) EXPECT_EQ(Return_TournamentsMatchString(t), matches[t]) << t;
    EXPECT_EQ(Return_TournamentsMatchString(-1), "");
    const std::vector<std::string> races = {"准备", "预赛",   "16强", "8强",
                                            "4强",  "总决赛", "结束", " "};
    // From round 2 on the value halves, 8, 4, 2, 1, and then stays 0. Round 3, named 8强, therefore
    // maps to 4, not 8.
    const std::vector<int> values = {66, 66, 8, 4, 2, 1, 0, 0};
    for (int r = 0; r <= 7; ++r) {
        EXPECT_EQ(Return_TournamentsRaceString(r), races[r]) << r;
        EXPECT_EQ(tournamentBracketValue(r), values[r]) << r;
    }
    EXPECT_EQ(tournamentBracketValue(-3), 0);
}

TEST_F(TournamentMsgTest, TheFullStateAndTheStageAnnouncement) {
    // Every argument differs from its default, so a field the handler failed to store would show.
    // Area 7 also serves as the own area for the cases below.
    info(1, 2, 7, true, true, 1700000000);
    EXPECT_EQ(Return_TournamentsRaceType(), 1);
    EXPECT_EQ(Return_TournamentsMatchTime(), 2);
    EXPECT_EQ(Return_TournamentsRaceArea(), 7);
    EXPECT_TRUE(Return_TournamentsCanJoin());
    EXPECT_TRUE(bEnrol());
    EXPECT_EQ(Return_TournamentsNextJoinTime(), 1700000000);

    struct Case {
        std::vector<std::pair<int, int>> entries;  // area, race type
        int race;
    };
    // The order of the cases matters: the last two expect the 4 that the second one left behind.
    const std::vector<Case> cases = {
        {{{7, 3}, {0, 5}, {0, 2}}, 5},  // the first area-0 entry wins over the own area
        {{{7, 3}, {9, 4}, {7, 4}}, 4},  // the last own-area entry
        {{{9, 2}}, 4},                  // none for the own area: the race type stays
        {{}, 4},                        // an empty list: only the match type
    };
    int match = 2;
    for (const Case& c : cases) {
        netData::stSendStatusTournaments m;
        // The match type runs 3, 4, 0, 1 over the four cases. It changes each time, so the check
        // below also proves the update for the empty list.
        m.set_nmatchtype(++match % 5);
        for (auto [area, race] : c.entries) {
            auto* e = m.add_nracetype();
            e->set_nracearea(area);
            e->set_nracetype(race);
        }
        CallBack_30_3(m);
        EXPECT_EQ(Return_TournamentsRaceType(), c.race) << c.entries.size();
        EXPECT_EQ(Return_TournamentsMatchTime(), match % 5);
    }
    CallBack_30_11(netData::stCanJoinTournamentsRet());
    EXPECT_TRUE(Return_TournamentsCanJoin()) << "only 30-17 changes the may-join flag";
}

TEST_F(TournamentMsgTest, TheBracketListComesInSeedOrder) {
    netData::stKnockoutInfoRet m;
    m.set_nmatchtype(3);
    m.set_nracetype(3);
    // Sent out of order, so the ranks 1, 2, 3 expected below can only come from sorting.
    for (int seed : {3, 1, 2})
        *m.add_playerinfo() = player("p" + std::to_string(seed), seed, {2, 1});
    // Race 1 and match 2 differ from the message's 3 and 3, so a bracket handler that touched the
    // state would be caught at the end of this block.
    info(1, 2, 4);
    CallBack_30_5(m);
    ASSERT_EQ(getTournaments16Player().size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(getTournaments16Player()[i].nRank, i + 1);
    const Tournaments_Player_Data& first = getTournaments16Player()[0];
    EXPECT_EQ(first.szPlayerName, "p1");
    EXPECT_EQ(first.nWinTimes, (std::vector<int64_t>{2, 1}));
    EXPECT_EQ(first.MaxHP, 9001);
    // The bracket value of race type 3, not the race type itself.
    EXPECT_EQ(curMatch(), 4);
    EXPECT_EQ(curMatchCategory(), 3);
    EXPECT_EQ(Return_TournamentsRaceType(), 1) << "30-5 leaves the state";
    EXPECT_EQ(Return_TournamentsMatchTime(), 2);
    // A list longer than the bracket fills its sixteen places and leaves the rest out.
    m.clear_playerinfo();
    // Ranks arrive from 100000 downwards. The first sixteen, 100000 to 99985, are kept and then
    // sorted, which puts 99985 in front. Sorting before the cut would give rank 1 instead.
    for (int seed = 100000; seed > 0; --seed) *m.add_playerinfo() = player("p", seed, {});
    CallBack_30_5(m);
    ASSERT_EQ(getTournaments16Player().size(), 16u);
    EXPECT_EQ(getTournaments16Player()[0].nRank, 99985);
    // Race type 9 has no bracket, so the current match falls to 0. The empty player list must also
    // replace the sixteen entries kept before.
    m.set_nracetype(9);
    m.clear_playerinfo();
    CallBack_30_5(m);
    EXPECT_TRUE(getTournaments16Player().empty());
    EXPECT_EQ(curMatch(), 0);
}

TEST_F(TournamentMsgTest, ABoutFillsTheFighterRecordsAndPlaysTheReplay) {
    // Before any bout: neither player is the main role, the start records and win 0.
    netData::stSendTournamentsPKInfo bout;
    *bout.mutable_pkinfo()->mutable_player1() = player("甲", 1, {2, 1, 0});
    *bout.mutable_pkinfo()->mutable_player2() = player("乙", 2, {0, 2});
    // The main role is called 我 in these tests, so neither 甲 nor 乙 matches and the records keep
    // their starting values. The replay's winner field is inverted: 0 means the player won, 1 that
    // he lost.
    bout.set_winnerindex(1);
    CallBack_30_8(bout);
    EXPECT_EQ(tournamentEnemyFighter().equipid, 61005);
    EXPECT_EQ(tournamentEnemyFighter().hp, 50000);
    EXPECT_EQ(tournamentEnemyFighter().suitid, 202010);
    EXPECT_EQ(Player_PK()[0].winner, 1) << "win 0: the player lost";
    CloseUI_DaoHu_TiaoZhan_Main();

    // Race type n reads win element n - 1, counted from 1. Type 3 takes the second element: 2 from
    // the player's {0, 2} and 1 from the enemy's {2, 1, 0}.
    info(3, 2, 4);
    *bout.mutable_pkinfo()->mutable_player2() = player("我", 2, {0, 2});
    bout.set_winnerindex(2);
    CallBack_30_8(bout);
    const Duel_Fighter_Data& own = tournamentOwnFighter();
    const Duel_Fighter_Data& enemy = tournamentEnemyFighter();
    EXPECT_EQ(own.Name, "我");
    // The ids move over by one name: the message's equipid 201002 becomes suitid, and its weaponid
    // 60003 becomes equipid.
    EXPECT_EQ(own.suitid, 201002);
    EXPECT_EQ(own.equipid, 60003);
    EXPECT_EQ(own.hp, 9002);
    EXPECT_EQ(own.fightscore, 1002);
    EXPECT_EQ(own.nPoint, 32);
    EXPECT_EQ(own.WinTime, 2) << "race type 3 reads element 2";
    EXPECT_EQ(enemy.Name, "甲");
    EXPECT_EQ(enemy.WinTime, 1);
    EXPECT_EQ(Player_PK()[0].winner, 0) << "the player won as player 2 with winner index 2";
    EXPECT_EQ(Player_PK()[0].Name, "我");
    EXPECT_EQ(Player_PK()[1].WinTime, 1);
    CloseUI_DaoHu_TiaoZhan_Main();

    info(1, 2, 4);
    bout.mutable_pkinfo()->mutable_player1()->clear_nwintimes();
    CallBack_30_8(bout);
    EXPECT_EQ(tournamentOwnFighter().WinTime, 0) << "race type 1: 0";
    // The 1 comes from the bout before. The empty list is decided ahead of race type 1, which
    // would otherwise have given 0 as it did for the player.
    EXPECT_EQ(tournamentEnemyFighter().WinTime, 1) << "an empty list keeps the earlier value";
    EXPECT_TRUE(tournamentEnemyFighter().WinTimeTotal.empty());
    CloseUI_DaoHu_TiaoZhan_Main();

    info(6, 2, 4);
    CallBack_30_8(bout);
    EXPECT_FALSE(tournamentOwnFighter().WinTime)
        << "race type 6 reads element 5, which is not sent";
}

TEST_F(TournamentMsgTest, ThePromotionLevels) {
    netData::stEnterPeakPlayerRet m;
    auto* area = m.add_info();
    area->set_nracearea(3);
    *area->add_playerinfo() = player("亚", 2, {2, 2, 2, 1}, true);
    *area->add_playerinfo() = player("四", 4, {2, 2, 0, 0});
    *area->add_playerinfo() = player("季", 3, {2, 2, 0, 2});
    *area->add_playerinfo() = player("冠", 1, {2, 2, 2, 2}, true);
    // Index 1 is 四. A record without a name must stay in the list, with an empty text, and still
    // get its level.
    area->mutable_playerinfo(1)->clear_szplayername();
    // An area without players still gets an entry of its own.
    m.add_info()->set_nracearea(5);
    // A stale entry planted on purpose: without emptying, the list would hold three areas instead
    // of two.
    getListPromotionItem().push_back({});
    CallBack_30_19(m);
    const auto& list = getListPromotionItem();
    ASSERT_EQ(list.size(), 2u) << "the list was emptied first";
    EXPECT_EQ(list[0].nRaceArea, 3);
    std::vector<std::pair<std::string, int>> got;
    for (const auto& p : list[0].AllPlayerInfo) got.emplace_back(p.szPlayerName, p.Level);
    // The champion flag splits the four into pairs, and the fourth win entry differs within each
    // pair: 2 against 1 for 冠 and 亚, 2 against 0 for 季 and 四.
    EXPECT_EQ(got,
              (std::vector<std::pair<std::string, int>>{{"冠", 1}, {"亚", 2}, {"季", 3}, {"", 4}}));
    EXPECT_TRUE(list[1].AllPlayerInfo.empty());
}

TEST_F(TournamentMsgTest, TheSendersAreasAndConditions) {
    info(1, 2, 6);
    SendMsg_30_4();
    SendMsg_30_4(0);
    EXPECT_EQ(socket.commands(), (std::vector<int>{make_cmd(30, 4), make_cmd(30, 10),
                                                   make_cmd(30, 4), make_cmd(30, 10)}));
    // An explicit 0 goes out as 0 and is not replaced by the own area, while the 30-10 sent along
    // with it carries area 6 from the state.
    EXPECT_EQ(socket.last<netData::stQueryKnockoutInfo>(make_cmd(30, 4)).nracearea(), 0);
    EXPECT_EQ(socket.last<netData::stQueryCanJoinTournaments>(make_cmd(30, 10)).nracearea(), 6);
    EXPECT_EQ(bracketRequests(), 2);

    struct Case {
        int match, race;
        bool sends;
    };
    // A points board asks for the fight info when its race type is 1 and the match type is 2 or 3.
    // The other three cases break one of these conditions.
    for (const Case& c : {Case{2, 1, true}, Case{3, 1, true}, Case{2, 2, false}, Case{1, 1, false},
                          Case{4, 1, false}}) {
        // Starts from race type 0, so the race type checked below must come from the board
        // message.
        info(0, c.match, 6);
        netData::stSendPointPKInfo board;
        board.set_racetype(c.race);
        // The socket's record keeps growing over the loop, hence the difference instead of a
        // total.
        const int before = socket.count(make_cmd(30, 6));
        CallBack_30_21(board);
        EXPECT_EQ(Return_TournamentsRaceType(), c.race);
        EXPECT_EQ(socket.count(make_cmd(30, 6)) - before, c.sends ? 1 : 0)
            << c.match << " " << c.race;
    }
    EXPECT_EQ(socket.last<netData::stQueryPointFightInfo>(make_cmd(30, 6)).nracearea(), 6);
    SendMsg_30_20();
    EXPECT_EQ(socket.last<netData::stQueryPointPKInfo>(make_cmd(30, 20)).nracearea(), 6);
    SendMsg_30_1();
    SendMsg_30_18();
    EXPECT_EQ(socket.count(make_cmd(30, 1)), 1);
    EXPECT_EQ(socket.count(make_cmd(30, 18)), 1);
}

TEST_F(TournamentMsgTest, TheSignUpReplyAndItsPrompt) {
    info(1, 1, 2, false, false, 1700000000);  // 2023-11-15 06:13:20 at UTC+8
    netData::stQuerySUTournamentsRet refusal;
    refusal.set_errorcode(2);
    CallBack_30_2(refusal);
    EXPECT_EQ(shown(), std::vector<int>{193002});
    EXPECT_EQ(widget(kTipsText), nullptr);
    // A reply with no fields set has error code 0, which counts as success: its own notice and,
    // unlike the refusal, a prompt.
    CallBack_30_2(netData::stQuerySUTournamentsRet());
    EXPECT_EQ(shown(), (std::vector<int>{193002, 193000}));
    // The hour is cut, not rounded: 06:13:20 reads 06时.
    EXPECT_EQ(rich(kTipsText), "报名成功！下一个阶段比赛将在 2023年11月15日06时准时开启");
    EXPECT_FALSE(bEnrol()) << "the sign-up sets no flag";
    EXPECT_EQ(UI_TournamentsTips(GameBegin), nullptr) << "one at a time";
    tap(widget(kTipsOk));
    frames(1);
    EXPECT_EQ(widget(kTipsText), nullptr);
    // Building it again works once the first is closed. Here the test pushes the prompt itself,
    // whereas the reply handler above put its own on screen.
    PushUI(UI_TournamentsTips(GameBegin));
    EXPECT_EQ(rich(kTipsText),
              "比赛即将开始你所在特殊地图无法进入赛场，请退出副本后通过比武大会界面进入");
}

TEST_F(TournamentMsgTest, TheEndOfDayPrompt) {
    // The yes button has to come last: the count of 2-166 messages is cumulative, so pressing it
    // earlier would spoil the zeros expected for the other two.
    for (int button : {kTipsTwoNo, kTipsTwoClose, kTipsTwoYes}) {
        PushUI(UI_TournamentsTipsTwo(Return_TournamentsMatchString(3),
                                     Return_TournamentsRaceString(5)));
        EXPECT_EQ(rich(kTipsTwoText), "今日[天下第一武道会]巅峰赛总决赛已结束,是否离开跨服地图？");
        // A second prompt is refused while one is open, so each round of the loop also proves that
        // the button before it freed the place.
        EXPECT_EQ(UI_TournamentsTipsTwo("a", "b"), nullptr);
        tap(widget(button));
        frames(1);
        EXPECT_EQ(widget(kTipsTwoText), nullptr);
        EXPECT_EQ(socket.count(make_cmd(2, 166)), button == kTipsTwoYes ? 1 : 0);
    }
    EXPECT_EQ(socket.last<netData::stQueryQuitBS>(make_cmd(2, 166)).ntype(), 0);
}

}  // namespace
