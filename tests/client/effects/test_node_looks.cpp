// The node looks, read from the program objects the nodes wear and their uniforms: the no-op
// rules, the outline colours, the shine's course, glows, cuts, water, the whirl, the ring of
// the head icon, and how each running look ends.
#include <gtest/gtest.h>

#include <cmath>

#include "client/effects/EffectsFixture.h"
#include "client/effects/NodeLooks.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"

using namespace client;

namespace {

// Puts looks on a sprite or widget, steps frames of a sixtieth of a second, then reads back which
// program the node wears and what its uniforms hold. Uniforms sit on program objects from the
// registry, so nodes under one look share their values; water is the exception and has its own
// program per sprite. Running looks are followed through the scheduler: a look that ends must give
// its entry back, often a frame after the node leaves or changes its look. The sprite hangs in the
// scene before a test begins, because a node without a container ends a running look.
class NodeLooks : public effectstest::EffectsFixture {
protected:
    void SetUp() override {
        EffectsFixture::SetUp();
        sprite = engine::Sprite::create();
        scene->addChild(sprite.get());
        FUN_Shader_Admin_Init();
    }
    // A uniform nobody has set reads as -99, a number the looks tested here do not write, so "not
    // set" stays apart from a real 0.
    static float uniform(ShaderKey key, const char* name = "time") {
        return ShaderControl(key)->uniformFloat(name).value_or(-99);
    }
    // Compares program objects by address, on the node that lookTarget picks. For an image widget
    // that is an inner node, as the widget itself stays without a program.
    bool wears(engine::Node* n, ShaderKey key) {
        return lookTarget(n)->getShaderProgram() == ShaderControl(key);
    }
    // Counts the whole scheduler, not just the looks, so a test takes the count first and compares
    // against it.
    size_t entries() { return engine::Director::instance().scheduler().entryCount(); }

    // This reference keeps the sprite alive after a look has taken it out of the scene, so its
    // parent can still be read.
    engine::Ref<engine::Sprite> sprite;
};

TEST_F(NodeLooks, StaticLooksGoOnOnceAndAgainChangeNothing) {
    using Look = void (*)(engine::Node*);
    struct Case {
        Look look;
        ShaderKey key;
    };
    // A plain function pointer carries no default arguments, so the two looks with further
    // parameters are wrapped in lambdas.
    const Case cases[] = {{FUN_Shader_Close, ShaderKey::Close},
                          {[](engine::Node* n) { FUN_Shader_HD(n); }, ShaderKey::HD},
                          {FUN_Shader_Paint, ShaderKey::GH},
                          {[](engine::Node* n) { FUN_Shader_MiaoBian(n); }, ShaderKey::MB}};
    engine::Ref<engine::ImageView> image = engine::ImageView::create();
    // The same two nodes go through the whole table, so a look must also replace the program left
    // by the one before it.
    for (const Case& c : cases) {
        c.look(sprite.get());
        c.look(image.get());
        EXPECT_TRUE(wears(sprite.get(), c.key));
        EXPECT_TRUE(wears(image.get(), c.key));
        // The widget itself and its children keep their own programs.
        EXPECT_FALSE(image->getShaderProgram());
        ShaderControl(c.key)->setUniformFloat("probe", 1);
        c.look(sprite.get());
        EXPECT_TRUE(wears(sprite.get(), c.key));
    }
    // With the second argument true the program goes on the widget itself instead of its inner
    // node.
    FUN_Shader_HD(image.get(), true);
    EXPECT_EQ(image->getShaderProgram(), ShaderControl(ShaderKey::HD));
    FUN_Shader_Close(nullptr);
    // The temporary reference lives until the end of the full expression, so the pointer is valid
    // during the call. As with null above, the call just has to return.
    FUN_Shader_Close(engine::Node::create().get());
}

TEST_F(NodeLooks, OutlineColoursPickTheirProgramsAndPulseUnlessStatic) {
    struct Case {
        std::optional<int> colour;
        ShaderKey key;
    };
    const Case cases[] = {{1, ShaderKey::MB_Red},  {2, ShaderKey::MB_Green},
                          {3, ShaderKey::MB_Blue}, {4, ShaderKey::MB_Dark},
                          {5, ShaderKey::MB_Gold}, {-1, ShaderKey::MB_Font}};
    for (const Case& c : cases) {
        engine::Ref<engine::Sprite> s = engine::Sprite::create();
        scene->addChild(s.get());
        // Taken after the sprite is added and before its outline, so the difference is the
        // outline's own ticker.
        const size_t before = entries();
        FUN_Shader_MiaoBian(s.get(), c.colour, true);
        EXPECT_TRUE(wears(s.get(), c.key));
        // A static outline gets the fixed value 0.5 and no ticker.
        EXPECT_EQ(uniform(c.key), 0.5f);
        EXPECT_EQ(entries(), before);
        // Another look goes on first, so the pulsing outline does not meet a sprite that already
        // wears its program.
        FUN_Shader_Close(s.get());
        FUN_Shader_MiaoBian(s.get(), c.colour);
        EXPECT_EQ(entries(), before + 1);
        frames60(7);
        EXPECT_FLOAT_EQ(uniform(c.key), static_cast<float>(Shader_Pulse));
        // The ticker ends in the frame after the removal, not in the removal itself, hence the
        // single frame below.
        s->removeFromParent();
        frames60(1);
        EXPECT_EQ(entries(), before);
    }
}

TEST_F(NodeLooks, AnOutlineOnAPulsingOneOfItsColourChangesNothingAndAnotherColourEndsIt) {
    const size_t before = entries();
    FUN_Shader_MiaoBian(sprite.get(), 1);
    // Were this static call not ignored, it would write 0.5 and stop the pulse; the three frames
    // below show the pulse still running.
    FUN_Shader_MiaoBian(sprite.get(), 1, true);
    EXPECT_EQ(entries(), before + 1);
    frames60(3);
    EXPECT_FLOAT_EQ(uniform(ShaderKey::MB_Red), static_cast<float>(Shader_Pulse));
    FUN_Shader_MiaoBian(sprite.get(), 2);
    EXPECT_TRUE(wears(sprite.get(), ShaderKey::MB_Green));
    frames60(1);
    // Still one above the start: red's ticker has ended and green's has taken its place.
    EXPECT_EQ(entries(), before + 1);
    // Any other colour puts red again, with no uniform and no ticker.
    ShaderControl(ShaderKey::MB_Red)->setUniformFloat("time", 7);
    FUN_Shader_MiaoBian(sprite.get(), 7);
    EXPECT_TRUE(wears(sprite.get(), ShaderKey::MB_Red));
    // The 7 written above is a marker. A static outline would have made it 0.5 and a pulsing one
    // the pulse's value.
    EXPECT_EQ(uniform(ShaderKey::MB_Red), 7);
    frames60(1);
    EXPECT_EQ(entries(), before);
}

TEST_F(NodeLooks, AShineCountsItsPulseDownAndEndsAtOneThenStaysPut) {
    // The shine starts v at 1 and takes 0.06 off per frame, with the uniform at 1 + (sin v + 1) /
    // 2. The first frame gives v = 0.94 and a uniform near 1.904.
    FUN_Shader_Shine(sprite.get(), 1, 0.06);
    EXPECT_EQ(uniform(ShaderKey::LD), 1);
    EXPECT_EQ(timers("着色器Shine"), 1);
    frames60(1);
    EXPECT_FLOAT_EQ(uniform(ShaderKey::LD), static_cast<float>(1 + (std::sin(0.94) + 1) / 2));
    // Sixteen frames in all leave v at 0.04, still above 0; the next brings it to -0.02.
    frames60(15);
    EXPECT_EQ(timers("着色器Shine"), 1);
    frames60(1);  // the 17th frame: v passes 0
    EXPECT_EQ(uniform(ShaderKey::LD), 1);
    EXPECT_EQ(timers("着色器Shine"), 0);
    // The sprite still wears the shine's program, so a second call starts no timer.
    FUN_Shader_Shine(sprite.get(), 1, 0.06);
    EXPECT_EQ(timers("着色器Shine"), 0);
}

TEST_F(NodeLooks, AShineWaitsOutItsDelayAndEndsWhenItsNodeLeavesItsContainer) {
    FUN_Shader_Shine(sprite.get(), std::nullopt, std::nullopt, 0.045);
    // With the delay of 0.045 the uniform rests at 1 for four frames and first moves in the fifth.
    frames60(4);
    EXPECT_EQ(uniform(ShaderKey::LD), 1);
    frames60(1);
    EXPECT_NE(uniform(ShaderKey::LD), 1);
    engine::Ref<engine::ImageView> icon = engine::ImageView::create();
    scene->addChild(icon.get());
    // Both shines would run under the same timer name. Ending the sprite's first, with a frame for
    // it to go, makes the zero at the end speak for the icon.
    FUN_Shader_Close(sprite.get());
    frames60(1);
    FUN_Shader_Shine(icon.get());
    icon->removeFromParent();
    frames60(1);
    EXPECT_EQ(timers("着色器Shine"), 0);
}

TEST_F(NodeLooks, GlowsFollowThePulseBetweenOneAndThree) {
    using Look = void (*)(engine::Node*);
    const size_t before = entries();
    const std::pair<Look, ShaderKey> glows[] = {{FUN_Shader_Point_W, ShaderKey::Point},
                                                {FUN_Shader_Point_R, ShaderKey::PointR},
                                                {FUN_Shader_Point_G, ShaderKey::PointG},
                                                {FUN_Shader_Point_B, ShaderKey::PointB},
                                                {FUN_Shader_Point_Y, ShaderKey::PointY}};
    // The glows follow one another on one sprite with no look between them, so a glow has to end
    // the previous one's ticker.
    for (const auto& [look, key] : glows) {
        look(sprite.get());
        EXPECT_EQ(uniform(key), 1);
        frames60(5);
        // The pulse is stretched from 0..1 to 1..3: a pulse of 0.5, for example, gives 2.
        EXPECT_FLOAT_EQ(uniform(key), static_cast<float>(1 + 2 * Shader_Pulse));
    }
    // Each ended at its first tick under the next glow.
    EXPECT_EQ(entries(), before + 1);
}

TEST_F(NodeLooks, CutsTakeTheirAngleOrShareOnlyInRange) {
    // The table type serves both cuts: for the round one the first field is an angle in degrees,
    // for the vertical one a share from 0 to 100.
    struct Case {
        double angle;
        float time;  // -99: unchanged
    };
    // The uniform is the rest of the circle in radians: 90 degrees leave 270, which is 4.712. Zero
    // is accepted and gives a full turn, while 360 is refused.
    const Case cir[] = {
        {0, 6.2831852f}, {359, 0.017453292f}, {90, 4.7123889f}, {360, -99}, {-1, -99}};
    engine::Ref<engine::Node> holder = engine::Node::create();
    engine::Ref<engine::Sprite> image = engine::Sprite::create();
    // The last argument is the tag 1, by which the round cut finds the child to dress. With true
    // as its third argument it dresses the node itself.
    holder->addChild(image.get(), 0, 1);
    for (const Case& c : cir) {
        // A fresh registry has no value left from the case before, so a refused angle reads -99.
        // The image may still wear the earlier program, but that is no longer the registry's
        // object.
        resetShaderRegistry();
        FUN_Shader_Cir(holder.get(), c.angle);
        EXPECT_FLOAT_EQ(uniform(ShaderKey::Cir), c.time) << c.angle;
        EXPECT_EQ(image->getShaderProgram() == ShaderControl(ShaderKey::Cir), c.time != -99);
    }
    FUN_Shader_Cir(sprite.get(), 10, true);
    EXPECT_TRUE(wears(sprite.get(), ShaderKey::Cir));
    // The order matters, as nothing is reset between these cases: the two refused shares must
    // leave the 50 of the third case standing. Both ends, 0 and 100, are accepted.
    const Case cut[] = {{100, 100}, {0, 0}, {50, 50}, {100.5, 50}, {-0.5, 50}};
    for (const Case& c : cut) {
        FUN_Shader_CutY(sprite.get(), c.angle);
        EXPECT_FLOAT_EQ(uniform(ShaderKey::CutY), c.time) << c.angle;
    }
    FUN_Shader_Cut_Cir(sprite.get());
    EXPECT_TRUE(wears(sprite.get(), ShaderKey::Cut_Cir));
}

TEST_F(NodeLooks, WaterRipplesOnAProgramOfItsOwnAndTakesItsSpriteAwayWhenReplaced) {
    engine::Ref<engine::Sprite> other = engine::Sprite::create();
    scene->addChild(other.get());
    FUN_Shader_Water(sprite.get());
    FUN_Shader_Water(other.get());
    // The program is not the registry's shared one, so it is read through this pointer, which also
    // keeps it alive.
    const ShaderProgramPtr water = sprite->getShaderProgram();
    EXPECT_NE(water, other->getShaderProgram());
    EXPECT_EQ(water->fragmentFile(), "src/effect3D/PS_WT_LL.fx");
    EXPECT_EQ(water->uniformFloat("time"), 1.0f);
    frames60(10);
    EXPECT_NEAR(*water->uniformFloat("time"), -0.01, 1e-5);
    FUN_Shader_Close(sprite.get());
    // Replacing the look does not take the sprite away at once; the water's next tick finds the
    // change and does it.
    EXPECT_TRUE(sprite->getParent());
    frames60(1);
    EXPECT_FALSE(sprite->getParent());
    other->removeFromParent();
    frames60(1);
    // One reference is the test's own, so neither the scene nor the ended ripple still holds the
    // sprite.
    EXPECT_EQ(other->referenceCount(), 1);
}

TEST_F(NodeLooks, AWhirlEndsWithItsCallbackOnlyWhenItRunsItsCourse) {
    int ended = 0;
    FUN_Shader_XuanWo(sprite.get(), std::nullopt, [&ended] { ++ended; });
    EXPECT_EQ(uniform(ShaderKey::XW), 0);
    EXPECT_FLOAT_EQ(uniform(ShaderKey::XW, "LenthA"), 0.15f);
    EXPECT_FLOAT_EQ(uniform(ShaderKey::XW, "framsA"), 0.5f);
    // The whirl advances by the frame time, so thirty frames reach 0.5, half its course, and
    // LenthA has gone from 0.15 to 0.13 on the way.
    frames60(30);
    EXPECT_NEAR(uniform(ShaderKey::XW), 0.5, 1e-4);
    EXPECT_FLOAT_EQ(uniform(ShaderKey::XW, "LenthA"), 0.13f);
    // Sixty-one frames in all carry the value past its top of 1, where the callback runs.
    frames60(31);
    EXPECT_EQ(ended, 1);
    // Backward from top; another look ends it without the call, and so does the node going.
    FUN_Shader_XuanWo(
        sprite.get(), -1, [&ended] { ++ended; }, 0.2, 0.3, 1, 0.5);
    frames60(10);
    // The last argument, 0.5, is the top where a backward whirl starts; ten frames take a sixth
    // off and leave about 0.333.
    EXPECT_NEAR(uniform(ShaderKey::XW), 0.5 - 10.0 / 60, 1e-4);
    FUN_Shader_Close(sprite.get());
    // This sprite is never put in the scene, so dropping the local reference is how it goes away
    // in the middle of its whirl.
    engine::Ref<engine::Sprite> capture = engine::Sprite::create();
    FUN_Shader_XuanWo(capture.get(), 1, [&ended] { ++ended; });
    capture.reset();
    frames60(60);
    EXPECT_EQ(ended, 1);
}

TEST_F(NodeLooks, TheHeadIconRingComesOnceAndGoesWithItsMark) {
    ASSERT_EQ(loadEffectAniText(R"({"Effect_Action/round_01": {"mw": 92, "mh": 92, "mwc": 1,
        "group": [{"t": 6, "x": 210, "y": 210, "w": 92, "h": 92}]}})",
                                "ring"),
              1);
    engine::Ref<engine::Layout> head = engine::Layout::create();
    FUN_Shader_Shine_WithAni(head.get(), true);
    // An assertion that stops the test, because the next line reads through this pointer.
    ASSERT_TRUE(head->getChildByTag(kShineRingTag));
    EXPECT_EQ(head->getChildByTag(kShineRingTag)->getPosition(), (engine::Vec2{46, 46}));
    // With the ring there, even a call with the mark adds nothing.
    FUN_Shader_Shine_WithAni(head.get(), true, true);
    EXPECT_EQ(head->getChildrenCount(), 1u);
    FUN_Shader_Shine_WithAni(head.get(), false);
    EXPECT_EQ(head->getChildrenCount(), 0u);
    FUN_Shader_Font(head.get());
    EXPECT_FALSE(head->getShaderProgram());
}

TEST_F(NodeLooks, AResetEndsTheRunningLooksOnNodesStillShown) {
    const size_t before = entries();  // the pulse's entry among them
    FUN_Shader_Point_W(sprite.get());
    engine::Ref<engine::Sprite> other = engine::Sprite::create();
    scene->addChild(other.get());
    FUN_Shader_MiaoBian(other.get(), 2);
    frames60(2);
    EXPECT_EQ(entries(), before + 2);
    // What a fresh run has: no pulse and no look still ticking for the nodes of the last one.
    resetShaderRegistry();
    // Three entries are gone since the last count: two looks and the pulse. No frame runs in
    // between, so the reset itself must remove them.
    EXPECT_EQ(entries(), before - 1);
}

}  // namespace
