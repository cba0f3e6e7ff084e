// The gold instance's combo counter (thresholds of the badge and the multiplier, the window
// that repeated counts do not restart, the drain, the pop and the flash, the feed from the
// instance HUD and 20-17) and the attack warning's single 60-frame pulse.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "about_equip.pb.h"
#include "client/frame/Layout.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenStack.h"
#include "client/hud/ComboKill.h"
#include "client/instances/FuBenFighting.h"
#include "client/instances/InstanceData.h"
#include "client/support/ScreenDataFixture.h"
#include "engine/node/Ref.h"
#include "engine/ui/TextAtlas.h"
#include "native/GameDirector.h"

using namespace client;

namespace {

// The fixture runs the game scene with two layouts: the counter's from the base class and the
// attack warning's from SetUp. A test opens the counter with open(), feeds it counts through
// UpdateUI_ComboKill or message 20-17, lets time pass with frames(), and reads the result back
// from comboKillView(), throughIconnum() and the label. Order matters: an update sent before the
// counter is open changes nothing.
class ComboKillTest : public testsupport::ScreenDataFixture {
protected:
    ComboKillTest() : ScreenDataFixture("combo_kill.json") {}
    void SetUp() override {
        ScreenDataFixture::SetUp();
        // The attack warning's layout is not in combo_kill.json, so it is loaded here. A failed
        // load is fatal: SetUp stops before the scene runs and gtest skips the test body.
        ASSERT_EQ(
            loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/been_attack.json"),
            1);
        native::GameDirector::getInstance().run_game_scene();
    }
    void TearDown() override {
        // The director is a singleton that outlives the fixture object. Without the reset its
        // scene would reach into the next test, so it goes first and the base fixture's teardown
        // follows.
        native::GameDirector::getInstance().reset();
        ScreenDataFixture::TearDown();
    }
    // The counter open, pushed as the instance HUD pushes it.
    engine::Node* open() {
        // A null root is returned without being pushed, so the caller's ASSERT_NE reports the
        // failed build.
        engine::Node* root = UI_ComboKill();
        if (root) PushUI(root);
        return root;
    }
    static std::string label(engine::Node* root) {
        // The label is looked up again on each call, so it belongs to the root passed in. A
        // missing count reads as "(none)", which fails a comparison with a readable text instead
        // of a null dereference.
        auto* count = FindWidByTag<engine::TextAtlas>(root, kComboCountTag);
        return count ? count->getString() : "(none)";
    }
};

// The multiplier is the count divided by 100, rounded up and held at 10: 100 gives 1, 101 gives 2,
// 1500 would give 15 but stays at 10. The badge needs a count above 100. The rows share one open
// counter and 0 comes last, so the badge shown for 1500 has to go off again.
TEST_F(ComboKillTest, BadgeAndMultiplierFollowTheCountThresholds) {
    const struct {
        int count;
        bool badge;
        int multiplier;
    } cases[] = {{1, false, 1},    {100, false, 1},  {101, true, 2},
                 {1000, true, 10}, {1500, true, 10}, {0, false, 0}};
    engine::Node* root = open();
    ASSERT_NE(root, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        UpdateUI_ComboKill(c.count, 10);
        EXPECT_EQ(comboKillView().badgeShown, c.badge);
        EXPECT_EQ(throughIconnum(), c.multiplier);
        EXPECT_EQ(label(root), std::to_string(c.count));
    }
}

TEST_F(ComboKillTest, ARepeatedCountKeepsTheWindowExceptNineHundredNinetyNine) {
    ASSERT_NE(open(), nullptr);
    UpdateUI_ComboKill(50, 5);
    // 60 frames are one second, so 4 of the 5 seconds remain. Had the second 50 restarted the
    // window, the value would be 5 again, well outside the tolerance.
    frames(60);
    UpdateUI_ComboKill(50, 5);
    EXPECT_NEAR(comboKillView().timeLeft, 4, 0.11);

    UpdateUI_ComboKill(999, 5);
    // More than a second passes before the repeat, so a time left of exactly 5 can only come from
    // a restarted window.
    frames(60);
    frames(11);  // the first flash has ended
    ASSERT_FALSE(comboKillView().flashShown);
    UpdateUI_ComboKill(999, 5);
    EXPECT_DOUBLE_EQ(comboKillView().timeLeft, 5);
    EXPECT_TRUE(comboKillView().flashShown);
}

TEST_F(ComboKillTest, TheBarDrainsOverTheWindowAndTheStreakEndsWithIt) {
    engine::Node* root = open();
    ASSERT_NE(root, nullptr);
    EXPECT_DOUBLE_EQ(comboKillView().barCut, 100);
    UpdateUI_ComboKill(150, 5);
    frames(150);  // 2.5 s
    // After 2.5 of 5 seconds the cut is half of 100. The tolerance of 2.5 equals an eighth of a
    // second of this window, which leaves room for a drain that moves in steps.
    EXPECT_NEAR(comboKillView().barCut, 50, 2.5);
    EXPECT_TRUE(comboKillView().badgeShown);

    // 310 frames in total are about 5.17 seconds, just past the window.
    frames(160);
    const ComboKillView v = comboKillView();
    EXPECT_EQ(v.count, 0);
    EXPECT_EQ(v.timeLeft, 0);
    EXPECT_FALSE(v.badgeShown);
    EXPECT_EQ(label(root), "0");
    // A streak that runs out clears the count but keeps the last multiplier, here 150 rounded up
    // to 2. A count of 0 sent as an update would set it to 0.
    EXPECT_EQ(throughIconnum(), 2);
    // The streak starts again from a new count.
    UpdateUI_ComboKill(1, 5);
    EXPECT_EQ(comboKillView().count, 1);
}

TEST_F(ComboKillTest, AWindowOfZeroEndsTheStreakAtTheNextDrainStep) {
    ASSERT_NE(open(), nullptr);
    UpdateUI_ComboKill(30, 0);
    // Seven frames are about 0.117 seconds. The count of 30 is accepted with a window of 0 and is
    // gone by then.
    frames(7);
    EXPECT_EQ(comboKillView().count, 0);
}

TEST_F(ComboKillTest, OnlyTheLastOfTwoQuickFlashesShowsForItsElevenFrames) {
    ASSERT_NE(open(), nullptr);
    UpdateUI_ComboKill(1, 10);
    frames(3);
    // The second flash starts three frames into the first. If the first one kept running, its
    // eleventh frame would hide the flash at frame 8 of the loop below.
    UpdateUI_ComboKill(2, 10);
    EXPECT_DOUBLE_EQ(comboKillView().flashCut, 100);
    double cut = 100;
    for (int frame = 1; frame <= 10; ++frame) {
        frames(1);
        // Each frame keeps nine tenths of the cut and takes off 5 more: 100, 85, 71.5 and so on
        // down to about 2.3 after ten frames. The eleventh would fall to about -2.9, below zero,
        // and that is the frame on which the flash is hidden.
        cut = cut * 0.9 - 5;
        ASSERT_TRUE(comboKillView().flashShown) << frame;
        EXPECT_NEAR(comboKillView().flashCut, cut, 1e-9);
    }
    frames(1);
    EXPECT_FALSE(comboKillView().flashShown);
}

TEST_F(ComboKillTest, EachCountPopsTheGroupToHalfSizeAndBack) {
    ASSERT_NE(open(), nullptr);
    UpdateUI_ComboKill(5, 10);
    frames(1);
    // The pop shows from the first frame after the update, and growth starts on the second. The
    // last check allows 1e-3 because the scale only has to settle close to 1.
    EXPECT_FLOAT_EQ(comboKillView().groupScale, 0.5f);
    frames(1);
    EXPECT_FLOAT_EQ(comboKillView().groupScale, 0.55f);
    frames(120);
    EXPECT_NEAR(comboKillView().groupScale, 1, 1e-3);
}

TEST_F(ComboKillTest, AClosedCounterIgnoresUpdatesAndKeepsTheMultiplier) {
    UpdateUI_ComboKill(300, 10);
    // Without an opened counter there is no multiplier at all, which callers can tell apart from a
    // multiplier of 0.
    EXPECT_EQ(throughIconnum(), std::nullopt);
    // The reference keeps the root alive after the close, so its parent can still be asked for.
    engine::Ref<engine::Node> root(open());
    ASSERT_NE(root, nullptr);
    UpdateUI_ComboKill(300, 10);
    // A negative count is logged and dropped, and the 300 before it stays.
    UpdateUI_ComboKill(-4, 10);
    EXPECT_EQ(comboKillView().count, 300);
    EXPECT_EQ(log.count("negative"), 1);
    CloseUI_ComboKill();
    EXPECT_FALSE(comboKillView().open);
    EXPECT_EQ(root->getParent(), nullptr);
    EXPECT_EQ(throughIconnum(), 3);
    UpdateUI_ComboKill(400, 10);
    // 400 would give 4. The 3 left from the last accepted count shows that the closed counter did
    // not take the update.
    EXPECT_EQ(throughIconnum(), 3);
    // The frames give anything the counter left running a chance to touch removed nodes, and the
    // second close has to find nothing to do.
    frames(5);
    CloseUI_ComboKill();
}

TEST_F(ComboKillTest, ReopeningReplacesTheCounterWithAnEmptyOne) {
    engine::Ref<engine::Node> first(open());
    ASSERT_NE(first, nullptr);
    UpdateUI_ComboKill(120, 10);
    engine::Node* second = open();
    ASSERT_NE(second, nullptr);
    // Opening again takes the older counter out of the scene. The count, the bar and the badge
    // start over, although 120 had lit the badge.
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(comboKillView().count, 0);
    EXPECT_DOUBLE_EQ(comboKillView().barCut, 100);
    EXPECT_FALSE(comboKillView().badgeShown);
}

TEST_F(ComboKillTest, TwentySeventeenFeedsTheCounterAndItsMultiplierTheGoldText) {
    GetFuBen_Data().Types = kGoldInstanceType;
    // The counter is opened through the instance HUD's hook and not by UI_ComboKill directly, so
    // this also checks that the hook is set.
    PushUI(instanceHudHooks().openComboCounter());
    ASSERT_TRUE(comboKillView().open);
    // No multiplier exists yet, so the amount is shown unchanged. After 250 kills the factor is 3
    // and the same 7 reads as 21.
    EXPECT_EQ(goldKillText(7), "金币x7");

    netData::stSendGoldCloneInsMsg msg;
    msg.set_dwkillnum(250);
    msg.set_nbufftime(6);
    msg.set_dwawardsnum(9000);
    CallBack_20_17(msg);
    EXPECT_EQ(comboKillView().count, 250);
    EXPECT_DOUBLE_EQ(comboKillView().window, 6);
    EXPECT_EQ(goldKillText(7), "金币x21");

    msg.set_dwkillnum(1000000);
    CallBack_20_17(msg);
    // A million is far above the 1000 at which the multiplier stops growing, so this is the
    // ceiling. Adding 99 to the largest int32 before dividing would overflow and could turn the
    // multiplier negative.
    const std::optional<int> highest = throughIconnum();
    msg.set_dwkillnum(std::numeric_limits<int32_t>::max());  // rounds up without overflowing
    CallBack_20_17(msg);
    EXPECT_EQ(comboKillView().count, std::numeric_limits<int32_t>::max());
    EXPECT_EQ(throughIconnum(), highest);
}

TEST_F(ComboKillTest, TheAttackWarningPulsesSixtyFramesAndIsNeverStacked) {
    engine::Ref<engine::Node> root(UI_FullScreenBeenAttack());
    ASSERT_NE(root, nullptr);
    PushUI(root.get());
    engine::Node* picture = FindWidByTag(root.get(), kBeenAttackPictureTag);
    ASSERT_NE(picture, nullptr);
    // The scale is the screen width over 96, so a picture 96 wide spans the screen.
    EXPECT_FLOAT_EQ(picture->getScaleX(), visibleSize.width / 96);
    frames(1);
    // The opacity follows a sine whose phase is 0.2 after one frame: 255 * (0.1987 + 1) / 2 is
    // about 152.8, cut to 152.
    EXPECT_EQ(picture->getOpacity(), static_cast<int>(255 * (std::sin(0.2) + 1) / 2));
    frames(30);
    // While a warning is up, a second build returns null. The show call after it must not restart
    // the pulse either: 1 + 30 + 29 frames leave it visible and the next frame removes it, counted
    // from the first push.
    EXPECT_EQ(UI_FullScreenBeenAttack(), nullptr);
    showFullScreenBeenAttack();
    frames(29);
    EXPECT_EQ(GetVisibleUI_FullScreenBeenAttack(), true);
    frames(1);
    EXPECT_EQ(GetVisibleUI_FullScreenBeenAttack(), std::nullopt);
    EXPECT_EQ(root->getParent(), nullptr);
    // Once gone, the next hit shows it again.
    showFullScreenBeenAttack();
    EXPECT_EQ(GetVisibleUI_FullScreenBeenAttack(), true);
}

}  // namespace
