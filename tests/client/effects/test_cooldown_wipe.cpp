// The cooldown wipe on the wall clock: the course of a full run with its label and flash,
// short and long times, no label, once, the program kinds, the ways it ends, and a restart
// that replaces a running wipe.
#include <gtest/gtest.h>

#include <cmath>

#include "client/effects/EffectsFixture.h"
#include "client/effects/NodeLooks.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

using namespace client;

namespace {

// The icon has to be in the scene, since leaving it ends a wipe. Its label is looked up by tag on
// each call because a wipe can take it away between frames.
class CooldownWipe : public effectstest::EffectsFixture {
protected:
    void SetUp() override {
        EffectsFixture::SetUp();
        icon = engine::ImageView::create();
        icon->setContentSize({80, 60});
        scene->addChild(icon.get());
    }
    engine::Text* label() const {
        return dynamic_cast<engine::Text*>(icon->getChildByTag(kCooldownLabelTag));
    }
    static float time(const ShaderProgramPtr& p) { return p->uniformFloat("time").value_or(-99); }

    engine::Ref<engine::ImageView> icon;
};

TEST_F(CooldownWipe, AFullRunCoversLessEachFrameCountsDownThenFlashesAndClears) {
    FUN_Shader_CD(icon.get(), 30);
    // Asked with the same kind and full time, ShaderCD_CONTROL hands back the very program the
    // icon carries, which is how the tests read a wipe's uniform.
    const ShaderProgramPtr program = ShaderCD_CONTROL(std::nullopt, 30);
    EXPECT_EQ(lookTarget(icon.get())->getShaderProgram(), program);
    // Before the first frame the uniform holds 0.5 and the label a blank; the first tick gives
    // both their real values.
    EXPECT_EQ(time(program), 0.5f);
    ASSERT_TRUE(label());
    EXPECT_EQ(label()->getString(), " ");
    EXPECT_EQ(label()->getFontSize(), 22);
    EXPECT_EQ(label()->getTextColor(), (engine::Color4B{226, 181, 22, 255}));
    EXPECT_EQ(label()->getPosition(), (engine::Vec2{40, 30}));
    EXPECT_TRUE(Shader_CD_Running(icon.get()));
    frames60(1);
    EXPECT_NEAR(time(program), 6.283192 * (30 - 1.0 / 60) / 30, 1e-4);
    EXPECT_EQ(label()->getString(), "30.0");
    // left repeats the wipe's own sum: 30 - 1/60 - 14.98 is 15.003, shown as 15.0, and after 15 s
    // more 0.003 remains, shown as 0.0.
    double left = 30 - 1.0 / 60;
    frames(1, 14.98f);
    left -= 14.98;
    EXPECT_EQ(label()->getString(), "15.0");
    EXPECT_NEAR(time(program), 6.283192 * left / 30, 1e-3);
    frames(1, 15.0f);
    left -= 15;
    EXPECT_EQ(label()->getString(), "0.0");
    // Half a second of flash: sin of the full turn times the time past zero.
    frames(1, 0.25f);
    left -= 0.25;
    // left is about -0.247 here, so the sine is close to its low point of -1. The 0.3 s that
    // follow bring it to -0.547, past the flash's end at -0.5.
    EXPECT_NEAR(time(program), std::sin(6.2831852 * left), 1e-3);
    EXPECT_LT(time(program), -0.99);
    EXPECT_EQ(label()->getString(), "0.0");
    frames(1, 0.3f);
    EXPECT_EQ(time(program), 0.0f);
    EXPECT_FALSE(label());
    EXPECT_FALSE(Shader_CD_Running(icon.get()));
    // The icon keeps the wipe's program.
    EXPECT_EQ(lookTarget(icon.get())->getShaderProgram(), program);
}

TEST_F(CooldownWipe, TheWallClockSetsThePaceWhateverTheFrames) {
    FUN_Shader_CD(icon.get(), 10);
    // Time passes without a frame; the next frame catches up at once.
    clock.advance(4);
    // A frame of zero length still shows 10 - 4, so the wipe reads the clock and does not add up
    // frame times.
    frames(1, 0.0f);
    EXPECT_EQ(label()->getString(), "6.0");
}

TEST_F(CooldownWipe, ShortAndLongTimes) {
    FUN_Shader_CD(icon.get(), 0);
    // With nothing left the first frame is already in the flash, at -1/60, and the label stays
    // blank. Thirty more frames make 31/60 s, just over the half second.
    frames60(1);
    EXPECT_LT(time(ShaderCD_CONTROL(std::nullopt, 0)), 0);
    EXPECT_EQ(label()->getString(), " ");
    frames60(30);
    EXPECT_FALSE(Shader_CD_Running(icon.get()));

    // Starting at -0.5, the first frame lands beyond the flash and ends the wipe at once.
    FUN_Shader_CD(icon.get(), -0.5, 5);
    frames60(1);
    EXPECT_EQ(time(ShaderCD_CONTROL(std::nullopt, 5)), 0.0f);
    EXPECT_FALSE(label());

    FUN_Shader_CD(icon.get(), 40, 20);
    frames60(1);
    // 39.98 s of 20 give about 12.56: time left beyond the full time is not capped at one turn.
    EXPECT_GT(time(ShaderCD_CONTROL(std::nullopt, 20)), 6.2832f);

    struct Case {
        double left;
        const char* shown;
    };
    for (const Case c : {Case{0.04, "0.0"}, Case{29.96, "30.0"}, Case{1.24, "1.2"}}) {
        // The added 1/60 is used up by the one frame, so the label shows c.left itself, rounded to
        // one decimal rather than cut: 29.96 reads 30.0.
        FUN_Shader_CD(icon.get(), c.left + 1.0 / 60, 30);
        frames60(1);
        EXPECT_EQ(label()->getString(), c.shown) << c.left;
    }
}

TEST_F(CooldownWipe, WithoutTextNoLabelIsMadeAndASpriteCanCarryTheWipe) {
    engine::Ref<engine::Sprite> cell = engine::Sprite::create();
    scene->addChild(cell.get());
    FUN_Shader_CD(cell.get(), 5, 20, false);
    EXPECT_EQ(cell->getChildrenCount(), 0u);
    frames60(1);
    EXPECT_EQ(cell->getShaderProgram(), ShaderCD_CONTROL(std::nullopt, 20));
    EXPECT_TRUE(Shader_CD_Running(cell.get()));
    EXPECT_EQ(cell->getChildrenCount(), 0u);
}

TEST_F(CooldownWipe, KindsPickTheirProgramsAndOnceLeavesARunningWipeAlone) {
    struct Case {
        std::optional<int> kind;
        const char* fragment;
    };
    const Case cases[] = {{2, "PS_CD_LL_HD.fx"},
                          {1, "PS_CD_LL_G.fx"},
                          {3, "PS_CD_LL.fx"},
                          {std::nullopt, "PS_CD_LL.fx"}};
    for (const Case& c : cases) {
        FUN_Shader_CD(icon.get(), 300, std::nullopt, true, false, c.kind);
        EXPECT_EQ(lookTarget(icon.get())->getShaderProgram()->fragmentFile(),
                  std::string("src/effect3D/") + c.fragment);
    }
    // The fifth argument, true, makes the call give way to a running wipe, so the program of the
    // last case above stays. After 301 s that wipe is over and the same call starts a new one.
    FUN_Shader_CD(icon.get(), 5, 5, true, true, 2);
    EXPECT_EQ(lookTarget(icon.get())->getShaderProgram(), ShaderCD_CONTROL(std::nullopt, 300));
    frames(1, 301.0f);
    EXPECT_FALSE(Shader_CD_Running(icon.get()));
    FUN_Shader_CD(icon.get(), 5, 5, true, true, 2);
    EXPECT_TRUE(Shader_CD_Running(icon.get()));
}

TEST_F(CooldownWipe, AnotherLookOrTheIconGoingEndsTheWipeAndTakesItsLabel) {
    FUN_Shader_CD(icon.get(), 30);
    frames60(2);
    FUN_Shader_Shine(icon.get());
    frames60(1);
    EXPECT_FALSE(label());
    EXPECT_FALSE(Shader_CD_Running(icon.get()));

    engine::Ref<engine::ImageView> other = engine::ImageView::create();
    scene->addChild(other.get());
    FUN_Shader_CD(other.get(), 30);
    // The Ref still holds the node, so this is the case of an icon that lives on outside the
    // scene.
    other->removeFromParent();
    frames60(1);
    EXPECT_FALSE(Shader_CD_Running(other.get()));
    EXPECT_FALSE(other->getChildByTag(kCooldownLabelTag));

    // A destroyed icon is noticed without touching it.
    engine::Ref<engine::ImageView> doomed = engine::ImageView::create();
    scene->addChild(doomed.get());
    FUN_Shader_CD(doomed.get(), 30);
    doomed->removeFromParent();
    doomed.reset();
    // The scheduler still holds the dead icon's entry here; the next tick drops it, and the count
    // shows this without a pointer to the node.
    const size_t before = engine::Director::instance().scheduler().entryCount();
    frames60(1);
    EXPECT_EQ(engine::Director::instance().scheduler().entryCount(), before - 1);
}

TEST_F(CooldownWipe, ARestartReplacesTheRunningWipeAndKeepsItsCountdown) {
    const size_t before = engine::Director::instance().scheduler().entryCount();
    FUN_Shader_CD(icon.get(), 30);
    frames60(2);
    engine::Text* first = label();
    FUN_Shader_CD(icon.get(), 20, 30);
    // Had the first wipe gone on beside the second, there would be two entries more than before.
    EXPECT_EQ(engine::Director::instance().scheduler().entryCount(), before + 1);
    EXPECT_EQ(label(), first);
    frames60(1);
    EXPECT_EQ(label()->getString(), "20.0");
    frames(1, 20.6f);
    EXPECT_FALSE(label());
    EXPECT_FALSE(Shader_CD_Running(icon.get()));
    // Without text the restart takes the old label away.
    FUN_Shader_CD(icon.get(), 30);
    FUN_Shader_CD(icon.get(), 30, 30, false);
    EXPECT_FALSE(label());
}

TEST_F(CooldownWipe, NothingForAMissingIconOrATimeThatIsNotANumber) {
    FUN_Shader_CD(nullptr, 30);
    // A plain node is neither a sprite nor an image and gets no wipe. The temporary Ref keeps it
    // alive until the call returns.
    FUN_Shader_CD(engine::Node::create().get(), 30);
    FUN_Shader_CD(icon.get(), std::nan(""));
    FUN_Shader_CD(icon.get(), 30, INFINITY);
    EXPECT_FALSE(Shader_CD_Running(icon.get()));
    EXPECT_FALSE(label());
}

}  // namespace
