// The timed world events: the info screens and their join, the in-time check, the in-event
// panel with its countdown, boss notice, ranking and exit, the next-wave notice, and the
// kill-spree carnival's screens.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ActivitiesFixture.h"
#include "about_activities.pb.h"
#include "about_activities_2.pb.h"
#include "about_logic_1.pb.h"
#include "about_logic_3.pb.h"
#include "client/activities/ActivityCalls.h"
#include "client/activities/ActivityScreens.h"
#include "client/activities/CarnivalKill.h"
#include "client/activities/NextWave.h"
#include "client/activities/WorldBattle.h"
#include "client/activities/WorldEventInfo.h"
#include "client/frame/CodePage.h"
#include "client/frame/Layout.h"
#include "client/frame/NumberText.h"
#include "client/frame/StateReset.h"
#include "client/frame/TimeManager.h"
#include "client/frame/Timer.h"
#include "client/instances/InstanceCalls.h"
#include "client/support/NodeText.h"
#include "client/world/GameScene.h"
#include "support/LogCapture.h"
#include "engine/ui/ListView.h"

namespace {

using namespace client;
using testsupport::textUnder;

// Drives the event screens as the server would: messages go in through socket.feed, frames run the
// timers, and the tests read texts and visibility back from widgets found by tag. The layouts
// loaded here must hold the tags that the tests look up.
class WorldEventsTest : public activitiestest::ActivitiesFixture {
protected:
    void SetUp() override {
        ActivitiesFixture::SetUp();
        // A file that yields nothing is a fatal failure under its own name, so the test body does
        // not run against missing widgets.
        for (const char* file : {"world_events.json", "clan_boss.json", "item_cell.json", "fuben_trips.json"}) {
            ASSERT_GT(loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/" + file), 0) << file;
        }
        client::loadDataTable("mydb_mapinfo_tbl");
    }
    std::vector<int> messages() const override { return {248, 380125, 380126, 380127}; }
    static std::string text(int tag) { return textUnder(widget(tag)); }
    // A tag with no widget counts as not shown, so EXPECT_FALSE(shown(...)) holds both for a
    // hidden widget and for one that is not there.
    static bool shown(int tag) {
        engine::Node* n = widget(tag);
        return n && n->isVisible();
    }
    // Feeds message 28-166, the demon turmoil's time left and monster count. The time is cast to
    // an unsigned field, so left must not be negative.
    void timeMessage(int left, int monsters, int total) {
        netData::stDemonTurtoilTime m;
        m.set_dwlefttime(static_cast<uint32_t>(left));
        m.set_leftnum(monsters);
        m.set_totalnum(total);
        socket.feed(make_cmd(28, 166), m);
    }
    // Runs s seconds at 60 frames each, rounded, plus one frame: seconds(1) is 61 frames and
    // seconds(2.5) is 151. The extra frame takes a 1 s timer past its firing, so the figures read
    // afterwards include it.
    void seconds(double s) { frames(static_cast<int>(s * 60 + 0.5) + 1); }
    // How many frame timers of the comment run.
    static int timersNamed(const std::string& comment) {
        // Matches the end of the timer's info with the marker in front, so that "倒计时" does not
        // also count "活动倒计时", which ends in the same characters.
        int n = 0;
        for (const auto& [id, t] : Timer_GetAllInfo()) n += t.cinfo.ends_with("注释" + comment);
        return n;
    }
    // Gives each row's texts run together, the header first: place 1, name 甲 and value 900 read
    // "1甲900". Without the list widget the result is empty, the same as for a list with no rows.
    static std::vector<std::string> rankRows() {
        std::vector<std::string> out;
        auto* list = dynamic_cast<engine::ListView*>(widget(kBattleRankList));
        if (!list) return out;
        for (engine::Widget* item : list->getItems()) out.push_back(textUnder(item));
        return out;
    }
};

TEST_F(WorldEventsTest, TheInTimeCheckIsInclusiveToTheMinute) {
    // The window is in seconds of the day and the second argument in minutes. 20 * 60 + 15 = 1215
    // minutes is exactly 72900 s, the end itself, and still counts; minute 1216 does not.
    const std::string times = "70200/72900";  // 19:30 to 20:15
    EXPECT_TRUE(activityInTime(times, 19 * 60 + 45));
    EXPECT_TRUE(activityInTime(times, 20 * 60 + 10));
    EXPECT_TRUE(activityInTime(times, 20 * 60 + 15));
    EXPECT_FALSE(activityInTime(times, 20 * 60 + 16));
    EXPECT_FALSE(activityInTime(times, 19 * 60 + 29));
    EXPECT_FALSE(activityInTime("", 600));
}

TEST_F(WorldEventsTest, TheDemonTurmoilScreenShowsItsRowAndJoinsInTimeOrNot) {
    EXPECT_FALSE(UI_ActivityView()) << "no kind";
    engine::Node* root = show(UI_ActivityView(ActivityCategory::kDemonTurtoil));
    ASSERT_TRUE(root);
    // One info screen at a time: a second opening gives nothing, even for another kind.
    EXPECT_FALSE(UI_ActivityView(ActivityCategory::kMonCity)) << "open already";
    EXPECT_EQ(text(kEventRules), "玩法说明：妖魔首领降临,合力击败它,按伤害排名领取奖励。");
    EXPECT_EQ(text(kEventConditions), "需要等级:40推荐战力:40000活动时间:每天 12:00-12:15 21:00-21:30");
    EXPECT_TRUE(TimeManager.hasSchedulerFunction("funCounter"));
    // 12:05 on the server clock's local day: inside the 12:00 window.
    TimeManager.SynServerTimeSeconds(1699963500);
    // 1699963500 is 43500 s into its UTC day, which is 12:05. In another zone the local hour would
    // differ and the window be missed, so the zone is fixed before the refresh; tzset makes the C
    // library take up the new value.
    setenv("TZ", "UTC", 1);
    tzset();
    UpdateUI_ActivityView();
    EXPECT_TRUE(widget(kEventJoin)->getChildByTag(kJoinGlowTag));
    // An hour later is 13:05, between the two windows, so the refresh must take the glow off
    // again.
    TimeManager.SynServerTimeSeconds(1699963500 + 3600);
    UpdateUI_ActivityView();
    EXPECT_FALSE(widget(kEventJoin)->getChildByTag(kJoinGlowTag));
    // The variable belongs to the whole process; left set, it would keep later tests on UTC.
    unsetenv("TZ");
    tzset();

    // The last refresh left the button without its glow, yet the tap still sends the join request.
    // The glow is a hint and does not gate the button.
    tap(widget(kEventJoin));
    frames(1);
    EXPECT_EQ(socket.last<netData::stQueryJoinDayActivity>(make_cmd(9, 24))._index(), 9);
    EXPECT_FALSE(GetVisibleUI_ActivityView());
    // The scheduler function must go with the screen, or it would go on running for widgets that
    // are no longer there.
    EXPECT_FALSE(TimeManager.hasSchedulerFunction("funCounter"));
}

TEST_F(WorldEventsTest, TheSpiritStoneScreenJoinsItsContest) {
    show(UI_Catch_JS());
    EXPECT_EQ(text(kStonesLevel), "35");
    EXPECT_EQ(text(kStonesPower), "30000");
    EXPECT_EQ(widget(kStonesRewards)->getChildren().size(), 2u);
    EXPECT_TRUE(widget(kStonesJoin)->getChildByTag(kJoinGlowTag));
    tap(widget(kStonesJoin));
    frames(1);
    // The contest joins under index 2, the same number that opens its in-event panel in the
    // ranking test below.
    EXPECT_EQ(socket.last<netData::stQueryJoinDayActivity>(make_cmd(9, 24))._index(), 2);
    EXPECT_FALSE(GetVisibleUI_Catch_JS());
}

TEST_F(WorldEventsTest, TheDemonTurmoilPanelCountsDownWithTheBossNoticeAndRanks) {
    GameScene_SetNowMapID(kBossMap);
    show(UI_ActBattleView(9));
    EXPECT_TRUE(shown(kBattleFrame));
    EXPECT_TRUE(shown(kBattleRankPanel)) << "open at start";
    // The catch layer exists only along with the open ranking; hiding the ranking by the toggle
    // below removes it too.
    EXPECT_TRUE(actBattleCatchLayer());
    // The boss notice counts down to 870 s left: 880 gives 10, and 860 is past that point, so the
    // later message hides the line.
    timeMessage(880, 12, 20);
    frames(1);
    EXPECT_EQ(text(kBattleBossNotice), "Boss将在10秒后出现");
    EXPECT_EQ(text(kBattleMonsters), "12/20");
    const std::string start = text(kBattleCountdown);
    seconds(1);
    EXPECT_NE(text(kBattleCountdown), start) << "counted down a second";
    EXPECT_EQ(text(kBattleBossNotice), "Boss将在9秒后出现");
    timeMessage(860, 12, 20);
    frames(1);
    EXPECT_FALSE(shown(kBattleBossNotice)) << "past the boss's arrival";

    ActBattle_RankData rank;
    rank.myRankNo = 2;
    rank.myInfo = {activitiestest::kMe, 300};
    rank.playersInfo = {{"甲", 900}, {activitiestest::kMe, 300}};
    // Hands the ranking straight to the panel without a server message; it is still drawn only at
    // the next frame.
    UpdateUI_ActBattleView(rank);
    frames(1);
    EXPECT_EQ(text(kBattleOwnPlace), "当前排名：2");
    EXPECT_EQ(text(kBattleOwnValue), "积累伤害：300");
    EXPECT_EQ(rankRows(), (std::vector<std::string>{"排名玩家名称积累伤害", "1甲900", "2我300"}));

    // The toggle hides the ranking, then a tap on the catch layer after showing it again.
    tap(widget(kBattleToggle));
    frames(10);
    EXPECT_FALSE(shown(kBattleRankPanel));
    EXPECT_FALSE(actBattleCatchLayer());

    tap(widget(kBattleExit));
    frames(1);
    ASSERT_TRUE(lastFuBenTrips());
    EXPECT_EQ(lastFuBenTrips()->text, "确认退出【妖魔动荡】活动？");
    // The exit button only asks. The confirmation's callback, called directly here, sends 9-13 and
    // closes the panel, after which the kind reads 0.
    lastFuBenTrips()->onOk();
    EXPECT_EQ(socket.count(make_cmd(9, 13)), 1);
    EXPECT_EQ(actBattleKind(), 0);
}

TEST_F(WorldEventsTest, TheSpiritStoneRankingShowsNotRankedAndTheInvasionNone) {
    GameScene_SetNowMapID(1001);
    show(UI_ActBattleView(2));
    netData::stJSBattleInfo m;
    // The own points come in a field of their own, and the player's name is not among the lines.
    // The place therefore reads as not ranked while the value is still 5.
    m.set__mypoint(5);
    m.set_lefttime(100);
    auto* e = m.add_infos();
    e->set_szname(Return_ASC("甲"));
    e->set__point(50);
    socket.feed(make_cmd(28, 60), m);
    frames(1);
    EXPECT_EQ(text(kBattleOwnPlace), "当前排名：未入榜");
    EXPECT_EQ(text(kBattleOwnValue), "本次活动积分：5");
    EXPECT_EQ(rankRows(), (std::vector<std::string>{"排名玩家名称积分", "1甲50"}));
    EXPECT_FALSE(shown(kBattleMonsters)) << "the contest counts no monsters";
    // The counter is hidden, not removed, and keeps its starting text.
    EXPECT_EQ(text(kBattleMonsters), "0/0");

    // Opens the invasion's panel while the contest's is still up, then feeds the same ranking
    // message: the kind of the open panel decides whether a ranking is drawn.
    show(UI_ActBattleView(3));
    EXPECT_FALSE(shown(kBattleToggle)) << "the invasion has no ranking";
    socket.feed(make_cmd(28, 60), m);
    frames(1);
    EXPECT_TRUE(rankRows().empty());
    notice(3, false);
    EXPECT_EQ(actBattleKind(), 0) << "a closing notice closes the panel";
}

// A ranking longer than the panel keeps is cut to its first 100 lines, once logged; the own
// place and value stay as the message gives them (the points ranking's found over all of it).
TEST_F(WorldEventsTest, ALongRankingKeepsAndDrawsItsFirstHundredLines) {
    constexpr int kSent = 1000;
    testsupport::LogCapture log;
    GameScene_SetNowMapID(1001);
    show(UI_ActBattleView(9));
    netData::stBossRoomRank boss;
    // No line sent carries the player's name, so place 700 and value 42 can come only from the
    // message's own fields.
    boss.set_myrankno(700);
    boss.mutable_myinfo()->set_szname(Return_ASC(activitiestest::kMe));
    boss.mutable_myinfo()->set_damage(42);
    for (int i = 0; i < kSent; ++i) {
        auto* p = boss.add_playersinfo();
        p->set_szname(Return_ASC("甲" + std::to_string(i + 1)));
        // Damage falls from 1000 to 1, so the lines arrive in ranking order. Place 100 is i = 99,
        // name 甲100 with 1000 - 99 = 901, which reads "100甲100901".
        p->set_damage(kSent - i);
    }
    socket.feed(make_cmd(2, 104), boss);
    frames(1);
    std::vector<std::string> rows = rankRows();
    ASSERT_EQ(rows.size(), 101u) << "the header and 100 lines";
    EXPECT_EQ(rows[100], "100甲100901");
    EXPECT_EQ(text(kBattleOwnPlace), "当前排名：700");
    EXPECT_EQ(text(kBattleOwnValue), "积累伤害：42");
    EXPECT_EQ(log.count("2-104: 1000 players"), 1);

    show(UI_ActBattleView(2));
    netData::stJSBattleInfo points;
    points.set__mypoint(7);
    points.set_lefttime(100);
    // Points rising with the message order, the own line at points 500: place 500 once sorted.
    for (int i = 0; i < kSent; ++i) {
        auto* e = points.add_infos();
        e->set_szname(Return_ASC(i == 500 ? activitiestest::kMe : "乙" + std::to_string(i)));
        // Points equal the index, so the best line comes last. Cutting before sorting would keep
        // points 0 to 99; sorted first, the kept lines run from 999 down to 900.
        e->set__point(i);
    }
    socket.feed(make_cmd(28, 60), points);
    frames(1);
    rows = rankRows();
    ASSERT_EQ(rows.size(), 101u);
    EXPECT_EQ(rows[1], "1乙999999") << "sorted before it is cut";
    EXPECT_EQ(rows[100], "100乙900900");
    // The 499 lines with points 501 to 999 stand above the own 500, giving place 500. That is far
    // outside the 100 kept lines, so the place has to be found before the cut.
    EXPECT_EQ(text(kBattleOwnPlace), "当前排名：500");
    EXPECT_EQ(text(kBattleOwnValue), "本次活动积分：7");
    EXPECT_EQ(log.count("28-60: 1000 players"), 1);

    // Exactly 100 lines are no fault.
    points.mutable_infos()->DeleteSubrange(100, kSent - 100);
    socket.feed(make_cmd(28, 60), points);
    frames(1);
    EXPECT_EQ(rankRows().size(), 101u);
    // The log is not cleared in between, so the count of 1 is the earlier message's line; the
    // message of exactly 100 added none.
    EXPECT_EQ(log.count("players in the points ranking"), 1);
}

// A burst of rankings and time messages draws the panel once, at the frame, from the last of
// each; the monster count follows each message; a ranking for a panel closed since is dropped.
TEST_F(WorldEventsTest, ABurstDrawsTheLastRankingAndCountdownAtTheFrame) {
    GameScene_SetNowMapID(kBossMap);
    show(UI_ActBattleView(9));
    for (int n = 1; n <= 1000; ++n) {
        netData::stBossRoomRank boss;
        boss.set_myrankno(1);
        boss.mutable_myinfo()->set_damage(n);
        auto* p = boss.add_playersinfo();
        p->set_szname(Return_ASC("甲"));
        p->set_damage(n);
        socket.feed(make_cmd(2, 104), boss);
        // Integer division makes the time fall by 1 s every ten messages, from 1000 to 900 at n =
        // 1000. Only the last values, 900 s left and damage 1000, may show once the frame runs.
        timeMessage(1000 - n / 10, n, 2000);
    }
    EXPECT_TRUE(rankRows().empty()) << "the ranking waits for the frame";
    EXPECT_EQ(text(kBattleMonsters), "1000/2000");
    // Without this, a burst could leave one countdown timer per message, each taking seconds off;
    // after the frame exactly one must run.
    EXPECT_EQ(timersNamed("活动倒计时"), 0) << "the countdown stops until the frame starts it again";
    frames(1);
    EXPECT_EQ(rankRows(), (std::vector<std::string>{"排名玩家名称积累伤害", "1甲1000"}));
    EXPECT_EQ(text(kBattleOwnValue), "积累伤害：1000");
    EXPECT_EQ(text(kBattleCountdown), Return_BigTime_All(900));
    EXPECT_EQ(text(kBattleBossNotice), "Boss将在30秒后出现");
    EXPECT_EQ(timersNamed("活动倒计时"), 1);
    seconds(1);
    // The timer fires a little over 1 s after the start, so 900 drops to just under 899 and is
    // shown as 898.
    EXPECT_EQ(text(kBattleCountdown), Return_BigTime_All(898)) << "a second and a frame's overshoot off, floored";

    netData::stBossRoomRank late;
    late.mutable_myinfo()->set_damage(5);
    // This ranking is still waiting for a frame when the panel is opened again, and must be
    // discarded with the panel it was meant for.
    socket.feed(make_cmd(2, 104), late);
    show(UI_ActBattleView(9));
    frames(1);
    EXPECT_TRUE(rankRows().empty()) << "the panel opened again draws no ranking of the one before";
    EXPECT_NE(text(kBattleOwnValue), "积累伤害：5");
}

TEST_F(WorldEventsTest, TheNextWaveNoticeCountsWavesAndWaits) {
    EXPECT_FALSE(UI_NextWave(29, 10)) << "the last 30 s open nothing";
    EXPECT_FALSE(nextWaveEventLeft());
    // A wait of 999 opens no notice, but the event's 600 s are still stored; the first tick that
    // finds no notice clears them.
    EXPECT_FALSE(UI_NextWave(600, 999));
    EXPECT_EQ(nextWaveEventLeft(), 600);
    seconds(1);
    EXPECT_FALSE(nextWaveEventLeft()) << "no panel: unset a second later";

    show(UI_NextWave(600, 5));
    // The count starts one above the wait given, 5 + 1 = 6, so that after the first second it
    // stands at about 5.
    EXPECT_EQ(text(kWaveCount), "6");
    EXPECT_TRUE(shown(kWaveCount));
    seconds(1);
    EXPECT_NEAR(nextWaveCountdown(), 5, 0.1);
    // The expected text is taken from the live countdown, because a frame's overshoot decides on
    // which side of a whole number it falls.
    EXPECT_EQ(text(kWaveCount), std::to_string(static_cast<int>(std::floor(nextWaveCountdown()))));
    // A new wave restarts the countdown at 31 while the text shows 30 at once. When it runs out,
    // the count gives way to the waiting caption and the notice stays open.
    UpdateUI_NextWave(2);
    EXPECT_EQ(text(kWaveCount), "30");
    seconds(1);
    EXPECT_NEAR(nextWaveCountdown(), 30, 0.1) << "restarted at 31, one second a second";
    seconds(31);
    EXPECT_TRUE(shown(kWaveWaitCaption));
    EXPECT_FALSE(shown(kWaveCount));
    EXPECT_EQ(text(kWaveWaitLine), " 剩余时间大于30秒");
    UpdateUI_NextWave(5);
    // 32 s outlasts the 31 s countdown; for this wave running out closes the notice, where wave 2
    // went on to wait.
    seconds(32);
    EXPECT_FALSE(GetVisibleUI_NextWave()) << "wave 5's countdown closes the notice";

    // A wait of 0 starts on the waiting caption, and an update to wave 0 shows message 248 and
    // closes the notice.
    show(UI_NextWave(600, 0));
    EXPECT_TRUE(shown(kWaveWaitCaption));
    UpdateUI_NextWave(0);
    EXPECT_TRUE(shownMsg(248));
    EXPECT_FALSE(GetVisibleUI_NextWave());
}

TEST_F(WorldEventsTest, TheInvasionTimeMessageOpensTheNoticeAlsoWithThePanelClosed) {
    netData::stMonCityTime m;
    m.set_dwlefttime(300);
    m.set_leftnum(3);
    m.set_totalnum(9);
    m.set_dwnextwave(12);
    socket.feed(make_cmd(28, 177), m);
    frames(2);
    EXPECT_TRUE(GetVisibleUI_NextWave());
    // Shows 12 + 1, as for any wait; two frames are too few for the 1 s timer to have fired.
    EXPECT_EQ(text(kWaveCount), "13");
    show(UI_ActBattleView(3));
    EXPECT_FALSE(GetVisibleUI_NextWave()) << "the panel's opening closes the notice";
}

TEST_F(WorldEventsTest, TheCarnivalInfoScreenGoesAndFliesByTheRules) {
    role(30).viplvl = 1;
    show(UI_Carnival_Kill());
    EXPECT_TRUE(shown(kCarnivalVip));
    EXPECT_EQ(text(kCarnivalVipText), "需要VIP2");
    EXPECT_TRUE(shown(kCarnivalTarget));
    tap(widget(kCarnivalFly));
    frames(1);
    EXPECT_TRUE(shownMsg(380125));
    EXPECT_EQ(socket.count(make_cmd(2, 63)), 0);
    tap(widget(kCarnivalGo));
    frames(1);
    EXPECT_TRUE(shownMsg(380127)) << "the carnival is not open";

    // The level is raised on the player while the screen stays open, so the tap must read it
    // afresh. Flying then passes both rules, VIP level and open carnival, and closes the screen.
    Player_GetPlayers()->viplvl = 3;
    snapshot({{6, true, 0}});
    tap(widget(kCarnivalFly));
    frames(1);
    const auto fly = socket.last<netData::stQueryFlyMove>(make_cmd(2, 63));
    EXPECT_EQ(fly.flytype(), 5);
    EXPECT_EQ(fly.parmvalue(), 9201);
    EXPECT_FALSE(GetVisibleUI_Carnival_Kill());
}

TEST_F(WorldEventsTest, TheCarnivalPanelFollowsTheEventAndTheMapAndCountsDown) {
    snapshot({{6, true, 0}});
    GameScene_SetNowMapID(9201);
    // Looks at the event's state and the current map together, so both are set before the call.
    g_CarnivalKill();
    frames(2);
    ASSERT_TRUE(GetVisibleUI_Carnival_Kill2());
    EXPECT_EQ(carnivalFigures().scorePerKill, 10);
    netData::stSendKPInfo info;
    info.set_dwlefttime(65);
    info.set_dwtargetcnt(500);
    socket.feed(make_cmd(28, 171), info);
    netData::stSendKPKillNum kills;
    kills.set_ntotalkillcnt(120);
    kills.set_nmykillcnt(7);
    socket.feed(make_cmd(28, 172), kills);
    EXPECT_EQ(text(kCarnivalKills), "120/500");
    EXPECT_EQ(text(kCarnivalOwnKills), "7");
    // Score is own kills times the score per kill: 7 * 10 = 70.
    EXPECT_EQ(text(kCarnivalScore), "70");
    EXPECT_TRUE(shown(kCarnivalOwnKills)) << "on the bracket's map";
    seconds(2.5);
    // 151 frames hold two firings of the 1 s timer, so 65 becomes 63, less the overshoot.
    EXPECT_NEAR(carnivalFigures().timeLeft, 63, 0.2);

    // Two toggle taps within a slide: the second is ignored.
    const float y = widget(kCarnivalBody)->getPositionY();
    tap(widget(kCarnivalToggle));
    frames(2);
    EXPECT_TRUE(carnivalSliding());
    tap(widget(kCarnivalToggle));
    frames(8);
    EXPECT_FALSE(carnivalSliding());
    // One slide moves the body by 110; a second tap that counted would have sent it back.
    EXPECT_FLOAT_EQ(widget(kCarnivalBody)->getPositionY(), y + 110);

    role(55);  // into the next bracket on the old map: the line offers the new map
    // The map is still 9201 while level 55 belongs to another bracket, so the own kills are
    // replaced by the line.
    g_CarnivalKill();
    EXPECT_FALSE(shown(kCarnivalOwnKills));
    EXPECT_TRUE(shown(kCarnivalLine));

    notice(6, false);
    EXPECT_FALSE(GetVisibleUI_Carnival_Kill2());
    seconds(2);
    EXPECT_NEAR(carnivalFigures().timeLeft, 61, 0.2) << "the countdown outlives the panel";
}

// The carnival's countdown from the longest time the server can send runs with the panel
// closed, ends at 0, and ends with the client's state reset.
TEST_F(WorldEventsTest, TheCarnivalCountdownRunsToZeroOrToTheReset) {
    constexpr uint32_t kLongest = std::numeric_limits<uint32_t>::max();
    netData::stSendKPInfo info;
    info.set_dwlefttime(kLongest);
    info.set_dwtargetcnt(5);
    socket.feed(make_cmd(28, 171), info);
    seconds(3.1);
    // Near 2^32 a float moves in steps of 256 and could not lose a single second, so this holds
    // only if the time left is kept in double precision.
    EXPECT_NEAR(carnivalFigures().timeLeft, kLongest - 3.0, 0.1);
    EXPECT_EQ(timersNamed("杀敌狂欢倒计时"), 1);
    // A new message replaces the running time. 3.1 s is longer than the 2 s left, so the countdown
    // must stop at exactly 0 and not go below.
    info.set_dwlefttime(2);
    socket.feed(make_cmd(28, 171), info);
    seconds(3.1);
    EXPECT_EQ(carnivalFigures().timeLeft, 0);
    EXPECT_EQ(timersNamed("杀敌狂欢倒计时"), 0) << "ended at 0";

    info.set_dwlefttime(kLongest);
    socket.feed(make_cmd(28, 171), info);
    const size_t before = Timer_GetAllInfo().size();
    resetClientState();
    EXPECT_EQ(timersNamed("杀敌狂欢倒计时"), 0);
    EXPECT_EQ(carnivalFigures().timeLeft, 0);
    EXPECT_LT(Timer_GetAllInfo().size(), before);
}

// The invasion's time message of the longest times: the panel's countdown and the notice's two
// timers count on while they are open and end with the notice and the panel, or with the
// client's state reset.
TEST_F(WorldEventsTest, TheInvasionCountdownsEndWithTheirPanelsOrTheReset) {
    constexpr uint32_t kLongest = std::numeric_limits<uint32_t>::max();
    // The first timer is the panel's, the other two the notice's; running() reports them in this
    // order.
    const char* const kTimers[] = {"活动倒计时", "倒计时", "下一波怪物倒计时"};
    auto running = [&] {
        std::vector<int> out;
        for (const char* name : kTimers) out.push_back(timersNamed(name));
        return out;
    };
    netData::stMonCityTime m;
    m.set_dwlefttime(kLongest);
    m.set_leftnum(3);
    m.set_totalnum(9);
    m.set_dwnextwave(kLongest);
    // Round 0 closes the notice and then the panel, round 1 only the panel, round 2 resets the
    // client. The reset comes last because it clears the state the other rounds build on.
    for (int closing = 0; closing < 3; ++closing) {
        SCOPED_TRACE(closing);
        show(UI_ActBattleView(3));
        // The message must follow the panel's opening, since opening the panel closes a notice
        // already up.
        socket.feed(make_cmd(28, 177), m);
        // Two firings of the 1 s timers, a frame past each second.
        seconds(2.1);
        EXPECT_EQ(running(), (std::vector<int>{1, 1, 1}));
        EXPECT_EQ(text(kBattleCountdown), Return_BigTime_All(kLongest - 3.0));
        // The count starts at kLongest + 1, which 32 bits cannot hold. Two firings and their
        // overshoot leave just under kLongest - 1, shown floored as kLongest - 2.
        EXPECT_EQ(text(kWaveCount), std::to_string(int64_t{kLongest} - 2));
        EXPECT_NEAR(*nextWaveEventLeft(), kLongest - 2.0, 0.1);
        if (closing == 0) {
            // The notice closes first: its timers end; the panel's runs on.
            CloseUI_NextWave();
            seconds(1.1);
            EXPECT_EQ(running(), (std::vector<int>{1, 0, 0}));
            EXPECT_FALSE(nextWaveEventLeft());
            CloseUI_ActBattleView();
        } else if (closing == 1) {
            // The notice is left open on purpose: closing the panel alone must end the notice's
            // two timers as well.
            CloseUI_ActBattleView();
        } else {
            resetClientState();
            // The reset has to end the timers at once, so no time passes before this check, unlike
            // in the other rounds.
            EXPECT_EQ(running(), (std::vector<int>{0, 0, 0}));
            EXPECT_FALSE(nextWaveEventLeft());
            return;
        }
        seconds(1.1);
        EXPECT_EQ(running(), (std::vector<int>{0, 0, 0}));
        EXPECT_FALSE(nextWaveEventLeft());
    }
}

}  // namespace
