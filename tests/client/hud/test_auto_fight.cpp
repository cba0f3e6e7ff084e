// The pause of auto-fight that the world's input asks for: only a running auto-fight pauses
// and resumes, each change once with its message, and the world's hook reaches it.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "client/hud/AutoFight.h"
#include "client/hud/Register.h"
#include "client/kit/SysMsg.h"
#include "client/support/FrameFixture.h"
#include "client/world/HudHooks.h"

using namespace client;

namespace {

// Drives the pause through the HUD's free functions, on a frame fixture set up anew for each test.
// SetUp keeps a copy of the world's hook table, because registerHud binds into that shared table,
// and loads the two messages that a pause and a resume show. TearDown puts the copy back before
// the base fixture goes, so no binding outlives its test. The tests then compare the pause flag
// and the ids of the recent messages.
class AutoFightTest : public testsupport::FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        saved_ = worldHudHooks();
        ASSERT_EQ(loadSysMsgText(R"({"370000": {"CONTENT": "p", "ENUM_TIPS_TYPE": 5,
                                                 "ENUM_TIPS_POS": 2, "frequency": 1},
                                     "380040": {"CONTENT": "r", "ENUM_TIPS_TYPE": 5,
                                                 "ENUM_TIPS_POS": 2, "frequency": 1}})",
                                 "test"),
                  2);
    }
    void TearDown() override {
        worldHudHooks() = saved_;
        FrameFixture::TearDown();
    }
    static std::vector<int> shown() {
        std::vector<int> ids;
        for (const auto& m : sysMsgRecentList()) ids.push_back(m._nMsgId);
        return ids;
    }
    WorldHudHooks saved_;
};

TEST_F(AutoFightTest, OnlyARunningAutoFightPausesAndResumesOnceEach) {
    InterruptAutoAttack(true);
    EXPECT_FALSE(isAutoFightPaused()) << "off: nothing to pause";
    AutoFight();
    InterruptAutoAttack(true);
    InterruptAutoAttack(true);
    EXPECT_TRUE(isAutoFightPaused());
    InterruptAutoAttack(false);
    InterruptAutoAttack(false);
    EXPECT_FALSE(isAutoFightPaused());
    // The ids stand in the order shown: the pause asked for while auto-fight was off left none,
    // and the repeated calls added none.
    EXPECT_EQ(shown(), (std::vector<int>{370000, 380040}));
    InterruptAutoAttack(true);
    AutoFight();
    EXPECT_FALSE(GetIsAutoFight());
    EXPECT_FALSE(isAutoFightPaused()) << "stopping ends the pause";
}

TEST_F(AutoFightTest, TheWorldsPauseHookReachesTheHud) {
    registerHud();
    AutoFight();
    // Goes through the table, so an entry that registerHud left unbound would fail here.
    worldHudHooks().interruptAutoAttack(true);
    EXPECT_TRUE(isAutoFightPaused());
}

}  // namespace
