// The realm model: the row lookups, the position and reached bonuses that 2-101 sets, the realm
// power through the fight-value formula, and the red dot with its two HUD dots.
#include <gtest/gtest.h>

#include <tuple>

#include "RealmFixture.h"
#include "client/realm/RealmData.h"
#include "client/realm/RealmHooks.h"
#include "client/realm/RealmTrial.h"

namespace {

using namespace client;
using testsupport::RealmFixture;

class RealmModelTest : public RealmFixture {};

// Cumulative values after the last step of realm 2 (key 7): realm 1's three steps and realm 2's four.
const RealmBonuses kAfterRealm2{1320, 165, 132, 33, 22, 22, 11};

TEST_F(RealmModelTest, TheRowLookupsFollowTheTableByItsFields) {
    ASSERT_TRUE(realmRow(2, 3));
    EXPECT_EQ(realmRow(2, 3)->id, 6);
    EXPECT_EQ(realmRow(2, 5), nullptr) << "realm 2 has four sub-levels";
    EXPECT_EQ(lastRowOfRealm(2)->id, 7);
    EXPECT_EQ(lastRowOfRealm(15)->id, 105) << "realm 15 reads the last row of realm 14";
    EXPECT_EQ(lastSubLevelOfRealm(7), 9);
    EXPECT_EQ(rowBeforeStep(1, 1), nullptr);
    EXPECT_EQ(rowBeforeStep(3, 1)->id, 7) << "sub-level 1 reads the last row of the realm before";
    EXPECT_EQ(rowBeforeStep(2, 3)->id, 5);
    EXPECT_EQ(bonusesOfRow(lastRowOfRealm(2)), kAfterRealm2);
}

TEST_F(RealmModelTest, BeforeAnyPanelReplyThePositionIsTheStartAndThePowerIsZero) {
    EXPECT_EQ(getData_JingJie(), (std::pair<int64_t, int64_t>{1, 0}));
    EXPECT_EQ(Get_MainRole_JingJieFV(), 0);
    EXPECT_EQ(Get_NeedFV(), (std::pair<int64_t, int64_t>{0, 0})) << "no row for (1, 0)";
}

TEST_F(RealmModelTest, ThePanelReplyStoresThePositionTheReachedBonusesAndTheRolesRealm) {
    Actor_Data& role = mainRole();
    panel(3, 1, true);
    EXPECT_EQ(getData_JingJie(), (std::pair<int64_t, int64_t>{3, 1}));
    EXPECT_EQ(role.nRealmLvl, 3);
    EXPECT_TRUE(realmState().trialPassed);
    EXPECT_EQ(realmState().reached, kAfterRealm2) << "the last row of realm 2";
    // 1.85 x 165 + 1.85 x 132 + 0.16 x 1320 + 3.8 x (33 + 22 + 22 + 11) = 1095.05, rounded up.
    EXPECT_EQ(Get_MainRole_JingJieFV(), 1096);
    EXPECT_EQ(Get_NeedFV(), (std::pair<int64_t, int64_t>{8000, 640})) << "the row of (3, 1), key 8";

    panel(1, 1, false);
    EXPECT_EQ(realmState().reached, RealmBonuses{});
    EXPECT_EQ(Get_MainRole_JingJieFV(), 0);
    EXPECT_FALSE(realmState().trialPassed) << "nRequire1 other than 1";
}

class RealmDotTest : public RealmFixture, public ::testing::WithParamInterface<std::tuple<int, int, int, bool>> {
protected:
    void SetUp() override {
        RealmFixture::SetUp();
        saved_ = realmHooks();
        realmHooks().setTipsBar = [this](int n, bool on) { bars.emplace_back(n, on); };
        realmHooks().functionTipsShow = [this](int tag, bool on) { buttons.emplace_back(tag, on); };
    }
    void TearDown() override {
        realmHooks() = saved_;
        RealmFixture::TearDown();
    }
    std::vector<std::pair<int, bool>> bars, buttons;
    RealmHooks saved_;
};

// The row after the current step decides: (2, 3) needs level 22, realm 2 ends at sub-level 4.
TEST_P(RealmDotTest, TheDotFollowsTheRowAfterTheCurrentStep) {
    const auto [realm, subLevel, level, on] = GetParam();
    mainRole(level);
    panel(realm, subLevel);
    ASSERT_EQ(realmRedDot(), on);
    EXPECT_EQ(bars.back(), (std::pair{10, on}));
    EXPECT_EQ(buttons.back(), (std::pair{18315, on}));
}

INSTANTIATE_TEST_SUITE_P(Steps, RealmDotTest,
                         ::testing::Values(std::tuple{2, 2, 22, true}, std::tuple{2, 2, 21, false},
                                           std::tuple{2, 4, 200, false}, std::tuple{15, 1, 300, false},
                                           std::tuple{1, 0, 12, true}));

}  // namespace
