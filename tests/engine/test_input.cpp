/*
 * Runs touches, keys and typed text through the input dispatcher against a live scene and checks
 * who hears them and in what order. Most tests hang listeners on nodes, let each callback append a
 * line to a local log, send touches through input() and compare the whole log, so a missing, extra
 * or misplaced call fails. The callbacks hold the log by reference, so it has to outlive each
 * touch sent. Several callbacks change the tree or the listener list while a touch is being
 * dispatched, which pins down what a change in mid-touch may affect.
 */
#include <gtest/gtest.h>

#include <utility>

#include "engine/input/Input.h"
#include "support/EngineFixture.h"

using namespace engine;

class Input : public testsupport::EngineFixture {
protected:
    // A raw listener on a node that records what reaches it.
    TouchListenerPtr listen(Node* n, std::vector<std::string>& log, const std::string& name,
                            bool claim, bool swallow) {
        auto l = std::make_shared<TouchListener>();
        l->swallow = swallow;
        // The name and the claim are copied because the listener outlives this call; only the log
        // is held by reference. The returned claim decides whether this listener hears the rest of
        // the touch.
        l->onBegan = [&log, name, claim](const Touch&) {
            log.push_back(name + ":began");
            return claim;
        };
        l->onMoved = [&log, name](const Touch&) { log.push_back(name + ":moved"); };
        l->onEnded = [&log, name](const Touch&) { log.push_back(name + ":ended"); };
        l->onCancelled = [&log, name](const Touch&) { log.push_back(name + ":cancelled"); };
        input().addTouchListener(n, l);
        return l;
    }
};

TEST_F(Input, TopmostFirstSwallowStopsAndOnlyRunningNodesListen) {
    std::vector<std::string> log;
    Ref<Node> low = Node::create(), high = Node::create(), detached = Node::create();
    scene->addChild(low.get(), 1);
    scene->addChild(high.get(), 2);
    listen(low.get(), log, "low", true, false);
    listen(high.get(), log, "high", true, false);
    listen(detached.get(), log, "detached", true, false);
    // A tap is a began followed by an ended, with no moved between. Both listeners claim without
    // swallowing, so z 2 hears each phase before z 1, and the node outside the scene hears
    // nothing.
    input().tap({5, 5});
    EXPECT_EQ(log,
              (std::vector<std::string>{"high:began", "low:began", "high:ended", "low:ended"}));
    log.clear();
    Ref<Node> top = Node::create();
    scene->addChild(top.get(), 3);
    // The two lower listeners are still attached and would claim, so their silence below comes
    // from the swallow alone.
    listen(top.get(), log, "top", true, true);
    input().touchBegan(0, {1, 1});
    input().touchMoved(0, {2, 2});
    input().touchEnded(0, {2, 2});
    EXPECT_EQ(log, (std::vector<std::string>{"top:began", "top:moved", "top:ended"}));
}

// The order is fixed when the touch begins. The node that left is skipped for the move, but at the
// end it still gets its turn ahead of the lower one, as a cancel instead of an ended.
TEST_F(Input, ANodeLeavingTheSceneDuringATouchHearsNoMoreMovesAndEndsCancelled) {
    std::vector<std::string> log;
    Ref<Node> stays = Node::create(), leaves = Node::create();
    scene->addChild(stays.get(), 1);
    scene->addChild(leaves.get(), 2);
    listen(stays.get(), log, "stays", true, false);
    listen(leaves.get(), log, "leaves", true, false);
    input().touchBegan(0, {1, 1});
    leaves->removeFromParent();  // held here, so it lives on outside the scene
    input().touchMoved(0, {2, 2});
    input().touchEnded(0, {2, 2});
    EXPECT_EQ(log, (std::vector<std::string>{"leaves:began", "stays:began", "stays:moved",
                                             "leaves:cancelled", "stays:ended"}));
}

TEST_F(Input, ListenersTakenAwayByAnEarlierBeganDoNotHearThatTouch) {
    std::vector<std::string> log;
    Ref<Node> low = Node::create(), high = Node::create();
    scene->addChild(low.get(), 1);
    scene->addChild(high.get(), 2);
    // The returned listener is the one already registered, so its began can be replaced below
    // while its ended still logs. That is where "high:ended" comes from.
    auto top = listen(high.get(), log, "high", true, false);
    listen(low.get(), log, "low", true, false);
    auto fixed = std::make_shared<TouchListener>();
    fixed->onBegan = [&](const Touch&) {
        log.push_back("fixed:began");
        return true;
    };
    // Fixed priority 1 comes after the scene's listeners, so the topmost node runs first and can
    // still take this one away.
    input().addFixedTouchListener(fixed, 1);
    // The topmost closes what lies below it while the touch begins.
    top->onBegan = [&](const Touch&) {
        log.push_back("high:began");
        low->removeFromParent();
        input().removeTouchListener(fixed);
        return true;
    };
    input().tap({5, 5});
    EXPECT_EQ(log, (std::vector<std::string>{"high:began", "high:ended"}));
}

// Negative fixed priorities run before the scene's nodes and positive ones after them. They are
// added in the opposite order here, so the priority decides and not the time of adding. All three
// return false, so the tap's release reaches none of them.
TEST_F(Input, UnclaimedTouchesGetNoFollowUpAndFixedPrioritiesWrapTheScene) {
    std::vector<std::string> log;
    Ref<Node> n = Node::create();
    scene->addChild(n.get());
    listen(n.get(), log, "node", false, false);
    auto first = std::make_shared<TouchListener>();
    first->onBegan = [&](const Touch&) {
        log.push_back("fixed-1");
        return false;
    };
    auto last = std::make_shared<TouchListener>();
    last->onBegan = [&](const Touch&) {
        log.push_back("fixed+1");
        return false;
    };
    input().addFixedTouchListener(last, 1);
    input().addFixedTouchListener(first, -1);
    input().tap({0, 0});
    EXPECT_EQ(log, (std::vector<std::string>{"fixed-1", "node:began", "fixed+1"}));
    // Fixed listeners belong to no node that could take them along, and these hold references to
    // the local log, so they are removed by hand before it goes away.
    input().removeTouchListener(first);
    input().removeTouchListener(last);
}

TEST_F(Input, ANodeRemovingItselfInItsOwnCallbackStaysAliveUntilItReturns) {
    Ref<Node> screen = Node::create();
    Node* button = nullptr;
    {
        // The inner scope drops this reference, which leaves the screen as the button's only
        // owner; the raw pointer does not keep it alive.
        Ref<Node> b = Node::create();
        button = b.get();
        screen->addChild(b.get());
    }
    scene->addChild(screen.get());
    // A handle sees whether the node still lives without holding it.
    NodeHandle screenHandle(screen.get());
    screen.reset();  // only the tree holds the screen now
    bool sawParentAfterRemoval = false;
    auto l = std::make_shared<TouchListener>();
    l->onBegan = [](const Touch&) { return true; };
    l->onEnded = [&](const Touch&) {
        Node* parent = button->getParent();
        // This takes away the tree's hold on the screen and, through it, on the button whose
        // callback is running. The next line then reads both nodes, which works only if the
        // dispatcher holds them until the callback returns.
        parent->removeFromParent();  // the screen closes itself from its own button
        sawParentAfterRemoval = parent->getChildrenCount() == 1 && button->getTag() == -1;
    };
    input().addTouchListener(button, l);
    input().tap({0, 0});
    EXPECT_TRUE(sawParentAfterRemoval);
    EXPECT_FALSE(screenHandle.alive());
    EXPECT_EQ(input().touchListenerCount(), 0u);  // the listener died with its node
}

TEST_F(Input, BackKeyAndTextFocus) {
    std::vector<int> keys;
    input().addKeyListener(scene.get(), [&](int code) { keys.push_back(code); });
    input().keyReleased(kKeyBack);
    EXPECT_EQ(keys, std::vector<int>{kKeyBack});
    std::string typed;
    Ref<Node> box = Node::create();
    // The focus is tied to the box's id, not to a reference, so the box can die while it has the
    // focus. The erase callback calls pop_back, which needs a non-empty string: "ab" is typed
    // before the one backspace.
    input().setTextFocus(
        box->id(), [&](const std::string& t) { typed += t; }, [&] { typed.pop_back(); });
    input().injectText("ab");
    input().injectBackspace();
    EXPECT_EQ(typed, "a");
    box.reset();  // focus goes with its owner
    input().injectText("zz");
    EXPECT_EQ(typed, "a");
}

// The dispatch order is kept between touches: every change that decides it shows in the next.
TEST_F(Input, TheOrderFollowsEveryChangeOfTheTreeTheSceneAndTheListeners) {
    std::vector<std::string> log;
    // Taps once and returns a copy of the log. No listener here claims, so the result holds began
    // lines only, one for each listener in dispatch order.
    auto began = [&] {
        log.clear();
        input().tap({0, 0});
        return log;
    };
    using Names = std::vector<std::string>;
    Ref<Node> a = Node::create(), b = Node::create(), under = Node::create();
    scene->addChild(a.get(), 1);
    scene->addChild(b.get(), 2);
    // Touches go in reverse draw order, so a child drawn before its parent hears them after it. It
    // also moves with its parent when the parent's z changes.
    a->addChild(under.get(), -1);  // drawn before its parent
    listen(a.get(), log, "a", false, false);
    auto first = listen(b.get(), log, "b", false, false);
    listen(under.get(), log, "under", false, false);
    EXPECT_EQ(began(), (Names{"b:began", "a:began", "under:began"}));
    a->setLocalZOrder(3);
    EXPECT_EQ(began(), (Names{"a:began", "under:began", "b:began"}));
    b->removeFromParent();
    EXPECT_EQ(began(), (Names{"a:began", "under:began"}));
    scene->addChild(b.get(), 3);  // the same z as a, arrived later: above it
    // The listener from before the removal came back with its node. A second one on the same node
    // is heard after it, in the order of adding.
    listen(b.get(), log, "b2", false, false);
    EXPECT_EQ(began(), (Names{"b:began", "b2:began", "a:began", "under:began"}));
    // The flag is set straight on the listener, with no call to input(), yet the very next touch
    // has to respect it.
    first->enabled = false;
    EXPECT_EQ(began(), (Names{"b2:began", "a:began", "under:began"}));
    first->enabled = true;

    // Many listeners come and go (their holes are compacted away); the order stays right.
    {
        std::vector<Ref<Node>> crowd;
        for (int i = 0; i < 300; ++i) {
            crowd.push_back(Node::create());
            scene->addChild(crowd.back().get(), 0);
            listen(crowd.back().get(), log, "crowd", false, false);
        }
        // 300 from the crowd plus the four from before: b, b2, a and under.
        EXPECT_EQ(began().size(), 304u);
        // Leaving the scene does not drop a listener, as b showed above. The crowd's listeners go
        // when the vector releases the last references at the end of this block, which brings the
        // count back to 4.
        for (auto& n : crowd) n->removeFromParent();
    }
    EXPECT_EQ(input().touchListenerCount(), 4u);
    EXPECT_EQ(began(), (Names{"b:began", "b2:began", "a:began", "under:began"}));

    // Another running scene: only its nodes listen.
    Ref<Scene> next = Scene::create();
    Director::instance().runWithScene(next);
    Ref<Node> c = Node::create();
    next->addChild(c.get());
    listen(c.get(), log, "c", false, false);
    EXPECT_EQ(began(), (Names{"c:began"}));
}

TEST_F(Input, AListenerAddedDuringATouchWaitsAndOneTakenAwayAndAddedBackHearsIt) {
    std::vector<std::string> log;
    Ref<Node> low = Node::create(), high = Node::create();
    scene->addChild(low.get(), 1);
    scene->addChild(high.get(), 2);
    auto top = listen(high.get(), log, "high", false, false);
    auto below = listen(low.get(), log, "low", false, false);
    bool once = true;
    top->onBegan = [&](const Touch&) {
        log.push_back("high:began");
        // Only the first touch changes the listeners; otherwise the second tap would add another
        // "new". The one put back on its node still hears the current touch, while the one that is
        // new to the dispatcher waits for the next.
        if (std::exchange(once, false)) {
            input().removeTouchListener(below);
            input().addTouchListener(low.get(), below);
            listen(high.get(), log, "new", false, false);
        }
        return false;
    };
    input().tap({0, 0});
    EXPECT_EQ(log, (std::vector<std::string>{"high:began", "low:began"}));
    log.clear();
    input().tap({0, 0});
    EXPECT_EQ(log, (std::vector<std::string>{"high:began", "new:began", "low:began"}));
}
