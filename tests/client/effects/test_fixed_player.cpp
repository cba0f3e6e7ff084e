// The fixed-period player and the actor animation functions: periods, the last frame shown
// for two calls, holds, pauses, the shortcut with its "_2" sheet, label heights, the play
// queue and the node functions that act later.
#include <gtest/gtest.h>

#include <vector>

#include "client/effects/EffectsFixture.h"

using namespace client;

namespace {

constexpr const char* kAttack = "Role_Action/900/900_fight_gongji/A2";  // 4 frames
constexpr const char* kStand = "Role_Action/900/900_stand/A0";          // 2 frames
constexpr const char* kRun = "Role_Action/900/900_run/A2";              // 4 frames

class FixedPlayer : public effectstest::EffectsFixture {
protected:
    // The returned Ref keeps the root alive after it leaves the scene, so a test can still look at
    // its parent and children. A failed load comes back as a null Ref and nothing is added to the
    // scene.
    engine::Ref<engine::Node> body(const char* name, double loops, double period, bool hold = false,
                                   int* ended = nullptr,
                                   AnimationOwner tag = AnimationOwner("Player-5")) {
        AnimationEnd onEnd = nullptr;
        if (ended) {
            onEnd = [ended](const AnimationOwner&, int frame, int power, const std::any& user) {
                // Only an end reported with frame -1, power 0 and no user value counts, so a test
                // that expects 1 checks these arguments as well as the call.
                if (frame == -1 && power == 0 && !user.has_value()) ++*ended;
            };
        }
        engine::Ref<engine::Node> root = loadAnimation(name, loops, tag, onEnd, period, hold);
        if (root) scene->addChild(root.get());
        return root;
    }
    // The frame index a root shows (cells of mwc 4 and width 60).
    static int frameOf(engine::Node* root) {
        // A cell is 60 wide, so an x of 0 gives frame 1 and an x of 120 gives frame 3. Only x is
        // read, which works for sheets whose frames all lie in one row.
        return static_cast<int>(frameSprite(root)->getTextureRect().origin.x / 60) + 1;
    }
    // The frames after each call of a period of `every` frames at 60 fps; 0 once gone.
    std::vector<int> calls(engine::Node* root, int n, int every) {
        std::vector<int> out;
        for (int i = 0; i < n; ++i) {
            frames60(every);
            // The parent tells whether the animation has ended, because the caller's Ref keeps the
            // root itself alive.
            out.push_back(root->getParent() ? frameOf(root) : 0);
        }
        return out;
    }
};

TEST_F(FixedPlayer, ActorPeriodsChangeFrameEveryPeriodCountedInWholeFrames) {
    struct Case {
        const char* name;
        double period;
        int framesPerCall;  // at 30 fps
    };
    // At 30 fps, five frames last 0.167 s, the first whole count past 0.15, and three last 0.1 s,
    // the first past 0.075. The run asked for at 0.15 still changes after three, so the period
    // given is not used as it is for that action.
    const Case cases[] = {
        {kStand, 0.15, 5},  // standing keeps 0.15
        {kRun, 0.15, 3},    // everything else 0.075
        {kRun, 0.075, 3},
        {kRun, 0, 1},  // every frame
    };
    for (const Case& c : cases) {
        engine::Ref<engine::Node> root = body(c.name, -1, c.period);
        // One frame short of the period must still show frame 1, and the single frame after it
        // must show frame 2, which pins the change to an exact count.
        frames30(c.framesPerCall - 1);
        EXPECT_EQ(frameOf(root), 1) << c.name << " " << c.period;
        frames30(1);
        EXPECT_EQ(frameOf(root), 2) << c.name << " " << c.period;
        root->removeFromParent();
        // One more period after the removal lets the player notice that its root is gone. The
        // timer count after the loop is 0 only if each case ended this way.
        frames30(c.framesPerCall);
    }
    EXPECT_EQ(timers("动画系统"), 0);
}

TEST_F(FixedPlayer, AnAttackShowsItsLastFrameForTwoCallsThenEndsWithOnEnd) {
    int ended = 0;
    // Zero loops means a single pass. At 60 fps the attack changes every five frames, since 5/60 =
    // 0.083 s is the first whole count past 0.075.
    engine::Ref<engine::Node> root = body(kAttack, 0, 0.15, false, &ended);
    EXPECT_EQ(calls(root, 5, 5), (std::vector<int>{2, 3, 4, 4, 0}));
    EXPECT_EQ(ended, 1);
    // Between passes it goes from the last frame straight to the first.
    engine::Ref<engine::Node> looping = body(kAttack, 1, 0.075);
    // One loop means two passes of four frames. Frame 4 is doubled only at the very end, so the
    // root is gone on call 2 * 4 + 1 = 9.
    EXPECT_EQ(calls(looping, 9, 5), (std::vector<int>{2, 3, 4, 1, 2, 3, 4, 4, 0}));
}

TEST_F(FixedPlayer, ADeathHeldStaysOnItsLastFrameUntilItsRootIsRemoved) {
    int ended = 0;
    engine::Ref<engine::Node> root = body(kAttack, 0, 0.15, true, &ended);
    // Forty periods are far past the fifth, where the same attack without hold is removed.
    frames60(5 * 40);
    EXPECT_EQ(frameOf(root), 4);
    EXPECT_TRUE(root->getParent());
    root->removeFromParent();
    frames60(5);
    // Removing a held body ends its timer and takes its sprite off the root, but no end is
    // counted.
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(timers("动画系统"), 0);
    EXPECT_EQ(root->getChildrenCount(), 0u);
}

TEST_F(FixedPlayer, APausedKeyStopsTheBodyAndAPausedBodyStillEndsWhenRemoved) {
    engine::Ref<engine::Node> root = body(kRun, -1, 0.075);
    frames60(5);
    ASSERT_EQ(frameOf(root), 2);
    // Pause and play find the body by its tag, which is the default one of body().
    Animation_Plus_Pause(AnimationOwner("Player-5"));
    frames60(100);
    EXPECT_EQ(frameOf(root), 2);
    Animation_Plus_Play(AnimationOwner("Player-5"));
    frames60(5);
    EXPECT_EQ(frameOf(root), 3);
    Animation_Plus_Pause(AnimationOwner("Player-5"));
    // The body is still paused here, so its timer must notice the missing parent even though no
    // frame is being advanced.
    root->removeFromParent();
    frames60(5);
    EXPECT_EQ(timers("动画系统"), 0);
}

TEST_F(FixedPlayer, TheShortcutPlaysTheAlternativeSheetAtTheQuickPeriodEnlarged) {
    int ended = 0;
    // Six loops make the seven passes counted below. The callback here counts every call, whatever
    // its arguments.
    engine::Ref<engine::Node> root = loadAnimation_Lazy(
        "Skill_Action/43005_start", 0.5, 0.5, 6, true, AnimationOwner("Player-5"),
        [&ended](const AnimationOwner&, int, int, const std::any&) { ++ended; }, 42, false, false,
        false, 10);
    ASSERT_TRUE(root);
    scene->addChild(root.get());
    EXPECT_FLOAT_EQ(root->getScale(), 1.9f);
    EXPECT_EQ(frameSprite(root)->getTextureRect().size.width, 90);
    // Seven passes of three frames, the last frame twice at the end: 22 calls of 5 frames.
    frames60(5 * 21);
    EXPECT_EQ(ended, 0);
    frames60(5);
    EXPECT_EQ(ended, 1);
}

TEST_F(FixedPlayer, CreationFailsLikeTheTimedPlayersButNeverPoints) {
    EXPECT_FALSE(loadAnimation(std::nullopt, 0, AnimationOwner(1), nullptr, 0.15));
    EXPECT_EQ(log.count("ERROR:无法创建特效，因为filename==nil"), 1);
    EXPECT_FALSE(loadAnimation(kRun, 0, std::nullopt, nullptr, 0.15));
    EXPECT_EQ(log.count("ERROR:无法创建特效，因为Tag==nil"), 1);
    // The timed players can turn the undirected sheet for this name when pointing is on. This
    // player has no such step, so the name fails with the line for pointing switched off.
    EXPECT_FALSE(loadAnimation("Skill_Action/turn/A0", 0, AnimationOwner(1), nullptr, 0.15));
    EXPECT_EQ(log.count("Skill_Action/turn/A0的特效不存在,试着启动AutoPoint?"), 1);
    // The anchor is always the centre of the box.
    engine::Ref<engine::Node> root = body(kStand, 0, 0.15);
    // The 60 by 120 frame lies at (226, 256) in a box whose centre is (256, 256), so the sprite
    // sits at (0, 60).
    EXPECT_EQ(frameSprite(root)->getPosition(), (engine::Vec2{226 + 30 - 256, 256 + 60 - 256}));
}

TEST_F(FixedPlayer, LabelHeightsComeFromTheFirstStandingFrameAndAreKeptPerModel) {
    EXPECT_FLOAT_EQ(Per_CheckAniHeight(900), 80);
    EXPECT_FLOAT_EQ(Per_CheckAniHeight(901), 130);
    ASSERT_EQ(loadEffectAniText(R"({"Role_Action/901/901_stand/A0": {"mw": 10, "mh": 200,
        "mwc": 1, "group": [{"t": 8, "x": 0, "y": 0, "w": 10, "h": 200}]}})",
                                "later"),
              1);
    // Model 901 was asked for before its standing row was loaded, and the first answer stays. A
    // new row therefore does not change the height of a model already measured.
    EXPECT_FLOAT_EQ(Per_CheckAniHeight(901), 130);
    EXPECT_FLOAT_EQ(Per_CheckAniHeight(902), 130);
}

TEST_F(FixedPlayer, QueuedAnimationsPlayOneAfterAnotherOnTheirParent) {
    engine::Ref<engine::Node> parent = engine::Node::create();
    scene->addChild(parent.get());
    Play_Ani_ByIndex(parent.get(), "Role_Action/201002/201002_die/A0");
    Play_Ani_ByIndex(parent.get(), "Skill_Action/arrow/A2");
    // The second animation waits in the queue, so the parent has one child. The frame heights, 107
    // and then 20, tell which of the two is playing.
    ASSERT_EQ(parent->getChildrenCount(), 1u);
    EXPECT_EQ(frameSprite(parent->getChildren()[0].get())->getTextureRect().size.height, 107);
    frames60(34);
    ASSERT_EQ(parent->getChildrenCount(), 1u);
    EXPECT_EQ(frameSprite(parent->getChildren()[0].get())->getTextureRect().size.height, 20);
    frames60(30);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    // A queue that still held the parent after its last animation would show up here as a third
    // reference.
    EXPECT_EQ(parent->referenceCount(), 2);  // the scene and this test
}

TEST_F(FixedPlayer, TheOlderPerFrameRecordsAreNotLoadedSoSkillEffectsOfThemPlayNothing) {
    EXPECT_FALSE(SkillEffect_Plus("Skill_Action/43005_start", 0.5, 0.5, "Player-5", 100100));
    EXPECT_EQ(log.count("的特效不合法或者不存在,特效张数不能少于2"), 1);
}

TEST_F(FixedPlayer, NodeFunctionsThatActLaterStopWhenTheirNodeIsGone) {
    // Only Monster-1 exists. The removal asked for under Monster-2 must therefore leave its node
    // in the scene.
    Player_AddPlayer("Monster-1", {});
    engine::Ref<engine::Node> kept = engine::Node::create();
    engine::Ref<engine::Node> removed = engine::Node::create();
    scene->addChild(kept.get());
    scene->addChild(removed.get());
    Animation_UI_RemoveSelfByTime("Monster-1", removed.get(), 0.5);
    Animation_UI_RemoveSelfByTime("Monster-2", kept.get(), 0.5);
    engine::Ref<engine::Node> doomed = engine::Node::create();
    Animation_UI_RemoveSelfByTime("Monster-1", doomed.get(), 0.5);
    Animation_UI_Blink(doomed.get(), 1);
    // This frees the node while its removal and its blink are still due, so the frames that follow
    // must run without touching it.
    doomed.reset();
    frames60(31);
    EXPECT_FALSE(removed->getParent());
    EXPECT_TRUE(kept->getParent());

    auto& scheduler = engine::Director::instance().scheduler();
    // Taken before the blink starts, so the comparison at the end shows that the blink left
    // nothing scheduled.
    const size_t entries = scheduler.entryCount();
    engine::Ref<engine::Node> blinking = engine::Node::create();
    scene->addChild(blinking.get());
    Animation_UI_Blink(blinking.get(), 1);
    frames60(30);  // half a second left: sin(pi / 2)
    EXPECT_NEAR(blinking->getOpacity(), 255, 1);
    frames60(31);
    EXPECT_FALSE(blinking->getParent());
    EXPECT_EQ(scheduler.entryCount(), entries);
}

TEST_F(FixedPlayer, FloatingNumbersRiseOrDriftThenLeave) {
    struct Case {
        int kind;
        int framesToGo;
    };
    // The counts are checked with a small margin: a number given 62 frames must still be there
    // after 60 and be gone after 63.
    const Case cases[] = {{8, 62}, {3, 62}, {1, 79}};
    for (const Case& c : cases) {
        engine::Ref<engine::Node> number = engine::Node::create();
        scene->addChild(number.get());
        Animation_UI_DamageShow(number.get(), c.kind);
        frames60(c.framesToGo - 2);
        EXPECT_TRUE(number->getParent()) << c.kind;
        frames60(3);
        EXPECT_FALSE(number->getParent()) << c.kind;
    }
}

}  // namespace
