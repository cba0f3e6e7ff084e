// The timed player on steady 60 and 30 fps frames: steps, loops, holds and lifetimes, the
// owner tags' pause and speed, freezing, the ways a play ends, its timer and its two forms.
#include <gtest/gtest.h>

#include <vector>

#include "client/effects/EffectsFixture.h"

using namespace client;

namespace {

// Starts plays on the fixture's scene, steps them in fixed frame times and reads the frame on show
// back from the sprite's texture rectangle, so timing is checked by what is seen. Ends are noticed
// through a recorder callback, through the root losing its parent, and through the count of the
// plays' timers. Owner tags link the tests' pause and speed calls to the plays started under the
// same tag. The step counts below all come from two rows: three frames of 11 steps each, or ten
// frames of 5 steps each, at 60 fps.
constexpr const char* kDie = "Role_Action/201002/201002_die/A0";  // 3 frames of t 15
constexpr const char* kFire = "Effect_Action/huoyan";             // 10 frames of t 6

// The starting values differ from what a finished play reports, -1, 0 and 7, so a callback that
// left a field alone would be noticed.
struct Ended {
    int calls = 0;
    std::string tag;
    int frame = 0, power = 1;
    int user = 0;
};

class TimedPlayer : public effectstest::EffectsFixture {
protected:
    // The callback holds a reference, so the Ended must outlive the play. The pointer form of
    // any_cast gives null for another type, where the plain form would throw.
    AnimationEnd recorder(Ended& e) {
        return [&e](const AnimationOwner& tag, int frame, int power, const std::any& user) {
            ++e.calls;
            e.tag = tag.text();
            e.frame = frame;
            e.power = power;
            if (auto* u = std::any_cast<int>(&user)) e.user = *u;
        };
    }
    // Passes 7 as the user value for the recorder to find. The root is put on the scene at once,
    // because a play whose root has no parent is released at its first step.
    engine::Ref<engine::Node> playOn(const char* name, std::optional<double> loops,
                                     AnimationOwner tag, Ended* ended = nullptr,
                                     bool holdLast = false,
                                     std::optional<double> lifetime = std::nullopt) {
        engine::Ref<engine::Node> root = loadAnimation_Plus_s(name, 0.5, 0.5, loops, true, tag,
                                                              ended ? recorder(*ended) : nullptr, 7,
                                                              holdLast, false, false, lifetime);
        if (root) scene->addChild(root.get());
        return root;
    }
    // The frame a root shows, from its sprite's texture rectangle (cells of one row).
    static int shownFrame(engine::Node* root, float cellWidth, int columns, float cellHeight) {
        const engine::Rect r = frameSprite(root)->getTextureRect();
        // Turns the cell's row and column into a number from 1. For the die row, with 2 columns,
        // the origin (0, 107) is row 1 and column 0: 1 * 2 + 0 + 1 = 3.
        return static_cast<int>(r.origin.y / cellHeight) * columns +
               static_cast<int>(r.origin.x / cellWidth) + 1;
    }
    static int dieFrame(engine::Node* root) { return shownFrame(root, 85, 2, 107); }
    static int fireFrame(engine::Node* root) { return shownFrame(root, 127, 3, 126); }
    // The frame shown after each of n frames.
    std::vector<int> course(engine::Node* root, int n, int (*frame)(engine::Node*),
                            float dt = 1.0f / 60) {
        std::vector<int> out;
        for (int i = 0; i < n; ++i) {
            frames(1, dt);
            // 0 stands for a root that has left the scene; its sprite is not read then.
            out.push_back(root->getParent() ? frame(root) : 0);
        }
        return out;
    }
};

// A t of 15 lasts 0.175 s and a t of 6 lasts 0.07 s, both t * 0.7 / 60. A change can only come
// with a step, so the time is rounded up to whole steps.
TEST_F(TimedPlayer, OnePassShowsEachFrameForWholeStepsAndTheLastOneStepLonger) {
    Ended ended;
    engine::Ref<engine::Node> root = playOn(kDie, 0, "fx", &ended);
    EXPECT_EQ(dieFrame(root), 1);
    // 0.175 s is 10.5 frame times at 60 fps: each frame stays 11 steps, the last one 12.
    std::vector<int> expected(10, 1);
    expected.insert(expected.end(), 11, 2);
    expected.insert(expected.end(), 11, 3);
    expected.push_back(3);
    // The first frame has only ten entries because it was already on show before the first step.
    // So 10 + 11 + 11 + 1 = 33 entries show a frame, and the root is gone on the 34th.
    expected.push_back(0);
    EXPECT_EQ(course(root, static_cast<int>(expected.size()), dieFrame), expected);
    EXPECT_EQ(ended.calls, 1);
    EXPECT_EQ(ended.tag, "fx");
    EXPECT_EQ(ended.frame, -1);
    EXPECT_EQ(ended.power, 0);
    EXPECT_EQ(ended.user, 7);
    EXPECT_EQ(timers("动画系统"), 0);
}

// 0.07 s is 2.1 frame times at 30 fps, rounded up to 3 steps. Frame 1 is listed twice, as its
// first step began before the list.
TEST_F(TimedPlayer, AtThirtyFramesASixtiethsFrameOfSixLastsThreeSteps) {
    engine::Ref<engine::Node> root = playOn(kFire, 0, "fx");
    const std::vector<int> seen = course(root, 7, fireFrame, 1.0f / 30);
    EXPECT_EQ(seen, (std::vector<int>{1, 1, 2, 2, 2, 3, 3}));
}

// The count is of extra passes: 2 loops play three times, 3 * 33 = 99 steps, and end on the 100th.
TEST_F(TimedPlayer, LoopsAddPassesAndNegativeLoopsPlayOn) {
    Ended three;
    playOn(kDie, 2, "a", &three);
    Ended endless;
    engine::Ref<engine::Node> forever = playOn(kDie, -1, "b", &endless);
    // Each pass takes 33 steps; the end comes one step after the last pass.
    frames60(99);
    EXPECT_EQ(three.calls, 0);
    frames60(1);
    EXPECT_EQ(three.calls, 1);
    frames60(600);
    EXPECT_EQ(endless.calls, 0);
    EXPECT_TRUE(forever->getParent());
    // An endless play can only be ended from outside; its timer goes at the next step and the
    // callback is not made.
    forever->removeFromParent();
    frames60(1);
    EXPECT_EQ(endless.calls, 0);
    EXPECT_EQ(timers("动画系统"), 0);
}

// The lifetime of 10 s is 600 steps, checked one step before and one after, so rounding cannot
// decide it. Without a lifetime the play is still on frame 3 after 1801 steps and has not reported
// an end.
TEST_F(TimedPlayer, HoldLastStaysForGoodUnlessALifetimeEndsIt) {
    Ended held;
    engine::Ref<engine::Node> stays = playOn(kDie, 0, "a", &held, true);
    Ended timed;
    engine::Ref<engine::Node> ends = playOn(kDie, 0, "b", &timed, true, 10);
    frames60(599);
    EXPECT_EQ(timed.calls, 0);
    frames60(2);
    EXPECT_EQ(timed.calls, 1);
    EXPECT_FALSE(ends->getParent());
    frames60(1200);
    EXPECT_EQ(held.calls, 0);
    EXPECT_EQ(dieFrame(stays), 3);
}

// Frame 2 came on step 11 and gives way on step 22. With 15 steps before the pause, the seventh
// after it is the 22nd, so the 300 paused frames count for nothing.
TEST_F(TimedPlayer, APausedTagKeepsItsFrameAndClockUntilItPlaysAgain) {
    engine::Ref<engine::Node> root = playOn(kDie, 0, "stunned");
    frames60(15);  // frame 2, four steps into it
    ASSERT_EQ(dieFrame(root), 2);
    Animation_Plus_Pause(AnimationOwner("stunned"));
    frames60(300);
    EXPECT_EQ(dieFrame(root), 2);
    Animation_Plus_Play(AnimationOwner("stunned"));
    const std::vector<int> seen = course(root, 8, dieFrame);
    EXPECT_EQ(seen, (std::vector<int>{2, 2, 2, 2, 2, 2, 3, 3}));
}

// At 0.5 a tick brings 8.33 ms, so two are needed to reach 16. A step then counts as a full 1/60
// s.
TEST_F(TimedPlayer, ASlowedTagStepsOnlyWhenSixteenMillisecondsOfScaledTimeHaveGathered) {
    engine::Ref<engine::Node> root = playOn(kFire, -1, "slow");
    Animation_Plus_PlaySpeed(AnimationOwner("slow"), 0.5);
    // Every second tick is a step; a frame of 0.07 s takes five steps, ten ticks.
    std::vector<int> expected(9, 1);
    expected.insert(expected.end(), 10, 2);
    expected.push_back(3);
    EXPECT_EQ(course(root, 20, fireFrame), expected);
    // At 0.6 five ticks in eight are steps, and a lifetime counts the steps' time only.
    Ended ended;
    playOn(kFire, -1, "slower", &ended, false, 0.98);
    // At 0.6 a tick brings 10 ms and what exceeds 16 is kept: the gathered time runs 10, 20, 14,
    // 24, 18, 12, 22, 16, with a step at 20, 24, 18, 22 and 16. For 59 steps that is 11 rounds of
    // 8 ticks and 7 ticks more, 95.
    Animation_Plus_PlaySpeed(AnimationOwner("slower"), 0.6);
    // 0.98 s are 59 steps of 1/60 s, which take 95 ticks.
    frames60(94);
    EXPECT_EQ(ended.calls, 0);
    frames60(1);
    EXPECT_EQ(ended.calls, 1);
}

// Pausing and speed are listed apart. Tag 123 is listed by its pause only and keeps the speed 1,
// while 77777 is listed by its speed only and goes on playing when all are paused.
TEST_F(TimedPlayer, TheNoTagFormsChangeOnlyTheTagsAlreadyListed) {
    Animation_Plus_Pause(AnimationOwner(123));
    Animation_Plus_PlaySpeed(AnimationOwner(77777), 0.6);
    Animation_Plus_Play();
    Animation_Plus_PlaySpeed(std::nullopt, 0.4);
    Animation_Plus_Pause();
    EXPECT_FALSE(animationOwnerPlays(AnimationOwner(123)));
    EXPECT_TRUE(animationOwnerPlays(AnimationOwner(77777)));
    EXPECT_DOUBLE_EQ(animationOwnerSpeed(AnimationOwner(77777)), 0.4);
    EXPECT_DOUBLE_EQ(animationOwnerSpeed(AnimationOwner(123)), 1);
    // Tags are compared by value: numbers and texts alike.
    EXPECT_TRUE(animationOwnerPlays(AnimationOwner("需要慢放的特效44027_bomb")));
}

// At a low rate, endless role loops of others are frozen, whether given as 99999 or -1. The main
// role's own play, a play with an end and an effect in the layer form go on.
TEST_F(TimedPlayer, EndlessStandLoopsOfOthersFreezeBelowThirtyAveragedFrames) {
    Player_AddPlayer("Player-7", {}, true);
    struct Case {
        const char* name;
        double loops;
        AnimationOwner tag;
        bool freezes;
    };
    const Case cases[] = {
        {"Role_Action/900/900_stand/A0", 99999, AnimationOwner(1), true},
        {"Role_Action/900/900_stand/A0", 99999, AnimationOwner("Player-7"), false},
        {"Role_Action/900/900_stand/A0", 0, AnimationOwner(1), false},
        {"Role_Action/900/900_run/A2", -1, AnimationOwner("Monster-3"), true},
        {kFire, 99999, AnimationOwner(1), false},
    };
    // The average has to be brought below 30 before a play starts, as one slow frame alone need
    // not do it.
    settleRate(1.0f / 29);
    for (const Case& c : cases) {
        engine::Ref<engine::Node> root = playOn(c.name, c.loops, c.tag, nullptr, true);
        const engine::Rect shown = frameSprite(root)->getTextureRect();
        frames(2, 1.0f / 29);
        // A frozen play has let go of its timer and stays visible on its frame.
        EXPECT_EQ(timers("动画系统") == 0, c.freezes) << c.name << " " << c.tag;
        EXPECT_TRUE(root->getParent()) << c.name;
        if (c.freezes) {
            EXPECT_EQ(frameSprite(root)->getTextureRect(), shown) << c.name;
        }
        root->removeFromParent();
        frames(1, 1.0f / 29);
        // The next case compares the number of timers with 0, so nothing of this one may be left.
        ASSERT_EQ(timers("动画系统"), 0);
    }
    // The widget form also freezes the endless loops of the tag -999.
    engine::Ref<engine::Layout> box =
        loadAnimation_Plus(kFire, 0.5, 0.5, 99999, true, AnimationOwner(-999));
    scene->addChild(box.get());
    frames(1, 1.0f / 29);
    EXPECT_EQ(timers("动画系统"), 0);
    EXPECT_TRUE(box->getParent());
}

// A play watches for its root's leaving even while its tag is paused; otherwise a paused play
// would keep its timer and its root.
TEST_F(TimedPlayer, ARootTakenAwayEndsThePlayWithoutOnEndAlsoWhilePaused) {
    Ended ended;
    engine::Ref<engine::Node> past = playOn(kDie, 0, "a", &ended);
    frames60(33);  // past the last frame, the end due at the next step
    past->removeFromParent();
    Ended paused;
    engine::Ref<engine::Node> still = playOn(kDie, -1, "stunned", &paused);
    Animation_Plus_Pause(AnimationOwner("stunned"));
    frames60(2);
    still->removeFromParent();
    // Never added to a parent: released at the first step.
    engine::Ref<engine::Node> loose = loadAnimation_Plus_s(kDie, 0.5, 0.5, 0, true, "b");
    frames60(1);
    EXPECT_EQ(ended.calls + paused.calls, 0);
    EXPECT_EQ(timers("动画系统"), 0);
    // One reference is the test's own, so the play has let go of the root, and its sprite is gone
    // from it too.
    EXPECT_EQ(loose->referenceCount(), 1);
    EXPECT_EQ(loose->getChildrenCount(), 0u);
}

// Forgetting drops both the pause and the speed, so a later owner with the same tag does not start
// out paused or slow.
TEST_F(TimedPlayer, AForgottenOwnerTagPlaysAgainAtSpeedOne) {
    Animation_Plus_Pause(AnimationOwner("Player-9"));
    Animation_Plus_PlaySpeed(AnimationOwner("Player-9"), 0.5);
    Animation_ForgetOwner(AnimationOwner("Player-9"));
    EXPECT_TRUE(animationOwnerPlays(AnimationOwner("Player-9")));
    EXPECT_DOUBLE_EQ(animationOwnerSpeed(AnimationOwner("Player-9")), 1);
}

// Each refusal returns an empty reference, logs one line of its own and starts no timer.
TEST_F(TimedPlayer, MissingArgumentsAndReversePlayMakeNothing) {
    EXPECT_FALSE(loadAnimation_Plus_s(std::nullopt, 0.5, 0.5, 0, true, 1));
    EXPECT_EQ(log.count("ERROR:无法创建特效，因为filename==nil"), 1);
    EXPECT_FALSE(loadAnimation_Plus_s(kDie, 0.5, 0.5, 0, true, std::nullopt));
    EXPECT_EQ(log.count("ERROR:无法创建特效，因为Tag==nil"), 1);
    EXPECT_FALSE(loadAnimation_Plus(kDie, 0.5, 0.5, 0, true, 1, nullptr, {}, false, false, true));
    EXPECT_EQ(log.count("error:动画倒播已不再支持"), 1);
    EXPECT_EQ(timers("动画系统"), 0);
}

// The main role's timer has its own name and level 0, even for an endless loop. For others 99999
// and -1 give level 9, while 9999 counts as an ordinary number of loops and gives 0.
TEST_F(TimedPlayer, ThePlaysTimerIsNamedForTheMainRoleOrByItsLoops) {
    Player_AddPlayer("Player-7", {}, true);
    struct Case {
        AnimationOwner tag;
        double loops;
        const char* comment;
        int level;
    };
    const Case cases[] = {
        {AnimationOwner("Player-7"), 99999, "动画系统_主角", 0},
        {AnimationOwner(1), 99999, "动画系统", 9},
        {AnimationOwner(1), -1, "动画系统", 9},
        {AnimationOwner(1), 9999, "动画系统", 0},
    };
    for (const Case& c : cases) {
        // Clears the timers of the case before, so that the count below is of this play alone. The
        // count also finds the main role's longer name, which begins with the same text.
        resetTimers();
        ASSERT_TRUE(loadAnimation_Plus_s(kFire, 0.5, 0.5, c.loops, true, c.tag));
        ASSERT_EQ(timers("动画系统"), 1);
        // The image loader's timer is the other one.
        const Timer_Data& t = Timer_GetAllInfo().rbegin()->second;
        EXPECT_TRUE(t.cinfo.ends_with(std::string("注释") + c.comment)) << t.cinfo;
        EXPECT_EQ(t.clevel, c.level) << c.tag << " " << c.loops;
        EXPECT_EQ(t.ctime, 0);
    }
}

// The three frames differ in size and offset, so each is compared in world space; 11 steps lead
// from one to the next. The second anchor, 0.2, would show an error that a centred one hides.
TEST_F(TimedPlayer, TheWidgetFormPutsEveryFrameWhereTheLayerFormDoes) {
    const engine::Vec2 at{300, 200};
    for (double ax : {0.5, 0.2}) {
        engine::Ref<engine::Node> layer = loadAnimation_Plus_s(kDie, ax, 0.7, 0, true, 1);
        engine::Ref<engine::Layout> box = loadAnimation_Plus(kDie, ax, 0.7, 0, true, 1);
        layer->setPosition(at);
        box->setPosition(at);
        scene->addChild(layer.get());
        scene->addChild(box.get());
        EXPECT_EQ(box->getContentSize(), (engine::Size{512, 512}));
        EXPECT_FALSE(box->isTouchEnabled());
        for (int i = 0; i < 3; ++i) {
            const engine::Vec2 a = frameSprite(layer)->convertToWorldSpaceAR({0, 0});
            const engine::Vec2 b = frameSprite(box)->convertToWorldSpaceAR({0, 0});
            EXPECT_NEAR(a.x, b.x, 1e-3) << ax << " frame " << i + 1;
            EXPECT_NEAR(a.y, b.y, 1e-3) << ax << " frame " << i + 1;
            frames60(11);
        }
    }
}

// Both plays use the one cached set of frames, as the cache size of 1 shows. If holding were done
// by changing the last frame's time there, the second play would not end on step 34, which is 3 *
// 11 + 1.
TEST_F(TimedPlayer, HoldingTheLastFrameInOnePlayLeavesAnotherPlaysTimingAlone) {
    Ended held, plain;
    playOn(kDie, 0, "a", &held, true);
    playOn(kDie, 0, "b", &plain);
    frames60(34);
    EXPECT_EQ(plain.calls, 1);
    EXPECT_EQ(held.calls, 0);
    EXPECT_EQ(animationFrameCacheSize(), 1u);
}

}  // namespace
