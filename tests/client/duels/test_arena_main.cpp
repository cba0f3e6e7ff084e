// The arena main screen: opening and its refusals, the daily window, the record's redraw with
// the rank cases and fights left, the grade rule and the icon flip, the sign-up replies, the
// carousel landing on a revealed opponent and the look of a feature.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/duels/ArenaFixture.h"
#include "client/hud/FunctionMenu.h"
#include "engine/ui/ImageView.h"

namespace {

using namespace client;
using namespace arena_main;
using testsupport::textUnder;

// Drives the arena's main screen through the replies it listens to and checks what it draws. A
// record (28-69) redraws rank, reward, fights and grade, a sign-up reply (28-63) starts or stops
// the wait and the carousel, and a reveal (28-71) names the opponent and lets the carousel land.
// The grade comes from the role's merit, not from the record, so tests set the merit before they
// feed a record. Timers move on with frames, so the frame counts between checks matter.
class ArenaMainTest : public testsupport::ArenaFixture {
protected:
    // The device clock at a second of the UTC+8 day.
    void atDaySecond(int64_t second) { clock.set(1700006400.0 - 8 * 3600 + second); }
    // The order of parts matters, as the look is read by position: the weapon at index 1, the
    // clothes at 2, the wings at 5 and the outline at 9. The merit of 350 below puts the opponent
    // in the third grade, 黄金.
    void reveal(const std::vector<int>& parts, int sex = 0, int code = 0) {
        netData::stARBattleErrorMap m;
        m.set_code(code);
        m.set_sztargetname("Rival");
        m.set_arbattlepoint(350);
        m.mutable_feature()->set_sex(sex);
        for (int p : parts) m.mutable_feature()->add_equippart(p);
        socket.feed(make_cmd(28, 71), m);
    }
    void signUpReply(int code) {
        netData::stArSignUp_Ret r;
        r.set_code(code);
        socket.feed(make_cmd(28, 63), r);
    }
    // The icon must exist and be an image, since the cast's result is used without a check; pass
    // the root of an open main screen.
    static std::string iconFile(engine::Node* root) {
        return dynamic_cast<engine::ImageView*>(FindWidByTag(root, kGradeIcon))->getFile();
    }
};

TEST_F(ArenaMainTest, StartRecordHoldsItsCountsBeforeAnyReply) {
    // The start values differ from one another for most counts, so a mix-up of two fields would
    // show.
    const LeiTai_DATA& r = Get_LeiTai_DATA();
    EXPECT_EQ(r.myRank, 1);
    EXPECT_EQ(r.usedTime, 2);
    EXPECT_EQ(r.buyedTime, 3);
    EXPECT_EQ(r.conWinTime, 4);
    EXPECT_EQ(r.AllArPoint, 5);
    EXPECT_EQ(r.myLevel, 1);
}

TEST_F(ArenaMainTest, OpensOnceAsksTheRecordAndShowsTheUnknownOpponent) {
    engine::Node* root = openMain();
    EXPECT_EQ(socket.count(make_cmd(28, 68)), 1);
    EXPECT_EQ(text(root, kOwnName), "云中客");
    EXPECT_EQ(text(root, kOpponentName), "？？？？");
    EXPECT_EQ(text(root, kOpponentGrade), "？？？？");
    EXPECT_TRUE(FindWidByTag(root, kOwnModel)->getChildByTag(kModel));
    // With the screen already shown, a second opening gives null and asks for no second record.
    EXPECT_EQ(UI_LeiTai_Main(), nullptr);
    EXPECT_EQ(socket.count(make_cmd(28, 68)), 1);
}

TEST_F(ArenaMainTest, LockedArenaSaysSoAndOpensNothing) {
    // The row is changed in place in the client's list. Its msg picks the message shown on
    // refusal, and 937030 is among the fixture's loaded messages, so sentMsg can find it.
    FunctionRow& row = Lock_Function_List()[kArenaFunction];
    row.Learned = false;
    row.msg = 937030;
    EXPECT_EQ(UI_LeiTai_Main(), nullptr);
    EXPECT_TRUE(sentMsg(937030));
    EXPECT_EQ(socket.count(make_cmd(28, 68)), 0);
}

TEST_F(ArenaMainTest, WindowCountsBothBoundsAsOpen) {
    // The sample window is 72000/79200 seconds of the UTC+8 day.
    struct Case {
        // Up to the end, the text counts the seconds left: 79200 - 72000 = 7200 reads as 2 hours,
        // while 79200 - 75600 = 3600 still reads as 60 minutes. At 79200 itself the window is open
        // with 0 seconds left, and one second later it is closed.
        int64_t second;
        std::string shown;
    };
    // In rising order: the clock only moves forward.
    for (const Case& c : {Case{71999, "活动未开始"}, Case{72000, "2时0分0秒后结束"}, Case{75600, "60分0秒后结束"},
                          Case{79200, "0秒后结束"}, Case{79201, "活动未开始"}}) {
        // A frame takes the clock's jump first, so that the window's timer starts from here.
        atDaySecond(c.second - 1);
        // The clock now stands half a second short of the case's second, between two whole
        // seconds, and the frames after the opening carry it over.
        clock.advance(0.5);
        frames(1);
        engine::Node* root = openMain();
        frames(60);
        EXPECT_EQ(text(root, kWindow), c.shown) << c.second;
        // The screen must be closed here, or the next round's opening would give null.
        CloseUI_LeiTai_Main();
    }
}

TEST_F(ArenaMainTest, DayClockIsUtcPlusEight) {
    EXPECT_EQ(arenaDayClock(0), 8 * 3600);
    // 16:00 UTC plus 8 hours is 86400 seconds, which wraps to 0, the start of the next UTC+8 day.
    EXPECT_EQ(arenaDayClock(16 * 3600), 0);
    // 86399.5 + 28800 wraps to 28799.5, and the fraction is dropped.
    EXPECT_EQ(arenaDayClock(86399.5), 8 * 3600 - 1);
}

TEST_F(ArenaMainTest, WindowWithoutTwoNumbersCountsAsClosed) {
    writeTable(kDayActivityTable, R"({"4": {"times": "72000"}})");
    // 72100 lies inside the sample window, so the closed text can come from the incomplete row
    // alone.
    atDaySecond(72100);
    engine::Node* root = openMain();
    frames(61);
    EXPECT_EQ(text(root, kWindow), "活动未开始");
}

TEST_F(ArenaMainTest, RecordRedrawsRankRewardAndFightsLeft) {
    struct Case {
        // Rank 0 has neither a rank nor a reward. Ranks 11 and 25 are past the ranks shown by
        // number but still have a reward, and 10 is the last one shown as a number.
        int rank;
        std::string text;
        bool holder, noReward;
    };
    engine::Node* root = openMain();
    for (const Case& c : {Case{0, "无", false, true}, Case{11, "暂未上榜", true, false}, Case{10, "10", true, false},
                          Case{25, "暂未上榜", true, false}}) {
        feedRecord(c.rank, 5, 2);
        EXPECT_EQ(text(root, kRankText), c.text) << c.rank;
        EXPECT_EQ(shownUnder(root, kRewardHolder), c.holder) << c.rank;
        EXPECT_EQ(shownUnder(root, kNoReward), c.noReward) << c.rank;
        // One icon at a time, the one of the rank's row.
        engine::Node* holder = FindWidByTag(root, kRewardHolder);
        // From the second case on the holder already has an icon, so a count of 1 shows that the
        // redraw removed the old one.
        EXPECT_EQ(holder->getChildren().size(), c.holder ? 1u : 0u) << c.rank;
    }
    // VIP 1 gives 10 fights a day: 10 + 2 bought - 5 used.
    EXPECT_EQ(text(root, kFightsLeft), "7");
    EXPECT_EQ(text(root, kWinRun), "4");
    // This figure is the record's own total of 80, while the grade name below follows the role's
    // merit of 50.
    EXPECT_EQ(text(root, kMerit), "80");
    EXPECT_EQ(text(root, kGradeName), "青铜");
}

TEST_F(ArenaMainTest, RecordWhileClosedOnlyUpdatesTheRecord) {
    netData::stQueryARRankInfo_Ret r;
    r.set_myrank(3);
    auto* row = r.add_infos();
    row->set_sztargetname("Foe");
    row->set_winpoint(9);
    // The merit is set before the record is fed because the handler works out myLevel from it: 650
    // falls in the fourth grade.
    me().dwARBattlePoint = 650;
    socket.feed(make_cmd(28, 69), r);
    EXPECT_EQ(Get_LeiTai_DATA().myRank, 3);
    EXPECT_EQ(Get_LeiTai_DATA().myLevel, 4);
    ASSERT_EQ(Get_LeiTai_DATA().infos.size(), 1u);
    EXPECT_EQ(Get_LeiTai_DATA().infos[0].szTargetName, "Foe");
    // With no screen open nothing is drawn, so there is no shown grade although the record has a
    // level.
    EXPECT_FALSE(arenaShownGrade());
}

TEST_F(ArenaMainTest, GradeIsTheFirstRowAboveTheMeritElseTheLast) {
    // A row's upper bound belongs to the next row: 99 is grade 1 and 100 is grade 2. No row lies
    // above 2000 or 90000, so they take the last one, grade 5.
    for (auto [merit, grade] : std::vector<std::pair<int64_t, int64_t>>{
             {0, 1}, {99, 1}, {100, 2}, {599, 3}, {1999, 5}, {2000, 5}, {90000, 5}}) {
        EXPECT_EQ(arenaGradeOf(merit), grade) << merit;
    }
    writeTable(kArenaGradeTable, "{}");
    // With no rows there is no last row to fall back on, and the grade is 0.
    EXPECT_EQ(arenaGradeOf(10), 0);
}

TEST_F(ArenaMainTest, NewBandFlipsTheIconOnceAndSameBandWaitsForTheNextRedraw) {
    engine::Node* root = openMain();
    // The first record on the open screen sets grade 1 and band 1, which the later redraws are
    // compared with.
    feedRecord(5);
    EXPECT_EQ(iconFile(root), "res/UIEditor/zerarurezudare/leitai/LT_grade_1.png");
    EXPECT_EQ(arenaShownBand(), 1);

    // Grade 2 shares band 1: the name changes now, the icon at the next redraw.
    me().dwARBattlePoint = 150;
    feedRecord(5);
    EXPECT_EQ(text(root, kGradeName), "白银");
    EXPECT_EQ(iconFile(root), "res/UIEditor/zerarurezudare/leitai/LT_grade_1.png");
    feedRecord(5);
    EXPECT_EQ(iconFile(root), "res/UIEditor/zerarurezudare/leitai/LT_grade_2.png");
    // A mask belongs to the flip, so its absence shows that the change within the band ran no
    // animation.
    EXPECT_FALSE(FindWidByTag(root, kPanel)->getChildByTag(kMask));

    // Grade 3 is band 2: the flip shrinks the icon under a mask, swaps it, grows it back.
    me().dwARBattlePoint = 350;
    feedRecord(5);
    engine::Node* icon = FindWidByTag(root, kGradeIcon);
    engine::Node* mask = FindWidByTag(root, kPanel)->getChildByTag(kMask);
    ASSERT_TRUE(mask);
    EXPECT_EQ(mask->getOpacity(), 150);
    EXPECT_FLOAT_EQ(mask->getScale(), 100);
    // The flip is sampled in its parts: after 20 frames the icon is below full size, after 40 the
    // new picture is in, and after 160 the icon is back at scale 1 with the mask gone.
    frames(20);
    EXPECT_LT(icon->getScale(), 1.0f);
    frames(20);
    EXPECT_EQ(iconFile(root), "res/UIEditor/zerarurezudare/leitai/LT_grade_3.png");
    frames(120);
    EXPECT_FLOAT_EQ(icon->getScale(), 1.0f);
    EXPECT_FALSE(FindWidByTag(root, kPanel)->getChildByTag(kMask));
    EXPECT_EQ(arenaShownBand(), 2);
}

TEST_F(ArenaMainTest, SignUpRepliesOpenOrCloseTheWaitAndTheCarousel) {
    struct Case {
        int code;
        std::optional<int> msg;
        bool waiting, turning;
    };
    openMain();
    int firstTimer = 0;
    // The cases build on one another. Codes 7 and 9 leave the wait and the carousel as they are,
    // so 7 appears once while they run and once after code 3 has stopped them. Codes 0 and 2 start
    // them, and 1, 3 and 6 stop them.
    for (const Case& c : {Case{0, std::nullopt, true, true}, Case{2, 59002, true, true},
                          Case{7, 59007, true, true}, Case{9, std::nullopt, true, true},
                          Case{3, 59003, false, false}, Case{7, 59007, false, false},
                          Case{2, 59002, true, true}, Case{1, 59001, false, false}, Case{6, 59006, false, false}}) {
        // The recent list is emptied so that a case sees its own message and not one from the case
        // before.
        resetSysMsg();
        signUpReply(c.code);
        if (c.msg) {
            EXPECT_TRUE(sentMsg(*c.msg)) << c.code;
        } else {
            EXPECT_TRUE(sysMsgRecentList().empty()) << c.code;
        }
        EXPECT_EQ(GetVisibleUI_LeiTai_Compele().has_value(), c.waiting) << c.code;
        EXPECT_EQ(arenaCarousel().timer != 0, c.turning) << c.code;
        if (c.code == 0) firstTimer = arenaCarousel().timer;
        // A second start while the carousel turns keeps the one carousel.
        if (c.code == 2 && firstTimer) {
            EXPECT_EQ(arenaCarousel().timer, firstTimer);
            // Clearing the value limits this check to the first code 2. The later one follows a
            // stop and starts a new carousel, whose timer need not be the same.
            firstTimer = 0;
        }
    }
}

TEST_F(ArenaMainTest, CarouselQuickensThenLandsOnTheRevealedOpponent) {
    engine::Node* root = openMain();
    signUpReply(0);
    // This is just enough for the first quickening, to 0.45 s. The 600 frames that follow take the
    // period to 0.1 s, where it stays.
    frames(31);
    EXPECT_DOUBLE_EQ(arenaCarousel().period, 0.45);
    frames(600);
    EXPECT_DOUBLE_EQ(arenaCarousel().period, 0.1);
    EXPECT_TRUE(FindWidByTag(root, kOpponentModel)->getChildByTag(kModel));

    reveal({1, 60003, 201002, 4, 5, 40123, 7, 8, 9, 3});
    // The wait, the name and the grade change at once with the reveal; the model follows when the
    // carousel has slowed down.
    EXPECT_FALSE(GetVisibleUI_LeiTai_Compele());
    EXPECT_EQ(text(root, kOpponentName), "Rival");
    EXPECT_EQ(text(root, kOpponentGrade), "黄金");
    // 0.1 -> 0.4 -> 0.7 -> 1.0: two more random models, then the opponent.
    frames(180);
    EXPECT_EQ(arenaCarousel().timer, 0);
    engine::Node* model = FindWidByTag(root, kOpponentModel)->getChildByTag(kModel);
    ASSERT_TRUE(model);
    ASSERT_TRUE(model->getChildByName("衣服"));
    ASSERT_TRUE(model->getChildByName("翅膀R"));
    // The attack plays once, then the model stands.
    frames(240);
    ASSERT_TRUE(model->getChildByName("衣服"));
    EXPECT_TRUE(model->getChildByName("翅膀L"));
}

TEST_F(ArenaMainTest, RevealWithoutASixthPartKeepsTheCarouselTurning) {
    engine::Node* root = openMain();
    signUpReply(0);
    // Five parts end at index 4, and the look needs the one at index 5. The wait closes, but the
    // name stays unknown and the carousel gets no opponent to land on.
    reveal({1, 2, 3, 4, 5});
    EXPECT_FALSE(GetVisibleUI_LeiTai_Compele());
    EXPECT_EQ(text(root, kOpponentName), "？？？？");
    frames(300);
    EXPECT_NE(arenaCarousel().timer, 0);
}

TEST_F(ArenaMainTest, FailedMatchStopsEverythingAndSaysTheCode) {
    openMain();
    signUpReply(0);
    // The parts are enough for a look, so it is the code of 1 that stops the carousel and shows
    // 61001.
    reveal({1, 2, 3, 4, 5, 6}, 0, 1);
    EXPECT_TRUE(sentMsg(61001));
    EXPECT_FALSE(GetVisibleUI_LeiTai_Compele());
    EXPECT_EQ(arenaCarousel().timer, 0);
}

TEST_F(ArenaMainTest, LookOfPartsReadsWingsBySexAndTheOutline) {
    struct Case {
        std::vector<int64_t> parts;
        int64_t sex;
        int64_t left, right;
        int outline;
    };
    // Wings 4123 give 4103 and 5103 for sex 0 but 3103 and 4103 for sex 1, and wings 10 give none.
    // For the outline, 3 gives 8 and an explicit 0 gives 0, while a missing tenth part gives 7, as
    // 2 does.
    for (const Case& c : {Case{{0, 9, 8, 0, 0, 4123, 0, 0, 0, 3}, 0, 4103, 5103, 8},
                          Case{{0, 9, 8, 0, 0, 4123, 0, 0, 0, 0}, 1, 3103, 4103, 0},
                          Case{{0, 9, 8, 0, 0, 10}, 0, 0, 0, 7}, Case{{0, 9, 8, 0, 0, 11, 0, 0, 0, 2}, 0, 1, 1001, 7}}) {
        const auto look = arenaLookOfParts(c.parts, c.sex);
        ASSERT_TRUE(look);
        EXPECT_EQ(look->YiFu_Ani_ID, 8);
        EXPECT_EQ(look->WuQi_Ani_ID, 9);
        EXPECT_EQ(look->L_ChiBang_Ani_ID, c.left) << c.parts[5];
        EXPECT_EQ(look->R_ChiBang_Ani_ID, c.right) << c.parts[5];
        EXPECT_EQ(look->WuQi_ShaderMode, c.outline) << c.parts[5];
    }
    EXPECT_FALSE(arenaLookOfParts({1, 2, 3, 4, 5}, 0));
}

TEST_F(ArenaMainTest, MeritChangeOnlySetsTheRole) {
    engine::Node* root = openMain();
    feedRecord(5);
    netData::stARBattleChangePoint m;
    m.set_nowpoint(777);
    socket.feed(make_cmd(28, 70), m);
    EXPECT_EQ(me().dwARBattlePoint, 777);
    // The new merit of 777 is far past the first grade, but the label keeps the old name because
    // this message does not redraw the screen.
    EXPECT_EQ(text(root, kGradeName), "青铜");
}

TEST_F(ArenaMainTest, StepGiftButtonChoosesByTheLastStep) {
    engine::Node* root = openMain();
    // The button goes by the record's total, not the role's merit, which stays at 50. A total of
    // 79 is below the last step and opens the gifts; 80 reaches it and opens the other popup.
    feedRecord(5, 2, 3, 79);
    testsupport::tapWidget(root, kStepGift);
    EXPECT_TRUE(GetVisibleUI_LeiTai_TargetGife());
    CloseUI_LeiTai_TargetGife();
    feedRecord(5, 2, 3, 80);
    testsupport::tapWidget(root, kStepGift);
    EXPECT_TRUE(GetVisibleUI_LeiTai_TarOVER());
}

TEST_F(ArenaMainTest, GradePanelShowsOnlyWhileTheIconIsHeld) {
    engine::Node* root = openMain();
    feedRecord(5);
    const engine::Rect box = FindWidByTag(root, kGradeIcon)->worldBoundingBox();
    // The touch goes to the middle of the icon's box in world coordinates, so it hits the icon
    // wherever the layout puts it.
    const engine::Vec2 at{box.minX() + box.size.width / 2, box.minY() + box.size.height / 2};
    engine::input().touchBegan(0, at);
    EXPECT_TRUE(GetVisibleUI_LeiTai_SCORE());
    // The panel closes on the release itself, with no frame run in between.
    engine::input().touchEnded(0, at);
    EXPECT_FALSE(GetVisibleUI_LeiTai_SCORE());
}

}  // namespace
