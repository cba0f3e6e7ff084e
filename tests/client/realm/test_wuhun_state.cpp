// The martial soul's state and steps: the step table's levels and steps, the six sums and the
// power value, 18-1 and 18-23, and the smelting locks of 18-13 to 18-15.
#include <gtest/gtest.h>

#include <cmath>

#include "WuHunFixture.h"
#include "client/items/ItemStore.h"
#include "client/realm/RealmData.h"
#include "client/realm/WuHunLock.h"

using namespace client;
using namespace testsupport;

namespace {

// Checks the rules beneath the screens without building any page. Some tests call the table
// functions directly with a step or with rows of their own; the others feed 18-1, 18-15 and 18-23
// messages through the socket and read the player's record or the lock list they leave. A step in
// the record is the one being worked on, so the values derived from it count the rows before it.
class WuHunState : public WuHunFixture {};

TEST_F(WuHunState, StepsMapToLevelsOfEightAndAnIdBeyondTheTableReadsTheLastRow) {
    ASSERT_EQ(wuHunLastStep(), 80);
    // Levels hold eight steps counted from 1. Id 11 gives 10 / 8 = 1, so level 2, and 10 % 8 = 2,
    // so step 3. An id above 80 is read as 80.
    const struct {
        int64_t id;
        WuHunLevelStep want;
    } cases[] = {{1, {1, 1}},  {7, {1, 7}},   {8, {1, 8}},   {9, {2, 1}},
                 {11, {2, 3}}, {80, {10, 8}}, {81, {10, 8}}, {500, {10, 8}}};
    for (const auto& c : cases) EXPECT_EQ(wuHunLevelAndStep(c.id), c.want) << c.id;
}

TEST_F(WuHunState, SumsAddTheSixAttributesInOrderAndIgnoreOtherTypes) {
    // Row 1: attack 10, hit 2.
    EXPECT_EQ(wuHunAttrSums(1), (WuHunSums{10, 0, 2, 0, 0, 0}));
    EXPECT_EQ(wuHunPowerOf(1), 26) << "floor(18.5 + 7.6)";
    // The sums do not pull an id back into the table as the level lookup does: outside 1 to 80
    // they are zero.
    for (int64_t n : {0, 81, -3}) {
        EXPECT_EQ(wuHunAttrSums(n), WuHunSums{}) << n;
        EXPECT_EQ(wuHunPowerOf(n), 0) << n;
    }
    // Row 5 grants crit 15, defence 2 and life 500 (ignored); row 6 crit resist 16 and hit 1.5.
    const WuHunSums five = wuHunAttrSums(5), six = wuHunAttrSums(6);
    EXPECT_EQ(six[2] - five[2], 1.5);
    EXPECT_EQ(six[5] - five[5], 16);
    const double total = five[0] + five[1] + five[2] + five[3] + five[4] + five[5];
    EXPECT_EQ(total, 10 + 2 + 12 + 2 + 13 + 2 + 14 + 2 + 15 + 2) << "life adds nothing";
    const WuHunSums all = wuHunAttrSums(80);
    // The first two sums weigh 1.85 and the other four 3.8. The total is cut once at the end, not
    // row by row.
    EXPECT_EQ(wuHunPowerOf(80),
              static_cast<int64_t>(std::floor(1.85 * (all[0] + all[1]) +
                                              3.8 * (all[2] + all[3] + all[4] + all[5]))));
}

TEST_F(WuHunState, RowStringsAreReadOnlyWhereBothListsHoldNumbers) {
    DataTable t = readDataTable(kWuHunStepTable,
                                R"({"1": {"_BaseAddType": "[0,x,9,1]", "_BaseAddition": "[5,6,7]"},
                                    "2": {"_BaseAddType": "0,1", "_BaseAddition": "3,4"},
                                    "3": {"_BaseAddType": "[]", "_BaseAddition": "[]"}})",
                                "test");
    // Types and amounts pair up by position: 0 with 5, x with 6, 9 with 7. The pair with x is
    // logged and skipped without shifting the rest, and the last type, 1, has no amount and is
    // dropped.
    EXPECT_EQ(wuHunRowGrants(t.rows.at(1)), (std::vector<std::pair<int, double>>{{0, 5}, {9, 7}}));
    EXPECT_TRUE((log.count("is not a pair of numbers") > 0));
    EXPECT_EQ(wuHunRowGrants(t.rows.at(2)), (std::vector<std::pair<int, double>>{{0, 3}, {1, 4}}))
        << "no brackets: nothing cut";
    EXPECT_TRUE(wuHunRowGrants(t.rows.at(3)).empty());
}

TEST_F(WuHunState, FightValueCountsOnlyCompletedSteps) {
    role(40);
    EXPECT_EQ(g_GetWuHunFightValue(), 0) << "no state";
    soulAt(0);
    EXPECT_EQ(g_GetWuHunFightValue(), 0) << "no step";
    soulAt(1);
    EXPECT_EQ(g_GetWuHunFightValue(), 0);
    // Step 2 is still in progress, so only row 1 counts, worth 26.
    soulAt(2);
    EXPECT_EQ(g_GetWuHunFightValue(), 26);
    soulAt(81);
    EXPECT_EQ(g_GetWuHunFightValue(), wuHunPowerOf(80)) << "every step complete";
}

TEST_F(WuHunState, AllInfosReplaceTheRecordAndLevelsFollowTheStep) {
    role(40);
    EXPECT_EQ(wuHunCurrentStep(), 1) << "before the first 18-1";
    allInfos(11, 40, 2, true);
    ASSERT_TRUE(Player_GetPlayers()->tWuHunInfo);
    EXPECT_EQ(info().dwID, 11);
    EXPECT_EQ(info().dwSpeed, 40);
    EXPECT_EQ(info()._Ltimes, 2);
    EXPECT_TRUE(info()._bIsAct);
    EXPECT_EQ(wuHunShownLevel(), 2);
    EXPECT_EQ(wuHunAppearanceLevel(), 2);
    // On 81 the shown level stops at 10, while the appearance level goes on to 11 and so tells a
    // complete soul from one on level 10.
    allInfos(81);
    EXPECT_EQ(info().dwSpeed, 0);
    EXPECT_EQ(wuHunShownLevel(), 10);
    EXPECT_EQ(wuHunAppearanceLevel(), 11);
    // An id below 1 is logged and read as step 1.
    allInfos(-4);
    EXPECT_EQ(wuHunCurrentStep(), 1);
    EXPECT_TRUE((log.count("below 1") > 0));
}

TEST_F(WuHunState, UpgradeSendsAnEmptyRequestAndItsAnswerMovesTheStepOrShowsTheRefusal) {
    soulAt(3);
    g_sendUpWuHun();
    EXPECT_EQ(socket.count(make_cmd(18, 23)), 1);
    EXPECT_TRUE(socket.sent().back().body.empty());
    upgradeAnswer(0, 4);
    EXPECT_EQ(info().dwID, 4);
    EXPECT_EQ(shown(), std::vector<int>{56000});
    // A refusal shows 56000 plus its code, so 1 and 4 give 56001 and 56004. Code 5 adds no
    // message.
    for (int code : {1, 4}) upgradeAnswer(code, 9);
    upgradeAnswer(5, 9);
    EXPECT_EQ(info().dwID, 4) << "refusals change nothing";
    EXPECT_EQ(shown(), (std::vector<int>{56000, 56001, 56004}));
}

TEST_F(WuHunState, AnUpgradeAnswerBeforeAnyStateMakesTheRecord) {
    role(40);
    // There is no record to update yet, so the answer creates one with the new step and no
    // progress.
    upgradeAnswer(0, 6);
    ASSERT_TRUE(Player_GetPlayers()->tWuHunInfo);
    EXPECT_EQ(info().dwID, 6);
    EXPECT_EQ(info().dwSpeed, 0);
}

TEST_F(WuHunState, LockListIsReplacedWholeAndReadThroughTheWiredSource) {
    role(40);
    // Needs more than 32 bits, and is too large for a double to tell from its neighbour, so a
    // narrowed id would also match big + 1.
    const int64_t big = 0x7000000000000123;
    lockList({big, 42});
    EXPECT_EQ(tGetWuHunLocalLockList(), (std::vector<int64_t>{big, 42}));
    EXPECT_TRUE(g_equip_isLock(big));
    EXPECT_FALSE(g_equip_isLock(big + 1)) << "64-bit ids compare whole";
    lockList({});
    EXPECT_FALSE(g_equip_isLock(42));
    wuHunSetLock(big);
    wuHunUnLock(42);
    EXPECT_EQ(socket.last<netData::stLockItemWuHun>(make_cmd(18, 13)).item64id(), big);
    EXPECT_EQ(socket.last<netData::stUnlockItemWuHun>(make_cmd(18, 14)).item64id(), 42);
    netData::stLockItemWuHun answer;
    answer.set_item64id(big);
    answer.set_errorcode(0);
    // Even a successful answer leaves the list as it was, empty since the last 18-15.
    socket.feed(make_cmd(18, 13), answer);
    EXPECT_TRUE(tGetWuHunLocalLockList().empty()) << "only 18-15 changes the list";
}

}  // namespace
