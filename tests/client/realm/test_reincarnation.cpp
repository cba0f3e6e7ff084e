// Reincarnation: the state 19-84 and 19-83 keep, the page's remaining count, requirement and
// panels, its button's refusals, the cost screen's costs, rate and bless bar, the rise after a
// failure with code 7 and the next level after a success; the table strings read safely.
#include <gtest/gtest.h>

#include <limits>

#include <tuple>

#include "about_pet_3.pb.h"
#include "RealmFixture.h"
#include "client/frame/Commands.h"
#include "client/realm/RealmScreens.h"

namespace {

using namespace client;
using namespace client::realmtag;
using testsupport::RealmFixture;

// These tests cover the two reincarnation screens and the state they share. 19-84 sets the level,
// bless and used count, 19-83 changes them after an attempt, and both act on the state even while
// no screen is open. The page combines that state with the realm step, which decides how many
// reincarnations are allowed, so both are set before it opens. The cost screen is given its level
// and bless by the caller and from then on follows the 19-83 replies.
class ReincarnationTest : public RealmFixture {
protected:
    static void info(int lev, int bless, int used) {
        netData::stRollLifeInfo m;
        m.set_lev(lev);
        m.set_valuezf(bless);
        m.set_usecount(used);
        CallBack_19_84(m);
    }
    static void result(int code, int lev, int bless, int used) {
        netData::stRollLifeRet m;
        m.set_thecode(code);
        m.set_lev(lev);
        m.set_valuezf(bless);
        m.set_usecount(used);
        CallBack_19_83(m);
    }
    engine::Node* page() {
        root_ = UI_Reincarnate();
        if (root_) scene->addChild(root_);
        return root_;
    }
    engine::Node* root_ = nullptr;
};

TEST_F(ReincarnationTest, TheRateIsCutToATenthAndShownInItsShortestForm) {
    using Case = std::tuple<int64_t, int64_t, std::string>;
    // The rate starts at 50 and rises to 100 with the share of the bless cap reached. 100 of 300
    // gives 66.66..., cut to 66.6 and not rounded to 66.7, while 180 of 300 gives 80 with no
    // decimal. A cap of 0 or less must not be divided by and leaves the base 50.
    for (const auto& [bless, cap, text] : {Case{0, 300, "50"}, Case{100, 300, "66.6"}, Case{300, 300, "100"},
                                           Case{180, 300, "80"}, Case{7, 0, "50"}, Case{7, -5, "50"}}) {
        EXPECT_EQ(reincarnateRateText(reincarnateRate(bless, cap)), text) << bless << "/" << cap;
    }
}

TEST_F(ReincarnationTest, TableStringsThatDoNotReadAreLeftOut) {
    EXPECT_EQ(rollLifeAttributes("0-100|1-80|4-1000", 1),
              (std::vector<std::pair<std::string, int64_t>>{{"攻击", 100}, {"防御", 80}, {"生命", 1000}}));
    // Each pair stands alone: one that can't be read, or whose attribute number is unknown, is
    // skipped, and the readable ones around it keep their order.
    EXPECT_EQ(rollLifeAttributes("0-100|bad|1-x|-5|99999-1|1-2", 1),
              (std::vector<std::pair<std::string, int64_t>>{{"攻击", 100}, {"防御", 2}}));
    EXPECT_EQ(log.count("mydb_rolllife_tbl row 1: AddAttri pair \"bad\""), 1);
    EXPECT_EQ(rollLifeAttributes("", 1).size(), 0u);
    EXPECT_EQ(rollLifeItem("948001-3", 2), (std::optional<std::pair<int64_t, int64_t>>{{948001, 3}}));
    // An item needs both its number and its count. With either one unreadable there is no result
    // at all, rather than a partial one.
    EXPECT_EQ(rollLifeItem("948001", 2), std::nullopt);
    EXPECT_EQ(rollLifeItem("a-3", 2), std::nullopt);
}

TEST_F(ReincarnationTest, ThePageAtLevelZeroShowsOnlyTheNextLevel) {
    mainRole();
    panel(2, 2);
    info(0, 0, 1);
    ASSERT_TRUE(page());
    EXPECT_EQ(textAt(root_, kRebornName), "  暂未转生");
    EXPECT_FALSE(visibleAt(root_, kRebornCurrentPanel));
    EXPECT_TRUE(visibleAt(root_, kRebornNextPanel));
    EXPECT_EQ(textAt(root_, kRebornNextText), "攻击:    100\n防御:    80\n生命:    1000");
    // (2, 2) allows one reincarnation, already used: 0 left, with the requirement (2, 2).
    EXPECT_EQ(laidAt(root_, kRebornLeft), "当前境界转生次数：0");
    EXPECT_TRUE(visibleAt(root_, kRebornNeed));
    EXPECT_EQ(laidAt(root_, kRebornNeed), "所需境界：筑基二层");
    tap(at(root_, kRebornButton));
    EXPECT_TRUE(shown(380235));
    EXPECT_FALSE(GetVisibleUI_ReincarnateCost().has_value());

    // The used count is still 1, but now the realm itself is too low, and that refusal supplies
    // the message.
    panel(2, 1);
    tap(at(root_, kRebornButton));
    EXPECT_TRUE(shown(380234)) << "(2, 1) is below the need (2, 2)";
}

TEST_F(ReincarnationTest, AFailureRaisesTheBlessAndASuccessShowsTheNextLevel) {
    Actor_Data& role = mainRole();
    role.Attribute->Exp = 60000;
    panel(3, 1);  // after realm 2: two reincarnations allowed
    info(0, 40, 1);
    ASSERT_TRUE(page());
    EXPECT_EQ(laidAt(root_, kRebornLeft), "当前境界转生次数：1");
    EXPECT_FALSE(visibleAt(root_, kRebornNeed));
    tap(at(root_, kRebornButton));
    ASSERT_TRUE(GetVisibleUI_ReincarnateCost().has_value()) << "the button opens the cost screen";
    // The same screen opened here, where the test holds its root.
    CloseUI_ReincarnateCost();
    engine::Node* cost = UI_ReincarnateCost(0, 40);
    ASSERT_TRUE(cost);
    scene->addChild(cost);
    EXPECT_EQ(textAt(cost, kCostBless), "祝福值：40/300");
    // 50 + 50 x 40 / 300 = 56.66..., cut to 56.6.
    EXPECT_EQ(laidAt(cost, kCostRate), "当前转生成功率：56.6%");
    EXPECT_EQ(laidAt(cost, kCostExpNeed), "消耗经验：50000");
    EXPECT_EQ(laidAt(cost, kCostCount), "0/1");
    EXPECT_FLOAT_EQ(at(cost, kCostBar)->getScaleX(), 40.f / 300);

    tap(at(cost, kCostReincarnate));
    EXPECT_EQ(socket.count(make_cmd(19, 82)), 1);
    // Code 7 is a failed attempt: the level stays 0 and the bless goes from 40 to 100. The state
    // has the new value at once, while the bar climbs to it by 2 a frame and arrives after 30
    // frames.
    result(7, 0, 100, 1);
    EXPECT_TRUE(shown(187007));
    EXPECT_EQ(reincarnationState().valueZF, 100);
    frames(1);
    EXPECT_EQ(reincarnateCostShownBless(), 42) << "a step of (100 - 40) / 30 a frame";
    frames(29);
    EXPECT_EQ(reincarnateCostShownBless(), 100);
    EXPECT_EQ(textAt(cost, kCostBless), "祝福值：100/300");

    // Success raises the level to 1 and clears the bless. The open page and cost screen both
    // change with the reply, and the shown bless drops to 0 without any frames.
    result(0, 1, 0, 2);
    EXPECT_TRUE(shown(187000));
    EXPECT_EQ(g_getReincarnateLevel(), 1);
    EXPECT_EQ(textAt(root_, kRebornName), "  一转");
    EXPECT_TRUE(visibleAt(root_, kRebornCurrentPanel));
    EXPECT_EQ(laidAt(cost, kCostExpNeed), "消耗经验：100000") << "the next level's costs at once";
    EXPECT_EQ(reincarnateCostShownBless(), 0);
}

TEST_F(ReincarnationTest, ASuccessIsKeptWhileThePageIsClosedAndTheLastLevelClosesTheCostScreen) {
    mainRole();
    panel(15, 1);
    info(7, 0, 0);
    engine::Node* cost = UI_ReincarnateCost(7, 0);
    ASSERT_TRUE(cost);
    // Only the cost screen is open. The new level must still be stored, and as 8 is the last level
    // there are no further costs to show, so the screen closes.
    result(0, 8, 0, 8);
    EXPECT_EQ(g_getReincarnateLevel(), 8) << "stored without the page";
    EXPECT_FALSE(GetVisibleUI_ReincarnateCost().has_value()) << "no level after 8";
    ASSERT_TRUE(page());
    // Realm 15 has no rows, so the allowance comes from realm 14's last row: 14 allowed less 8
    // used leaves 6. There are attempts left, and only the missing next level stops the button
    // below.
    EXPECT_EQ(reincarnationsLeft(), 6) << "realm 15 allows what the last row of realm 14 does, less 8 used";
    EXPECT_EQ(laidAt(root_, kRebornNeed), "下一级转生暂未开放");
    EXPECT_FALSE(visibleAt(root_, kRebornNextPanel));
    tap(at(root_, kRebornButton));
    EXPECT_FALSE(GetVisibleUI_ReincarnateCost().has_value()) << "no next level: nothing opens";

    // A level at the integer's limit has no next level, without overflowing to find it.
    ASSERT_TRUE(UI_ReincarnateCost(7, 0));
    // Adding 1 to this level to look for the next would overflow a 32-bit integer. The level must
    // be stored as it is, and the cost screen closes as it does after the last level.
    result(0, std::numeric_limits<int32_t>::max(), 0, 8);
    EXPECT_EQ(g_getReincarnateLevel(), std::numeric_limits<int32_t>::max());
    EXPECT_FALSE(GetVisibleUI_ReincarnateCost().has_value());
}

}  // namespace
