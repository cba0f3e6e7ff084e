// Colour tints and fades on the node's own colour: the code table, the grey fades counted in
// frames, the older fades on 0.01-s ticks, the better-light switch, and nodes that go away.
#include <gtest/gtest.h>

#include <vector>

#include "client/effects/EffectsFixture.h"
#include "engine/ui/ImageView.h"

using namespace client;

namespace {

// Each test gets a fresh node with two owners, the Ref here and the scene; a test of a node that
// goes away has to drop both.
class Tints : public effectstest::EffectsFixture {
protected:
    void SetUp() override {
        EffectsFixture::SetUp();
        node = engine::Node::create();
        scene->addChild(node.get());
    }
    engine::Color3B colour() const { return node->getColor(); }
    // The grey level after each of n frames.
    std::vector<int> greys(int n) {
        // Only red is recorded; it stands for the grey level because these fades set the three
        // channels alike.
        std::vector<int> out;
        for (int i = 0; i < n; ++i) {
            frames60(1);
            out.push_back(colour().r);
        }
        return out;
    }

    engine::Ref<engine::Node> node;
};

TEST_F(Tints, TintCodesColourTheNodeItself) {
    struct Case {
        std::optional<int> code;
        engine::Color3B colour;
    };
    // No code in the table yields this colour, so finding it again shows that 10 and -1 leave the
    // node alone, while nullopt and 0 both set it to white.
    const engine::Color3B kept{1, 2, 3};
    const Case cases[] = {
        {std::nullopt, {255, 255, 255}},
        {0, {255, 255, 255}},
        {1, {255, 128, 128}},
        {2, {128, 255, 128}},
        {3, {31, 230, 255}},
        {4, {229, 25, 229}},
        {5, {255, 221, 100}},
        {6, {255, 128, 128}},
        {7, {255, 128, 128}},
        {8, {255, 128, 128}},
        {9, {255, 128, 128}},
        {10, kept},
        {-1, kept},
    };
    engine::Ref<engine::ImageView> image = engine::ImageView::create();
    for (const Case& c : cases) {
        node->setColor(kept);
        FUN_3D_Eff(node.get(), c.code);
        EXPECT_EQ(colour(), c.colour) << c.code.value_or(-99);
    }
    FUN_3D_Eff(image.get(), 3);
    EXPECT_EQ(image->getColor(), (engine::Color3B{31, 230, 255}));
    EXPECT_EQ(image->getVirtualRenderer()->getColor(), (engine::Color3B{255, 255, 255}));
    FUN_3D_Eff(nullptr, 3);
}

TEST_F(Tints, GreyFadesStepEachFrameToTheirBound) {
    // 255 - 200 would be 55, so one frame already meets the floor of 128 and the timer ends. From
    // 128 a second call starts no timer.
    FUN_To_Dark(node.get(), 200);
    EXPECT_EQ(timers("ToDark"), 1);
    EXPECT_EQ(greys(1), (std::vector<int>{128}));
    EXPECT_EQ(timers("ToDark"), 0);
    FUN_To_Dark(node.get(), 1000);
    EXPECT_EQ(timers("ToDark"), 0);
    EXPECT_EQ(colour(), (engine::Color3B{128, 128, 128}));
    // A white node first drops to 138, then climbs back in 13 frames.
    node->setColor({255, 255, 255});
    FUN_To_Normal(node.get(), 10);
    // From 138, eleven more steps of 10 give 248 on frame 12; frame 13 would reach 258 and is held
    // at 255.
    const std::vector<int> up = greys(13);
    EXPECT_EQ(up.front(), 138);
    EXPECT_EQ(up[11], 248);
    EXPECT_EQ(up.back(), 255);
    EXPECT_EQ(timers("ToNormal"), 0);
    FUN_To_Normal(node.get(), 1000);
    EXPECT_EQ(colour(), (engine::Color3B{255, 255, 255}));
}

TEST_F(Tints, AGreyFadeHoldsItsNodeUntilItEnds) {
    engine::Node* raw = node.get();
    const size_t live = engine::liveNodeCount();
    FUN_To_Dark(raw, 10);
    node->removeFromParent();
    node.reset();
    // With both owners gone, only the fade keeps the node. Twelve steps give 255 - 120 = 135; the
    // thirteenth would give 125, meets 128 and ends the fade. That frees the node, so raw must not
    // be read afterwards.
    frames60(12);
    EXPECT_EQ(raw->getColor(), (engine::Color3B{135, 135, 135}));
    frames60(1);
    EXPECT_EQ(engine::liveNodeCount(), live - 1);
}

TEST_F(Tints, TheNightFadeStopsJustShortOfItsColourAfterAHundredTicks) {
    FUN_3D_ToNight(node.get());
    // A 1/60 s frame gives one tick, though it is longer than 0.01 s. Red is thus 255 - 249 x 0.5,
    // about 130, after 50 frames and 255 - 249 x 0.99, about 8, after 99, short of the full 6.
    frames60(50);
    EXPECT_NEAR(colour().r, 130, 1);
    frames60(49);
    const engine::Color3B late = colour();
    EXPECT_EQ(late, (engine::Color3B{8, 66, 157}));
    frames60(5);
    EXPECT_EQ(colour(), late);
}

TEST_F(Tints, TheDeathAndCastFadesRunUnlessBetterLightIsOff) {
    FUN_3D_ToDie(node.get());
    frames60(50);
    EXPECT_NEAR(colour().g, 143, 1);
    node->setColor({255, 255, 255});
    FUN_3D_SkillPlay(node.get());
    // One second down, one held, a tenth back up.
    frames(30, 1.0f / 30);
    EXPECT_EQ(colour(), (engine::Color3B{50, 50, 50}));
    // 28 frames stay within the held second; two more reach its end, so the climb has begun by
    // then.
    frames(28, 1.0f / 30);
    EXPECT_EQ(colour(), (engine::Color3B{50, 50, 50}));
    frames(2, 1.0f / 30);
    EXPECT_NE(colour(), (engine::Color3B{50, 50, 50}));
    frames(3, 1.0f / 30);
    EXPECT_EQ(colour(), (engine::Color3B{255, 255, 255}));

    OpenBetterLight = false;
    node->setColor({255, 255, 255});
    FUN_3D_ToDie(node.get());
    FUN_3D_SkillPlay(node.get());
    frames60(20);
    EXPECT_EQ(colour(), (engine::Color3B{255, 255, 255}));
}

TEST_F(Tints, TheBlinkSwingsUntilItsAmountIsSpentAndOldFadesStopWhenTheNodeGoes) {
    FUN_3D_ToBlink(node.get(), std::nullopt, 0.1);
    // A step of 0.1 puts the first tick at 0.9, so red starts near 228; by the eleventh frame the
    // amount is spent and red stands still.
    std::vector<int> reds;
    for (int i = 0; i < 12; ++i) {
        frames60(1);
        reds.push_back(colour().r);
    }
    // (sin(0.9) + 1) / 2 of the way from night to white, then darker each tick.
    EXPECT_NEAR(reds[0], 6 + 249 * (std::sin(0.9) + 1) / 2, 1);
    EXPECT_GT(reds[0], reds[8]);
    EXPECT_EQ(reds[10], reds[11]);

    // Unlike the grey fades, these do not keep the node: once both owners let go, one frame must
    // bring the entry count back.
    const size_t before = engine::Director::instance().scheduler().entryCount();
    FUN_3D_ToNight(node.get(), 5);
    FUN_3D_SkillPlay(node.get());
    node->removeFromParent();
    node.reset();
    frames60(1);
    EXPECT_EQ(engine::Director::instance().scheduler().entryCount(), before);
}

TEST_F(Tints, AWeaponLightTintsThenShines) {
    engine::Ref<engine::Sprite> blade = engine::Sprite::create();
    scene->addChild(blade.get());
    FUN_Shader_WeapenLight(blade.get(), 2);
    EXPECT_EQ(blade->getColor(), (engine::Color3B{128, 255, 128}));
    EXPECT_EQ(blade->getShaderProgram(), ShaderControl(ShaderKey::LD));
    EXPECT_EQ(timers("着色器Shine"), 1);
}

}  // namespace
