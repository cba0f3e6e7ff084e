// The beast hunt: the find screen's texts and its walk and fly refusals, the challenge dialog
// with its greeting and refusals, the fight panel's clock, kill marker and leave, the reward
// dialog with its cells, countdown claim and answers, and the one rest-time countdown.
#include <gtest/gtest.h>

#include <limits>

#include "about_activities_2.pb.h"
#include "about_activities_4.pb.h"
#include "about_logic_1.pb.h"
#include "about_quest.pb.h"
#include "client/activities/ActivityCalls.h"
#include "client/activities/ActivityMsg.h"
#include "client/activities/ActivityScreens.h"
#include "client/activities/BeastHunt.h"
#include "client/activities/DayActivities.h"
#include "client/frame/DataTables.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/StateReset.h"
#include "client/frame/Timer.h"
#include "client/shop/ShopFixture.h"
#include "client/support/LaidText.h"
#include "client/world/ActorPlates.h"
#include "client/world/GameScene.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

using namespace client;

namespace {

// Drives the hunt through its message handlers and through taps on the open screens. The hunt
// keeps its state outside the fixture (target, rest time, completion flag, open notice), so set-up
// and tear-down both reset it.
class BeastHuntTest : public shoptest::ShopFixture {
protected:
    BeastHuntTest() : ShopFixture({"beast_hunt.json", "sys_tips_2.json", "item_cell.json"}) {}
    void SetUp() override {
        ShopFixture::SetUp();
        // The hunt's tables are declared first, and the loop below then loads the rows by table
        // name.
        declareBeastHuntTables();
        for (const char* t : {kBeastTable, "mydb_huodong_tbl", "mydb_npcgen_tbl", "mydb_String_tbl", "mydb_mapinfo_tbl"})
            loadDataTable(t);
        resetBeastHunt();
        resetDayActivities();
        // Level 35 lies inside the brackets of the sample rows and VIP 2 is enough to fly, so by
        // default a test meets no refusal on either ground; a test that wants one changes the
        // value itself.
        role()->Attribute->Level = 35;
        role()->viplvl = 2;
        for (int id : {kBeastVipMsg, kBeastClosedMsg, kBeastOnWayMsg, kBeastHereMsg, kBeastAwardRefusedMsg}) keep(id);
    }
    // Closes all five screens whatever the test left open, so a test may end with any of them up.
    // The closers therefore have to accept a screen that is already closed. The state is reset
    // after them, because closing the fight panel still writes the completion flag.
    void TearDown() override {
        CloseUI_QiShou_Find();
        CloseUI_QiShou_Dia();
        CloseUI_QiShou_Display();
        CloseUI_Qishou_TiShi();
        CloseUI_QiShou_Reward();
        resetBeastHunt();
        resetDayActivities();
        ShopFixture::TearDown();
    }
    // Opens or closes the hunt the way the server does, through the 9-48 handler, so that the
    // handler's side effects, such as the request for the rest time, happen too.
    static void huntOpen(bool open) {
        netData::stNoticeActivityState m;
        m.set__index(static_cast<int32_t>(kBeastHuntActivity));
        m.set_is_open(open);
        CallBack_9_48(m);
    }
    static engine::Node* at(engine::Node* root, int tag) { return root ? FindWidByTag(root, tag, "") : nullptr; }
    // A missing widget and one that is not a plain Text both give an empty string. Texts laid out
    // in pieces are read with laidWords instead.
    static std::string textOf(engine::Node* root, int tag) {
        auto* t = dynamic_cast<engine::Text*>(at(root, tag));
        return t ? t->getString() : "";
    }
    // Turns seconds into frames at 60 a second. The added half rounds to the nearest frame, since
    // a product such as 1.05 * 60 may land just under 63 and would be cut to 62.
    void seconds(double s) { frames(static_cast<int>(s * 60 + 0.5)); }
};

TEST_F(BeastHuntTest, TheFindScreenShowsTheBracketAndItsButtonsRefuseAsTheyShould) {
    QiShou_Num().QiShou_UsedNum = 3;
    QiShou_Num().QiShou_TotalNum = 10;
    // Level 35 fits more than one row, and the first match in key order wins. Level 5 fits another
    // row, and 401 lies outside them all, which gives no bracket.
    EXPECT_EQ(qiShouBracket(35), 60101) << "rows met in key order: 60101 before 310203";
    EXPECT_EQ(qiShouBracket(5), 310613);
    EXPECT_FALSE(qiShouBracket(401));
    // Set before the screen is pushed, so that it is built for a player below the VIP limit and
    // shows the VIP panel.
    role()->viplvl = 1;
    PushUI(UI_QiShou_Find());
    engine::Node* root = qiShouFindRoot();
    ASSERT_TRUE(root);
    frames(5);
    EXPECT_EQ(textOf(root, kFindLevel), "45");
    EXPECT_EQ(textOf(root, kFindFighting), "45000");
    EXPECT_EQ(testsupport::laidWords(at(root, kFindCount)), "3/10");
    EXPECT_EQ(testsupport::laidWords(at(root, kFindHint)), "您当前35级,请前往青竹林追踪奇兽");
    EXPECT_TRUE(at(root, kFindVipPanel)->isVisible()) << "below VIP 2";
    EXPECT_EQ(textOf(root, kFindVipText), "需要 VIP2");

    socket.clear();
    // The hunt has had no opening notice yet, so both refusals apply here; the message seen tells
    // which check runs first.
    tap(at(root, kFindFly));
    EXPECT_TRUE(showed(kBeastVipMsg)) << "VIP first, even outside the hours";
    role()->viplvl = 2;
    tap(at(root, kFindFly));
    EXPECT_TRUE(showed(kBeastClosedMsg)) << "no entry for the hunt counts as closed";
    tap(at(root, kFindWalk));
    // Covers the three refused taps since the socket was cleared: none of them may have sent a
    // move request.
    EXPECT_EQ(socket.count(make_cmd(2, 63)), 0);

    huntOpen(true);
    EXPECT_EQ(socket.count(make_cmd(28, 170)), 1) << "the opening asks the rest time";
    // Puts the player on the beast's own map. Walking is then refused, while flying still goes
    // out, because it leads to the beast itself (60101) and not just to the map.
    GameScene_SetNowMapID(1002);
    tap(at(root, kFindWalk));
    EXPECT_TRUE(showed(kBeastHereMsg));
    EXPECT_TRUE(qiShouFindRoot()) << "already there: the screen stays";
    tap(at(root, kFindFly));
    const auto fly = socket.last<netData::stQueryFlyMove>(make_cmd(2, 63));
    EXPECT_EQ(fly.flytype(), 1);
    EXPECT_EQ(fly.parmvalue(), 60101);
    EXPECT_FALSE(qiShouFindRoot());

    // No bracket: the map is "无" and walk and fly do nothing.
    role()->Attribute->Level = 500;
    EXPECT_EQ(QiShou_AddMapName(), "无");
}

TEST_F(BeastHuntTest, TheChallengeDialogGreetsOrRefusesTheBeastLastClicked) {
    // Without a result code the dialog opens as a greeting. The other arguments, 77, 60101, 12 and
    // 34, are remembered as the target, and the challenge button sends 77, 12 and 34 back in
    // 28-167.
    UI_QiShou_Dia(std::nullopt, 77, 60101, 12, 34);
    engine::Node* root = qiShouDiaRoot();
    ASSERT_TRUE(root);
    EXPECT_EQ(textOf(root, kDiaName), "奇兽");
    EXPECT_EQ(dynamic_cast<engine::ImageView*>(at(root, kDiaPortrait))->getFile(), "res/img/Face/60101.png");
    EXPECT_EQ(testsupport::laidWords(at(root, kDiaText)), "    吼！区区凡人，也敢来追踪本兽？");
    EXPECT_TRUE(at(root, kDiaChallenge)->isVisible());
    EXPECT_FALSE(at(root, kDiaOk)->isVisible());
    socket.clear();
    tap(at(root, kDiaChallenge));
    EXPECT_FALSE(qiShouDiaRoot());
    const auto sent = socket.last<netData::stJoinKillBeast>(make_cmd(28, 167));
    EXPECT_EQ(sent.dwtmpid(), 77u);
    EXPECT_EQ(sent.xdes(), 12);
    EXPECT_EQ(sent.ydes(), 34);

    // Each text is indented by four blanks.
    struct Case {
        int code;
        const char* text;
    };
    // Code 9 stands for any code without a text of its own: the dialog still opens, with an empty
    // text and the OK button.
    const Case cases[] = {
        {1, "    30~60级的玩家才能挑战"},
        {2, "    抱歉!今日你已参与击杀了10次奇兽,请您歇歇手吧"},
        {3, "    抱歉!我已经被其他玩家挑战"},
        {4, "    抱歉!不在活动时间内,无法击杀！"},
        {9, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        netData::stJoinKillBeast m;
        m.set_retcode(c.code);
        // The reply carries no beast, so the dialog takes the name from the target remembered at
        // the last greeting. This is why a refusal can be shown after the greeting dialog has
        // closed.
        CallBack_28_167(m);
        engine::Node* refusal = qiShouDiaRoot();
        ASSERT_TRUE(refusal);
        EXPECT_EQ(textOf(refusal, kDiaName), "奇兽") << "the beast last clicked";
        EXPECT_EQ(testsupport::laidWords(at(refusal, kDiaText)), c.text);
        EXPECT_FALSE(at(refusal, kDiaChallenge)->isVisible());
        EXPECT_TRUE(at(refusal, kDiaOk)->isVisible());
        tap(at(refusal, kDiaOk));
        EXPECT_FALSE(qiShouDiaRoot());
    }
    // A message left at its defaults has result code 0, which means admitted, so no dialog may
    // appear.
    netData::stJoinKillBeast admitted;
    CallBack_28_167(admitted);
    EXPECT_FALSE(qiShouDiaRoot());

    // A beast whose greeting has no string row.
    UI_QiShou_Dia(std::nullopt, 78, 310203);
    EXPECT_EQ(testsupport::laidWords(at(qiShouDiaRoot(), kDiaText)), "    你真要挑战我么！！");
    EXPECT_EQ(qiShouTarget().xDes, 12) << "an argument not given keeps its member";
}

TEST_F(BeastHuntTest, TheFightPanelCountsDownAndLeavesAfterTheKillOrAsksFirst) {
    EXPECT_EQ(qiShouClock(0), "00:00");
    // The clock takes milliseconds and drops the remainder: 61999 is 61 whole seconds, shown as
    // 01:01. Minutes are not wrapped into hours, so 6005000 gives 100:05.
    EXPECT_EQ(qiShouClock(61999), "01:01");
    EXPECT_EQ(qiShouClock(6000000 + 5000), "100:05");

    PushUI(UI_QiShou_Display(3500));
    engine::Node* root = qiShouDisplayRoot();
    ASSERT_TRUE(root);
    EXPECT_EQ(textOf(root, kHuntFightTime), "00:03");
    // Runs past the 3.5 seconds given, so that a clock which went on counting below zero would
    // show here.
    seconds(5.2);
    EXPECT_EQ(textOf(root, kHuntFightTime), "00:00") << "and no lower";

    socket.clear();
    tap(at(root, kHuntFightLeave));
    ASSERT_TRUE(qishouTiShiRoot()) << "before the kill the player is asked";
    EXPECT_EQ(testsupport::laidWords(at(qishouTiShiRoot(), 15321)), "奇兽还未死亡,是否确定离开？");
    // This button of the question means stay: it closes the question and sends nothing. The button
    // tapped further down, 9175, confirms and sends 7-51.
    tap(at(qishouTiShiRoot(), 51172));
    EXPECT_FALSE(qishouTiShiRoot());
    EXPECT_EQ(socket.count(make_cmd(7, 51)), 0);
    tap(at(root, kHuntFightLeave));
    tap(at(qishouTiShiRoot(), 9175));
    EXPECT_EQ(socket.count(make_cmd(7, 51)), 1);

    netData::stSendKBResult kill;
    kill.set_dwnpcid(60101);
    // The kill result does three things at once that are checked below: it sets the completion
    // flag, hangs the marker on the leave button and opens the reward dialog.
    CallBack_28_168(kill);
    EXPECT_TRUE(getComplete_FuBen());
    frames(1);
    engine::Node* mark = at(root, kHuntFightLeave)->getChildByTag(kKillMarkTag);
    ASSERT_TRUE(mark);
    frames(60);
    EXPECT_NEAR(mark->getRotation(), 90, 2.5) << "the marker has swung in";
    EXPECT_TRUE(qiShouRewardRoot());
    CloseUI_QiShou_Reward();
    tap(at(root, kHuntFightLeave));
    // The count runs on from the confirmed leave above, so 2 means exactly one more request, this
    // time without a question.
    EXPECT_EQ(socket.count(make_cmd(7, 51)), 2) << "after the kill it leaves at once";
    EXPECT_FALSE(getComplete_FuBen());
    EXPECT_FALSE(qishouTiShiRoot());

    // Leaving has just cleared the flag, so it is set again by hand to show that closing the panel
    // clears it as well.
    setComplete_FuBen(true);
    CloseUI_QiShou_Display();
    EXPECT_FALSE(getComplete_FuBen()) << "closing the panel clears the flag";
}

// Kill results while the fight panel is open: the leave button carries one marker with one
// swing, whatever the number of results, and the marker swings from the last.
TEST_F(BeastHuntTest, KillResultsKeepOneMarkerWithOneSwingOnTheLeaveButton) {
    // Timers are recognised by the end of their info text, so a change to that label in the
    // marker's code has to be made here too, or the count drops to 0.
    auto markerTimers = [] {
        int n = 0;
        for (const auto& [id, t] : Timer_GetAllInfo()) n += t.cinfo.ends_with("注释奇兽击杀标记");
        return n;
    };
    // Ten minutes on the clock, so the fight time cannot run out during the test.
    PushUI(UI_QiShou_Display(600000));
    engine::Node* root = qiShouDisplayRoot();
    ASSERT_TRUE(root);
    netData::stSendKBResult kill;
    kill.set_dwnpcid(60101);
    // All the results arrive before a frame runs, so markers or timers that piled up would be seen
    // together in the counts below.
    for (int n = 0; n < 1000; ++n) CallBack_28_168(kill);
    frames(2);
    engine::Node* leave = at(root, kHuntFightLeave);
    int marks = 0;
    for (const auto& child : leave->getChildren()) marks += child->getTag() == kKillMarkTag;
    EXPECT_EQ(marks, 1);
    EXPECT_EQ(markerTimers(), 1) << "the swing of a marker taken off ends with it";
    frames(60);
    EXPECT_NEAR(leave->getChildByTag(kKillMarkTag)->getRotation(), 90, 2.5);
    CloseUI_QiShou_Reward();
    CloseUI_QiShou_Display();
    // The swing belongs to the marker and has to end when the panel that holds the button is
    // closed.
    EXPECT_EQ(markerTimers(), 0);
}

TEST_F(BeastHuntTest, TheRewardShowsItsCellsClaimsOnceAtZeroAndFliesOnSuccess) {
    netData::stSendKBResult kill;
    kill.set_dwnpcid(310203);
    CallBack_28_168(kill);
    engine::Node* root = qiShouRewardRoot();
    ASSERT_TRUE(root);
    EXPECT_EQ(qiShouRewardIcons().size(), 4u);
    EXPECT_EQ(testsupport::laidWords(at(root, kRewardText)), "获得灵石：800   获得经验：50000");
    EXPECT_EQ(textOf(root, kRewardCountdown), "20秒");
    socket.clear();
    // One and a half seconds past the 20 of the countdown, so the claim at zero has had time to go
    // out.
    seconds(21.5);
    EXPECT_EQ(textOf(root, kRewardCountdown), "0秒");
    EXPECT_EQ(socket.count(make_cmd(28, 169)), 1);
    // The dialog stays open until the server answers. A countdown still running at 0 would send
    // the claim again within these seconds.
    seconds(3);
    EXPECT_EQ(socket.count(make_cmd(28, 169)), 1) << "once, then it waits";
    EXPECT_TRUE(qiShouRewardRoot());

    // The scene's size is taken before the reply, so that the icons flying off can be told from
    // what was there already.
    const size_t before = sceneChildren();
    netData::stGetKBAward ok;
    CallBack_28_169(ok);
    EXPECT_FALSE(qiShouRewardRoot());
    EXPECT_FALSE(flyingFrom(before).empty());
    EXPECT_TRUE(qiShouRewardIcons().empty());

    // Two entries show two cells; a refusal with 1 says why, 2 closes silently.
    PushUI(UI_QiShou_Reward(60101));
    int shown = 0;
    // The four cell tags are consecutive, so the loop reaches each cell by offset and adds up the
    // visible ones.
    for (int k = 0; k < 4; ++k) shown += at(qiShouRewardRoot(), kRewardCell1 + k)->isVisible();
    EXPECT_EQ(shown, 2);
    netData::stGetKBAward refused;
    refused.set_retcode(1);
    CallBack_28_169(refused);
    EXPECT_TRUE(showed(kBeastAwardRefusedMsg));
    EXPECT_FALSE(qiShouRewardRoot());

    // A beast without a row: no cells, the numbers 0.
    PushUI(UI_QiShou_Reward(1));
    EXPECT_TRUE(qiShouRewardIcons().empty());
    EXPECT_EQ(testsupport::laidWords(at(qiShouRewardRoot(), kRewardText)), "获得灵石：0   获得经验：0");
}

TEST_F(BeastHuntTest, OneRestCountdownRunsFromEachRestTime) {
    netData::stSendKBRestTime m;
    m.set_dwlefttime(5);
    // Starts at 5 and is down to 4 after a second, then the second message sets 5 again. Two more
    // seconds leave 3. If each message had started a countdown of its own, two would be running
    // and the value would drop twice as fast, to about 1.
    CallBack_28_170(m);
    seconds(1.05);
    CallBack_28_170(m);
    seconds(2.05);
    EXPECT_EQ(getQiShouDisTime(), 3) << "one step a second, however often it came";
    seconds(4);
    EXPECT_EQ(getQiShouDisTime(), 0);
    setQiShouDisTime(-4);
    EXPECT_EQ(getQiShouDisTime(), 0) << "never below 0";

    // The hunt's closing notice asks nothing.
    socket.clear();
    // Opening the hunt sends 28-170, as the find screen's test shows; the same notice with the
    // flag off must not.
    huntOpen(false);
    EXPECT_EQ(socket.count(make_cmd(28, 170)), 0);
}

// The rest countdown from the longest time the server can send runs with every screen closed,
// ends at 0, and ends with the client's state reset; the plates show what their two-digit
// minutes cannot as 59分59秒.
TEST_F(BeastHuntTest, TheRestCountdownRunsToZeroOrToTheResetAndThePlateShowsAtMostItsLargest) {
    // Counts the countdown timers by the end of their info text, so the checks see whether a timer
    // is still alive and not just whether the value has stopped.
    auto restTimers = [] {
        int n = 0;
        for (const auto& [id, t] : Timer_GetAllInfo()) n += t.cinfo.ends_with("注释奇兽休息倒计时");
        return n;
    };
    netData::stSendKBRestTime m;
    // 4294967295 does not fit a signed 32-bit number, so the time left has to be held in 64 bits
    // to stay positive.
    m.set_dwlefttime(std::numeric_limits<uint32_t>::max());
    CallBack_28_170(m);
    seconds(3.1);
    EXPECT_EQ(getQiShouDisTime(), int64_t{std::numeric_limits<uint32_t>::max()} - 3);
    EXPECT_EQ(restTimers(), 1);
    // Frames of 0.4 s fire the 1 s countdown at 1.2, 2.4, 3.6, 4.8 and 6 s: five firings, six
    // seconds off.
    m.set_dwlefttime(600);
    CallBack_28_170(m);
    // Fifteen frames of 0.4 s make 6 seconds. Taking 1 off at each of the five firings would leave
    // 595; 594 shows that the time carried over between firings is counted too.
    frames(15, 0.4f);
    EXPECT_EQ(getQiShouDisTime(), 594);
    // A shorter time replaces the longer one still running, and the timer must remove itself on
    // reaching 0.
    m.set_dwlefttime(2);
    CallBack_28_170(m);
    seconds(3.1);
    EXPECT_EQ(getQiShouDisTime(), 0);
    EXPECT_EQ(restTimers(), 0) << "ended at 0";

    m.set_dwlefttime(std::numeric_limits<uint32_t>::max());
    CallBack_28_170(m);
    resetClientState();
    EXPECT_EQ(restTimers(), 0);
    EXPECT_EQ(getQiShouDisTime(), 0);
    // Time goes on after the reset to show that no timer is left to change the value.
    seconds(2.1);
    EXPECT_EQ(getQiShouDisTime(), 0);

    // The text is minutes and seconds, each in two digits: 309 is 5 * 60 + 9, hence 05分09秒. From
    // 3600 on the minutes would reach 60, so the text stays at 59分59秒, and a negative time reads
    // as zero.
    for (auto [seconds, text] : {std::pair<int64_t, const char*>{0, "00分00秒后离开"}, {309, "05分09秒后离开"},
                                 {3599, "59分59秒后离开"}, {3600, "59分59秒后离开"}, {7384, "59分59秒后离开"},
                                 {int64_t{std::numeric_limits<uint32_t>::max()}, "59分59秒后离开"},
                                 {-4, "00分00秒后离开"}}) {
        EXPECT_EQ(beastCountdownText(seconds), text) << seconds;
    }
}

}  // namespace
