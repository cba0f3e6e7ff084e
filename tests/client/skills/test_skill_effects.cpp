// The skill effects on an actor's node: the dispatch by name and direction, the load guard,
// blade flashes, the special-effects switch, the poison-ball burst and the status loops.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "client/effects/FrameTables.h"
#include "client/effects/Particles.h"
#include "client/skills/SkillTable.h"
#include "client/world/ActorEffects.h"
#include "client/world/GameScene.h"
#include "client/world/CombatFixture.h"
#include "client/world/HudHooks.h"
#include "engine/node/Sprite.h"

namespace {

using namespace client;

// Plays skill effects on the player's own actor node and judges them by the children that appear
// there. Skill_Play and its relatives hand back little to inspect, so the helpers recognise each
// kind of picture by tag, depth, scale or colour. SetUp remembers the children the node starts
// with, and the table-driven tests strip the additions between rows so that one scene serves them
// all. Time moves only when a test calls frames(), which drives the fades, the series of flashes
// and the load average alike.
class SkillEffectsTest : public testsupport::CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        ASSERT_TRUE(loadEffectAniTable("res/NewEffect/Effect_LL_Ani_4.json", FrameTable::Second));
        // skillMonsterCount() gives a reference to a replaceable function, so its content is
        // copied here before a test installs its own.
        savedCount_ = skillMonsterCount();
        // A full average of 60 frames a second.
        frames(20);
        node_ = actor(kRole).Sender.get();
        // Gathered after the scene has run, so whatever the role carries by itself counts as its
        // own. The pointers are only compared, never followed.
        for (const auto& c : node_->getChildren()) own_.insert(c.get());
    }
    // Back to the role's own children, without afterimages.
    void resetWorldForCase() {
        // Collects first and removes afterwards, because removeFromParent changes the child list
        // that the loop above is walking.
        std::vector<engine::Node*> added;
        for (const auto& c : node_->getChildren()) {
            if (!own_.contains(c.get())) added.push_back(c.get());
        }
        for (engine::Node* c : added) c->removeFromParent();
        // The afterimage run is kept per role rather than found among the added children, so it
        // has to be stopped separately; otherwise the "wing07_02" row would leave hasShadowRun
        // true for the rows after it.
        Player_Effect_Shadow_Stop(kRole);
    }
    void TearDown() override {
        // Must be undone before the next test: the load test installs a lambda that refers to a
        // local variable, which is gone once its body returns.
        skillMonsterCount() = savedCount_;
        CombatFixture::TearDown();
    }
    int countTagged(int tag) const {
        int n = 0;
        for (const auto& c : node_->getChildren()) n += c->getTag() == tag;
        return n;
    }
    // Blade flashes: untagged sprites at depth 10.
    std::vector<engine::Sprite*> flashes() const {
        std::vector<engine::Sprite*> out;
        for (const auto& c : node_->getChildren()) {
            // The main animation sits at the same depth as the flashes, so its tag is what keeps
            // it out of this list.
            if (c->getTag() == kHitEffectTag || c->getLocalZOrder() != kSkillEffectOrder) continue;
            if (auto* s = dynamic_cast<engine::Sprite*>(c.get())) out.push_back(s);
        }
        return out;
    }
    bool hasRing() const {
        for (const auto& c : node_->getChildren()) {
            // The ring has no tag to search for; its depth together with the vertical squash to
            // one half identifies it. The exact comparison works because 0.5 has an exact float
            // value.
            if (c->getLocalZOrder() == kTargetRingOrder && c->getScaleY() == 0.5f) return true;
        }
        return false;
    }

    engine::Node* node_ = nullptr;
    std::set<engine::Node*> own_;

private:
    std::function<int()> savedCount_;
};

TEST_F(SkillEffectsTest, NamesAndDirectionsChooseWhatPlays) {
    // The three flags are independent: "43028_start" with direction 2 gives a ring and no main
    // node, while "wing07_02" gives a main node and afterimages. Direction -1 stands for a hit,
    // which plays the plain name instead of a directed one.
    struct Case {
        const char* effect;
        int direction;
        bool main;
        bool ring;
        bool shadow;
    };
    const Case cases[] = {
        {"43051_a", 4, true, false, false},    // a cast: "/A4" of the name
        {"43003_bomb", 2, false, false, false}, // no directed rows for it
        {"43003_bomb", -1, true, false, false}, // a hit: the plain name
        {"43005_start", 3, false, false, false},
        {"43005_start", -1, true, false, false},
        {"43028_start", 2, false, true, false},  // the ring even without its animation
        {"43028_start", -1, false, false, false},
        {"wing07_02", 2, true, false, true},
        {"43201_bomb", 5, true, false, false},
        {"0", 2, false, false, false},
        {"", -1, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.effect) + " " + std::to_string(c.direction));
        // Without this the counts would add up over the rows, and the expected value of one main
        // node would hold only for the first row that plays.
        resetWorldForCase();
        Skill_Play(node_, kRole, c.effect, c.direction);
        EXPECT_EQ(countTagged(kHitEffectTag), c.main ? 1 : 0);
        EXPECT_EQ(hasRing(), c.ring);
        EXPECT_EQ(hasShadowRun(kRole), c.shadow);
    }
    resetWorldForCase();
    Skill_Play(node_, kRole, "43001_start", 2);
    ASSERT_EQ(countTagged(kHitEffectTag), 1);
    EXPECT_EQ(node_->getChildByTag(kHitEffectTag)->getName(), "SkillBuff_Jian_43001_start");
}

TEST_F(SkillEffectsTest, NothingPlaysUnderLoad) {
    // An average of exactly 20 frames a second: nothing; 21: the effect.
    frames(20, 1.0f / 20);
    Skill_Play(node_, kRole, "43003_bomb", -1);
    EXPECT_EQ(countTagged(kHitEffectTag), 0);
    // Twenty frames replace the whole averaging window. 21.5 frames a second lies clearly above
    // the limit of 20, so float rounding cannot push the average back onto it.
    frames(20, 1.0f / 21.5f);
    Skill_Play(node_, kRole, "43003_bomb", -1);
    EXPECT_EQ(countTagged(kHitEffectTag), 1);
    int monsters = 40;
    // Captures by reference, so the later change to 39 takes effect without installing the
    // function again. 40 monsters already block the effect and 39 do not.
    skillMonsterCount() = [&monsters] { return monsters; };
    Skill_Play(node_, kRole, "43003_bomb", -1);
    EXPECT_EQ(countTagged(kHitEffectTag), 1);
    monsters = 39;
    // Needed because one node starts the same effect once a frame; a play in the frame of the
    // earlier one would add nothing, whatever the monster count.
    frames(1);
    Skill_Play(node_, kRole, "43003_bomb", -1);
    EXPECT_EQ(countTagged(kHitEffectTag), 2);
}

TEST_F(SkillEffectsTest, TheSameEffectOnOneNodeStartsOnceAFrame) {
    // A burst of the same hit in one frame would stack copies that cover each other exactly.
    for (int i = 0; i < 100; ++i) Skill_Play(node_, kRole, "43003_bomb", -1);
    EXPECT_EQ(countTagged(kHitEffectTag), 1);
    // The record of plays is taken ahead of the once-a-frame check: 100 calls leave 100 entries
    // but a single node.
    EXPECT_EQ(skillPlays().size(), 100u) << "every play is still asked for";
    // Another effect is another picture; the next frame starts the same one again.
    Skill_Play(node_, kRole, "43051_a", 4);
    Skill_Play(node_, kRole, "43051_a", 4);
    EXPECT_EQ(countTagged(kHitEffectTag), 2);
    // The new frame lifts the limit, while the two earlier nodes are still playing, so the third
    // play makes three.
    frames(1);
    Skill_Play(node_, kRole, "43003_bomb", -1);
    EXPECT_EQ(countTagged(kHitEffectTag), 3);
}

TEST_F(SkillEffectsTest, BladeFlashesFollowTheAttackersEnchantLevel) {
    // The flash counts fit one for each whole hundred of the level plus one: 250 gives 2 + 1 = 3,
    // and 5000 would give 51 but stops at 21. Below 100, at quality 1, for a directed cast or for
    // the name "0" there are none.
    struct Case {
        int64_t enchant;
        const char* effect;
        int direction;
        int quality;
        size_t flashes;
        engine::Color3B tint;
    };
    const engine::Color3B white{255, 255, 255};
    const Case cases[] = {
        {99, "43003_bomb", -1, 2, 0, white},
        {100, "43003_bomb", -1, 2, 2, {255, 255, 180}},
        {250, "43003_bomb", -1, 2, 3, {200, 150, 255}},
        {350, "43003_bomb", -1, 2, 4, {200, 255, 200}},
        {450, "43003_bomb", -1, 2, 5, white},
        {450, "no_such_effect", -1, 2, 5, white},  // flashes without a main node
        {5000, "43003_bomb", -1, 2, 21, white},    // capped
        {500, "0", -1, 2, 0, white},
        {500, "43051_a", 2, 2, 0, white},
        {500, "43003_bomb", -1, 1, 0, white},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.enchant);
        resetWorldForCase();
        Particle_SetLevel(c.quality);
        // The level is taken from the attacker, named by the last argument of Skill_Play. Here the
        // role is both attacker and target, so setting it on the one actor is enough.
        actor(kRole).FM_ID = c.enchant;
        Skill_Play(node_, kRole, c.effect, c.direction, std::nullopt, kRole);
        // Every flash the series makes (one each 0.03 s), kept to count them.
        std::vector<engine::Ref<engine::Sprite>> seen;
        // 50 frames are about 0.83 s, longer than the 0.6 s between the first and the last of 21
        // flashes, so the capped series is seen whole.
        for (int f = 0; f < 50; ++f) {
            frames(1);
            for (engine::Sprite* s : flashes()) {
                // Holding references keeps finished flashes alive. Otherwise a new sprite could
                // reuse the address of a freed one and be taken for it, and the colours could not
                // be read after the loop.
                if (std::none_of(seen.begin(), seen.end(), [s](const auto& r) { return r.get() == s; }))
                    seen.emplace_back(s);
            }
        }
        ASSERT_EQ(seen.size(), c.flashes);
        for (const auto& f : seen) EXPECT_EQ(f->getColor(), c.tint);
    }
    // The flashes end by themselves.
    frames(120);
    EXPECT_TRUE(flashes().empty());
    // The last row left the quality at 1, which would suppress the flashes for whatever runs next.
    Particle_SetLevel(2);
}

TEST_F(SkillEffectsTest, TheSpecialEffectsSwitchHidesOnlyTheMainNode) {
    worldHudHooks().showSpecialEffects = [] { return false; };
    Skill_Play(node_, kRole, "43003_bomb", -1);
    // The hidden node is still created and tagged, so counting children tells nothing about the
    // switch; visibility has to be checked.
    ASSERT_EQ(countTagged(kHitEffectTag), 1);
    EXPECT_FALSE(node_->getChildByTag(kHitEffectTag)->isVisible());
    const size_t withHit = node_->getChildrenCount();
    Skill_Play(node_, kRole, "ProEff_Luna", 2);
    // Two glows of four sprites each, fading in, shown whatever the switch says.
    int glows = 0;
    // The glows start from nothing, so a few frames must pass before their opacity is above zero.
    frames(3);
    for (const auto& c : node_->getChildren()) {
        if (c->getLocalZOrder() == kSkillGlowOrder && dynamic_cast<engine::Sprite*>(c.get())) {
            ++glows;
            EXPECT_TRUE(c->isVisible());
            EXPECT_GT(c->getOpacity(), 0);
        }
    }
    EXPECT_EQ(glows, 8);
    EXPECT_GT(node_->getChildrenCount(), withHit);
    frames(40);
    for (const auto& c : node_->getChildren()) {
        // A glow sprite that is still attached passes as long as it is fully transparent.
        EXPECT_FALSE(c->getLocalZOrder() == kSkillGlowOrder &&
                     dynamic_cast<engine::Sprite*>(c.get()) && c->getOpacity() > 0)
            << "the glows faded and went";
    }
}

TEST_F(SkillEffectsTest, ScreenFlashCoversTheWorldLayerForFiftyFrames) {
    Skill_Play(node_, kRole, "44149_start", 4);
    ASSERT_EQ(countTagged(kHitEffectTag), 1);
    engine::Node* ani = node_->getChildByTag(kHitEffectTag);
    EXPECT_FLOAT_EQ(ani->getScaleX(), 0.03f);
    engine::Node* layer = game_MainLayer_Return();
    ASSERT_NE(layer, nullptr);
    // Searches anew at each call instead of keeping a pointer, because the overlay is removed when
    // it ends and the last check needs a null result rather than a dead node.
    auto overlay = [layer]() -> engine::Node* {
        for (const auto& c : layer->getChildren()) {
            if (c->getLocalZOrder() == kScreenFlashOrder && c->getColor() == engine::Color3B{255, 0, 0})
                return c.get();
        }
        return nullptr;
    };
    ASSERT_NE(overlay(), nullptr);
    frames(12);
    EXPECT_NEAR(ani->getScaleX(), 2.88f, 1e-4);
    // 195 is 60 below full opacity, which over 12 frames comes to 5 a frame.
    EXPECT_EQ(overlay()->getOpacity(), 195);
    EXPECT_TRUE(hasShadowRun(kRole));
    // 12 + 39 = 51 frames, one past the overlay's life of fifty.
    frames(39);
    EXPECT_EQ(overlay(), nullptr);
}

TEST_F(SkillEffectsTest, PoisonBallsFlyOutAndGo) {
    // Eight balls, 5 px a step, 200 px of travel. The reference keeps the burst alive after it
    // leaves the scene, so its missing parent can still be read at the end.
    engine::Ref<engine::Node> burst = Skill_Duqiu(8, 5, 200);
    scene->addChild(burst.get());
    ASSERT_TRUE(burst->isRunning());
    ASSERT_EQ(burst->getChildrenCount(), 8u);
    for (size_t i = 0; i < 8; ++i) {
        // 360 / 8 = 45 degrees between neighbours. The picture is turned 90 degrees less than the
        // direction of flight: ball 2 flies right at 90 degrees with a rotation of 0.
        EXPECT_FLOAT_EQ(burst->getChildren()[i]->getRotation(), 45.0f * i - 90);
    }
    // A frame under 10 ms moves nothing; a frame of 16 ms one step of 5 px.
    frames(1, 0.008f);
    EXPECT_FLOAT_EQ(burst->getChildren()[0]->getPositionY(), 0);
    frames(1, 0.016f);
    EXPECT_NEAR(burst->getChildren()[0]->getPositionY(), 5, 1e-4);   // 0°: up
    EXPECT_NEAR(burst->getChildren()[2]->getPositionX(), 5, 1e-4);   // 90°: right
    EXPECT_NEAR(burst->getChildren()[4]->getPositionY(), -5, 1e-4);  // 180°: down
    // 40 steps of 5 px reach 200: every ball and the burst are gone.
    frames(38, 0.016f);
    // One step before and 38 now make 39 steps, or 195 px, so the burst is still attached. A 16 ms
    // frame counts as one step, not as 1.6.
    EXPECT_EQ(burst->getParent(), scene.get());
    EXPECT_LT(burst->getChildren()[0]->getOpacity(), 255) << "fading past 100 px";
    frames(1, 0.016f);
    EXPECT_EQ(burst->getParent(), nullptr);
}

TEST_F(SkillEffectsTest, StatusLoopsAreAdditiveExceptOne) {
    for (const char* name : {"43005_start", "10501_loop"}) {
        engine::Ref<engine::Node> loop = get_spe_skill_eff("Skill_Action/", name, kRole);
        ASSERT_TRUE(loop) << name;
        auto* sprite = dynamic_cast<engine::Sprite*>(loop->getChildByTag(1));
        ASSERT_NE(sprite, nullptr);
        // The name is turned into a std::string because comparing two char pointers would compare
        // addresses, not text.
        EXPECT_EQ(sprite->getBlendFunc() == engine::BlendFunc::additive(),
                  std::string(name) != "43005_start");
    }
    EXPECT_FALSE(get_spe_skill_eff("Skill_Action/", "no_such_loop", kRole));
    Skill_Eff_Sub(kRole);
}

}  // namespace

namespace {

TEST_F(SkillEffectsTest, RepeatedPlaysAndTheSpinningRing) {
    client::Skill_Play_Repeat(node_, kRole, "43051_a", 2, 3);
    frames(39);  // 0.65 s: three plays, 0.2 s apart
    int plays = 0;
    for (const auto& c : node_->getChildren()) {
        // Counts by depth among the nodes the role did not start with. The plays fall in different
        // frames, so the once-a-frame limit does not swallow them, and all three are still showing
        // at 0.65 s.
        plays += !own_.contains(c.get()) && c->getLocalZOrder() == client::kSkillEffectOrder;
    }
    EXPECT_EQ(plays, 3);
    frames(30);
    engine::Ref<engine::Node> ring = client::Skill_Eff_Circle("res/img/Ani/img_xz01.png");
    node_->addChild(ring.get());
    frames(10);
    // 30 degrees after 10 frames is 3 degrees a frame.
    EXPECT_FLOAT_EQ(ring->getChildren()[0]->getRotation(), 30);
    // The local reference keeps the ring alive outside the scene; the unchanged angle shows that
    // it turns only while attached.
    ring->removeFromParent();
    frames(1);
    EXPECT_FLOAT_EQ(ring->getChildren()[0]->getRotation(), 30);
}

}  // namespace
