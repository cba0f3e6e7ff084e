// Tweens: the fade's per-frame values and its last frame, tweens side by side on one node,
// a parent's tween stopping its children's, bad ratios, the accelerating move, nodes leaving
// their parent, delayed starts, the spin, KillAction and the failure paths.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "client/frame/DebugLog.h"
#include "client/frame/Timer.h"
#include "client/kit/Tween.h"
#include "engine/node/Node.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

using namespace client;
using engine::Node;
using engine::Ref;

namespace {

// Starts tweens on a node and its child, steps frames and reads back position, scale, opacity and
// rotation. A tween is a frame timer that keeps running while its node is marked and has a parent,
// so the tests watch both the marks and the timers, which they find by their comment text.
// Starting a tween marks its node and clears the marks below it, which is why the order of the
// RunAction calls matters in tests that use both nodes. The arguments after the done callback
// depend on the kind: target and ratio, vector with speed and acceleration, or degrees per frame.
class TweenTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        resetTimers();
        loadTimerFacility();
        resetTweens();
        setDebugMode(true);
        node = Node::create();
        child = Node::create();
        node->addChild(child.get());
        // The node needs a parent, or its tweens would end on their next frame.
        scene->addChild(node.get());
    }
    void TearDown() override {
        resetTimers();
        resetTweens();
        // Debug mode is process-wide, so it is switched off again for the tests that follow.
        setDebugMode(false);
        EngineFixture::TearDown();
    }
    // How many live timers carry the comment.
    static int timers(const std::string& comment) {
        int n = 0;
        for (const auto& [id, t] : Timer_GetAllInfo()) {
            // Adds 1 when the text is found. The match is on a part of the comment, so a longer
            // comment that starts the same way counts too.
            n += t.cinfo.find("注释" + comment) != std::string::npos;
        }
        return n;
    }
    std::function<void()> counter(int& n) {
        // The callback holds a reference, so the counter has to outlive the frames that may still
        // run the tween.
        return [&n] { ++n; };
    }

    Ref<Node> node, child;
    testsupport::LogCapture log;
};

TEST_F(TweenTest, FadeClosesAFixedShareEachFrameAndEndsOnTheFortyNinthFrame) {
    int done = 0;
    // Target 0 with ratio 0.85: frame n sets 255 * 0.85^(n-1), so the first frame only repeats the
    // start value.
    RunAction("TransTo", node.get(), 0, counter(done), 0, 0.85);
    EXPECT_EQ(timers("RunAction_TransTo"), 1);
    std::vector<int> values;
    // Frame 48 sets about 0.123 and leaves 0.104, whose square 0.0109 is still above 0.01, so the
    // fade is not over yet.
    for (int frame = 1; frame <= 48; ++frame) {
        frames(1);
        values.push_back(node->getOpacity());
    }
    // 255, 216.75, 184.24, 156.60 ... as whole opacities, on the node and its subtree.
    EXPECT_EQ(std::vector<int>(values.begin(), values.begin() + 4),
              (std::vector<int>{255, 217, 184, 157}));
    EXPECT_EQ(child->getOpacity(), node->getOpacity());
    EXPECT_EQ(done, 0);
    frames(1);  // sets about 0.104, and the remainder squared is below 0.01
    EXPECT_EQ(done, 1);
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_EQ(timers("RunAction_TransTo"), 0);
    // Extra frames show that the done callback is not called a second time.
    frames(5);
    EXPECT_EQ(done, 1);
}

// Tweens on the same node do not stop one another; a new one clears the marks of the nodes below,
// not its own.
TEST_F(TweenTest, FadeMoveAndScaleStartedTogetherAllRunToTheirEnds) {
    int faded = 0, moved = 0, scaled = 0;
    RunAction("TransTo", node.get(), 0, counter(faded), 0, 0.85);
    RunAction("Move", node.get(), 0, counter(moved), engine::Vec2{30, 0}, 2, 0);
    RunAction("ScaleTo", node.get(), 0, counter(scaled), 2, 0.8);
    // The fade is the longest of the three with 49 frames, so 120 leave plenty of room.
    frames(120);
    EXPECT_EQ(faded, 1);
    EXPECT_EQ(moved, 1);
    EXPECT_EQ(scaled, 1);
    EXPECT_EQ(node->getPositionX(), 30);  // 15 steps of 2
    // Not snapped: within the square root of the threshold over the ratio of the target.
    EXPECT_NEAR(node->getScale(), 2, std::sqrt(0.01) / 0.8);
    // The scale closes in as 2 - 0.8^(n-1) and stops on frame 11 at about 1.893, inside the
    // allowed 0.125, without being set to 2.
    EXPECT_NE(node->getScale(), 2);
}

TEST_F(TweenTest, ATweenOnTheParentStopsTheChildrensWithoutTheirDone) {
    int childDone = 0, parentDone = 0;
    // The parent's move has to start before the child's tweens, or it would stop them at once.
    RunAction("Move", node.get(), 0, counter(parentDone), engine::Vec2{0, -20}, 1, 0);
    RunAction("Rot", child.get(), 0, nullptr, 10);
    RunAction("ScaleX", child.get(), 0, counter(childDone), 3, 0.9);
    frames(3);
    const float angle = child->getRotation();
    const float scale = child->getScaleX();
    EXPECT_EQ(angle, 30);
    // This start clears the child's mark at once; the child's timers notice on their next frame
    // and end without changing it further.
    RunAction("TransTo", node.get(), 0, nullptr, 100, 0.5);
    EXPECT_FALSE(isTweenMarked(child.get()));
    EXPECT_TRUE(isTweenMarked(node.get()));
    // The parent's move needs 20 steps of 1 and has done 3, so 40 more frames finish it.
    frames(40);
    EXPECT_EQ(child->getRotation(), angle);
    EXPECT_EQ(child->getScaleX(), scale);
    EXPECT_EQ(childDone, 0);
    // The parent's own move goes on to its end.
    EXPECT_EQ(parentDone, 1);
    EXPECT_EQ(node->getPositionY(), -20);
    EXPECT_EQ(timers("转圈"), 0);
}

TEST_F(TweenTest, ARatioOutsideZeroToOneIsLoggedAndNinetyPercentUsed) {
    struct Case {
        const char* kind;
        double ratio;
        const char* message;
        // Reads the property that this kind changes, so one loop can check opacity and scales
        // alike.
        float (*read)(const Node&);
    };
    const Case cases[] = {
        {"TransTo", 1.5, "error:不合法的RunAction-TransTo的速率变化，取值范围在(0,1)",
         [](const Node& n) { return static_cast<float>(n.getOpacity()); }},
        {"ScaleX", -0.5, "error:不合法的RunAction-ScaleX的速率变化，取值范围在(0,1)",
         [](const Node& n) { return n.getScaleX(); }},
        {"ScaleY", 1.5, "error:不合法的RunAction-ScaleY的速率变化，取值范围在(0,1)",
         [](const Node& n) { return n.getScaleY(); }},
        {"ScaleTo", 2, "error:不合法的RunAction-Scale的速率变化，取值范围在(0,1)",
         [](const Node& n) { return n.getScale(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        Ref<Node> n = Node::create();
        scene->addChild(n.get());
        n->setScale(1);
        n->setOpacity(200);
        const bool opacity = std::string(c.kind) == "TransTo";
        // Target 0 makes the replaced ratio visible: the second frame shows 0.9 of the start
        // value, 200 to 180 or 1 to 0.9.
        RunAction(c.kind, n.get(), 0, nullptr, 0, c.ratio);
        EXPECT_EQ(log.count(c.message), 1);
        // The first frame sets the start value, whatever the ratio.
        frames(1);
        EXPECT_FLOAT_EQ(c.read(*n), opacity ? 200 : 1);
        frames(1);
        EXPECT_FLOAT_EQ(c.read(*n), opacity ? 180 : 0.9f);
        KillAction(n.get());
    }
}

TEST_F(TweenTest, MoveFromRestGainsSpeedAlongTheVectorEveryFrame) {
    int done = 0;
    RunAction("Move", node.get(), 0, counter(done), engine::Vec2{-98, 175}, 0, 9);
    EXPECT_EQ(timers("RunAction_Move"), 1);
    const double length = std::hypot(98.0, 175.0);
    const double ux = -98 / length, uy = 175 / length;
    const double gain = 9.0 / 60;  // speed gained per frame
    double travelled = 0;
    for (int frame = 1; frame <= 6; ++frame) {
        frames(1);
        // The step is taken before the speed grows, so frame 1 moves nothing and six frames add up
        // to 0.15 * (0 + 1 + 2 + 3 + 4 + 5) = 2.25.
        travelled += (frame - 1) * gain;
        EXPECT_NEAR(node->getPositionX(), travelled * ux, 1e-3) << frame;
        EXPECT_NEAR(node->getPositionY(), travelled * uy, 1e-3) << frame;
    }
    frames(600);
    EXPECT_EQ(done, 1);
    // The last step is not cut short: the node ends past the vector's end by under one step.
    const double beyond = std::hypot(node->getPositionX(), node->getPositionY()) - length;
    EXPECT_GE(beyond, -1e-3);
    EXPECT_LT(beyond, 10);  // about 52 frames in, a step is under 8 pixels
}

TEST_F(TweenTest, ZeroVectorEndsAtOnceAndNoSpeedNeverEnds) {
    int zero = 0, still = 0;
    RunAction("Move", node.get(), 0, counter(zero), engine::Vec2{0, 0}, 5, 5);
    // Started after the parent's tween, because the parent's start would stop it.
    RunAction("Move", child.get(), 0, counter(still), engine::Vec2{10, 10}, 0, 0);
    frames(1);
    EXPECT_EQ(zero, 1);
    frames(300);
    // With neither speed nor acceleration the distance never shrinks, so the timer stays and done
    // is not called.
    EXPECT_EQ(still, 0);
    EXPECT_EQ(child->getPosition(), engine::Vec2(0, 0));
    EXPECT_EQ(timers("RunAction_Move"), 1);
}

TEST_F(TweenTest, ANodeThatLeavesItsParentEndsItsTweensWithoutDone) {
    int done = 0;
    RunAction("ScaleY", node.get(), 0, counter(done), 0.1, 0.9);
    RunAction("Rot", node.get(), 0, nullptr, 5);
    frames(2);
    node->removeFromParent();
    frames(1);
    // The ScaleY tween's timer carries the ScaleTo comment, so that is the name to count.
    EXPECT_EQ(timers("RunAction_ScaleTo") + timers("转圈"), 0);
    // Putting the node back does not revive the tweens: the rotation stays at the 10 degrees of
    // the first two frames.
    scene->addChild(node.get());
    frames(100);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(node->getRotation(), 10);
}

TEST_F(TweenTest, ADelayedTweenMarksAtOnceAndStartsAfterTheDelay) {
    RunAction("Rot", node.get(), 0, nullptr, 1);
    RunAction("ScaleTo", node.get(), 0.15, nullptr, 3, 0.5);
    EXPECT_TRUE(isTweenMarked(node.get()));
    // During the delay a separate start timer waits; it is gone once the tween itself runs.
    EXPECT_EQ(timers("启动特效"), 1);
    frames(8);  // 0.133 s
    EXPECT_EQ(node->getScale(), 1);
    EXPECT_EQ(node->getRotation(), 8);  // the spin goes on: the node was marked again at once
    // The delay of 0.15 s is 9 frames. Twelve in all leave room for the tween's first frame, which
    // only sets the start scale of 1.
    frames(4);
    EXPECT_GT(node->getScale(), 1);
    EXPECT_EQ(timers("启动特效"), 0);
    EXPECT_EQ(node->getRotation(), 12);
}

TEST_F(TweenTest, SpinWrapsPastFullTurnsAndRunsUntilKilled) {
    RunAction("Rot", node.get(), 0, nullptr, 100);
    std::vector<float> angles;
    for (int i = 0; i < 5; ++i) {
        frames(1);
        angles.push_back(node->getRotation());
    }
    // 300 + 100 passes 360 and the angle restarts at 0, not at 40.
    EXPECT_EQ(angles, (std::vector<float>{100, 200, 300, 0, 100}));
    frames(500);
    EXPECT_EQ(timers("转圈"), 1);
    KillAction(node.get());
    // The mark goes at once, but the timer is removed only when it next runs, hence the extra
    // frame.
    EXPECT_FALSE(isTweenMarked(node.get()));
    frames(1);
    EXPECT_EQ(timers("转圈"), 0);
}

TEST_F(TweenTest, MissingNodesUnknownKindsAndMissingParametersRunNothing) {
    RunAction("TransTo", nullptr, 0, nullptr, 0, 0.5);
    EXPECT_EQ(log.count("error:RunAction()第一个参数非法！"), 1);

    RunAction("Fly", node.get(), 0, nullptr, 1, 0.5);
    EXPECT_EQ(log.count("error:RunAction没有以下指令：Fly"), 1);
    // With a delay the kind is found wanting when the tween starts.
    RunAction("Jump", node.get(), 0.1, nullptr, 1, 0.5);
    EXPECT_EQ(log.count("RunAction没有以下指令：Jump"), 0);
    // The delay of 0.1 s is 6 frames, so the start has been tried by now.
    frames(10);
    EXPECT_EQ(log.count("error:RunAction没有以下指令：Jump"), 1);

    RunAction("Move", node.get(), 0, nullptr, 5, 1, 1);  // a number where a vector belongs
    RunAction("ScaleTo", node.get(), 0, nullptr, engine::Vec2{1, 1}, 0.5);
    EXPECT_EQ(log.count("Move needs a vector"), 1);
    EXPECT_EQ(log.count("ScaleTo needs a target"), 1);
    // None of the refused calls, the delayed one included, has left a timer behind.
    EXPECT_TRUE(Timer_GetAllInfo().empty());
    KillAction(nullptr);
}

}  // namespace
