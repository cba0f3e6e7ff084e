// The tournament HUD and the knockout-bout prompt: the opening's 30-20, the two buttons, the
// scoreboard's labels in point bouts and knockouts, the countdown's three branches with the
// prompt five ticks before a knockout bout, a later scoreboard replacing the countdown, and
// the prompt's round title, bout number and names.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "DuelFixture.h"
#include "about_activities_5.pb.h"
#include "about_battleserver.pb.h"
#include "client/duels/DuelCalls.h"
#include "client/duels/DuelScreens.h"
#include "client/duels/TournamentCalls.h"
#include "client/duels/TournamentHud.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/Timer.h"
#include "client/kit/RichText.h"
#include "engine/ui/ImageView.h"

namespace {

using namespace client;

// Scoreboards are handed straight to the 30-21 callback, and time passes by running frames of a
// chosen length, so each countdown value can be worked out exactly. The stage should be set before
// a board, since it decides which match the HUD asks about.
class TournamentHudTest : public testsupport::DuelFixture {
protected:
    void SetUp() override {
        DuelFixture::SetUp();
        loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/tournament.json");
    }
    static void stage(int match, int race, int area = 5) {
        netData::stSendTournamentsInfo m;
        m.set_matchtype(match);
        m.set_racetype(race);
        m.set_racearea(area);
        CallBack_30_17(m);
    }
    // mine and other are bouts won by each side, time is the number of seconds to the next bout.
    // Point bouts show point, knockouts show the two win counts.
    static netData::stSendPointPKInfo board(int race, int mine, int other, int point, int time,
                                            const std::string& name = "敌手") {
        netData::stSendPointPKInfo s;
        s.set_racetype(race);
        s.set_mytimes(mine);
        s.set_othertimes(other);
        s.set_point(point);
        s.set_time(time);
        s.set_othername(Return_ASC(name));
        return s;
    }
    static engine::Node* widget(int tag) {
        return FindWidByTagEx(native::GameDirector::getInstance().get_game_scene(), tag);
    }
    static std::string rich(int tag) {
        engine::Node* label = widget(tag);
        return texts(label ? label->getChildByTag(kRichTextContainerTag) : nullptr);
    }
    void openHud() {
        PushUI(UI_Tournaments_MainUI());
        ASSERT_TRUE(GetVisibleUI_Tournaments_MainUI());
    }
    // Four frames of 0.25 s make a second, and 0.25 is exact in binary, so long runs gather no
    // rounding error.
    void seconds(int n) { frames(n * 4, 0.25f); }
    // A scoreboard and the frame that draws it.
    void scoreboard(const netData::stSendPointPKInfo& s) {
        CallBack_30_21(s);
        frames(1);
    }
    // Counts the live timers whose description holds the countdown's name. More than one would
    // mean that a replaced countdown is still running.
    static int countdowns() {
        int n = 0;
        for (const auto& [id, t] : Timer_GetAllInfo()) {
            n += t.cinfo.find("武道会倒计时") != std::string::npos;
        }
        return n;
    }
};

TEST_F(TournamentHudTest, OpeningAsksForTheScoreboardAndTheButtonsSend) {
    stage(2, 1, 5);
    openHud();
    // Comparing the whole command list also shows that opening sends nothing else.
    EXPECT_EQ(socket.commands(), std::vector<int>{make_cmd(30, 20)});
    EXPECT_EQ(UI_Tournaments_MainUI(), nullptr);
    EXPECT_EQ(socket.count(make_cmd(30, 20)), 1) << "an open HUD asks nothing";
    tap(widget(kTourHudBracket));
    frames(1);
    EXPECT_EQ(socket.last<netData::stQueryKnockoutInfo>(make_cmd(30, 4)).nracearea(), 5);
    stage(3, 2, 5);
    // Set to the wrong type on purpose: the tap must take the type from the stage, which is 3, and
    // write it back.
    setCurMatchType(2);
    tap(widget(kTourHudBracket));
    frames(1);
    EXPECT_EQ(socket.last<netData::stQueryKnockoutInfo>(make_cmd(30, 4)).nracearea(), 0)
        << "the peak asks for area 0";
    EXPECT_EQ(curMatchType(), 3);
    // One 30-10 for each of the two bracket taps.
    EXPECT_EQ(socket.count(make_cmd(30, 10)), 2);
    tap(widget(kTourHudLeave));
    frames(1);
    EXPECT_EQ(socket.count(make_cmd(2, 166)), 1);
    EXPECT_TRUE(GetVisibleUI_Tournaments_MainUI()) << "the HUD closes with the map change";
    CloseUI_Tournaments_MainUI();
    EXPECT_FALSE(GetVisibleUI_Tournaments_MainUI());
}

TEST_F(TournamentHudTest, PointBoutsCountDownToZeroWithoutAPrompt) {
    stage(2, 1);
    scoreboard(board(1, 0, 0, 12, 125));  // nothing while the HUD is closed
    openHud();
    // 125 s is 2 minutes 5 seconds. After 1 s it reads 2分4秒, and after 123 more a bare 1秒, since
    // the minutes are dropped below one minute; just the end is written as 0分0秒.
    scoreboard(board(1, 0, 0, 12, 125));
    EXPECT_EQ(rich(kTourHudStage), "比赛阶段: 预赛");
    EXPECT_EQ(rich(kTourHudScore), "当前积分: 12");
    EXPECT_EQ(rich(kTourHudNext), "下局比赛: 2分5秒");
    seconds(1);
    EXPECT_EQ(rich(kTourHudNext), "下局比赛: 2分4秒");
    seconds(123);
    EXPECT_EQ(rich(kTourHudNext), "下局比赛: 1秒");
    // Runs past zero, to show that the count stops there and does not go negative.
    seconds(3);
    EXPECT_EQ(rich(kTourHudNext), "下局比赛: 0分0秒");
    EXPECT_FALSE(GetVisibleUI_Tournament_TaoTaiMatch());
}

TEST_F(TournamentHudTest, AKnockoutPromptsFiveTicksBeforeTheBout) {
    stage(2, 3);
    // A < or </F in a name looks like the start of rich-text markup, so the prompt has to swap
    // these characters for full-width ones or part of the name would be read as a tag.
    role().Name = "我<";
    openHud();
    scoreboard(board(3, 1, 1, 0, 8, "敌</F"));
    EXPECT_EQ(rich(kTourHudScore), "当前比分: 1/1");
    EXPECT_EQ(rich(kTourHudStage), "比赛阶段: 8强");
    seconds(2);
    EXPECT_FALSE(GetVisibleUI_Tournament_TaoTaiMatch());
    seconds(1);
    ASSERT_TRUE(GetVisibleUI_Tournament_TaoTaiMatch()) << "three ticks later, at 5";
    // The bout number is both win counts plus one: 1 + 1 + 1.
    EXPECT_EQ(rich(kTaoTaiBout), "3");
    EXPECT_EQ(rich(kTaoTaiMyName), "我＜");
    EXPECT_EQ(rich(kTaoTaiOtherName), "敌＜／F") << "the names are escaped";
    EXPECT_EQ(dynamic_cast<engine::ImageView*>(widget(kTaoTaiTitle))->getFile(),
              "res/UIEditor/zerarurezudare/leitai/xs_22_3.png");
    // The HUD goes on counting beneath the open prompt, from 5 down to 0.
    seconds(5);
    EXPECT_EQ(rich(kTourHudNext), "下局比赛: 0分0秒");
    tap(widget(kTaoTaiOk));
    frames(1);
    EXPECT_FALSE(GetVisibleUI_Tournament_TaoTaiMatch());

    // Arriving at 5 or less opens no prompt; at 6 the first tick opens it.
    for (auto [time, opens] : {std::pair{5, false}, std::pair{6, true}}) {
        // The prompt opens when the count steps from above 5 to 5 or less. 6 to 5 crosses that
        // edge on the first tick; 5 to 4 starts below it and does not.
        scoreboard(board(4, 0, 1, 0, time));
        seconds(1);
        EXPECT_EQ(GetVisibleUI_Tournament_TaoTaiMatch().has_value(), opens) << time;
        // Closed in either case, because an open prompt would stop the next one from being made.
        CloseUI_Tournament_TaoTaiMatch();
    }
}

TEST_F(TournamentHudTest, ADecidedMatchHidesTheNextBoutAndALaterBoardReplacesTheCountdown) {
    stage(3, 4);
    openHud();
    // Two wins decide the match. Drawing the board still shows the label; the first tick hides it,
    // while the timer runs on.
    scoreboard(board(4, 2, 0, 0, 30));
    EXPECT_TRUE(widget(kTourHudNext)->isVisible());
    seconds(1);
    EXPECT_FALSE(widget(kTourHudNext)->isVisible());
    EXPECT_EQ(countdowns(), 1);
    seconds(30);
    EXPECT_FALSE(GetVisibleUI_Tournament_TaoTaiMatch());
    EXPECT_FALSE(widget(kTourHudNext)->isVisible());
    EXPECT_EQ(countdowns(), 0) << "the countdown ends at 0 with the label still hidden";

    // Scoreboards of one frame: each asks for the pairings, the last one is drawn and counted.
    stage(2, 1);
    const int asked = socket.count(make_cmd(30, 6));
    // Three different times show which board was drawn: 50 is the last one.
    CallBack_30_21(board(1, 0, 0, 3, 100));
    CallBack_30_21(board(1, 0, 0, 3, 70));
    CallBack_30_21(board(1, 0, 0, 3, 50));
    EXPECT_EQ(socket.count(make_cmd(30, 6)) - asked, 3);
    frames(1);
    EXPECT_EQ(rich(kTourHudNext), "下局比赛: 50秒");
    EXPECT_EQ(countdowns(), 1);
    seconds(1);
    EXPECT_EQ(rich(kTourHudNext), "下局比赛: 49秒") << "only the new countdown writes";
    // With a time of 0 the draw hides the label at once, and the first tick still writes the
    // closing text.
    scoreboard(board(1, 0, 0, 3, 0));
    EXPECT_FALSE(widget(kTourHudNext)->isVisible());
    seconds(1);
    EXPECT_EQ(rich(kTourHudNext), "下局比赛: 0分0秒");
}

TEST_F(TournamentHudTest, TheCountdownKeepsTimeAtAnyFrameRateAndPromptsWhenItStepsPastFive) {
    // At frames of 0.625 s the timer fires every 1.25 s: a minute of frames takes a minute off.
    stage(2, 1);
    openHud();
    scoreboard(board(1, 0, 0, 0, 125));
    // 96 frames of 0.625 s are 60 s, and 125 - 60 is 65, or 1分5秒. The timer fired 48 times in that
    // span, so taking one off per firing would have left 77.
    frames(96, 0.625f);
    EXPECT_EQ(rich(kTourHudNext), "下局比赛: 1分5秒");
    // A knockout at 9: the fourth firing brings the whole seconds from 3 to 5, so the count goes
    // from 6 to 4, and that firing opens the prompt.
    stage(2, 3);
    scoreboard(board(3, 0, 0, 0, 9));
    // Six frames are 3.75 s, three whole seconds, so 9 becomes 6. Two more make 5 s and the count
    // jumps to 4; a test for exactly 5 would miss the prompt.
    frames(6, 0.625f);
    EXPECT_EQ(rich(kTourHudNext), "下局比赛: 6秒");
    EXPECT_FALSE(GetVisibleUI_Tournament_TaoTaiMatch());
    frames(2, 0.625f);
    EXPECT_EQ(rich(kTourHudNext), "下局比赛: 4秒");
    EXPECT_TRUE(GetVisibleUI_Tournament_TaoTaiMatch());
}

TEST_F(TournamentHudTest, BoardsAtTheEndsOfTheirNumbersCountAndShowWhole) {
    constexpr int kMax = std::numeric_limits<int32_t>::max(),
                  kMin = std::numeric_limits<int32_t>::min();
    stage(2, 1);
    openHud();
    // The largest points and the lowest time in one board: the points must not disturb the
    // drawing, and the time must end rather than count down from below zero.
    scoreboard(board(1, 0, 0, kMax, kMin));
    seconds(1);
    EXPECT_EQ(rich(kTourHudNext), "下局比赛: 0分0秒") << "a count below zero ends at once";
    // A decided match from the lowest count ends at its first firing with the label hidden.
    stage(3, 4);
    scoreboard(board(4, 2, kMax, 0, kMin));
    seconds(3);
    EXPECT_FALSE(widget(kTourHudNext)->isVisible());
    EXPECT_EQ(countdowns(), 0);
    CloseUI_Tournaments_MainUI();

    PushUI(UI_Tournament_TaoTaiMatch(board(3, kMax, kMax, 0, 5)));
    // 2147483647 twice plus one does not fit in 32 bits, so the sum has to be made in a wider
    // type. The lowest values below give -2147483648 twice plus one, -4294967295.
    EXPECT_EQ(rich(kTaoTaiBout), "4294967295") << "the bout after both counts";
    CloseUI_Tournament_TaoTaiMatch();
    PushUI(UI_Tournament_TaoTaiMatch(board(kMin, kMin, kMin, 0, 5)));
    EXPECT_EQ(rich(kTaoTaiBout), "-4294967295");
    CloseUI_Tournament_TaoTaiMatch();
}

TEST_F(TournamentHudTest, ThePromptsRoundTitleAndOneAtATime) {
    // Races 2 and 5 have a title image of their own; race 1 has none, and stands for the races
    // that fall through.
    for (int race : {2, 5, 1}) {
        PushUI(UI_Tournament_TaoTaiMatch(board(race, 0, 0, 0, 5)));
        const std::string file = dynamic_cast<engine::ImageView*>(widget(kTaoTaiTitle))->getFile();
        // The two searches agree when the file name has no xs_22_ at all, both giving npos, or
        // when it is xs_22_2. Another round's image would make them differ.
        if (race == 1)
            EXPECT_EQ(file.find("xs_22_"), file.rfind("xs_22_2"))
                << "another race keeps the layout's image";
        else
            EXPECT_EQ(file,
                      "res/UIEditor/zerarurezudare/leitai/xs_22_" + std::to_string(race) + ".png");
        // While one prompt is open a second request gives null, even for another round.
        EXPECT_EQ(UI_Tournament_TaoTaiMatch(board(3, 0, 0, 0, 5)), nullptr);
        tap(widget(kTaoTaiClose));
        frames(1);
        EXPECT_FALSE(GetVisibleUI_Tournament_TaoTaiMatch());
    }
}

}  // namespace
