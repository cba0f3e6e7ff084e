// The clan boss tab: the table parsers, the record completed at opening, the carousel, the
// watcher's redraws, the summon hours, feeding and entering, the boss-info reply and the drop
// preview.
#include <gtest/gtest.h>

#include "ClanBossFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"

namespace {

using namespace client;

constexpr int kStage = 76102, kSummon = 76107, kFeed = 76108, kInspire = 76109,
              kPrev = 76111, kNext = 76112, kDrop = 76113, kStatus = 76114, kInspireText = 76115, kExpText = 76116,
              kLevelText = 76117, kTopName = 76119, kTopLevel = 76120, kContribution = 76121, kBar = 76122,
              kExplain1 = 76104;
constexpr int kDropClose = 76801, kSlots[] = {76901, 76902, 76903}, kSlotName1 = 76921;

class ClanBossTabTest : public clantest::ClanBossFixture {
protected:
    void SetUp() override {
        ClanBossFixture::SetUp();
        // Every test starts with the player as the clan's one member, at position 4, before a boss
        // record is fed.
        feedMembers({{clantest::kMe, 4}});
    }
    // A missing widget, or one that is not a button, gives an empty string, so the comparison with
    // a path fails as a plain mismatch and the test does not crash.
    static std::string buttonImage(engine::Node* root, int tag) {
        auto* button = dynamic_cast<engine::Button*>(under(root, tag));
        return button ? button->getNormalFile() : std::string();
    }
    // Builds an accepted reply: code 0 lets the fields into the record. A monster of 0 means that
    // no boss is out.
    netData::stClanBossRet bossInfo(int monster, int exp, int statuslev, int64_t lastCall) {
        netData::stClanBossRet msg;
        msg.set_thecode(0);
        msg.mutable_bossinfo()->set_monsterid(monster);
        msg.mutable_bossinfo()->set_exp(exp);
        msg.set_statuslev(statuslev);
        msg.set_nlastcalltime(static_cast<int32_t>(lastCall));
        return msg;
    }
};

// The parsers work on text alone, so this test needs no fixture and captures the log itself. A bad
// piece is dropped and its neighbours are kept.
TEST(ClanBossParsersTest, ListTextsSkipMalformedPiecesWithALogLine) {
    testsupport::LogCapture log;
    EXPECT_EQ(parseClanBossIds("70201-70202-70203"), (std::vector<int64_t>{70201, 70202, 70203}));
    EXPECT_EQ(parseClanBossIds("70201-x-70203"), (std::vector<int64_t>{70201, 70203}));
    EXPECT_TRUE(parseClanBossIds("").empty());
    const std::vector<ClanBossDrop> drops = parseClanBossDrops("1001001-5|bad|2010070-1-2|3000101-2");
    ASSERT_EQ(drops.size(), 2u);
    EXPECT_EQ(drops[0].templateId, 1001001);
    EXPECT_EQ(drops[0].count, 5);
    EXPECT_EQ(drops[1].templateId, 3000101);
    EXPECT_EQ(parseClanBossRankPrizes("908006-908007"), (std::vector<int64_t>{908006, 908007}));
    // The three lines come from "x", "bad" and "2010070-1-2", which has one part too many. The
    // empty text logs nothing.
    EXPECT_EQ(log.count("is skipped"), 3);
}

TEST_F(ClanBossTabTest, TheBossListIsLevelFivesAndALevelWithoutARowReadsNoughts) {
    EXPECT_EQ(clanBossList(), (std::vector<int64_t>{70201, 70202, 70203, 70204, 70205}));
    EXPECT_EQ(clanBossLevelRow(1).bosses, (std::vector<int64_t>{70201})) << "a number gives one entry";
    const ClanBossLevelRow none = clanBossLevelRow(9);
    EXPECT_EQ(none.ExpMax, 0);
    EXPECT_TRUE(none.bosses.empty());
    // Other reads of the same missing row may log as well, so only a lower bound is checked.
    EXPECT_GE(log.count("has no row for clan level 9"), 1);
    EXPECT_FALSE(clanBossItem(70205).found);
    EXPECT_EQ(clanBossItem(70205).active, 0);
    EXPECT_EQ(clanBossMonster(70201).name, "赤炎魔君");
    EXPECT_EQ(clanBossRequiredLevel(6), 5);
}

// The carousel position counts from 1 to 5: back from 1 gives 5, and forward from 5 gives 1.
TEST_F(ClanBossTabTest, OpeningCompletesTheRecordAndTheCarouselWrapsAndStartsAtOneEachTime) {
    feedBossRecord(0);
    engine::Node* root = bossTab();
    ASSERT_TRUE(root);
    EXPECT_EQ(Player_JiaZu_Data().stClanDB.dwLevel, 1) << "a level of 0 reads 1 and is written back";
    EXPECT_EQ(textOf(root, kLevelText), "当前家族等级:1");
    EXPECT_EQ(textOf(root, kTopName), "赤炎魔君");
    EXPECT_EQ(textOf(root, kTopLevel), "LV50");
    EXPECT_FALSE(textOf(root, kExplain1).empty());
    tap(under(root, kPrev));
    EXPECT_EQ(jiaZuBossCarousel(), 5);
    tap(under(root, kNext));
    EXPECT_EQ(jiaZuBossCarousel(), 1);
    tap(under(root, kNext));
    EXPECT_EQ(jiaZuBossCarousel(), 2);
    EXPECT_EQ(under(root, kStage)->getChildren().size(), 1u) << "the new animation replaces the old";
    JiaZu_Main_CurDisplay(JIAZU_CATEGORY.Info);
    EXPECT_FALSE(getJiaZuBossNode());
    root = bossTab();
    EXPECT_EQ(jiaZuBossCarousel(), 1);
    // One step back from 1 shows the length of the list. Had the second opening appended its five
    // bosses to the first five, this would land on 10.
    tap(under(root, kPrev));
    EXPECT_EQ(jiaZuBossCarousel(), 5) << "the list is built afresh, not appended to";
}

// A reply changes only the record; the watcher compares the tab with it at each frame. So every
// change here is followed by one frame before the widgets are read.
TEST_F(ClanBossTabTest, TheWatcherFollowsTheRecordWithinAFrame) {
    feedBossRecord(2, 0, 500);
    engine::Node* root = bossTab();
    EXPECT_EQ(textOf(root, kStatus), "本日未召唤");
    EXPECT_EQ(buttonImage(root, kSummon), "res/UIEditor/zerarurezudare/faction/bs_21.png");
    EXPECT_TRUE(under(root, kFeed)->isVisible());
    EXPECT_TRUE(under(root, kNext)->isVisible());
    EXPECT_EQ(textOf(root, kExpText), "500/2000");
    EXPECT_EQ(textOf(root, kInspireText), "当前等级:0");
    EXPECT_EQ(under(root, kContribution)->getColor(), (engine::Color3B{0, 255, 0})) << "120 contribution";
    // The bar is 305 wide when full, so 500 of 2000 gives 76.25.
    EXPECT_FLOAT_EQ(under(root, kBar)->getContentSize().width, 305.0f * 500 / 2000);

    socket.feed(make_cmd(6, 52), bossInfo(70202, 900, 2, clock.epochSeconds() - 100));
    EXPECT_EQ(textOf(root, kStatus), "本日未召唤") << "the tab follows on the next frame";
    frames(1);
    EXPECT_EQ(textOf(root, kStatus), "幽冥鬼王 等级：60");
    EXPECT_EQ(buttonImage(root, kSummon), "res/UIEditor/zerarurezudare/faction/bs_02.png");
    EXPECT_FALSE(under(root, kFeed)->isVisible());
    EXPECT_FALSE(under(root, kPrev)->isVisible());
    EXPECT_EQ(textOf(root, kExpText), "900/2000");
    EXPECT_EQ(textOf(root, kInspireText), "当前等级:2MAX") << "level 2's cap";
    EXPECT_FALSE(under(root, kInspire)->isVisible());

    // The boss is 0 again, as at the start, but the last summon was 100 seconds ago. That time
    // alone turns "not summoned today" into "killed today".
    socket.feed(make_cmd(6, 52), bossInfo(0, 0, 2, clock.epochSeconds() - 100));
    frames(1);
    EXPECT_EQ(textOf(root, kStatus), "本日已击杀") << "the last summon fell on today's device day";
    // The record is written directly, with no message, and the next frame still picks it up.
    // Together with the 120 above, this puts the colour's limit above 99 and at most 120.
    Player_JiaZu_Data().stClanMember.stMemberDB.CurrentContribution = 99;
    frames(1);
    EXPECT_EQ(under(root, kContribution)->getColor(), (engine::Color3B{255, 0, 0}));
}

TEST_F(ClanBossTabTest, TheBarFlowsBackOnePixelAFrameAndJumpsFromOneTo305) {
    feedBossRecord(1, 0, 2000);
    engine::Node* root = bossTab();
    EXPECT_FLOAT_EQ(under(root, kBar)->getContentSize().width, 305.0f) << "a full bar, never wider";
    // Opening the tab has already run one watcher frame, so 238 more bring the window from 239
    // down to 1. The frame after that goes to 305 and never shows 0.
    EXPECT_EQ(jiaZuBossBarWindow(), 239);
    frames(238);
    EXPECT_EQ(jiaZuBossBarWindow(), 1);
    frames(1);
    EXPECT_EQ(jiaZuBossBarWindow(), 305);
    frames(1);
    EXPECT_EQ(jiaZuBossBarWindow(), 304);
    JiaZu_Main_CurDisplay(JIAZU_CATEGORY.Info);
    EXPECT_FALSE(AniUI_JiaZu_Boss()) << "the watcher ends once the tab is closed";
}

// One time of day and whether the selection opens then; the cases sit one second to either side of
// both ends of the summon hours.
struct HourCase {
    int hour, minute, second;
    bool opens;
};

TEST_F(ClanBossTabTest, SummoningOpensTheSelectionOnlyFromNineteenToTwentyOneFiftyNine) {
    feedBossRecord(5);
    engine::Node* root = bossTab();
    for (const HourCase c : {HourCase{18, 59, 59, false}, HourCase{19, 0, 0, true}, HourCase{21, 59, 59, true},
                             HourCase{22, 0, 0, false}}) {
        setServerTime(c.hour, c.minute, c.second);
        // A tip left from the case before would still be the newest in the queue, and 19:00:00
        // would seem refused because 18:59:59 was.
        resetSysMsg();
        tap(under(root, kSummon));
        EXPECT_EQ(getJiaZuSelBossNode() != nullptr, c.opens) << c.hour << ":" << c.minute;
        EXPECT_EQ(lastMsgId() == std::optional<int>(150004), !c.opens) << c.hour << ":" << c.minute;
        // The selection is closed after each case, or 22:00:00 would find the one opened at
        // 21:59:59.
        CloseUI_JiaZu_SelBoss();
    }
}

TEST_F(ClanBossTabTest, WithABossTheButtonEntersAtAnyHourAndClosesTheWindow) {
    feedBossRecord(3, 70201);
    engine::Node* root = bossTab();
    // Nine in the morning is outside the summon hours, but they bind only summoning: with a boss
    // out, the same button sends 6-60 and closes the whole window, not just the tab.
    setServerTime(9, 0, 0);
    tap(under(root, kSummon));
    EXPECT_EQ(socket.count(make_cmd(6, 60)), 1);
    EXPECT_FALSE(getJiaZuMainNode());
    EXPECT_FALSE(getJiaZuBossNode());
    netData::stClanBossInstanceRet ret;
    // Sending the request does not count as being inside. Only a reply with code 0 raises the
    // flag; code 2 shows tip 153002 and leaves it down.
    ret.set_thecode(2);
    socket.feed(make_cmd(6, 61), ret);
    EXPECT_EQ(lastMsgId(), 153002);
    EXPECT_FALSE(g_isInJiaZuBossFuBen());
    ret.set_thecode(0);
    socket.feed(make_cmd(6, 61), ret);
    EXPECT_TRUE(g_isInJiaZuBossFuBen());
}

TEST_F(ClanBossTabTest, FeedingIsSentEvenWhenShortAndTheReplyMovesTheRecord) {
    feedBossRecord(2, 0, 100);
    // A contribution of 10 is too little, yet the client does not hold the request back; the
    // server decides.
    Player_JiaZu_Data().stClanMember.stMemberDB.CurrentContribution = 10;
    engine::Node* root = bossTab();
    tap(under(root, kFeed));
    const auto sent = socket.last<netData::stClanBossFeed>(make_cmd(6, 53));
    // The field must be present even though it is zero, so its presence is checked apart from its
    // value.
    EXPECT_TRUE(sent.has_addexpvalue());
    EXPECT_EQ(sent.addexpvalue() + sent.clanframegot() + sent.clanpointgot(), 0);
    Player_JiaZu_Data().stClanMember.stMemberDB.CurrentPrestige = 7;
    netData::stClanBossFeedRet ret;
    ret.set_thecode(0);
    ret.set_clanframegot(5);
    ret.set_clanpointgot(30);
    ret.set_bossexpfinal(160);
    socket.feed(make_cmd(6, 54), ret);
    // Prestige and activeness are added to, 7 + 5 = 12 and 400 + 30 = 430, while the boss
    // experience is replaced by the final value: 160, not 100 + 160.
    EXPECT_EQ(Player_JiaZu_Data().stClanMember.stMemberDB.CurrentPrestige, 12);
    EXPECT_EQ(Player_JiaZu_Data().dwNowExp64, 430);
    EXPECT_EQ(Player_JiaZu_Data().stClanDB.bossexp, 160);
    EXPECT_EQ(lastMsgText(), "喂养成功，家族活跃度+30，个人威望+5");
    frames(1);
    EXPECT_EQ(textOf(root, kExpText), "160/2000");
    netData::stClanBossFeedRet refused;
    refused.set_thecode(3);
    socket.feed(make_cmd(6, 54), refused);
    EXPECT_EQ(lastMsgId(), 152003);
    EXPECT_EQ(Player_JiaZu_Data().stClanDB.bossexp, 160);
}

TEST_F(ClanBossTabTest, ARefusedBossInfoShowsItsMessageAndChangesNothing) {
    feedBossRecord(2, 70201, 300);
    netData::stClanBossRet msg;
    msg.set_thecode(1);
    // The refused reply carries a monster of 0, which would wipe out boss 70201 if the fields were
    // copied before the code was checked.
    msg.mutable_bossinfo()->set_monsterid(0);
    socket.feed(make_cmd(6, 52), msg);
    EXPECT_EQ(lastMsgId(), 150001);
    EXPECT_EQ(Player_JiaZu_Data().stClanDB.bossid, 70201);
    socket.feed(make_cmd(6, 52), bossInfo(70203, 40, 1, 1234));
    EXPECT_EQ(Player_JiaZu_Data().stClanDB.bossid, 70203);
    EXPECT_EQ(Player_JiaZu_Data().stClanDB.bossexp, 40);
    EXPECT_EQ(Player_JiaZu_Data().stClanDB.statuslev, 1);
    EXPECT_EQ(Player_JiaZu_Data().stClanDB.bosstime, 1234);
}

TEST_F(ClanBossTabTest, TheDropPreviewGroupsSevenDropsThreeToARow) {
    feedBossRecord(2);
    engine::Node* root = bossTab();
    tap(under(root, kDrop));
    engine::Node* drops = getJiaZuDropBossNode();
    ASSERT_TRUE(drops);
    frames(4);
    const auto* list = findListViewData(under(drops, 76802));
    ASSERT_TRUE(list);
    // Seven drops at three to a row fill rows of 3, 3 and 1.
    EXPECT_EQ(list->counts_, 3);
    // Rows are made directly by index, counted from 1, so the test does not depend on which ones
    // the list has built. Row 3 holds only the seventh drop, and its two spare slots must be
    // hidden.
    engine::Widget* last = ListView_JiaZu_DropItemsBoss().CreateFUN(3, false);
    ASSERT_TRUE(last);
    EXPECT_TRUE(deep(last, kSlots[0])->isVisible());
    EXPECT_FALSE(deep(last, kSlots[1])->isVisible());
    EXPECT_FALSE(deep(last, kSlots[2])->isVisible());
    engine::Widget* first = ListView_JiaZu_DropItemsBoss().CreateFUN(1, false);
    EXPECT_EQ(deepText(first, kSlotName1), "回春丹×5");
    tap(under(drops, kDropClose));
    EXPECT_FALSE(getJiaZuDropBossNode());
}

}  // namespace
