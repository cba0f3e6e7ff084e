// The duel's help popup (its points per payment, its two blocks and whether the list scrolls),
// the log of the last bouts read from the device, and the rank rewards' selection frame.
#include <gtest/gtest.h>

#include <cstdlib>

#include "about_fight.pb.h"
#include "client/duels/DaoHuInfo.h"
#include "client/duels/DuelHelp.h"
#include "client/duels/RankingDuel.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/Storage.h"
#include "client/kit/ListViewPlus.h"
#include "client/kit/RichText.h"
#include "DuelFixture.h"
#include "engine/ui/ImageView.h"

namespace {

using namespace client;

// Opens the help, log and rank screens on the shared duel fixture and reads their texts back from
// the widgets. Bouts enter through the 7-87 callback, which stores them on the device, and the log
// is then built from that storage. List rows are built on request from the list's data, so a test
// sees a row's text without scrolling to it.
class DuelHelpTest : public testsupport::DuelFixture {
protected:
    void SetUp() override {
        DuelFixture::SetUp();
        loadDaoHuInfoModule();
    }
    // The name goes in through Return_ASC and comes out of duelLogEntries() as plain text again,
    // so tests compare with the name they passed.
    static void bout(int time, int result, const std::string& name, int rank) {
        netData::stRaceBattleOver_2Client msg;
        msg.set_endbattletime(time);
        msg.set_battleresult(result);
        msg.set_nowrankid(rank);
        msg.set_targetname(Return_ASC(name));
        CallBack_7_87(msg);
    }
    // Rows count from 1. Ten frames run before the list's data is looked up, and a list without
    // data gives nullptr, so callers assert the row before using it.
    engine::Widget* row(engine::Node* root, int listTag, int n) {
        frames(10);
        const auto* data = findListViewData(dynamic_cast<engine::Widget*>(under(root, listTag)));
        return data ? data->NewFUN(n, false) : nullptr;
    }
    static std::string rich(engine::Node* node) {
        return texts(node ? node->getChildByTag(kRichTextContainerTag) : nullptr);
    }

private:
    // The log prints times in the device's zone, so the zone is pinned. In UTC+8 the stamp
    // 1462255629, which is 06:07:09 UTC, reads 14:07:09. As a member it is in force before SetUp
    // runs.
    testsupport::ScopedTz tz_{"Asia/Shanghai"};
};

TEST_F(DuelHelpTest, TheHelpShowsThePointsOfTheRankAndTheTopRewards) {
    // Rank 7 falls in a band that pays 40. Ranks 0 and 5000 fall in no paying band and must read 0
    // instead of failing.
    for (auto [rank, points] : std::vector<std::pair<int, const char*>>{{7, "40积分"}, {0, "0积分"}, {5000, "0积分"}}) {
        const std::string rules = duelHelpRules(rank);
        EXPECT_NE(rules.find("</F01,22,22-210-53-255,noneF/>" + std::string(points)), std::string::npos) << rank;
    }
    EXPECT_EQ(duelHelpTopRewards(),
              "</F01,22,246-208-162-255,noneF/>第1名: </F01,22,22-210-53-255,noneF/>100积分\n"
              "</F01,22,246-208-162-255,noneF/>第2名: </F01,22,22-210-53-255,noneF/>80积分\n"
              "</F01,22,246-208-162-255,noneF/>第3名: </F01,22,22-210-53-255,noneF/>60积分\n");
    engine::Node* root = UI_DaoHu_Info(7);
    ASSERT_NE(root, nullptr);
    PushUI(root);
    // While one help popup is open, a second request opens nothing and returns nullptr.
    EXPECT_EQ(UI_DaoHu_Info(7), nullptr);
    EXPECT_EQ(T_InfoItem()[0].myrank, 7);
    EXPECT_EQ(T_InfoItem()[1].myrank, 7);
    EXPECT_FALSE(duelHelpListTouchEnabled()) << "the shipped rules and rewards fit in 355: no scrolling";
    EXPECT_FALSE(dynamic_cast<engine::Widget*>(under(root, kHelpList))->isTouchEnabled());
    engine::Widget* first = row(root, kHelpList, 1);
    ASSERT_NE(first, nullptr);
    EXPECT_NE(rich(under(first, kHelpText)).find("你当前道湖争锋排名为7名,每隔10分钟可领取40积分奖励。"), std::string::npos);
}

TEST_F(DuelHelpTest, TheListSwitchActsOnTheHelpList) {
    // The replaced table has a single band, for rank 1, so the line for second place finds no row.
    writeTable("mydb_daohuzhenfeng_tbl", R"({"1": {"levelMin": 1, "point": 9}})");
    EXPECT_NE(duelHelpTopRewards().find("第2名: </F01,22,22-210-53-255,noneF/>0积分"), std::string::npos)
        << "a missing band reads 0";
    engine::Node* root = UI_DaoHu_Info(1);
    PushUI(root);
    auto* list = dynamic_cast<engine::Widget*>(under(root, kHelpList));
    // The argument is the new touch state, not a request to close: false locks the list and true
    // frees it.
    CloseTouch_List(false);
    EXPECT_FALSE(list->isTouchEnabled());
    CloseTouch_List(true);
    EXPECT_TRUE(list->isTouchEnabled());
}

TEST_F(DuelHelpTest, TheLogShowsTheBoutsNewestFirstInTheDeviceTimeZone) {
    engine::Node* empty = UI_DaoHu_TiaoZhanRiZhi();
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(duelLogEntries().empty());
    // The empty log has to be closed here, because the next call returns a screen only when none
    // is open.
    CloseUI_DaoHu_TiaoZhanRiZhi();
    bout(1462255329, 1, "甲", 12);
    bout(1462255401, 2, "乙", 13);
    // This bout arrives third but carries the earliest time, so it ends up last in the log:
    // entries are ordered by time, not by arrival. Dropping goes by arrival instead, since the
    // first bout leaves although its time is later than this one's.
    bout(1462255129, 7, "丙", 14);
    bout(1462255629, 1, "丁", 9);  // pushes the first bout out; the newest lands in slot 3
    const auto log = duelLogEntries();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].name, "丁");
    EXPECT_EQ(log[0].shownTime, "2016-05-03 14:07:09");
    EXPECT_EQ(log[1].name, "乙");
    EXPECT_EQ(duelLogLine(log[2]), "") << "a result other than 1 or 2";
    EXPECT_EQ(duelLogLine(log[1]),
              "您挑战</F1,20,22-210-53-255,noneF/>乙</F1,20,255-255-255-255,noneF/>,您失败了！"
              "</F1,20,22-210-53-255,noneF/>当前排名13");
    engine::Node* root = UI_DaoHu_TiaoZhanRiZhi();
    PushUI(root);
    engine::Widget* first = row(root, kLogList, 1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(texts(under(first, kLogTime)), "2016-05-03 14:07:09");
    EXPECT_EQ(rich(under(first, kLogLine)), "您挑战丁,您获胜了！当前排名9");
    EXPECT_FALSE(dynamic_cast<engine::Widget*>(under(root, kLogList))->isTouchEnabled());
    tap(root->getChildByTag(99999));
    // A non-null return is the proof of closing, as an open log would make this call return
    // nullptr.
    EXPECT_NE(UI_DaoHu_TiaoZhanRiZhi(), nullptr) << "the dim layer's tap closed it";
}

TEST_F(DuelHelpTest, AStoredTimeThatIsNoNumberIsSkipped) {
    Save_Local_Data(1, "Time_1", "12ab");
    Save_Local_Data(1, "Time_2", "1462255329");
    Save_Local_Data(1, "battleResult_2", "1");
    // Slot 1 is dropped for its bad time, and slot 3, which was never written, adds neither an
    // entry nor a logged line.
    const auto log = duelLogEntries();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].time, "1462255329");
    // The local vector hides the fixture member of the same name, hence the explicit this.
    EXPECT_EQ(this->log.count("is not a number"), 1);
}

TEST_F(DuelHelpTest, TheRankRewardsKeepOneSelectionFrame) {
    engine::Node* root = UI_DaoHu_Rank();
    ASSERT_NE(root, nullptr);
    PushUI(root);
    EXPECT_EQ(getDaoHuRankNode(), root);
    engine::Widget* second = row(root, kRankList, 2);
    engine::Widget* fifth = row(root, kRankList, 5);
    ASSERT_NE(fifth, nullptr);
    EXPECT_EQ(texts(under(second, kRankLabel)), "2");
    // Row 5 hides the plain number that row 2 shows and carries its rank on the badge.
    EXPECT_FALSE(under(fifth, kRankLabel)->isVisible());
    EXPECT_EQ(texts(under(fifth, kRankBadge)), "5");
    // A selection frame is recognised as a direct ImageView child with z-order 10. Another image
    // at that order in a row would be counted too.
    auto frames_on = [](engine::Node* r) {
        int n = 0;
        for (const auto& c : r->getChildren())
            if (auto* img = dynamic_cast<engine::ImageView*>(c.get()); img && img->getLocalZOrder() == 10) ++n;
        return n;
    };
    tap(under(second, kRankTouchA));
    EXPECT_EQ(frames_on(second), 1);
    // The second tap uses the other touch area, so both areas are shown to select, and the frame
    // has to leave row 2 as it appears on row 5.
    tap(under(fifth, kRankTouchB));
    EXPECT_EQ(frames_on(second), 0);
    EXPECT_EQ(frames_on(fifth), 1);
    CloseUI_DaoHu_Rank();
    EXPECT_EQ(getDaoHuRankNode(), nullptr);
}

}  // namespace
