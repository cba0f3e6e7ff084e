// The frame: scheduler entries, actions, the order inside a frame, the clock and the error
// boundary.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/action/Action.h"
#include "engine/core/Error.h"
#include "engine/core/FrameEnd.h"
#include "engine/core/MainQueue.h"
#include "support/EngineFixture.h"

using namespace engine;

// Steps the Director frame by frame on a virtual clock and checks what each phase does and when.
// As the tests see it, a frame runs the work posted to the main queue, then scheduler entries,
// actions and before-draw listeners, then draws, and last calls the frame-end listeners. In the
// background, posted work and frame-end listeners go on while entries, actions, before-draw
// listeners and drawing wait. The Director and the main queue are shared by the whole process, so
// listeners that a test adds have to be taken off again.
class Frame : public testsupport::EngineFixture {
protected:
    void TearDown() override {
        // The noting backend is a member of this fixture, so the director has to drop its pointer
        // before the fixture is destroyed.
        Director::instance().setBackend(nullptr);
        EngineFixture::TearDown();
    }
    Scheduler& sched() { return Director::instance().scheduler(); }

    // A backend that notes the drawing among the frame's steps.
    struct NotingBackend final : Backend {
        // Tests push their own notes into this same list, which puts each "draw" in its place
        // among them.
        std::vector<std::string> order;
        bool pollInput() override { return true; }
        void draw(Node*) override { order.push_back("draw"); }
        bool isHeadless() const override { return true; }
    };
    // From now on the frames draw on the noting backend.
    std::vector<std::string>& noteDrawing() {
        Director::instance().setBackend(&noting_);
        return noting_.order;
    }
    // The director reset with the scene running again, the notes cleared.
    void resetDirector() {
        Director::instance().reset();
        Director::instance().runWithScene(scene);
        // Cleared last, so that nothing noted during the reset or the start of the scene counts.
        noting_.order.clear();
    }

private:
    NotingBackend noting_;
};

TEST_F(Frame, EntriesRunAtMostOncePerFrameWithTimeSinceLastCall) {
    std::vector<float> every, tenth;
    sched().schedule([&](float dt) { every.push_back(dt); }, 0);
    sched().schedule([&](float dt) { tenth.push_back(dt); }, 0.1f);
    frames(3, 0.05f);
    EXPECT_EQ(every.size(), 3u);
    // With steps of 0.05 s the 0.1 s entry is due in the second frame. The third frame leaves 0.05
    // s waiting.
    ASSERT_EQ(tenth.size(), 1u);
    EXPECT_NEAR(tenth[0], 0.1f, 1e-5);
    // A long frame still calls once.
    frames(1, 1.0f);
    ASSERT_EQ(tenth.size(), 2u);
    // The time left over counts: 0.05 from before plus 1.0 gives 1.05, handed over in one call
    // instead of ten.
    EXPECT_NEAR(tenth[1], 1.05f, 1e-5);
}

TEST_F(Frame, EntriesAddedOrRemovedDuringTheSchedulerPhase) {
    int outer = 0, added = 0, victim = 0;
    ScheduleId victimId = 0, selfId = 0;
    // The entry captures both ids by reference. They are filled in by the time it first runs,
    // because that happens inside frames() and not in schedule().
    selfId = sched().schedule(
        [&](float) {
            ++outer;
            if (outer == 1) {
                sched().schedule([&](float) { ++added; }, 0);
                sched().unschedule(victimId);
                sched().unschedule(selfId);  // removing itself from inside its own call
            }
        },
        0);
    victimId = sched().schedule([&](float) { ++victim; }, 0);
    frames(1);
    EXPECT_EQ(outer, 1);
    EXPECT_EQ(victim, 0);  // removed before its turn in the same pass
    EXPECT_EQ(added, 0);   // first runs in the next frame
    frames(2);
    EXPECT_EQ(outer, 1);
    EXPECT_EQ(added, 2);
    // The last argument starts the entry paused. The victim counter can serve again because the
    // removed entry never raised it from 0.
    ScheduleId paused = sched().schedule([&](float) { ++victim; }, 0, true);
    frames(2);
    EXPECT_EQ(victim, 0);
    sched().setPaused(paused, false);
    frames(1);
    EXPECT_EQ(victim, 1);
}

TEST_F(Frame, OrderInsideOneFrame) {
    std::vector<std::string> order;
    Ref<Node> n = Node::create();
    scene->addChild(n.get());
    sched().schedule([&](float) { order.push_back("scheduler"); }, 0);
    // A delay of zero is over in the first step, so the call comes in the same frame.
    runAction(n.get(), Sequence({DelayTime(0), CallFunc([&] { order.push_back("action"); })}));
    // Registered last but expected first, so the order comes from the phases of the frame and not
    // from the order of these lines.
    mainQueue().post([&] { order.push_back("posted"); });
    frames(1);
    ASSERT_GE(order.size(), 3u);
    EXPECT_EQ(order[0], "posted");
    EXPECT_EQ(order[1], "scheduler");
    EXPECT_EQ(order[2], "action");
}

TEST_F(Frame, BeforeDrawListenersRunAfterTheFrameAndBeforeItIsDrawn) {
    std::vector<std::string>& order = noteDrawing();
    Director& director = Director::instance();
    Ref<Node> n = Node::create();
    scene->addChild(n.get());
    sched().schedule([&](float) { order.push_back("scheduler"); }, 0);
    runAction(n.get(), Sequence({DelayTime(0), CallFunc([&] { order.push_back("action"); })}));
    int second = 0;
    const int first = director.addBeforeDrawListener([&] {
        order.push_back("listener");
        // Adds the second listener once. As it is added during the listeners' own pass, it is
        // first called in the next frame, which the two expected lists show.
        if (second == 0) {
            second = director.addBeforeDrawListener([&] { order.push_back("added"); });
        }
    });
    frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"scheduler", "action", "listener", "draw"}));
    order.clear();
    frames(1);
    // The action ended in the first frame and is gone, while the scheduler entry comes back.
    EXPECT_EQ(order, (std::vector<std::string>{"scheduler", "listener", "added", "draw"}));

    // Kept through a reset; not called in the background, where nothing is drawn.
    resetDirector();
    director.enterBackground();
    frames(1);
    EXPECT_TRUE(order.empty());
    director.enterForeground();
    director.removeBeforeDrawListener(second);
    frames(1);
    // "scheduler" is missing because the reset dropped that entry, whereas the listener stayed.
    EXPECT_EQ(order, (std::vector<std::string>{"listener", "draw"}));
    // The listener survives a reset and captures locals of this test, so it must be removed before
    // they go.
    director.removeBeforeDrawListener(first);
}

// The frame's end comes after the drawing, and in a frame that draws nothing as well: in the
// background, and in the frame that leaves the scene.
TEST_F(Frame, FrameEndListenersRunOnceAtTheEndOfEveryFrameHoweverItEnds) {
    std::vector<std::string>& order = noteDrawing();
    Director& director = Director::instance();
    int added = 0;
    const int first = addFrameEndListener([&] {
        order.push_back("end");
        if (added == 0) added = addFrameEndListener([&] { order.push_back("added"); });
    });
    frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"draw", "end"}));
    order.clear();
    frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"draw", "end", "added"}));

    // Kept through a reset; called in the background and in the frame that leaves the scene.
    removeFrameEndListener(added);
    resetDirector();
    director.enterBackground();
    frames(1);
    director.enterForeground();
    // Posted so that end() runs inside a frame, while the queue is drained. The rest of that frame
    // draws nothing but still reaches its end.
    mainQueue().post([&] { director.end(); });
    frames(1);
    // One "end" is from the background frame and one from the frame that leaves the scene. Neither
    // has a "draw" before it.
    EXPECT_EQ(order, (std::vector<std::string>{"end", "end"}));
    removeFrameEndListener(first);
}

TEST_F(Frame, WorkerPostsArriveOnTheMainThreadInOrder) {
    std::vector<int> got;
    std::thread worker([&] {
        // The worker never touches the list itself, so it needs no lock. The number is copied
        // because the loop has moved on by the time the work runs.
        for (int i = 0; i < 50; ++i) mainQueue().post([&got, i] { got.push_back(i); });
    });
    // Joined first, so that all 50 posts are in the queue for the single frame below.
    worker.join();
    frames(1);
    ASSERT_EQ(got.size(), 50u);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(got[i], i);
}

TEST_F(Frame, WorkPostedWhileDrainingWaitsForTheNextDrainUnlessWorkDrainsItself) {
    std::vector<std::string> got;
    for (int round = 0; round < 3; ++round) {  // the lists are used again from drain to drain
        got.clear();
        mainQueue().post([&] {
            got.push_back("a");
            mainQueue().post([&] { got.push_back("later"); });
        });
        mainQueue().post(
            [&] {
                got.push_back("b");
                mainQueue().post([&] { got.push_back("c"); });
                // The inner drain takes what was posted since the outer one began. "d" belongs to
                // the outer batch, so it still comes after "c".
                EXPECT_EQ(mainQueue().drain(), 2u);  // "later" and "c"
            },
            3);
        mainQueue().post([&] { got.push_back("d"); });
        // The second argument of post() is how much the work counts for: 1 + 3 + 1 = 5 from three
        // callbacks. drain() returns the same sum.
        EXPECT_EQ(mainQueue().pending(), 5u);
        EXPECT_EQ(mainQueue().drain(), 5u);
        EXPECT_EQ(got, (std::vector<std::string>{"a", "b", "later", "c", "d"}));
        EXPECT_EQ(mainQueue().drain(), 0u);
    }
}

TEST_F(Frame, ActionsRunOnlyInTheRunningSceneAndDieWithTheNode) {
    Ref<Node> n = Node::create();
    runAction(n.get(), MoveBy(1.0f, {100, 0}));
    frames(30, 1.0f / 60);
    EXPECT_EQ(n->getPositionX(), 0);  // not in the running scene: waits
    scene->addChild(n.get());
    frames(30, 1.0f / 60);
    // 30 steps of 1/60 s are half of the one-second move, so 50 of the 100 units. The frames
    // before the node joined the scene do not count.
    EXPECT_NEAR(n->getPositionX(), 50, 0.5);
    // Makes 70 steps where 60 would do, so the move has to stop at 100 and not run past it.
    frames(40, 1.0f / 60);
    EXPECT_NEAR(n->getPositionX(), 100, 1e-3);
    EXPECT_EQ(numberOfRunningActions(n.get()), 0u);

    // Removed with cleanup: the actions of the node and its descendants stop, and stay
    // stopped when the held node comes back. Destroyed: they go with it.
    Ref<Node> child = Node::create();
    n->addChild(child.get());
    runAction(n.get(), RepeatForever(RotateBy(1, 360)));
    runAction(child.get(), MoveBy(1.0f, {100, 0}));
    EXPECT_EQ(numberOfRunningActions(n.get()), 1u);
    n->removeFromParent();
    EXPECT_EQ(numberOfRunningActions(n.get()), 0u);
    EXPECT_EQ(numberOfRunningActions(child.get()), 0u);
    scene->addChild(n.get());
    frames(30);
    // The child had taken no step before the removal, so 0 here means that its move did not start
    // again.
    EXPECT_EQ(child->getPositionX(), 0);
    n->removeFromParent();

    // Taken out without cleanup, a node's actions wait and go on where they were when it
    // comes back.
    Ref<Node> away = Node::create();
    scene->addChild(away.get());
    runAction(away.get(), MoveBy(1.0f, {100, 0}));
    frames(30, 1.0f / 60);
    away->removeFromParent(false);
    // A whole second passes outside the scene, enough to finish the move if its time went on.
    frames(60, 1.0f / 60);
    EXPECT_NEAR(away->getPositionX(), 50, 0.5);
    scene->addChild(away.get());
    frames(40, 1.0f / 60);
    EXPECT_NEAR(away->getPositionX(), 100, 1e-3);
    EXPECT_EQ(numberOfRunningActions(away.get()), 0u);

    Ref<Node> gone = Node::create();
    scene->addChild(gone.get());
    int calls = 0;
    runAction(gone.get(), Sequence({DelayTime(0.5f), CallFunc([&] { ++calls; })}));
    gone->removeFromParent(false);
    // Gives up the last reference held here. The action was only waiting, not stopped, so it is
    // the end of the node that must keep the call from coming.
    gone.reset();
    frames(60);
    EXPECT_EQ(calls, 0);
}

TEST_F(Frame, SequenceSpawnRepeatAndRemoveSelf) {
    Ref<Node> n = Node::create();
    scene->addChild(n.get());
    int called = 0;
    // The whole chain takes at most 0.5 + 3 * 0.1 = 0.8 s, well within the 2 s stepped below.
    runAction(n.get(), Sequence({Spawn({MoveBy(0.5f, {10, 0}), FadeOut(0.25f)}),
                                 Repeat(ScaleBy(0.1f, 2), 3), CallFunc([&] { ++called; })}));
    frames(120, 1.0f / 60);
    EXPECT_NEAR(n->getPositionX(), 10, 1e-3);
    EXPECT_EQ(n->getOpacity(), 0);
    // Each round multiplies the scale by 2, so three rounds from 1 give 2 * 2 * 2 = 8.
    EXPECT_NEAR(n->getScale(), 8, 1e-3);
    EXPECT_EQ(called, 1);

    NodeHandle h;
    {
        // This reference ends with the block and leaves the node to the scene. The handle does not
        // keep the node alive, so it can tell when RemoveSelf has let it go.
        Ref<Node> doomed = Node::create();
        scene->addChild(doomed.get());
        h = NodeHandle(doomed.get());
        runAction(doomed.get(), Sequence({DelayTime(0.1f), RemoveSelf()}));
    }
    frames(12);
    EXPECT_FALSE(h.alive());

    // A stopped endless action run again starts a fresh turn from where the node is.
    ActionPtr spin = RepeatForever(RotateBy(1, 360));
    runAction(n.get(), spin);
    frames(30);
    EXPECT_NEAR(n->getRotation(), 180, 1e-2);
    stopAllActions(n.get());
    runAction(n.get(), spin);
    frames(15);
    // 15 frames add a quarter turn to the 180 degrees already reached: 180 + 90 = 270.
    EXPECT_NEAR(n->getRotation(), 270, 1e-2);
}

TEST_F(Frame, EasesEndExactlyOnTheirTarget) {
    Ref<Node> a = Node::create(), b = Node::create();
    scene->addChild(a.get());
    scene->addChild(b.get());
    runAction(a.get(), EaseElasticOut(MoveTo(0.5f, {30, 0})));
    runAction(b.get(), EaseExponentialIn(ScaleTo(0.5f, 3)));
    frames(40);
    // Elastic and exponential curves need not come out at exactly 1 when their time is up, so the
    // close comparison checks that the last step lands on the target itself.
    EXPECT_FLOAT_EQ(a->getPositionX(), 30);
    EXPECT_FLOAT_EQ(b->getScale(), 3);
}

TEST_F(Frame, ClockSetBackwardsGivesNoNegativeStep) {
    auto& d = Director::instance();
    d.mainLoopStep();
    clock.advance(0.5);
    d.mainLoopStep();
    EXPECT_NEAR(d.lastDeltaTime(), 0.5f, 1e-5);
    // The plain difference would be a step of about -100 s. It has to come out as 0.
    clock.set(clock.now() - 100);
    d.mainLoopStep();
    EXPECT_EQ(d.lastDeltaTime(), 0.0f);
    clock.set(1000.25);
    EXPECT_EQ(clock.epochSeconds(), 1000);
    clock.advance(2.5);
    // Whole seconds are cut off, not rounded: 1002.75 gives 1002.
    EXPECT_EQ(clock.epochSeconds(), 1002);
    EXPECT_DOUBLE_EQ(clock.now(), 1002.75);
}

TEST_F(Frame, ErrorBoundaryReportsWithTraceAndTheFrameGoesOn) {
    std::vector<std::string> messages, traces;
    setErrorHandler([&](const std::string& m, const std::string& t) {
        messages.push_back(m);
        traces.push_back(t);
    });
    int after = 0;
    // The failing entry stands before the counting one, and so does the failing post below. A
    // count of 2 at the end shows that a throw does not stop the work behind it.
    sched().schedule([](float) { throw ScriptError("entry failed"); }, 0);
    sched().schedule([&](float) { ++after; }, 0);
    mainQueue().post([] { throw std::runtime_error("posted failed"); });
    mainQueue().post([&] { ++after; });
    frames(1);
    ASSERT_EQ(messages.size(), 2u);
    // The queue is drained before the scheduler runs, so its error is the first. It carries the
    // name of the queue in front, while the entry's message comes through unchanged.
    EXPECT_EQ(messages[0], "main queue: posted failed");
    EXPECT_EQ(messages[1], "entry failed");
    EXPECT_FALSE(traces[1].empty());
    EXPECT_EQ(after, 2);
    // A handler that throws does not take the program down.
    setErrorHandler([](const std::string&, const std::string&) { throw std::runtime_error("x"); });
    // False tells the caller that the function threw. The handler's own exception must not get out
    // of guarded() either.
    EXPECT_FALSE(guarded("test", [] { throw ScriptError("again"); }));
}

TEST_F(Frame, LeavingTheRunningSceneEndsTheRun) {
    auto& d = Director::instance();
    // The trailing underscore keeps the counter apart from the fixture's frames().
    int frames_ = 0;
    d.scheduler().schedule([&](float) { ++frames_; }, 0);
    d.end();
    EXPECT_TRUE(d.hasEnded());
    // Five frames are asked for and none may run: the entry has no interval, so a single frame
    // would already count.
    d.runFrames(5, 0.1f, &clock);
    EXPECT_EQ(frames_, 0);
}

TEST_F(Frame, InTheBackgroundEntriesAndActionsWaitButPostedWorkArrives) {
    std::vector<bool> changes;
    Director::instance().setLifeCycleListener(
        [&](bool background) { changes.push_back(background); });
    Ref<Node> n = Node::create();
    scene->addChild(n.get());
    runAction(n.get(), MoveBy(1.0f, {60, 0}));
    int ticks = 0, posted = 0;
    sched().schedule([&](float) { ++ticks; }, 0);
    frames(10, 1.0f / 60);
    ASSERT_EQ(ticks, 10);
    const float x = n->getPosition().x;

    Director::instance().enterBackground();
    Director::instance().enterBackground();  // a repeat changes nothing
    mainQueue().post([&] { ++posted; });
    frames(30, 1.0f / 60);
    EXPECT_TRUE(Director::instance().inBackground());
    EXPECT_EQ(ticks, 10);
    EXPECT_FLOAT_EQ(n->getPosition().x, x);
    EXPECT_EQ(posted, 1);

    Director::instance().enterForeground();
    frames(1, 1.0f / 60);
    EXPECT_EQ(ticks, 11);
    // 60 units in one second at 1/60 s a frame make 1 unit for this frame.
    EXPECT_NEAR(n->getPosition().x, x + 1, 1e-3);  // one frame's step, nothing caught up
    // The second enterBackground() brings no further call, so there is one true and one false.
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

TEST_F(Frame, TheFirstFrameBackFromTheBackgroundStepsOneInterval) {
    VirtualClock& vc = clock;
    Director::instance().mainLoopStep();
    Director::instance().enterBackground();
    vc.advance(30);
    Director::instance().mainLoopStep();
    Director::instance().enterForeground();
    // Another 30 s go by between the return and the next frame, so a plain clock difference would
    // be at least 30 s. One animation interval is expected instead.
    vc.advance(30);
    Director::instance().mainLoopStep();
    EXPECT_NEAR(Director::instance().lastDeltaTime(), Director::instance().animationInterval(),
                1e-6);
}
