// The war-god tower's fight HUD: the countdown, the time left and its warning, the pass with
// its stamps and sword, leaving, and what a close resets.
#include <gtest/gtest.h>

#include <cmath>

#include "BossFixture.h"
#include "about_pet_3.pb.h"
#include "client/frame/Commands.h"
#include "client/frame/NumberText.h"
#include "client/frame/ScreenStack.h"
#include "client/instances/InstanceCalls.h"
#include "client/instances/MarsTowerFight.h"
#include "engine/ui/ImageView.h"

namespace {

using namespace client;

class MarsTowerFightTest : public testsupport::BossFixture {
protected:
    // Delivers the fight's copy info. The monster count is always 4 here, which the first test
    // reads back.
    static void timeLeft(int seconds) {
        netData::stBattleTowerCopyInfo msg;
        msg.set_nlefttime(seconds);
        msg.set_nleftmon(4);
        CallBack_19_78(msg);
    }
    static void passed() { CallBack_19_80(netData::stBattleTowerSuccPass()); }
    // Fetched on each call rather than kept, so the helpers below follow the HUD that is open now.
    engine::Node* hud() { return getMarsTowerFightNode(); }
    // Gives the picture's file name, or "hidden" when the picture is absent or not visible, so one
    // comparison covers both the digit and its end.
    std::string countdownImage() {
        auto* image = dynamic_cast<engine::ImageView*>(under(hud(), kFightCountdown));
        return image && image->isVisible() ? image->getFile() : std::string("hidden");
    }
    // The warning sword hangs beside the time text, on the text's parent, while the leave sword is
    // a child of the leave button itself.
    engine::Node* warningSword() { return under(hud(), kFightTime)->getParent()->getChildByTag(kFightWarningSword); }
    engine::Node* leaveSword() { return under(hud(), kFightLeave)->getChildByTag(kFightLeaveSword); }
    // Whole seconds, one frame each, so that the one-second timers tick once a second.
    void seconds(int n) { frames(n, 1.0f); }
};

TEST_F(MarsTowerFightTest, TheCountdownRunsThreeTwoOneAndTheTimeWarnsAtTwentySeconds) {
    // The time arrives before the HUD is built and must be kept for it. Starting at 23 makes the
    // third second both end the countdown and reach the warning limit: 22, 21, 20.
    timeLeft(23);
    PushUI(UI_MarsTowerFightInfo());
    ASSERT_TRUE(isInMarsTower());
    EXPECT_EQ(marsTowerMonstersLeft(), 4);
    EXPECT_EQ(countdownImage(), "res/UIEditor/zerarurezudare/mission/FB02_07_3.png");
    seconds(1);
    EXPECT_EQ(countdownImage(), "res/UIEditor/zerarurezudare/mission/FB02_07_2.png");
    EXPECT_EQ(texts(under(hud(), kFightTime)), "22秒");
    seconds(1);
    EXPECT_EQ(countdownImage(), "res/UIEditor/zerarurezudare/mission/FB02_07.png");
    // At 21 seconds there is no warning yet, which fixes the limit at exactly 20.
    EXPECT_EQ(warningSword(), nullptr);
    seconds(1);
    EXPECT_EQ(countdownImage(), "hidden");
    EXPECT_NE(warningSword(), nullptr) << "20 seconds left";
    seconds(1);
    EXPECT_EQ(marsTowerCountdown(), 0);

    // The pass takes the warning off, stamps the four stamps and hangs the sword on leave.
    passed();
    seconds(1);
    EXPECT_EQ(warningSword(), nullptr);
    EXPECT_NE(leaveSword(), nullptr);
    ASSERT_NE(marsTowerStampOverlay(), nullptr);
    EXPECT_EQ(marsTowerStampOverlay()->getChildren().size(), 1u) << "one stamp at a time";
    // Four stamps of 0.18 s need about 0.72 s in sequence, so these frames must cover more than
    // that.
    frames(120);
    EXPECT_EQ(marsTowerStampOverlay()->getChildren().size(), 4u) << "each shrinks in 0.18 s, then the next";
    for (const auto& s : marsTowerStampOverlay()->getChildren()) EXPECT_FLOAT_EQ(s->getScale(), 1);
    EXPECT_FLOAT_EQ(marsTowerStampOverlay()->getChildren()[1]->getPositionX() -
                        marsTowerStampOverlay()->getChildren()[0]->getPositionX(), 93);

    // Leaving after the pass needs no question.
    tap(under(hud(), kFightLeave));
    // The leave request goes out at once, and no confirm dialog has been made.
    EXPECT_EQ(socket.count(make_cmd(7, 51)), 1);
    EXPECT_EQ(fuBenTripsCount(), 0);

    // Closing resets the visit; the time left carries over.
    const int64_t left = marsTowerTimeLeft();
    CloseUI_MarsTowerFightInfo();
    EXPECT_FALSE(isInMarsTower());
    EXPECT_EQ(marsTowerStampOverlay(), nullptr);
    EXPECT_EQ(marsTowerCountdown(), 3);
    EXPECT_FALSE(marsTowerPassed());
    EXPECT_EQ(marsTowerTimeLeft(), left);
}

TEST_F(MarsTowerFightTest, APassBeforeTheCountdownEndsWaitsForIt) {
    // No time is set here: the countdown runs by itself, and the pass arrives while it still shows
    // a digit.
    PushUI(UI_MarsTowerFightInfo());
    passed();
    seconds(2);
    EXPECT_EQ(marsTowerStampOverlay(), nullptr);
    EXPECT_EQ(leaveSword(), nullptr);
    // The third second ends the countdown, and the pass that was held back now brings both the
    // stamps and the sword.
    seconds(1);
    EXPECT_NE(marsTowerStampOverlay(), nullptr);
    EXPECT_NE(leaveSword(), nullptr);
}

TEST_F(MarsTowerFightTest, LeavingBeforeThePassAsksAndTheTimeStopsAtZeroUntilANewTime) {
    timeLeft(1);
    PushUI(UI_MarsTowerFightInfo());
    tap(under(hud(), kFightLeave));
    ASSERT_TRUE(lastFuBenTrips());
    EXPECT_NE(lastFuBenTrips()->text.find("是否退出战神塔挑战？"), std::string::npos);
    EXPECT_NE(lastFuBenTrips()->text.find("退出后无法获得奖励，但不会扣除次数"), std::string::npos);
    // The question alone sends nothing; the leave request waits for the confirming button.
    EXPECT_EQ(socket.count(make_cmd(7, 51)), 0);
    fuBenTripsPress(true);
    EXPECT_EQ(socket.count(make_cmd(7, 51)), 1);

    // Three seconds pass with one left, so the time must stop at 0 and not go to -2.
    seconds(3);
    EXPECT_EQ(marsTowerTimeLeft(), 0);
    EXPECT_EQ(texts(under(hud(), kFightTime)), Return_BigTime_All(0));
    // The count is still the 1 from the confirmed leave above.
    EXPECT_EQ(socket.count(make_cmd(7, 51)), 1) << "nothing sent when the time runs out";
    timeLeft(30);
    seconds(1);
    EXPECT_EQ(marsTowerTimeLeft(), 29) << "a new time starts the time again";
    // Frames of 0.4 s fire the 1 s timer five times in 6 s: six seconds off.
    frames(15, 0.4f);
    // With 0.4 s frames the timer fires on every third frame, after 1.2 s. Each firing takes off
    // the time that really passed: 5 x 1.2 = 6, so 29 becomes 23. One second per firing would
    // leave 24.
    EXPECT_EQ(marsTowerTimeLeft(), 23);
}

}  // namespace

namespace {

using namespace client;

class MarsTowerChallengeAwardTest : public testsupport::BossFixture {};

TEST_F(MarsTowerChallengeAwardTest, ItFillsItsSlotsTurnsItsLightAndClaimsByItself) {
    // The second entry has item id 0. It is dropped without leaving a gap, so the third entry
    // moves up into the second slot.
    ASSERT_NE(UI_MarsTowerChallengeAward({{12223, 2}, {0, 5}, {9399999, 1500}, {11105, 1}, {12306, 1}}), nullptr);
    engine::Node* root = getMarsTowerChallengeAwardNode();
    PushUI(root);
    // A second award is refused while one is open, and the first keeps its items.
    EXPECT_EQ(UI_MarsTowerChallengeAward({}), nullptr);
    EXPECT_EQ(under(root, kChallengeAwardSlot1)->getChildByTag(1)->getName(), "12223");
    EXPECT_EQ(under(root, kChallengeAwardSlot1 + 1)->getChildByTag(1)->getName(), "9399999") << "incomplete skipped";
    EXPECT_EQ(under(root, kChallengeAwardSlot1 + 2)->getChildByTag(1)->getName(), "11105");
    frames(10);
    // Ten frames at 3 degrees make 30. The tolerance of 3.1 allows one frame more or less, and
    // fmod takes out whole turns.
    EXPECT_NEAR(std::fmod(under(root, kChallengeAwardLight)->getRotation(), 360.0f), 30, 3.1) << "3 degrees a frame";
    frames(600);
    EXPECT_EQ(getMarsTowerChallengeAwardNode(), nullptr) << "claimed by itself after 10 s";
    // The claim made by the timer sends the same request 7-51 as the leave button in the fight,
    // and sends it once.
    EXPECT_EQ(socket.count(make_cmd(7, 51)), 1);
}

}  // namespace
