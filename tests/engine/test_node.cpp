#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/node/Node.h"
#include "engine/node/NodeHooks.h"
#include "support/EngineFixture.h"

using namespace engine;

TEST(Node, IdsAreNeverReusedAndHandlesSeeDestruction) {
    std::set<uint64_t> seen;
    NodeHandle first;
    for (int i = 0; i < 100; ++i) {
        Ref<Node> n = Node::create();
        EXPECT_TRUE(seen.insert(n->id()).second) << "id reused: " << n->id();
        if (i == 0) first = NodeHandle(n.get());
        EXPECT_EQ(NodeHandle(n.get()).get(), n.get());
    }
    // Every node above is gone; a new node at the same address must not revive the handle.
    Ref<Node> later = Node::create();
    EXPECT_FALSE(first.alive());
    EXPECT_EQ(first.get(), nullptr);
    EXPECT_EQ(seen.count(later->id()), 0u);
}

// Made before any node, so it goes after the node registry at the process's exit.
std::vector<Ref<Node>> g_heldUntilExit;

TEST(Node, ANodeHeldByAStaticIsLetGoAtExitWithoutFault) {
    GTEST_FLAG_SET(death_test_style, "fast");
    EXPECT_EXIT(
        {
            g_heldUntilExit.push_back(Node::create());
            g_heldUntilExit.back()->addChild(Node::create().get());
            std::exit(0);  // the static alone holds the nodes now
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(Node, HoldOutlivesRemovalAndParentOwnsChildren) {
    Ref<Node> parent = Node::create();
    Ref<Node> held = Node::create();
    parent->addChild(held.get());
    NodeHandle orphanHandle;
    {
        Ref<Node> orphan = Node::create();
        parent->addChild(orphan.get());
        orphanHandle = NodeHandle(orphan.get());
    }
    EXPECT_TRUE(orphanHandle.alive());  // the parent holds it
    EXPECT_TRUE(orphanHandle.hasParent());
    parent->removeAllChildren();
    EXPECT_FALSE(orphanHandle.alive());  // nobody held it
    EXPECT_EQ(held->getParent(), nullptr);
    EXPECT_EQ(held->referenceCount(), 1);  // still ours
    NodeHandle parentHandle(parent.get());
    Ref<Node> child = Node::create();
    parent->addChild(child.get());
    parent.reset();
    EXPECT_FALSE(parentHandle.alive());
    EXPECT_EQ(child->getParent(), nullptr);  // the child survives its parent when held
}

TEST(Node, LookupsInInsertionOrderDrawingByZThenArrival) {
    Ref<Node> root = Node::create();
    Ref<Node> a = Node::create(), b = Node::create(), c = Node::create(), d = Node::create();
    root->addChild(a.get(), 5, 7);
    root->addChild(b.get(), -1, 7);
    root->addChild(c.get(), 5, "same");
    root->addChild(d.get(), 0, "same");
    EXPECT_EQ(root->getChildByTag(7), a.get());  // first added wins, whatever its z
    EXPECT_EQ(root->getChildByName("same"), c.get());
    std::vector<Node*> order = root->childrenInDrawOrder();
    EXPECT_EQ(order, (std::vector<Node*>{b.get(), d.get(), a.get(), c.get()}));
    root->removeChildByTag(7);
    EXPECT_EQ(root->getChildByTag(7), b.get());
    b->removeFromParent();
    EXPECT_EQ(root->getChildrenCount(), 2u);
}

TEST(Node, OpacityIsPerNodeAndClamped) {
    Ref<Node> parent = Node::create();
    Ref<Node> child = Node::create();
    parent->addChild(child.get());
    parent->setOpacity(100);
    EXPECT_EQ(child->getOpacity(), 255);
    parent->setOpacity(400);
    EXPECT_EQ(parent->getOpacity(), 255);
    parent->setOpacity(-3);
    EXPECT_EQ(parent->getOpacity(), 0);
}

TEST(Node, CannotBecomeItsOwnAncestorOrHaveTwoParents) {
    Ref<Node> a = Node::create(), b = Node::create(), c = Node::create();
    a->addChild(b.get());
    b->addChild(a.get());
    EXPECT_EQ(a->getParent(), nullptr);
    c->addChild(b.get());
    EXPECT_EQ(b->getParent(), a.get());
}

TEST(Node, WorldConversionWithAnchorScaleAndClockwiseRotation) {
    Ref<Node> parent = Node::create();
    parent->setPosition(100, 50);
    parent->setScale(2);
    Ref<Node> child = Node::create();
    child->setContentSize({10, 20});
    child->setAnchorPoint({0.5f, 0.5f});
    child->setPosition(10, 10);
    parent->addChild(child.get());
    // The anchor point of the child lies at parent (10,10) -> world (120,70).
    Vec2 w = child->convertToWorldSpaceAR({0, 0});
    EXPECT_NEAR(w.x, 120, 1e-4);
    EXPECT_NEAR(w.y, 70, 1e-4);
    Vec2 back = child->convertToNodeSpace(w);
    EXPECT_NEAR(back.x, 5, 1e-4);
    EXPECT_NEAR(back.y, 10, 1e-4);

    Ref<Node> spin = Node::create();
    spin->setRotation(90);  // clockwise: +x turns to -y
    Vec2 p = spin->convertToWorldSpace({1, 0});
    EXPECT_NEAR(p.x, 0, 1e-5);
    EXPECT_NEAR(p.y, -1, 1e-5);
    // Negative anchors are allowed.
    Ref<Node> neg = Node::create();
    neg->setContentSize({10, 10});
    neg->setAnchorPoint({-0.4f, 1});
    Vec2 origin = neg->convertToWorldSpace({0, 0});
    EXPECT_NEAR(origin.x, 4, 1e-5);
    EXPECT_NEAR(origin.y, -10, 1e-5);
}

// The local transform is position, clockwise rotation with skews, scale and the anchor
// offset, in that order, whichever of them the node leaves at rest: the same numbers as the
// product taken step by step.
TEST(Node, LocalTransformIsTheProductOfItsParts) {
    struct Case {
        float rotationX, rotationY, skewX, skewY, scaleX, scaleY;
    };
    const Case cases[] = {
        {0, 0, 0, 0, 1.5f, 0.75f},      {37, 37, 0, 0, 1.5f, 0.75f}, {37, -12, 0, 0, 2, -1},
        {90, 90, 0, 0, 0.3f, 0.3f},     {0, 0, 15, 0, 1, 1},          {20, 20, 10, -5, 1.2f, 0.8f},
        {-200.5f, -200.5f, 0, 0, 1, 1},
    };
    const float pi = 3.14159265358979f;
    for (const Case& c : cases) {
        Ref<Node> n = Node::create();
        n->setContentSize({30, 18});
        n->setAnchorPoint({0.25f, 0.6f});
        n->setPosition(12.5f, -7.25f);
        n->setRotationSkewX(c.rotationX);
        n->setRotationSkewY(c.rotationY);
        n->setSkewX(c.skewX);
        n->setSkewY(c.skewY);
        n->setScaleX(c.scaleX);
        n->setScaleY(c.scaleY);
        auto turn = [&](float degrees, bool sine) {
            const float r = degrees * pi / 180;
            return r == 0 ? (sine ? 0.0f : 1.0f) : (sine ? std::sin(r) : std::cos(r));
        };
        auto slant = [&](float degrees) {
            const float r = degrees * pi / 180;
            return r == 0 ? 0.0f : std::tan(r);
        };
        const Affine expected =
            Affine{1, 0, 0, 1, 12.5f, -7.25f} *
            Affine{turn(c.rotationY, false), -turn(c.rotationY, true), turn(c.rotationX, true),
                   turn(c.rotationX, false), 0, 0} *
            Affine{1, slant(c.skewY), slant(c.skewX), 1, 0, 0} *
            Affine{c.scaleX, 0, 0, c.scaleY, 0, 0} * Affine{1, 0, 0, 1, -7.5f, -10.8f};
        const Affine& local = n->nodeToParentTransform();
        SCOPED_TRACE(testing::Message() << c.rotationX << " " << c.rotationY << " " << c.skewX
                                        << " " << c.skewY);
        EXPECT_FLOAT_EQ(local.a, expected.a);
        EXPECT_FLOAT_EQ(local.b, expected.b);
        EXPECT_FLOAT_EQ(local.c, expected.c);
        EXPECT_FLOAT_EQ(local.d, expected.d);
        EXPECT_FLOAT_EQ(local.tx, expected.tx);
        EXPECT_FLOAT_EQ(local.ty, expected.ty);
    }
}

TEST(Node, KeptTransformsFollowEveryChangeAboveAndOfTheNode) {
    Ref<Node> top = Node::create(), middle = Node::create(), leaf = Node::create();
    top->addChild(middle.get());
    middle->addChild(leaf.get());
    leaf->setPosition(1, 2);
    auto at = [&] { return leaf->convertToWorldSpace({0, 0}); };
    EXPECT_EQ(at(), Vec2(1, 2));
    const uint64_t seen = leaf->worldVersion();
    EXPECT_EQ(at(), Vec2(1, 2));
    EXPECT_EQ(leaf->worldVersion(), seen) << "read again without a change: not recomputed";
    top->setPosition(10, 0);  // two levels up
    EXPECT_EQ(at(), Vec2(11, 2));
    EXPECT_NE(leaf->worldVersion(), seen);
    middle->setScale(2);
    EXPECT_EQ(at(), Vec2(12, 4));
    middle->setRotation(90);
    EXPECT_NEAR(at().x, 14, 1e-5);
    EXPECT_NEAR(at().y, -2, 1e-5);
    middle->setRotation(0);
    middle->setContentSize({4, 4});
    middle->setAnchorPoint({0.5f, 0.5f});  // the anchor offset, scaled
    EXPECT_EQ(at(), Vec2(8, 0));
    // Moved to another parent: placed by the new one.
    Ref<Node> other = Node::create();
    other->setPosition(-5, -5);
    leaf->removeFromParent();
    EXPECT_EQ(at(), Vec2(1, 2));
    other->addChild(leaf.get());
    EXPECT_EQ(at(), Vec2(-4, -3));
    // A clone's copied properties place it at once.
    Ref<Node> copy = leaf->clone();
    EXPECT_EQ(copy->convertToWorldSpace({0, 0}), Vec2(1, 2));
}

TEST(Node, ChangesStampTheNodeAndItsAncestorsOnlyWhenSomethingChanges) {
    Ref<Node> top = Node::create(), middle = Node::create(), leaf = Node::create();
    Ref<Node> owned = Node::create();  // drawn for leaf, outside the tree
    Ref<Node> kid = Node::create();
    top->addChild(middle.get());
    middle->addChild(leaf.get());
    owned->setDrawOwner(leaf.get());
    struct Case {
        const char* change;
        std::function<void()> apply;
        bool leafStamped;  // false: only what is above the leaf (it stands elsewhere in it)
    };
    const std::vector<Case> cases = {
        {"colour", [&] { leaf->setColor({1, 2, 3}); }, true},
        {"opacity", [&] { leaf->setOpacity(7); }, true},
        {"hidden", [&] { leaf->setVisible(false); }, true},
        {"size", [&] { leaf->setContentSize({3, 4}); }, true},
        {"a child", [&] { if (!kid->getParent()) leaf->addChild(kid.get()); }, true},
        {"the child gone", [&] { kid->removeFromParent(); }, true},
        {"a renderer's colour", [&] { owned->setColor({9, 9, 9}); }, true},
        {"moved", [&] { leaf->setPosition(5, 5); }, false},
        {"scaled", [&] { leaf->setScale(2); }, false},
        {"turned", [&] { leaf->setRotation(10); }, false},
        {"anchored", [&] { leaf->setAnchorPoint({1, 1}); }, false},
        {"reordered", [&] { leaf->setLocalZOrder(4); }, false},
    };
    for (const Case& c : cases) {
        advanceDrawStamp();
        const uint64_t now = drawStamp();
        c.apply();
        EXPECT_EQ(top->drawChangedAt(), now) << c.change;
        EXPECT_EQ(middle->drawChangedAt(), now) << c.change;
        EXPECT_EQ(leaf->drawChangedAt() == now, c.leafStamped) << c.change;
        // The same again in a later frame changes nothing.
        advanceDrawStamp();
        c.apply();
        EXPECT_LT(top->drawChangedAt(), drawStamp()) << c.change << ", again";
    }
    // The stamp before the last one tells a node that changes frame after frame.
    advanceDrawStamp();
    leaf->setColor({4, 4, 4});
    const uint64_t first = drawStamp();
    advanceDrawStamp();
    leaf->setColor({5, 5, 5});
    EXPECT_EQ(leaf->drawChangedBefore(), first);
    // A renderer whose owner is gone stamps nothing, and a node taken out of the tree no
    // longer stamps its old parent.
    leaf->removeFromParent();
    advanceDrawStamp();
    leaf->setColor({6, 6, 6});
    EXPECT_LT(middle->drawChangedAt(), drawStamp());
    leaf.reset();
    owned->setColor({1, 1, 1});
    EXPECT_EQ(owned->drawChangedAt(), drawStamp());
}

TEST(Node, KeptDrawOrderFollowsNewChildrenAndZChanges) {
    Ref<Node> root = Node::create();
    Ref<Node> a = Node::create(), b = Node::create(), c = Node::create();
    root->addChild(a.get(), 1);
    root->addChild(b.get(), 2);
    EXPECT_EQ(root->drawOrder(), (std::vector<Node*>{a.get(), b.get()}));
    root->addChild(c.get(), 0);
    EXPECT_EQ(root->drawOrder(), (std::vector<Node*>{c.get(), a.get(), b.get()}));
    a->setLocalZOrder(3);
    EXPECT_EQ(root->drawOrder(), (std::vector<Node*>{c.get(), b.get(), a.get()}));
    b->removeFromParent();
    EXPECT_EQ(root->drawOrder(), (std::vector<Node*>{c.get(), a.get()}));
    EXPECT_EQ(root->drawOrder(), root->childrenInDrawOrder());
    // Children coming and going as particles do: on top of the order, at the top's z-order,
    // below it, and leaving from the middle; the kept order is the sorted one after each.
    std::vector<Ref<Node>> more;
    auto add = [&](int z) {
        more.push_back(Node::create());
        root->addChild(more.back().get(), z);
        EXPECT_EQ(root->drawOrder(), root->childrenInDrawOrder()) << "after adding at z " << z;
    };
    add(3);
    add(5);
    add(5);
    add(4);
    add(9);
    more[1]->removeFromParent();
    EXPECT_EQ(root->drawOrder(), root->childrenInDrawOrder()) << "after a removal";
    add(9);
    c->removeFromParent();
    more.back()->removeFromParent();
    add(-2);
    EXPECT_EQ(root->drawOrder(), root->childrenInDrawOrder());
    EXPECT_EQ(root->drawOrder().front(), more.back().get());
}

TEST(Node, CloneCopiesPropertiesAndChildrenNotUserData) {
    Ref<Node> n = Node::create();
    n->setTag(3);
    n->setName("row");
    n->setPosition(4, 5);
    n->setOpacity(9);
    n->userData() = 42;
    Ref<Node> kid = Node::create();
    kid->setTag(8);
    n->addChild(kid.get(), 2);
    Ref<Node> copy = n->clone();
    EXPECT_NE(copy->id(), n->id());
    EXPECT_EQ(copy->getTag(), 3);
    EXPECT_EQ(copy->getName(), "row");
    EXPECT_EQ(copy->getPosition(), Vec2(4, 5));
    EXPECT_EQ(copy->getOpacity(), 9);
    EXPECT_FALSE(copy->userData().has_value());
    ASSERT_NE(copy->getChildByTag(8), nullptr);
    EXPECT_NE(copy->getChildByTag(8), kid.get());
    EXPECT_EQ(copy->getChildByTag(8)->getLocalZOrder(), 2);
}

class RunningState : public testsupport::EngineFixture {};

TEST_F(RunningState, FollowsTheRunningScene) {
    Ref<Node> n = Node::create();
    Ref<Node> kid = Node::create();
    n->addChild(kid.get());
    EXPECT_FALSE(kid->isRunning());
    scene->addChild(n.get());
    EXPECT_TRUE(kid->isRunning());
    n->removeFromParent();
    EXPECT_FALSE(n->isRunning());
    EXPECT_FALSE(kid->isRunning());
}

// A node that runs a piece of code when it enters or leaves the running scene.
class HookedNode : public Node {
public:
    std::function<void()> enter, exit;
    void onEnter() override {
        if (enter) enter();
    }
    void onExit() override {
        if (exit) exit();
    }
};

TEST_F(RunningState, ANodeThatChangesTheTreeFromItsOwnEnterOrExitLeavesItConsistent) {
    Ref<Node> a = Node::create(), c = Node::create();
    auto b = make<HookedNode>();
    for (Node* n : {a.get(), static_cast<Node*>(b.get()), c.get()}) scene->addChild(n);

    // Leaving, b takes a sibling with it; b itself still goes, and c stays.
    b->exit = [&] { a->removeFromParent(); };
    b->removeFromParent();
    EXPECT_EQ(scene->getChildren().size(), 1u);
    EXPECT_EQ(scene->getChildren()[0].get(), c.get());
    EXPECT_EQ(b->getParent(), nullptr);
    EXPECT_EQ(c->getParent(), scene.get());
    EXPECT_TRUE(c->isRunning());

    // Leaving, b removes itself once more: it goes exactly once.
    scene->addChild(b.get());
    b->exit = [&] { b->removeFromParent(); };
    b->removeFromParent();
    ASSERT_EQ(scene->getChildren().size(), 1u);
    EXPECT_EQ(scene->getChildren()[0].get(), c.get());
    EXPECT_EQ(b->getParent(), nullptr);

    // Entering, b leaves again at once: nothing under it is running.
    b->exit = nullptr;
    Ref<Node> kid = Node::create();
    b->addChild(kid.get());
    b->enter = [&] { b->removeFromParent(); };
    scene->addChild(b.get());
    EXPECT_EQ(b->getParent(), nullptr);
    EXPECT_FALSE(b->isRunning());
    EXPECT_FALSE(kid->isRunning());
}

TEST_F(RunningState, AChildThatChangesTheTreeWhileEnteringLeavesTheRestOfTheWalkWhole) {
    Ref<Node> parent = Node::create();
    auto first = make<HookedNode>();
    Ref<Node> second = Node::create(), third = Node::create(), grandchild = Node::create();
    third->addChild(grandchild.get());
    for (Node* n : {static_cast<Node*>(first.get()), second.get(), third.get()}) {
        parent->addChild(n);
    }
    Ref<Node> elsewhere = Node::create(), deep = Node::create(), late = Node::create();
    elsewhere->addChild(deep.get());
    const uint64_t secondId = second->id();
    bool secondAliveInWalk = false;
    first->enter = [&] {
        // A later sibling taken away and let go: only the walk holds it now.
        second->removeFromParent();
        second = nullptr;
        secondAliveInWalk = findNodeById(secondId) != nullptr;
        scene->addChild(elsewhere.get());  // a walk within the walk
        parent->addChild(late.get());
    };
    scene->addChild(parent.get());
    EXPECT_TRUE(secondAliveInWalk);
    EXPECT_EQ(findNodeById(secondId), nullptr);  // let go once the walk is done
    for (Node* n : {third.get(), grandchild.get(), elsewhere.get(), deep.get(), late.get()}) {
        EXPECT_TRUE(n->isRunning());
    }
    // Leaving, the same tree stops everywhere.
    parent->removeFromParent();
    for (Node* n : {static_cast<Node*>(first.get()), third.get(), grandchild.get(), late.get()}) {
        EXPECT_FALSE(n->isRunning());
    }
    EXPECT_TRUE(deep->isRunning());
}

// What each removed node hears, in order: "exit <tag>" as it leaves the running scene (its
// children first) and "cleanup <tag>" for each node of its subtree.
class RemovalLog : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        hooks = addNodeHooks({[this](Node& n) { heard.push_back("cleanup " + tagOf(n)); }, {}});
    }
    void TearDown() override {
        removeNodeHooks(hooks);
        EngineFixture::TearDown();
    }
    static std::string tagOf(const Node& n) { return std::to_string(n.getTag()); }
    Ref<HookedNode> hooked(Node* parent, int tag) {
        auto n = make<HookedNode>();
        n->setTag(tag);
        n->exit = [this, raw = n.get()] { heard.push_back("exit " + tagOf(*raw)); };
        parent->addChild(n.get());
        return n;
    }
    std::vector<std::string> heard;
    int hooks = 0;
};

TEST_F(RemovalLog, ManyChildrenLeaveInTheOrderGivenEachToldAsWhenRemovedAlone) {
    Ref<Node> parent = Node::create();
    scene->addChild(parent.get());
    std::vector<Ref<HookedNode>> kids;
    for (int tag : {1, 2, 3, 4}) kids.push_back(hooked(parent.get(), tag));
    hooked(kids[1].get(), 20);  // a grandchild
    kids[0]->setLocalZOrder(5);
    (void)parent->drawOrder();

    // The same nodes removed one by one, for what they are told.
    Ref<Node> alone = Node::create();
    scene->addChild(alone.get());
    std::vector<Ref<HookedNode>> twins;
    for (int tag : {3, 1, 2}) twins.push_back(hooked(alone.get(), tag));
    hooked(twins[2].get(), 20);
    heard.clear();
    for (auto& t : twins) t->removeFromParent();
    const std::vector<std::string> oneByOne = heard;
    EXPECT_EQ(oneByOne, (std::vector<std::string>{"exit 3", "cleanup 3", "exit 1", "cleanup 1",
                                                  "exit 20", "exit 2", "cleanup 2", "cleanup 20"}));

    heard.clear();
    parent->removeChildren({kids[2].get(), kids[0].get(), kids[1].get()});
    EXPECT_EQ(heard, oneByOne);
    ASSERT_EQ(parent->getChildrenCount(), 1u);
    EXPECT_EQ(parent->getChildren()[0].get(), kids[3].get());
    EXPECT_EQ(parent->drawOrder(), parent->childrenInDrawOrder());
    for (int i : {0, 1, 2}) {
        EXPECT_EQ(kids[static_cast<size_t>(i)]->getParent(), nullptr);
        EXPECT_FALSE(kids[static_cast<size_t>(i)]->isRunning());
    }
    EXPECT_TRUE(kids[3]->isRunning());

    // Without cleanup only the exits; a node that is not a child is passed over.
    heard.clear();
    Ref<Node> stranger = Node::create();
    parent->removeChildren({stranger.get(), kids[3].get()}, false);
    EXPECT_EQ(heard, (std::vector<std::string>{"exit 4"}));
    EXPECT_EQ(parent->getChildrenCount(), 0u);
}

TEST_F(RemovalLog, WhatAnExitDoesToItsSiblingsIsKept) {
    Ref<Node> parent = Node::create();
    scene->addChild(parent.get());
    auto a = hooked(parent.get(), 1), b = hooked(parent.get(), 2), c = hooked(parent.get(), 3);
    Ref<Node> late = Node::create();
    // Leaving, a takes c with it, before c's turn, and brings a newcomer in.
    a->exit = [&] {
        heard.push_back("exit 1");
        c->removeFromParent();
        parent->addChild(late.get());
    };
    parent->removeChildren({a.get(), b.get(), c.get()});
    EXPECT_EQ(heard, (std::vector<std::string>{"exit 1", "exit 3", "cleanup 3", "cleanup 1",
                                               "exit 2", "cleanup 2"}));
    ASSERT_EQ(parent->getChildrenCount(), 1u);
    EXPECT_EQ(parent->getChildren()[0].get(), late.get());
    EXPECT_EQ(parent->drawOrder(), parent->childrenInDrawOrder());

    // Leaving, a node takes away a later one of those given, which the parent alone held:
    // that one is told once, by its own removal, and passed over after.
    heard.clear();
    auto f = hooked(parent.get(), 7);
    Node* g = hooked(parent.get(), 8).get();
    f->exit = [&] {
        heard.push_back("exit 7");
        g->removeFromParent();
    };
    parent->removeChildren({f.get(), g});
    EXPECT_EQ(heard, (std::vector<std::string>{"exit 7", "exit 8", "cleanup 8", "cleanup 7"}));
    ASSERT_EQ(parent->getChildrenCount(), 1u);
    EXPECT_EQ(parent->getChildren()[0].get(), late.get());

    // Removing all: the last child first, and what an exit brings in goes next.
    heard.clear();
    auto d = hooked(parent.get(), 4), e = hooked(parent.get(), 5);
    Ref<Node> later = Node::create();
    later->setTag(6);
    d->exit = [&] {
        heard.push_back("exit 4");
        parent->addChild(later.get());
    };
    parent->removeAllChildren();
    EXPECT_EQ(heard, (std::vector<std::string>{"exit 5", "cleanup 5", "exit 4", "cleanup 4",
                                               "cleanup 6", "cleanup -1"}));
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    EXPECT_EQ(later->getParent(), nullptr);
}
