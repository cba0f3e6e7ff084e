// The go-to-feature jump: its refusals (no id, an id the unlock table does not hold, a locked id
// with its message, an id the table does not name), the hub's routes by tab, the ids that only
// send, the tabs chosen by sub (the mall's among them) and the treasure map's busy test.
#include <gtest/gtest.h>

#include <set>

#include "client/activities/ActivityScreens.h"
#include "client/activities/DailyActivityList.h"
#include "client/equip/EquipHub.h"
#include "client/events/FunctionJump.h"
#include "client/frame/Commands.h"
#include "client/frame/Layout.h"
#include "client/kit/SysMsg.h"
#include "client/shop/MallScreen.h"
#include "client/shop/ShopScreens.h"
#include "client/treasure/DeployInfo.h"
#include "client/treasure/DeployScreens.h"
#include "client/support/FrameFixture.h"
#include "client/world/WorldMsgHooks.h"
#include "engine/platform/Files.h"

namespace {

using namespace client;

// Drives the unlock table from two sets. An id missing from listed gets a default FunctionLock,
// and an id in both sets is listed but not learned, with message 7. Tests edit the sets before a
// jump, and the hook reads them at the moment of the call.
class FunctionJumpTest : public testsupport::FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        worldMsgHudHooks().functionLock = [this](int function) {
            if (!listed.count(function)) return FunctionLock{};
            return FunctionLock{.Learned = !locked.count(function), .msg = 7, .listed = true};
        };
    }
    void TearDown() override {
        // The hook set in SetUp captures this fixture, so it has to be replaced before the fixture
        // is destroyed; a later call would otherwise read freed sets.
        worldMsgHudHooks().functionLock = [](int) { return FunctionLock{}; };
        FrameFixture::TearDown();
    }
    std::set<int> listed = {1, 5, 7, 9, 11, 24};
    std::set<int> locked;
};

TEST_F(FunctionJumpTest, RefusesWhatOpensNothingAndRoutesTheHubsTabs) {
    EXPECT_FALSE(g_OpenFunctionByFunID(std::nullopt));
    EXPECT_FALSE(g_OpenFunctionByFunID(3)) << "not in the unlock table";
    EXPECT_FALSE(g_OpenFunctionByFunID(1)) << "no screen";
    EXPECT_FALSE(g_OpenFunctionByFunID(24)) << "no screen";
    // Like 999 below, 1000 is not in listed, yet it gets past the unlock test. 999 opens its
    // screen, and 1000 fails only because it has none.
    EXPECT_FALSE(g_OpenFunctionByFunID(1000)) << "ungated, but no screen";
    // 11 is already listed, so locking it tests the not-learned refusal rather than the not-listed
    // one.
    locked.insert(11);
    log.clear();
    EXPECT_FALSE(g_OpenFunctionByFunID(11));
    for (const int id : {5, 7, 9, 999}) EXPECT_TRUE(g_OpenFunctionByFunID(id)) << id;
    EXPECT_TRUE(g_OpenFunctionByFunID(kJumpMall, kMallSpiritStoneShop));
    EXPECT_TRUE(g_OpenFunctionByFunID(kJumpMall, 2)) << "the mall's other shops open the mall";
    EXPECT_FALSE(g_OpenFunctionByFunID(21)) << "not listed";
    // The result is false before and after this insert, but for different reasons: first the
    // unlock table refuses 21, then the jump itself has no action for it.
    listed.insert(21);
    EXPECT_FALSE(g_OpenFunctionByFunID(21)) << "listed, but the table does nothing for it";
}

TEST_F(FunctionJumpTest, TheIdsThatOnlySendAnswerTrueWithTheirRequest) {
    // These four need an entry in the unlock table to get through. 990, used below, goes through
    // without one.
    for (int id : {15, 22, 25, 26}) listed.insert(id);
    struct Case {
        int id;
        int cmd;
    };
    for (const Case& c : {Case{15, make_cmd(7, 70)}, Case{22, make_cmd(28, 133)}, Case{26, make_cmd(2, 24)},
                          Case{990, make_cmd(28, 183)}}) {
        // Clearing in each round makes the size check count the requests of this jump alone, so a
        // jump that sent twice would fail.
        socket.clear();
        EXPECT_TRUE(g_OpenFunctionByFunID(c.id)) << c.id;
        ASSERT_EQ(socket.sent().size(), 1u) << c.id;
        EXPECT_EQ(socket.sent()[0].cmd, c.cmd) << c.id;
        EXPECT_TRUE(socket.sent()[0].body.empty()) << c.id << " carries no field";
    }
    // 25 without the NPC's row: true, nothing sent.
    socket.clear();
    // A true answer means the id was handled, not that a request went out: here the NPC's row is
    // absent and 2/141 is not sent.
    EXPECT_TRUE(g_OpenFunctionByFunID(kJumpBountyNpc));
    EXPECT_EQ(socket.count(make_cmd(2, 141)), 0);
}

TEST_F(FunctionJumpTest, SubChoosesTheTabOfTheActivityListAndTheWelfareHall) {
    listed.insert(19);
    ASSERT_EQ(loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/daily_activities.json"), 3);
    struct Case {
        std::optional<int> sub;
        int tab;
    };
    // No sub and sub 0 both lead to the instances tab, while 2 and 3 pick the daily and timed
    // tabs. The list is closed after each round so that every jump starts from a closed screen.
    for (const Case& c : {Case{std::nullopt, kActivityTabInstances}, Case{0, kActivityTabInstances},
                          Case{2, kActivityTabDaily}, Case{3, kActivityTabTimed}}) {
        EXPECT_TRUE(g_OpenFunctionByFunID(19, c.sub));
        EXPECT_EQ(currentActivityTab(), c.tab) << c.sub.value_or(-1);
        CloseUI_AcitivityInfo();
    }
    // The log is emptied first so that the count of one belongs to this jump. 994 needs no entry
    // in listed.
    log.clear();
    EXPECT_TRUE(g_OpenFunctionByFunID(994, 4));
    EXPECT_EQ(log.count("UI_Encouragement 4 kept"), 1) << "the welfare hall stays on the tab asked for";
}

TEST_F(FunctionJumpTest, TheMallJumpOpensTheMallOnTheTabItsSubNames) {
    ASSERT_GT(loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/mall.json"), 0);
    struct Case {
        std::optional<int> sub;
        int tab;
    };
    // Subs 1 to 4 have a tab each. 6 and a missing sub are not refused: the mall opens on the
    // Special tab.
    for (const Case& c : {Case{1, g_shopTab.Special}, Case{2, g_shopTab.Normal}, Case{3, g_shopTab.Bind},
                          Case{4, g_shopTab.VIP}, Case{6, g_shopTab.Special}, Case{std::nullopt, g_shopTab.Special}}) {
        ASSERT_TRUE(g_OpenFunctionByFunID(kJumpMall, c.sub));
        ASSERT_TRUE(mallRoot()) << c.sub.value_or(-1);
        EXPECT_EQ(mallTab(), c.tab) << c.sub.value_or(-1);
        CloseUI_Shop();
    }
}

TEST_F(FunctionJumpTest, FunctionSeventeenOpensTheFormationsWhileItIsLearned) {
    // The resource root and the deploy hooks are shared by the whole process, so this test sets
    // them for itself and puts them back at its end.
    engine::files().setResourceRoot(CLIENT_SOURCE_DIR);
    ASSERT_GT(loadLayoutPart(2), 0);
    // A copy, not a reference: the next line changes the live hooks, and the copy restores them.
    const DeployHudHooks saved = deployHudHooks();
    // This hook answers true for the whole test, so the refusal of the second jump can come only
    // from the locked set.
    deployHudHooks().functionLearned = [](int) { return true; };
    listed.insert(kJumpFormations);
    EXPECT_TRUE(g_OpenFunctionByFunID(kJumpFormations));
    EXPECT_TRUE(GetVisibleUI_DeployMain().has_value());
    // Closed before the second jump; otherwise the last check would find the screen the first jump
    // opened.
    CloseUI_DeployMain();
    locked.insert(kJumpFormations);
    EXPECT_FALSE(g_OpenFunctionByFunID(kJumpFormations));
    EXPECT_FALSE(GetVisibleUI_DeployMain().has_value());
    deployHudHooks() = saved;
    engine::files().setResourceRoot({});
}

}  // namespace
