// Scene effects on the world layer: lifetimes counted in 0.1-s ticks, the fade of the last half
// second, the orders of the four levels, placement from the map offset, following an actor,
// and the slots of the effect list.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "client/effects/EffectsFixture.h"
#include "client/effects/SceneEffects.h"
#include "client/frame/ScreenBuilder.h"
#include "client/kit/Tools.h"

using namespace client;

namespace {

class SceneEffects : public effectstest::EffectsFixture {
protected:
    void SetUp() override {
        EffectsFixture::SetUp();
        layer = engine::Node::create();
        scene->addChild(layer.get());
        sceneEffectHooks() = {
            .layer = [this] { return layer.get(); },
            .renderMap = [this] { return origin; },
            .actorPointPos = [this](const ActorKey& key) -> std::optional<engine::Vec2> {
                auto it = actors.find(key.text());
                if (it == actors.end()) return std::nullopt;
                return it->second;
            },
        };
    }
    // One frame of 0.1 s: exactly one tick of the effects.
    void ticks(int n) { frames(n, 0.1f); }

    engine::Ref<engine::Node> layer;
    engine::Vec2 origin;
    std::map<std::string, engine::Vec2> actors;
    effectstest::KeptWorldHooks kept;
};

TEST_F(SceneEffects, LifetimesAreCountedInTenthsOfASecond) {
    struct Case {
        double seconds;
        int lastTickAlive;
    };
    // 1 s lasts one tick more: ten subtractions of 0.1 leave about 1.4e-16.
    for (const Case c : {Case{2, 19}, Case{1, 10}, Case{0.05, 0}}) {
        SCOPED_TRACE(c.seconds);
        SceneEffectPtr e = Effect_Static_AddScene({10, 10}, c.seconds);
        engine::Ref<engine::Node> inside = engine::Node::create();
        e->Sender->addChild(inside.get());
        ticks(c.lastTickAlive);
        EXPECT_TRUE(e->Sender);
        EXPECT_EQ(inside->getParent(), e->Sender.get());
        ticks(1);
        EXPECT_FALSE(e->Sender);
        EXPECT_EQ(e->showTimes, 0);
        EXPECT_EQ(Effect_GetStatic(e->id), nullptr);
        EXPECT_EQ(layer->getChildrenCount(), 0u);
    }
}

TEST_F(SceneEffects, FadingEffectsStepDownOverTheirLastHalfSecond) {
    SceneEffectPtr e = Effect_Static_AddScene({10, 10}, 2, 0, true);
    engine::Ref<engine::Node> inside = engine::Node::create();
    e->Sender->addChild(inside.get());
    EXPECT_EQ(e->Sender->getOpacity(), 128);
    // What the caller adds shows half transparent from the next placement on.
    Effect_Static_Render({0, 0}, 64);
    EXPECT_EQ(inside->getOpacity(), 128);
    std::vector<int> seen, inner;
    for (int i = 0; i < 19; ++i) {
        ticks(1);
        seen.push_back(e->Sender->getOpacity());
        inner.push_back(inside->getOpacity());
    }
    std::vector<int> expected(14, 128);
    expected.insert(expected.end(), {127, 102, 76, 51, 25});
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(inner, expected);
    ticks(1);
    EXPECT_FALSE(e->Sender);
}

TEST_F(SceneEffects, OnlyTheValueTrueFades) {
    SceneEffectPtr one = Effect_Static_AddScene({0, 0}, 0.3, 0, 1);
    SceneEffectPtr text = Effect_Static_AddScene({0, 0}, 0.3, 0, "yes");
    ticks(2);
    for (const SceneEffectPtr& e : {one, text}) {
        EXPECT_FALSE(e->autoTrans);
        EXPECT_EQ(e->Sender->getOpacity(), 255);
    }
}

TEST_F(SceneEffects, LevelsGiveTheirOrdersAndPositionsFollowTheMapOffset) {
    struct Case {
        std::optional<int> level;
        int order;
    };
    origin = {-100, -50};
    const Case cases[] = {{-1, 19}, {std::nullopt, 1201}, {0, 1201}, {2, 10101}, {-7, 10101},
                          {1, 599}};
    for (const Case& c : cases) {
        SceneEffectPtr e = Effect_Static_AddScene({300, 500}, 5, c.level);
        EXPECT_EQ(e->Level, c.level.value_or(0));
        EXPECT_EQ(e->Sender->getParent(), layer.get());
        EXPECT_EQ(e->Sender->getLocalZOrder(), c.order) << c.level.value_or(99);
        EXPECT_EQ(e->ZOrder, c.level == 1 ? 0 : c.order);
        EXPECT_EQ(e->Sender->getContentSize(), (engine::Size{1, 1}));
        // (origin.x + x, H - (origin.y + y)), screen y upward.
        EXPECT_EQ(e->Sender->getPosition(), (engine::Vec2{200, 190}));
    }
    // Moving a depth-ordered effect reorders it at the next placement; the fixed ones stay.
    SceneEffectPtr deep = Effect_GetStatic(6);
    SceneEffectPtr front = Effect_GetStatic(4);
    deep->PointPos = {40, 800};
    front->PointPos = {40, 800};
    Effect_Static_Render({0, 0}, 64);
    EXPECT_EQ(deep->Sender->getLocalZOrder(), 899);
    EXPECT_EQ(deep->Sender->getPosition(), (engine::Vec2{40, -160}));
    EXPECT_EQ(front->Sender->getLocalZOrder(), 10101);
    // A fixed order put back by its level when something else changed it.
    front->Sender->setLocalZOrder(5);
    front->ZOrder = 5;
    Effect_Static_Render({0, 0}, 64);
    EXPECT_EQ(front->Sender->getLocalZOrder(), 10101);
    EXPECT_EQ(front->ZOrder, 10101);
}

TEST_F(SceneEffects, BoundEffectsFollowTheirActorUntilItLeaves) {
    actors["Player-7"] = {640, 320};
    SceneEffectPtr e = Effect_Static_AddScene({10, -20}, 2, 0, false, ActorKey("Player-7"));
    EXPECT_EQ(e->PointPos, (engine::Vec2{650, 300}));
    EXPECT_EQ(e->BasePos, (engine::Vec2{10, -20}));
    actors["Player-7"] = {700, 400};
    Effect_Static_Render({0, 0}, 64);
    EXPECT_EQ(e->PointPos, (engine::Vec2{710, 380}));
    EXPECT_EQ(e->Sender->getPosition(), (engine::Vec2{710, 260}));
    EXPECT_EQ(e->Sender->getLocalZOrder(), 1201);
    actors.clear();
    Effect_Static_Render({5, 5}, 64);
    EXPECT_EQ(e->PointPos, (engine::Vec2{710, 380}));
    ticks(19);
    EXPECT_TRUE(e->Sender);
    ticks(1);
    EXPECT_FALSE(e->Sender);
    // An actor missing at creation leaves the effect at its given point.
    SceneEffectPtr lone = Effect_Static_AddScene({3, 4}, 5, 0, false, ActorKey("Monster-1"));
    EXPECT_EQ(lone->PointPos, (engine::Vec2{3, 4}));
}

TEST_F(SceneEffects, SlotsAreReusedAndRestartAtOneAfterRemovingAll) {
    SceneEffectPtr a = Effect_Static_AddScene({0, 0}, 999999999);
    SceneEffectPtr b = Effect_Static_AddScene({0, 0}, 999999999);
    SceneEffectPtr c = Effect_Static_AddScene({0, 0}, 999999999);
    EXPECT_EQ((std::vector<int>{a->id, b->id, c->id}), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Effect_GetStatic(2), b);
    Effect_Remove(2);
    EXPECT_FALSE(b->Sender);
    EXPECT_EQ(layer->getChildrenCount(), 2u);
    Effect_Remove(2);
    for (int id : {0, -1, 2, 4, 99}) {
        EXPECT_EQ(Effect_GetStatic(id), nullptr) << id;
        Effect_Remove(id);
    }
    SceneEffectPtr d = Effect_Static_AddScene({0, 0}, 999999999);
    EXPECT_EQ(d->id, 2);
    SceneEffectPtr e = Effect_Static_AddScene({0, 0}, 999999999);
    EXPECT_EQ(e->id, 4);
    // Freed slots are taken lowest first, whatever order they were freed in.
    Effect_Remove(4);
    Effect_Remove(1);
    EXPECT_EQ(Effect_Static_AddScene({0, 0}, 999999999)->id, 1);
    EXPECT_EQ(Effect_Static_AddScene({0, 0}, 999999999)->id, 4);
    EXPECT_EQ(Effect_Static_AddScene({0, 0}, 1)->id, 5);
    // A slot still free when all are removed is not handed out of the new list.
    Effect_Remove(2);

    // A container its caller took off itself is only forgotten.
    c->Sender->removeFromParent();
    const engine::ScheduleId tick = Effect_Static_Timer_1;
    Effect_Static_RemoveAll();
    EXPECT_EQ(layer->getChildrenCount(), 0u);
    EXPECT_FALSE(a->Sender);
    EXPECT_EQ(Effect_GetStatic(3), nullptr);
    EXPECT_EQ(sceneEffectCount(), 0u);
    SceneEffectPtr next = Effect_Static_AddScene({0, 0}, 0.2);
    EXPECT_EQ(next->id, 1);
    // The one tick of the run keeps working on the new list.
    EXPECT_EQ(Effect_Static_Timer_1, tick);
    EXPECT_TRUE(engine::Director::instance().scheduler().isScheduled(tick));
    ticks(2);
    EXPECT_FALSE(next->Sender);
    EXPECT_TRUE(engine::Director::instance().scheduler().isScheduled(tick));
}

TEST_F(SceneEffects, TheTickCountsStepsNotElapsedTime) {
    EXPECT_EQ(Effect_Static_Timer_1, 0u);
    SceneEffectPtr e = Effect_Static_AddScene({0, 0}, 2);
    EXPECT_NE(Effect_Static_Timer_1, 0u);
    // A long frame is one tick.
    frames(1, 1.5f);
    EXPECT_DOUBLE_EQ(e->showTimes, 1.9);
    // Frames shorter than the interval add up to one.
    frames(6, 1.0f / 60);
    EXPECT_DOUBLE_EQ(e->showTimes, 1.8);
}

}  // namespace
