// Action steps: what they allocate (counted by this program's own operator new), the hold
// they keep on a node whose own action removes it, and which actions stop when nodes go.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/action/Action.h"
#include "support/CountingAllocator.h"
#include "support/EngineFixture.h"

using namespace engine;

class ActionSteps : public testsupport::EngineFixture {};

// An endless action that notes each of its steps.
class Noting final : public Action {
public:
    Noting(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
    void step(float) override { log_.push_back(name_); }
    bool isDone() const override { return false; }
    ActionPtr clone() const override { return std::make_shared<Noting>(log_, name_); }

private:
    std::vector<std::string>& log_;
    std::string name_;
};

TEST_F(ActionSteps, StepsOfRunningActionsAllocateNothing) {
    // Nodes a few levels down, each with an endless turn, a tween and a delay in sequence.
    Node* parent = scene.get();
    std::vector<Node*> nodes;
    for (int depth = 0; depth < 6; ++depth) {
        Ref<Node> n = Node::create();
        parent->addChild(n.get());
        runAction(n.get(), RepeatForever(RotateBy(1.0f, 360)));
        runAction(n.get(), Sequence({DelayTime(10), MoveBy(10, {100, 0})}));
        nodes.push_back(n.get());
        parent = n.get();
    }
    actionManager().update(1.0f / 60);  // the first step of each action starts it
    const size_t before = testsupport::allocationsOnThisThread();
    for (int i = 0; i < 100; ++i) actionManager().update(1.0f / 60);
    EXPECT_EQ(testsupport::allocationsOnThisThread() - before, 0u);
    EXPECT_GT(nodes.back()->getRotation(), 500);  // they did step
}

TEST_F(ActionSteps, ANodeThatRemovesItsScreenFromItsOwnActionLivesUntilTheStepReturns) {
    NodeHandle screen, button;
    bool sawTreeAfterRemoval = false;
    {
        Ref<Node> s = Node::create(), b = Node::create();
        s->addChild(b.get());
        scene->addChild(s.get());
        screen = NodeHandle(s.get());
        button = NodeHandle(b.get());
        Node* raw = b.get();
        runAction(b.get(), CallFunc([raw, &sawTreeAfterRemoval] {
                      Node* parent = raw->getParent();
                      parent->removeFromParent();  // only the tree held the screen
                      // Nested guards (a callback inside a callback) keep the same hold.
                      NodeCallbackGuard inner(raw);
                      sawTreeAfterRemoval =
                          parent->getChildrenCount() == 1 && raw->getParent() == parent;
                  }));
    }
    frames(1);
    EXPECT_TRUE(sawTreeAfterRemoval);
    EXPECT_FALSE(screen.alive());
    EXPECT_FALSE(button.alive());
}

TEST_F(ActionSteps, StoppingTheActionsOfSomeNodesLeavesTheOthersStepInTheOrderTheyWereRun) {
    std::vector<std::string> log;
    Ref<Node> a = Node::create(), b = Node::create(), c = Node::create(), d = Node::create();
    for (Node* n : {a.get(), b.get(), c.get(), d.get()}) scene->addChild(n);
    Ref<Node> child = Node::create();
    b->addChild(child.get());
    auto run = [&](Node* n, const std::string& name, int tag = -1) {
        auto action = std::make_shared<Noting>(log, name);
        action->tag = tag;
        runAction(n, action);
    };
    run(a.get(), "a1");
    run(b.get(), "b1");
    run(a.get(), "a2", 7);
    run(child.get(), "child");
    run(c.get(), "c1");
    run(a.get(), "a3", 7);
    run(d.get(), "d1");
    run(a.get(), "a4", 8);
    auto step = [&] {
        log.clear();
        actionManager().update(1.0f / 60);
        return log;
    };
    using Names = std::vector<std::string>;
    EXPECT_EQ(step(), (Names{"a1", "b1", "a2", "child", "c1", "a3", "d1", "a4"}));

    actionManager().stopByTag(a.get(), 7);  // every action of the tag on that node
    EXPECT_EQ(numberOfRunningActions(a.get()), 2u);
    b->removeFromParent();  // with cleanup: its subtree's actions stop too
    EXPECT_EQ(numberOfRunningActions(child.get()), 0u);
    NodeHandle gone(c.get());
    c->removeFromParent(false);
    c.reset();  // freed: its actions go with it
    ASSERT_FALSE(gone.alive());
    run(d.get(), "d2");
    EXPECT_EQ(step(), (Names{"a1", "d1", "a4", "d2"}));
    scene->addChild(b.get());  // back, but its stopped actions stay stopped
    EXPECT_EQ(step(), (Names{"a1", "d1", "a4", "d2"}));
    stopAllActions(a.get());
    EXPECT_EQ(step(), (Names{"d1", "d2"}));
    EXPECT_EQ(numberOfRunningActions(d.get()), 2u);
}
