// The info tab: what it shows for the record, the leader's notice editing, the fortune bar and
// its buffs, the transfer with its replies, the activity report and the siege badge.
#include <gtest/gtest.h>

#include <limits>

#include "ClanFixture.h"
#include "about_quest.pb.h"
#include "client/activities/ActivityMsg.h"
#include "client/clan/JiaZuMain.h"
#include "client/effects/NodeLooks.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ImageView.h"

namespace {

using namespace client;

// The ten segments of the fortune bar have no names of their own: they are kFortuneBar + 1 to +
// 10, that is 72411 to 72420, which ends just before kNotice at 72421.
constexpr int kTitle = 72403, kMembers = 72405, kPosition = 72407, kFortuneBar = 72410, kNotice = 72421,
              kNoticeInput = 72422, kTransfer = 72429, kSiege = 72430, kSiegeTime = 72431;
// The position in this array follows the fortune id: 502 lights index 1 and 504 lights index 3.
// The icons that are not active wear the HD shader, which draws them grey.
constexpr int kBuffIcons[] = {72425, 72426, 72427, 72428};
constexpr int kTipTime = 72902, kTipCurrent = 72903, kTipNext = 72904;
constexpr const char* kLit = "res/UIEditor/zerarurezudare/skill/jn_11_2.png";
const int k6_13 = make_cmd(6, 13);

class ClanInfoTest : public clantest::ClanFixture {
protected:
    // The members are fed before the record, and both carry the same power. No PushUI is needed,
    // because the record's arrival brings up the clan window with its info tab. The node is null
    // if that did not happen.
    engine::Node* open(int power = 4, int level = 2) {
        feedMembers({{clantest::kMe, power}});
        feedRecord(record(power, level));
        frames(2);
        EXPECT_TRUE(getJiaZuInfoNode());
        return getJiaZuInfoNode();
    }
    // Tells lit from unlit by the image file each segment shows. A missing segment counts as
    // unlit, so a wrong tag lowers the count instead of crashing.
    int litSegments() {
        int lit = 0;
        for (int i = 1; i <= 10; ++i) {
            auto* segment = dynamic_cast<engine::ImageView*>(under(getJiaZuInfoNode(), kFortuneBar + i));
            lit += segment && segment->getFile() == kLit;
        }
        return lit;
    }
    // Setting the text sends nothing by itself here; the frame that follows lets the tab notice
    // the change and act on it.
    void typeNotice(const std::string& text) {
        dynamic_cast<engine::EditBox*>(under(getJiaZuInfoNode(), kNoticeInput))->setText(text);
        frames(1);
    }
    void transferReply(int code, int gain = 0, int buff = 0) {
        netData::stQueryTransferRet ret;
        ret.set_code(code);
        ret.set_naddfortune(gain);
        ret.set_dwfortunebuff(static_cast<uint64_t>(buff));
        socket.feed(make_cmd(6, 135), ret);
    }
    // The two figures sit at different depths of the report: the day's experience inside the
    // member entry, the clan's experience at the top level.
    void activity(int dayExp, int clanExp) {
        netData::stCretSendSocialToGameSvr report;
        report.mutable_member()->set_dayclanexp(dayExp);
        report.set_i64clancurrentexp(clanExp);
        socket.feed(make_cmd(6, 36), report);
    }
};

TEST_F(ClanInfoTest, ShowsTheRecordWithTheDefaultNoticeForNone) {
    engine::Node* root = open();
    EXPECT_EQ(textOf(root, kTitle), " 青云门  lv.2");
    EXPECT_EQ(textOf(root, kMembers), " 12/30");
    EXPECT_EQ(textOf(root, kPosition), " 族长");
    EXPECT_EQ(textOf(root, kNotice), "让我们一起，把名字留在岚渊世界的大地！我们是世界梦想的战士！");
    // The record's fortune is 95, which lights nine segments, since a started ten does not count.
    // The transfer test below relies on the same 95.
    EXPECT_EQ(litSegments(), 9);
    EXPECT_FALSE(wears(under(root, kBuffIcons[1]), ShaderKey::HD)) << "502 is the active buff";
    EXPECT_TRUE(wears(under(root, kBuffIcons[0]), ShaderKey::HD));
}

TEST_F(ClanInfoTest, TheLeadersNoticeIsShownAndSentOncePerChangeCutToFiftyCharacters) {
    engine::Node* root = open();
    // Frames pass with the field untouched to show that a notice is not sent merely because the
    // tab is open.
    frames(3);
    EXPECT_EQ(socket.count(k6_13), 0);
    typeNotice("今晚八点<集合>");
    EXPECT_EQ(textOf(root, kNotice), "今晚八点＜集合＞") << "drawn escaped, sent as typed";
    EXPECT_EQ(Return_UTF8(socket.last<netData::stCertChangeNotice>(k6_13).sznotice()), "今晚八点<集合>");
    // The field still holds the same text, so further frames must not send it again; without that
    // check each frame would repeat the request.
    frames(3);
    EXPECT_EQ(socket.count(k6_13), 1);
    std::string longNotice;
    for (int i = 0; i < 55; ++i) longNotice += "字";
    typeNotice(longNotice);
    // Each of these characters takes three bytes in UTF-8, so fifty of them are 150 of the 165
    // bytes typed. A cut by bytes would give a different text.
    const std::string cut = longNotice.substr(0, 50 * 3);
    EXPECT_EQ(textOf(root, kNotice), cut);
    EXPECT_EQ(Return_UTF8(socket.last<netData::stCertChangeNotice>(k6_13).sznotice()), cut);
    EXPECT_EQ(socket.count(k6_13), 2);
}

TEST_F(ClanInfoTest, AMemberBelowLeaderCannotType) {
    engine::Node* root = open(3);
    auto* input = dynamic_cast<engine::Widget*>(under(root, kNoticeInput));
    ASSERT_TRUE(input);
    EXPECT_FALSE(input->isTouchEnabled());
    EXPECT_EQ(textOf(root, kPosition), " 副族长");
}

TEST_F(ClanInfoTest, FortuneLightsATenthSegmentPerTenUpToAHundred) {
    open();
    // The count is the fortune divided by ten, rounded down and held between 0 and 10: 95 gives 9,
    // 150 stops at 10, and -5 gives 0.
    const std::pair<int64_t, int> cases[] = {{95, 9}, {100, 10}, {150, 10}, {-5, 0}, {9, 0}};
    for (const auto& [fortune, lit] : cases) {
        // The first pass closes the window that open() brought up. The fortune is then written
        // before the tab is built, because the bar is read from the record at that point, and each
        // pass closes its tab so that the next can build a new one.
        CloseUI_JiaZu_Main();
        Player_JiaZu_Data().stClanDB.nClanFortune = fortune;
        PushUI(UI_JiaZu_Info());
        EXPECT_EQ(litSegments(), lit) << fortune;
        CloseUI_JiaZu_Info();
    }
}

TEST_F(ClanInfoTest, ATransferRaisesTheFortuneAndItsActivityReportsNoPrestige) {
    engine::Node* root = open();
    tap(under(root, kTransfer));
    EXPECT_EQ(socket.count(make_cmd(6, 134)), 1);
    EXPECT_TRUE(jiaZuTransferPending());
    // Code 0 means success and shows message 51000; the refusal with code 2 below shows 51002. The
    // gain of 5 takes the fortune from 95 to 100, which fills the tenth segment.
    transferReply(0, 5, 504);
    EXPECT_EQ(lastMsgId(), 51000);
    EXPECT_EQ(Player_JiaZu_Data().stClanDB.nClanFortune, 100);
    EXPECT_EQ(litSegments(), 10);
    EXPECT_EQ(Player_JiaZu_Data().stClanDB.dwFortuneID, 504);
    EXPECT_FALSE(wears(under(root, kBuffIcons[3]), ShaderKey::HD));
    EXPECT_TRUE(wears(under(root, kBuffIcons[1]), ShaderKey::HD));
    engine::Node* gain = under(root, kFortuneBar)->getChildByTag(23);
    ASSERT_TRUE(gain);
    EXPECT_EQ(testsupport::textUnder(gain), "+5");
    // The label fades evenly over about 120 frames: near half of 255 after 60, and fully gone by
    // 130. It is checked through its opacity, and the pointer must still be valid then.
    frames(60);
    EXPECT_NEAR(gain->getOpacity(), 127, 3);
    frames(70);
    EXPECT_EQ(gain->getOpacity(), 0);

    // Experience goes from 400 to 430, hence the two gains of 30. The prestige is 0 because the
    // transfer is still pending; this first report clears the flag, so the next one states
    // prestige again.
    activity(18, 430);
    EXPECT_EQ(lastMsgText(), "家族活跃度增加30，家族经验增加30，声望增加0");
    EXPECT_FALSE(jiaZuTransferPending());
    frames(1);
    // The day's experience rises by 2 and the clan's by 10, and the message says 10 three times:
    // the figures follow the clan's experience.
    activity(20, 440);
    EXPECT_EQ(lastMsgText(), "家族活跃度增加10，家族经验增加10，声望增加10");
    EXPECT_EQ(Player_JiaZu_Data().dwNowExp64, 440);
    frames(1);
    // The queue's length is kept because the last message would look the same whether or not a new
    // one had been added.
    const size_t shown = sysMsgQueue(ENUM_TIPS_POS.CENTERED).size();
    activity(20, 440);
    EXPECT_EQ(sysMsgQueue(ENUM_TIPS_POS.CENTERED).size(), shown) << "nothing changed: no message";

    // Experience at the limit of 64 bits states no gain, and the record still takes it.
    netData::stCretSendSocialToGameSvr report;
    report.mutable_member()->set_dayclanexp(20);
    // Going from 440 to the lowest 64-bit value is a difference that does not fit in 64 bits, so
    // the gain must not be worked out by a plain subtraction.
    report.set_i64clancurrentexp(std::numeric_limits<int64_t>::min());
    socket.feed(make_cmd(6, 36), report);
    EXPECT_EQ(sysMsgQueue(ENUM_TIPS_POS.CENTERED).size(), shown);
    EXPECT_EQ(Player_JiaZu_Data().dwNowExp64, std::numeric_limits<int64_t>::min());
}

TEST_F(ClanInfoTest, ARefusedTransferClearsThePendingFlagAndAGainOfNothingShowsNoLabel) {
    engine::Node* root = open();
    tap(under(root, kTransfer));
    // A refusal clears the pending flag with the reply itself, since no activity report will
    // follow to do it. After a success the flag waits for that report.
    transferReply(2);
    EXPECT_EQ(lastMsgId(), 51002);
    EXPECT_FALSE(jiaZuTransferPending());
    transferReply(0, 0, 502);
    EXPECT_FALSE(under(root, kFortuneBar)->getChildByTag(23));
}

TEST_F(ClanInfoTest, TheTransferLooksGreyWithoutTransfersLeftAndStillSends) {
    engine::Node* root = open();
    EXPECT_FALSE(wears(under(root, kTransfer), ShaderKey::HD));
    // The count arrives in a message of its own and the button takes its look from it a frame
    // later. Grey is a look only: touch stays on and the request still goes out.
    netData::stSendTransferCount count;
    count.set_ncount(0);
    socket.feed(make_cmd(6, 151), count);
    frames(1);
    EXPECT_EQ(Player_GetPlayers()->dwFortuneCount, 0);
    EXPECT_TRUE(wears(under(root, kTransfer), ShaderKey::HD));
    tap(under(root, kTransfer));
    EXPECT_EQ(socket.count(make_cmd(6, 134)), 1);
}

TEST_F(ClanInfoTest, TheActiveBuffsTipCountsDownAndTheTopLevelHasNoNextLine) {
    engine::Node* root = open(4, 2);
    engine::Node* active = under(root, kBuffIcons[1]);
    press(active);
    const std::string first = deepText(root, kTipTime);
    // Searching backwards from position 0 can match only at the very start, so this tests the
    // prefix and leaves the running time out of it.
    EXPECT_EQ(first.rfind("本日运势BUFF剩余时间 ", 0), 0u) << first;
    EXPECT_EQ(deepText(root, kTipCurrent), "当前效果: 防御提高4%");
    // The percentage is twice the clan level: 4 at level 2, 6 for the next level, and 10 at level
    // 5.
    EXPECT_EQ(deepText(root, kTipNext), "当前效果: 防御提高6%升级条件:需家族等级提升至3级");
    // Enough frames for the countdown to move on while the icon is held, which shows that the open
    // tip refreshes itself.
    frames(62);
    EXPECT_NE(deepText(root, kTipTime), first);
    release(active);
    EXPECT_FALSE(deep(root, kTipTime));

    // An icon whose buff is not active still opens the tip, but with its time line hidden, as
    // there is nothing to count down.
    engine::Node* other = under(root, kBuffIcons[0]);
    press(other);
    ASSERT_TRUE(deep(root, kTipTime));
    EXPECT_FALSE(deep(root, kTipTime)->isVisible());
    release(other);

    CloseUI_JiaZu_Main();
    // The level is changed while the window is closed and the tab is then built from it. Level 5
    // is the last, so the tip has no next effect to state.
    Player_JiaZu_Data().stClanDB.dwLevel = 5;
    root = UI_JiaZu_Info();
    PushUI(root);
    press(under(root, kBuffIcons[1]));
    EXPECT_EQ(deepText(root, kTipCurrent), "当前效果: 防御提高10%");
    EXPECT_FALSE(deep(root, kTipNext)->isVisible());
}

TEST(ClanBuffTime, HoursMinutesAndSecondsOfAtLeastTwoDigits) {
    EXPECT_EQ(last_BuffTime(0), "00:00:00");
    EXPECT_EQ(last_BuffTime(3661), "01:01:01");
    // Hours are not wrapped at 24 and may take three digits: 360059 seconds are 100 hours and 59
    // seconds.
    EXPECT_EQ(last_BuffTime(100 * 3600 + 59), "100:00:59");
    const int64_t left = secondsToLocalMidnight();
    EXPECT_GT(left, 0);
    // The bound is 25 hours and not 24, because a local day on which the clock is set back lasts
    // an hour longer.
    EXPECT_LE(left, 25 * 3600);
}

TEST_F(ClanInfoTest, TheSiegeBadgeReplacesTheCountdownWhileTheSiegeRuns) {
    engine::Node* root = open();
    EXPECT_FALSE(under(root, kSiegeTime)->isVisible()) << "no opening time sent yet";
    // Setting the state and redrawing are separate steps here. The badge is child 7 of the siege
    // button, and it is present only while the siege runs.
    setWCZBbOpen(true);
    Update_JiaZu_WCZB();
    ASSERT_TRUE(under(root, kSiege)->getChildByTag(7));
    EXPECT_FALSE(under(root, kSiegeTime)->isVisible());
    setWCZBbOpen(false);
    Update_JiaZu_WCZB();
    EXPECT_FALSE(under(root, kSiege)->getChildByTag(7));
    EXPECT_TRUE(under(root, kSiegeTime)->isVisible());
}

// The day-activity state drives the badge on the client as the program wires it: the siege's
// entry of a snapshot, then its closing notice.
TEST_F(ClanInfoTest, TheDayActivityStateSetsTheSiegeBadge) {
    // Both messages below carry index 1, which is this row's timeHuodong and not its key 5. The
    // badge changes without a call to Update_JiaZu_WCZB from the test, so the handlers have to
    // redraw it themselves.
    writeTable("mydb_DailyActivity_tbl", R"({"5": {"dwType": 27, "timeHuodong": 1}})");
    Activity_RegisterMsg();
    engine::Node* root = open();
    netData::stSendDayActivitys snapshot;
    auto* siege = snapshot.add__activity();
    siege->set__index(1);
    siege->set__isopen(true);
    socket.feed(make_cmd(9, 49), snapshot);
    EXPECT_TRUE(under(root, kSiege)->getChildByTag(7));
    netData::stNoticeActivityState closing;
    closing.set__index(1);
    closing.set_is_open(false);
    socket.feed(make_cmd(9, 48), closing);
    EXPECT_FALSE(under(root, kSiege)->getChildByTag(7));
    EXPECT_TRUE(under(root, kSiegeTime)->isVisible());
}

}  // namespace
