// The go-to-feature jump: its refusals (no id, an id the unlock table does not hold, a locked id
// with its message, an id without a screen) and the hub's routes by tab.
#include <gtest/gtest.h>

#include <set>

#include "client/equip/EquipHub.h"
#include "client/events/FunctionJump.h"
#include "client/frame/Layout.h"
#include "client/kit/SysMsg.h"
#include "client/treasure/DeployInfo.h"
#include "client/treasure/DeployScreens.h"
#include "client/support/FrameFixture.h"
#include "client/world/WorldMsgHooks.h"
#include "engine/platform/Files.h"

namespace {

using namespace client;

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
    EXPECT_FALSE(g_OpenFunctionByFunID(1000)) << "ungated, but no screen";
    locked.insert(11);
    log.clear();
    EXPECT_FALSE(g_OpenFunctionByFunID(11));
    for (const int id : {5, 7, 9, 999}) EXPECT_TRUE(g_OpenFunctionByFunID(id)) << id;
    EXPECT_TRUE(g_OpenFunctionByFunID(kJumpMall, kMallSpiritStoneShop));
    EXPECT_FALSE(g_OpenFunctionByFunID(kJumpMall, 2)) << "the mall's other shops have no screen";
}

TEST_F(FunctionJumpTest, FunctionSeventeenOpensTheFormationsWhileItIsLearned) {
    engine::files().setResourceRoot(CLIENT_SOURCE_DIR);
    ASSERT_GT(loadLayoutPart(2), 0);
    const DeployHudHooks saved = deployHudHooks();
    deployHudHooks().functionLearned = [](int) { return true; };
    listed.insert(kJumpFormations);
    EXPECT_TRUE(g_OpenFunctionByFunID(kJumpFormations));
    EXPECT_TRUE(GetVisibleUI_DeployMain().has_value());
    CloseUI_DeployMain();
    locked.insert(kJumpFormations);
    EXPECT_FALSE(g_OpenFunctionByFunID(kJumpFormations));
    EXPECT_FALSE(GetVisibleUI_DeployMain().has_value());
    deployHudHooks() = saved;
    engine::files().setResourceRoot({});
}

}  // namespace
