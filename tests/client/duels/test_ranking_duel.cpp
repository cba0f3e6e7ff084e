// The ranking duel's main screen and state: the panel, the opponent rows with robots from the
// robot table, the challenge, the try purchase, the reward countdown and the log ring.
#include <gtest/gtest.h>

#include "client/frame/CodePage.h"
#include "client/duels/DailyCounts.h"
#include "client/duels/DuelBuyTips.h"
#include "client/duels/DuelScreens.h"
#include "client/duels/RankingDuel.h"
#include "client/frame/BuildConfig.h"
#include "client/frame/Storage.h"
#include "client/kit/ListViewPlus.h"
#include "client/kit/RichText.h"
#include "DuelFixture.h"
#include "about_logic_2.pb.h"
#include "engine/ui/Button.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/ImageView.h"
#include "support/StoreFile.h"

namespace {

using namespace client;

class RankingDuelTest : public testsupport::DuelFixture {
protected:
    // Ranks 1 to 10 once each, deliberately out of order: 7, 2, 1, then 3 to 10 without 7. The
    // first row is the player's own, and ranks 2 and 1 are robots whose names are in the robot
    // table. Tests index the sorted rows, so rank r is found at index r - 1.
    std::vector<netData::stRaceHumanInfo> tenRows() {
        std::vector<netData::stRaceHumanInfo> rows;
        rows.push_back(fighter("我", 7));
        rows.push_back(fighter("青云剑客", 2, 1));
        rows.push_back(fighter("紫霞仙子", 1, 1));
        for (int r = 3; r <= 10; ++r)
            if (r != 7) rows.push_back(fighter("对手" + std::to_string(r), r, 0, r % 2));
        return rows;
    }
    // Row n counts from 1 and so equals the rank for tenRows. Each call also runs twelve frames,
    // which moves every running timer on, so keep it out of tests that measure time. It gives null
    // when the list has no view data.
    engine::Widget* row(int n) {
        auto* list = dynamic_cast<engine::Widget*>(under(getDaoHuMainNode(), kDuelMainList));
        frames(12);
        const auto* data = findListViewData(list);
        return data ? data->NewFUN(n, false) : nullptr;
    }
    // Gives an empty text while nothing has been drawn in the label yet, which the countdown test
    // relies on before its first frame.
    std::string countdownText() {
        engine::Node* label = under(getDaoHuMainNode(), kDuelMainCountDown);
        return texts(label ? label->getChildByTag(kRichTextContainerTag) : nullptr);
    }
    // 7-87: a bout ended at the time, its rank the time's last two digits.
    static void bout(int time, int result, const std::string& name) {
        netData::stRaceBattleOver_2Client msg;
        msg.set_endbattletime(time);
        msg.set_battleresult(result);
        msg.set_nowrankid(time % 100);
        msg.set_targetname(Return_ASC(name));
        CallBack_7_87(msg);
    }
};

TEST_F(RankingDuelTest, APanelFillsTheRowsByRankWithRobotLooksFromTheTable) {
    auto rows = tenRows();
    // The message's equipid and the table's weaponid must differ here to tell the two sources
    // apart: job comes from the message, 60013 mod 10 = 3, while the equipid kept in the row is
    // the table's 61005.
    rows[1].set_equipid(60013);
    panel(rows);
    ASSERT_NE(getDaoHuMainNode(), nullptr);
    const auto& got = duelFighterRows();
    ASSERT_EQ(got.size(), 10u);
    // Writing the bound as i + 1 < size keeps it right for an empty list too, where size - 1 would
    // wrap round.
    for (size_t i = 0; i + 1 < got.size(); ++i) EXPECT_LE(got[i].nowrank, got[i + 1].nowrank);
    const Duel_Fighter_Data& robot = got[1];
    EXPECT_EQ(robot.name, "青云剑客");
    EXPECT_EQ(robot.hp, 5200);
    EXPECT_EQ(robot.fightscore, 3100);
    EXPECT_EQ(robot.equipid, 61005) << "the robot's weaponid";
    EXPECT_EQ(robot.wingid, 40103);
    EXPECT_EQ(robot.sex, 0);
    EXPECT_EQ(robot.job, 3) << "the message's equipid mod 10";
    EXPECT_EQ(Player_DaoHuInfo().myrank, 7);
    EXPECT_EQ(Player_DaoHuInfo().lefttime, 3);
    EXPECT_EQ(getTiaoZhanNum(), 3);
}

TEST_F(RankingDuelTest, RefusalsKeepTheScreenClosedButStoreThePanel) {
    // Feature 15 being locked stops the screen but not the storing: the 4 tries sent are kept, and
    // one locked message is shown.
    locked.insert(15);
    panel(tenRows(), 4);
    EXPECT_EQ(getDaoHuMainNode(), nullptr);
    EXPECT_EQ(Player_DaoHuInfo().lefttime, 4);
    EXPECT_EQ(shown(), std::vector<int>{kLockedMsg});
    locked.clear();
    // The flag is a global that outlives the test, so it is put back straight after the one call
    // that needs it.
    Game_IOS_DEBUG = true;
    panel(tenRows(), 4);
    Game_IOS_DEBUG = false;
    EXPECT_EQ(getDaoHuMainNode(), nullptr);
    EXPECT_EQ(shown().back(), 54000);
}

TEST_F(RankingDuelTest, TheOwnRowHasNoChallengeAndButtonsFollowTheTriesLeft) {
    // No tries left, which turns off the challenge buttons of the other rows; the own row's button
    // is hidden whatever the count.
    panel(tenRows(), 0);
    engine::Widget* own = row(7);
    ASSERT_NE(own, nullptr);
    EXPECT_FALSE(under(own, kDuelRowChallenge)->isVisible());
    auto* ownName = dynamic_cast<engine::Text*>(under(own, kDuelRowName));
    EXPECT_EQ(ownName->getColor(), g_color.BightOrange);
    auto* other = dynamic_cast<engine::Widget*>(under(row(3), kDuelRowChallenge));
    EXPECT_TRUE(other->isVisible());
    EXPECT_FALSE(other->isTouchEnabled()) << "no tries left";
    EXPECT_TRUE(wears(other, ShaderKey::HD));
    EXPECT_EQ(dynamic_cast<engine::Text*>(under(row(3), kDuelRowName))->getColor(), g_color.Orange);

    netData::stQueryBuyRaceTimes_Ret bought;
    // Code 0 adds one try to the stored count, 0 + 1 = 1. The widget fetched before the reply is
    // checked again afterwards, so the open rows must be updated in place and not rebuilt.
    bought.set__code(0);
    CallBack_7_77(bought);
    EXPECT_EQ(Player_DaoHuInfo().lefttime, 1);
    EXPECT_EQ(texts(under(getDaoHuMainNode(), kDuelMainTries)), "1");
    EXPECT_TRUE(other->isTouchEnabled()) << "the bought try opens rows 1 to 10";
    EXPECT_FALSE(wears(other, ShaderKey::HD));
}

TEST_F(RankingDuelTest, TheSecondChallengeTapBeforeTheReplyIsTheOneKept) {
    panel(tenRows());
    // Index 2 is rank 3 and index 3 is rank 4. Both taps come before any reply, so the second must
    // replace the first as the chosen opponent, and the last 7-74 must name rank 4.
    duelChallenge(duelFighterRows()[2]);
    duelChallenge(duelFighterRows()[3]);
    const auto sent = socket.last<netData::stQueryDoRace>(make_cmd(7, 74));
    EXPECT_EQ(sent.targetcurrentrankid(), duelFighterRows()[3].nowrank);
    ASSERT_TRUE(duelChosenOpponent());
    EXPECT_EQ(duelChosenOpponent()->name, duelFighterRows()[3].name);

    netData::stQueryDoRace_Ret refused;
    // A refusal shows its message and leaves the use count at 0; only the accepted reply further
    // down raises it to 1.
    refused.set_code(3);
    CallBack_7_75(refused);
    EXPECT_EQ(shown().back(), 380021);
    EXPECT_EQ(getDaohuUseTime(), 0);
    netData::stQueryDoRace_Ret accepted;
    accepted.set_code(0);
    accepted.set__win(1);
    CallBack_7_75(accepted);
    EXPECT_EQ(shown().back(), 380020);
    EXPECT_EQ(getDaohuUseTime(), 1);
}

TEST_F(RankingDuelTest, TheCountdownSubtractsEachFrameAndStopsAtZero) {
    // The arguments are 3 tries, rank 7 and 125 seconds to the reward. Rank 7 lies in the band
    // from 4 to 10, hence the +40.
    panel(tenRows(), 3, 7, 125);
    EXPECT_EQ(countdownText(), "") << "until the first frame";
    // 125 - 0.5 = 124.5 s, and the fraction is dropped: 124 s is 2 minutes and 4 seconds.
    frames(1, 0.5f);
    EXPECT_EQ(countdownText(), "02分04秒(+40)");
    // 125 s more is longer than the 124.5 s left, so the count would reach -0.5 if it weren't held
    // at zero.
    frames(125, 1.0f);
    EXPECT_EQ(countdownText(), "00分00秒(+40)");
    EXPECT_EQ(getMain_JiFen_Num(), 40);
    panel(tenRows(), 3, 5000, 90);
    frames(1);  // the open screen draws the new panel at the frame
    // 90 s less a quarter second, and less the frame before it, is still above 89 s and reads as 1
    // minute 29.
    frames(1, 0.25f);
    EXPECT_EQ(countdownText(), "01分29秒(+0)") << "a 7-88 while open restarts it; no band holds 5000";
    CloseUI_DaoHu_Mian();
    EXPECT_TRUE(duelFighterRows().empty());
}

TEST_F(RankingDuelTest, TimeTextsAndBands) {
    // Two formats of the same seconds: other has minutes and seconds only, clock has hours as
    // well.
    struct Case {
        double seconds;
        const char* other;
        const char* clock;
    };
    // Without an hours part the minutes run past 59: 6000 s is 100 minutes in one format and
    // 01:40:00 in the other. 3725 s is 62 * 60 + 5, or 3600 + 2 * 60 + 5. A negative time reads as
    // zero in both.
    for (const Case& c : {Case{0, "00分00秒", "00:00:00"}, Case{-3, "00分00秒", "00:00:00"},
                          Case{65, "01分05秒", "00:01:05"}, Case{6000, "100分00秒", "01:40:00"},
                          Case{3725, "62分05秒", "01:02:05"}}) {
        EXPECT_EQ(Return_OtherTime(c.seconds), c.other) << c.seconds;
        EXPECT_EQ(Return_Time(c.seconds), c.clock) << c.seconds;
    }
    // Ranks at the edges of the bands, both ends included: 3 still earns 60 and 4 earns 40, 10
    // still earns 40 and 11 earns 20. Rank 0 and ranks past 1000 earn nothing.
    for (auto [rank, points] : std::vector<std::pair<int, int>>{{0, 0}, {1, 100}, {3, 60}, {4, 40}, {10, 40},
                                                                 {11, 20}, {1000, 10}, {1001, 0}})
        EXPECT_EQ(FindPlayerJiFen(rank), points) << rank;
    EXPECT_FALSE(get_robot("无名"));
    EXPECT_EQ(get_robot("紫霞仙子")->weaponid, 60003);
}

TEST_F(RankingDuelTest, ThePurchaseAsksOnlyWhileTheFlagAsksAndTriesRemain) {
    panel(tenRows());
    duelBuyTap();
    EXPECT_EQ(socket.count(make_cmd(7, 76)), 1) << "before the first 2-15 nothing is left to ask about";
    netData::stVipDayTimes counts;
    // The duel's purchases are the ninth entry of each list, so the eight before it are filled
    // with zeros. 2 used of 5 leaves 5 - 2 = 3 to buy, and the next one is number 2 + 1 = 3; both
    // texts below therefore say 3, for different reasons.
    for (int k = 1; k <= 9; ++k) counts.add_instimes(k == 9 ? 2 : 0);
    for (int k = 1; k <= 9; ++k) counts.add_maxtimes(k == 9 ? 5 : 0);
    CallBack_2_15(counts);
    duelBuyTap();
    // Still the one request from before the counts came: this tap opened the question instead of
    // sending.
    EXPECT_EQ(socket.count(make_cmd(7, 76)), 1);
    engine::Node* confirm = nullptr;
    // The popup isn't handed back by duelBuyTap, so it is found as the scene's child that has the
    // question's tag under it.
    for (const auto& child : native::GameDirector::getInstance().get_game_scene()->getChildren())
        if (under(child.get(), kBuyTipsQuestion)) confirm = child.get();
    ASSERT_NE(confirm, nullptr) << "the confirmation opened";
    EXPECT_EQ(texts(under(confirm, kBuyTipsLeft)), "今日还可购买3次");
    EXPECT_EQ(texts(under(confirm, kBuyTipsQuestion)),
              "这是你今天第3次购买道湖争锋挑战次数，是否消耗20元宝增加1次？");
    EXPECT_EQ(under(confirm, kBuyTipsTick)->getOpacity(), 0);
    EXPECT_EQ(UI_DaoHu_BuyTips(), nullptr) << "one at a time";
    // The flag changes at the tick itself, not at a confirm. The cancel that follows therefore
    // doesn't undo it, and the next buy tap sends without asking.
    tap(under(confirm, kBuyTipsNoAsk));
    EXPECT_EQ(getBoolDengLuTips(), -1);
    EXPECT_EQ(under(confirm, kBuyTipsTick)->getOpacity(), 255);
    tap(under(confirm, kBuyTipsCancel));
    EXPECT_EQ(socket.count(make_cmd(7, 76)), 1) << "cancel sends nothing";
    duelBuyTap();
    EXPECT_EQ(socket.count(make_cmd(7, 76)), 2) << "the flag now buys at once";
}

TEST_F(RankingDuelTest, RefusedPurchasesOpenTheUpsellOrTheMessageOrTheYuanbaoTip) {
    // Counts the scene's direct children; each popup adds one, so the differences from before tell
    // how many are open.
    auto openRoots = [] { return native::GameDirector::getInstance().get_game_scene()->getChildrenCount(); };
    const size_t before = openRoots();
    netData::stQueryBuyRaceTimes_Ret reply;
    reply.set__code(1);
    role().viplvl = 9;
    CallBack_7_77(reply);
    EXPECT_EQ(openRoots(), before + 1) << "the upsell";
    CallBack_7_77(reply);
    EXPECT_EQ(openRoots(), before + 1) << "a second opener does nothing";
    // The same refusal code 1 depends on the VIP level: at 9 it opens the upsell, at 13 it only
    // shows a message.
    role().viplvl = 13;
    CallBack_7_77(reply);
    EXPECT_EQ(shown().back(), 380002);
    // The upsell from code 1 is still open, so the tip makes two roots over the start.
    reply.set__code(2);
    CallBack_7_77(reply);
    EXPECT_EQ(openRoots(), before + 2) << "the yuanbao tip";
    reply.set__code(7);
    CallBack_7_77(reply);
    EXPECT_EQ(openRoots(), before + 2);
    EXPECT_EQ(Player_DaoHuInfo().lefttime, 0) << "only code 0 adds a try";
    // Takes away the upsell alone; the yuanbao tip stays as the one extra root.
    CloseUI_DaoHu_BuyMoreTips();
    EXPECT_EQ(openRoots(), before + 1);
}

TEST_F(RankingDuelTest, TheLogRingFillsThreeSlotsThenShiftsTheOldestOut) {
    bout(1462255329, 1, "甲");
    bout(1462255401, 2, "乙");
    bout(1462255502, 1, "丙");
    EXPECT_EQ(Load_Local_Data(1, "Time_1"), "1462255329");
    EXPECT_EQ(Load_Local_Data(1, "targetName_3"), "丙");
    // The fourth bout finds all slots taken: 2 moves to 1, 3 moves to 2, and the new one goes into
    // 3. All four fields of a slot must move together, which is why different fields are sampled
    // below.
    bout(1462255603, 2, "丁");
    EXPECT_EQ(Load_Local_Data(1, "Time_1"), "1462255401");
    EXPECT_EQ(Load_Local_Data(1, "battleResult_1"), "2");
    EXPECT_EQ(Load_Local_Data(1, "targetName_2"), "丙");
    // The bout at 1462255502 moved here from slot 3, and its rank is the last two digits, 02.
    EXPECT_EQ(Load_Local_Data(1, "nowRankID_2"), "2");
    EXPECT_EQ(Load_Local_Data(1, "Time_3"), "1462255603");
    EXPECT_EQ(Load_Local_Data(1, "targetName_3"), "丁");
    EXPECT_EQ(DaoHuPK_PInfos().targetName, "丁");

    // The same message again and again logs nothing more; a megabyte name is stored cut.
    const uint64_t readsBefore = localDataUses().reads;
    for (int i = 0; i < 50; ++i) bout(1462255603, 2, "丁");
    // The account once a copy; the twelve keys, each with its account, once for the burst.
    EXPECT_LE(localDataUses().reads - readsBefore, 50u + 24u);
    // Had even one repeat been logged, the shift would have put 1462255603 here.
    EXPECT_EQ(Load_Local_Data(1, "Time_2"), "1462255502");
    EXPECT_EQ(Load_Local_Data(1, "Time_3"), "1462255603");
    // A slot written elsewhere since is read again: the bout it no longer holds is logged.
    Save_Local_Data(1, "Time_3", "1");
    bout(1462255603, 2, "丁");
    // The overwritten slot 3 no longer matched the message, so the bout counted as new and the
    // shift carried the foreign "1" into slot 2.
    EXPECT_EQ(Load_Local_Data(1, "Time_2"), "1");
    EXPECT_EQ(Load_Local_Data(1, "Time_3"), "1462255603");
    // 1 << 20 is 1048576 characters; the stored name keeps the first kServerNameChars of them.
    bout(1462255704, 1, std::string(1 << 20, 'x'));
    EXPECT_EQ(Load_Local_Data(1, "Time_2"), "1462255603");
    EXPECT_EQ(Load_Local_Data(1, "targetName_3"), std::string(kServerNameChars, 'x'));
}

// A burst of bouts in one frame reaches the device once: each of the log's twelve keys is
// written at the frame's end with the frame's last three bouts.
TEST_F(RankingDuelTest, ABurstOfBoutsInAFrameWritesEachLogKeyOnce) {
    engine::KeyValueStore& store = engine::keyValueStore();
    store.setString("account", "u123");
    // Lets the account's own write reach the file before the counters are read; otherwise it would
    // be added to the twelve expected below.
    frames(1);
    const uint64_t before = store.fileWrites();
    const uint64_t readsBefore = localDataUses().reads;
    for (int i = 0; i < 100; ++i) bout(1462255000 + i, 1 + i % 2, "对手" + std::to_string(i));
    // Each bout reads the account's key, for its check and its writes; the log's keys are read
    // once, not again after each bout's own writes.
    EXPECT_LE(localDataUses().reads - readsBefore, 2u * 100 + 24u);
    // Nothing goes to the file within the frame, however many bouts arrive; the writes wait for
    // the frame that follows.
    EXPECT_EQ(store.fileWrites(), before);
    frames(1);
    // Three slots of four fields each: time, result, rank and name.
    EXPECT_EQ(store.fileWrites() - before, 12u);
    using testsupport::storedInFile;
    // Read from the file and not through the store, to prove what was written. Of i = 0 to 99 the
    // last three remain, so slot 1 has i = 97, slot 2 has 98 and slot 3 has 99, whose result is 1
    // + 99 % 2 = 2.
    EXPECT_EQ(storedInFile(store.path(), "u123_Time_1"), "1462255097");
    EXPECT_EQ(storedInFile(store.path(), "u123_nowRankID_2"), "98");
    EXPECT_EQ(storedInFile(store.path(), "u123_targetName_3"), "对手99");
    EXPECT_EQ(storedInFile(store.path(), "u123_battleResult_3"), "2");
}

}  // namespace

#include "client/duels/DuelReplay.h"
#include "client/duels/RankingDuelRegister.h"
#include "client/frame/Reconnect.h"
#include "client/frame/ScreenStack.h"

namespace {

TEST_F(RankingDuelTest, ALoginSuccessClosesTheMainScreenAndARunningReplay) {
    // Comes before the login, as Connected_Succ is expected to close both screens without a direct
    // call to either.
    registerRankingDuel();
    panel(tenRows());
    PushUI(UI_DaoHu_TiaoZhan_Main(duelFighterRows()[0], 1));
    ASSERT_NE(getDaoHuMainNode(), nullptr);
    ASSERT_NE(getDaoHuReplayNode(), nullptr);
    Connected_Succ();
    EXPECT_EQ(getDaoHuMainNode(), nullptr);
    EXPECT_EQ(getDaoHuReplayNode(), nullptr);
    // Runs well on after the close, so that a timer left over from the replay would have the time
    // to send its 7-83.
    frames(600);
    EXPECT_EQ(socket.count(make_cmd(7, 83)), 0) << "a replay closed before its end sends nothing";
}

}  // namespace
