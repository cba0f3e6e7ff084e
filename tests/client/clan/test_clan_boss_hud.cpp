// The clan-boss instance HUD: the countdown to 21:00:00, the monster counter kept for the run,
// the damage ranking with the own place, the fold, the rank prizes and the participation popup.
#include <gtest/gtest.h>

#include "ClanBossFixture.h"
#include "client/frame/CodePage.h"
#include "client/frame/NumberText.h"
#include "client/items/BagCell.h"

namespace {

using namespace client;

constexpr int kCounter = 77401, kCountdown = 77402, kLeave = 77403, kFold = 77404, kDim = 77405, kRankList = 77407,
              kOwnPlace = 77408, kOwnDamage = 77409;
constexpr int kPrizeSlots[] = {76701, 76702, 76703};
constexpr int kRowName = 77602;
constexpr int kRewardName = 77501, kRewardDamage = 77502, kRewardPlace = 77503, kRewardPrestige = 77504,
              kRewardLayer = 77505;

// The tests play the server. The helpers write the client's own data or feed a message through the
// socket under its command pair, and the results are read back from nodes found by tag. The HUD
// has to be opened with enter() before its labels can be read, while damages() and counter() also
// work with the HUD closed, which several tests rely on.
class ClanBossHudTest : public clantest::ClanBossFixture {
protected:
    void SetUp() override {
        ClanBossFixture::SetUp();
        feedMembers({{clantest::kMe, 4}});
    }
    // The boss id is stored before the reply is fed, because the prizes shown with the HUD are
    // chosen by that id. Code 0 in the reply opens the HUD, and the returned root is good until
    // the HUD is closed.
    engine::Node* enter(int bossid = 70201) {
        Player_JiaZu_Data().stClanDB.bossid = bossid;
        netData::stClanBossInstanceRet ok;
        ok.set_thecode(0);
        socket.feed(make_cmd(6, 61), ok);
        return getJiaZuBFBossNode();
    }
    // A row with std::nullopt goes out with its name only. The value field is then unset, which
    // the client treats differently from a value of 0: it ends the list there.
    void damages(const std::vector<std::pair<std::string, std::optional<int>>>& rows) {
        netData::stClanBossDamageMsg msg;
        for (const auto& [name, value] : rows) {
            netData::stClanBossDamageInfo* info = msg.add_infos();
            info->set_name(Return_ASC(name));
            if (value) info->set_value(*value);
        }
        socket.feed(make_cmd(6, 62), msg);
        frames(1);
    }
    // The message carries the total and the dead, while the label shows the living over the total,
    // so counter(12, 5) reads "7/12".
    void counter(int total, int dead) {
        netData::stInstanceMonsterCounter msg;
        msg.set_total(total);
        msg.set_dead(dead);
        socket.feed(make_cmd(2, 7), msg);
    }
    // The template shown in a prize slot, 0 for none.
    static int64_t prizeIn(int slot) {
        // A missing slot, an empty slot and a first child that is no bag cell all read 0, so a 0
        // alone does not tell which of them was met.
        engine::Node* holder = deep(getJiaZuRankPriceNode(), slot);
        if (!holder || holder->getChildren().empty()) return 0;
        auto* cell = dynamic_cast<CBagCell*>(holder->getChildren().front().get());
        return cell ? cell->modelId() : 0;
    }
};

TEST_F(ClanBossHudTest, TheCountdownRunsToTwentyOneAndKeepsItsLastText) {
    engine::Node* root = enter();
    ASSERT_TRUE(root);
    EXPECT_TRUE(g_isInJiaZuBossFuBen());
    // Half an hour before 21:00:00 leaves 30 * 60 = 1800 seconds. The 61 frames after each clock
    // change carry the HUD past a one-second tick, without which the label would still hold its
    // former text.
    setServerTime(20, 30, 0);
    frames(61);
    EXPECT_EQ(textOf(root, kCountdown), Return_BigTime_All(1800));
    setServerTime(20, 59, 59);
    frames(61);
    EXPECT_EQ(textOf(root, kCountdown), Return_BigTime_All(1));
    setServerTime(21, 0, 0);
    frames(61);
    EXPECT_EQ(textOf(root, kCountdown), Return_BigTime_All(0)) << "0 itself is shown";
    // One second past the hour is what ends the timer. The clock then goes back to 20:00:00, where
    // a timer still running would write 3600, so the unchanged 0 proves that it has stopped and
    // does not restart.
    setServerTime(21, 0, 1);
    frames(61);
    setServerTime(20, 0, 0);
    frames(120);
    EXPECT_EQ(textOf(root, kCountdown), Return_BigTime_All(0)) << "the timer ended, the text stays";
}

TEST_F(ClanBossHudTest, OpenedOutsideTheEveningTheHudNeverCountsDown) {
    // The HUD gets one tick at 18:00:00, three hours early. Moving the clock into the last hour
    // afterwards starts nothing, and the label no tick has written stays empty.
    setServerTime(18, 0, 0);
    engine::Node* root = enter();
    frames(61);
    setServerTime(20, 0, 0);
    frames(120);
    EXPECT_EQ(textOf(root, kCountdown), "");
}

TEST_F(ClanBossHudTest, TheCounterIsKeptForTheRunAndShownAtTheNextOpening) {
    // Before a counter message arrives the kept pair is 1 and 1, so a fresh HUD shows "1/1" and
    // not zeros.
    EXPECT_EQ(jiaZuBossCounter(), (std::pair<int64_t, int64_t>{1, 1}));
    engine::Node* root = enter();
    EXPECT_EQ(textOf(root, kCounter), "1/1");
    counter(12, 5);
    EXPECT_EQ(textOf(root, kCounter), "7/12");
    CloseUI_JiaZu_BFBoss();
    // Both messages arrive while no HUD exists. The counter is kept and read at the next opening,
    // 12 - 9 = 3 left, whereas the own place is written only when a ranking message comes in.
    counter(12, 9);
    damages({{"我", 10}});
    root = enter();
    EXPECT_EQ(textOf(root, kCounter), "3/12");
    EXPECT_EQ(textOf(root, kOwnPlace), "") << "the kept ranking shows at the next ranking message";
}

TEST_F(ClanBossHudTest, TheRankingSortsByDamageStopsAtAnIncompleteEntryAndFindsTheOwnRow) {
    engine::Node* root = enter();
    damages({});
    EXPECT_EQ(textOf(root, kOwnPlace), "当前排名：榜外");
    // The entries arrive unsorted with two equal values at the top. Sorting by damage gives 900,
    // 900, 500, 20, and the ranks count from 1, so the last of four has rank 4.
    damages({{"甲", 500}, {"我", 900}, {"乙", 900}, {"丙", 20}});
    const std::vector<JiaZuBoss_Rank_Data>& ranking = g_getPlayerRankValue();
    ASSERT_EQ(ranking.size(), 4u);
    EXPECT_EQ(ranking[0].value, 900);
    EXPECT_EQ(ranking[1].value, 900);
    EXPECT_EQ(ranking[2].name, "甲");
    EXPECT_EQ(ranking[3].rank, 4);
    // Nothing here fixes the order of the two entries with 900, so the test takes whichever of
    // them is the player and expects the label to agree with that rank.
    const JiaZuBoss_Rank_Data* own = ranking[0].name == "我" ? &ranking[0] : &ranking[1];
    EXPECT_EQ(textOf(root, kOwnPlace), "当前排名：" + std::to_string(own->rank));
    EXPECT_EQ(textOf(root, kOwnDamage), "累计伤害：900");
    frames(6);
    // The row maker is called with the rank counted from 1, not with the index into the vector.
    engine::Widget* ownRow = ListView_JiaZuBoss_RnkList().CreateFUN(own->rank, false);
    ASSERT_TRUE(ownRow);
    EXPECT_EQ(deepText(ownRow, kRowName), "我");
    ASSERT_TRUE(findListViewData(under(root, kRankList)));

    // The player's 900 stands after the entry without a value and is therefore never read, so the
    // own damage turns to the text for a player outside the ranking.
    damages({{"甲", 500}, {"乙", 300}, {"丙", std::nullopt}, {"我", 900}});
    ASSERT_EQ(g_getPlayerRankValue().size(), 2u) << "the list ends at the entry without a value";
    EXPECT_EQ(textOf(root, kOwnDamage), "累计伤害：榜外");

    // A megabyte name is cut on the way in, so its row costs what a row shows.
    damages({{std::string(1 << 20, 'x'), 700}});
    ASSERT_EQ(g_getPlayerRankValue().size(), 1u);
    EXPECT_EQ(g_getPlayerRankValue()[0].name, std::string(kServerNameChars, 'x'));
}

TEST_F(ClanBossHudTest, TheRankPrizesTakeTheFirstTheSecondAndTheLastId) {
    // Four ids meet three slots: the last slot takes the last id and the third id is shown
    // nowhere.
    enter(70202);
    EXPECT_EQ(prizeIn(kPrizeSlots[0]), 908006);
    EXPECT_EQ(prizeIn(kPrizeSlots[1]), 908007);
    EXPECT_EQ(prizeIn(kPrizeSlots[2]), 908009) << "the fourth of four";
    CloseUI_JiaZu_BFBoss();
    EXPECT_FALSE(getJiaZuRankPriceNode()) << "the panel goes with the HUD";
    // With a single id the first and the last are the same, so the outer slots both show 908007
    // and the middle one stays empty.
    enter(70203);
    EXPECT_EQ(prizeIn(kPrizeSlots[0]), 908007);
    EXPECT_EQ(prizeIn(kPrizeSlots[1]), 0) << "no second id";
    EXPECT_EQ(prizeIn(kPrizeSlots[2]), 908007);
    CloseUI_JiaZu_BFBoss();
    enter(70205);
    for (int slot : kPrizeSlots) EXPECT_EQ(prizeIn(slot), 0) << "a boss without a row";
}

TEST_F(ClanBossHudTest, TheFoldHidesTheDimLayerAndThePrizesAndLeaveOnlyAsks) {
    engine::Node* root = enter();
    tap(under(root, kLeave));
    EXPECT_EQ(socket.count(make_cmd(7, 51)), 1);
    EXPECT_FALSE(jiaZuBossFolded());
    // The dim layer is present but fully transparent, so the fold has to be read from its
    // visibility and not from its opacity.
    EXPECT_EQ(under(root, kDim)->getOpacity(), 0);
    // The flag and the visibility change with the tap itself, while node 77406 is scaled over some
    // frames. That is why its scale is read only after twelve more: 0 when folded, 1 when open.
    tap(under(root, kFold));
    EXPECT_TRUE(jiaZuBossFolded());
    EXPECT_FALSE(under(root, kDim)->isVisible());
    EXPECT_FALSE(getJiaZuRankPriceNode()->isVisible());
    frames(12);
    EXPECT_FLOAT_EQ(under(root, 77406)->getScaleX(), 0.0f);
    tap(under(root, kFold));
    EXPECT_FALSE(jiaZuBossFolded());
    EXPECT_TRUE(under(root, kDim)->isVisible());
    EXPECT_TRUE(getJiaZuRankPriceNode()->isVisible());
    frames(12);
    EXPECT_FLOAT_EQ(under(root, 77406)->getScaleX(), 1.0f);
    tap(under(root, kFold));
    CloseUI_JiaZu_BFBoss();
    EXPECT_FALSE(jiaZuBossFolded()) << "the next opening starts unfolded";
    EXPECT_FALSE(enter()->getChildren().empty());
    EXPECT_TRUE(g_isInJiaZuBossFuBen()) << "the map switch closes the HUD, not the button";
}

TEST_F(ClanBossHudTest, ThePopupReadsTheLastRankingAfterTheHudClosed) {
    // The popup takes its numbers from the stored ranking, so closing the HUD must not clear it.
    // With 800 and 300 the player comes second.
    enter();
    damages({{"甲", 800}, {"我", 300}});
    CloseUI_JiaZu_BFBoss();
    netData::stClanBossJoinPrize prize;
    prize.set_frame(40);
    socket.feed(make_cmd(6, 64), prize);
    engine::Node* popup = getJiaZuBossRewardNewNode();
    ASSERT_TRUE(popup);
    EXPECT_EQ(textOf(popup, kRewardName), "我");
    EXPECT_EQ(textOf(popup, kRewardDamage), "伤害量:300");
    EXPECT_EQ(textOf(popup, kRewardPlace), "伤害排行榜:第2名");
    EXPECT_EQ(textOf(popup, kRewardPrestige), "个人威望：+40");
    prize.set_frame(90);
    socket.feed(make_cmd(6, 64), prize);
    EXPECT_EQ(textOf(popup, kRewardPrestige), "个人威望：+40") << "an open popup keeps its numbers";
    tap(under(popup, kRewardLayer));
    EXPECT_FALSE(getJiaZuBossRewardNewNode());
    // A new ranking without the player reaches the client while both windows are closed. The popup
    // then reads damage 0 and place 0, not the outside-the-ranking text of the HUD.
    damages({{"甲", 800}});
    socket.feed(make_cmd(6, 64), prize);
    EXPECT_EQ(textOf(getJiaZuBossRewardNewNode(), kRewardDamage), "伤害量:0");
    EXPECT_EQ(textOf(getJiaZuBossRewardNewNode(), kRewardPlace), "伤害排行榜:第0名");
}

}  // namespace
