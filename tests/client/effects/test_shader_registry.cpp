// The program registry: the 34 keys and their files, one object per key and per cooldown
// pair, the uncached builds, the look target, and the shared pulse.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>

#include "client/effects/EffectsFixture.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

using namespace client;

namespace {

class ShaderRegistry : public effectstest::EffectsFixture {};

// The text key and the enum value with the same index must give the same object, so the key list
// and the enum have to stay in one order.
TEST_F(ShaderRegistry, EveryKeyBuildsAShippedFilePairOnceForTheRun) {
    ASSERT_EQ(shaderKeys().size(), 34u);
    std::set<engine::ShaderProgram*> seen;
    for (size_t i = 0; i < shaderKeys().size(); ++i) {
        const std::string_view key = shaderKeys()[i];
        ShaderProgramPtr p = ShaderControl(key);
        ASSERT_TRUE(p) << key;
        // The program's file names are relative to res, so each is looked up on disk under the
        // source directory.
        for (const std::string& file : {p->vertexFile(), p->fragmentFile()}) {
            EXPECT_TRUE(
                std::filesystem::is_regular_file(std::string(CLIENT_SOURCE_DIR) + "/res/" + file))
                << key << ": " << file;
        }
        // The vertex attributes have the same places in each program: position 0, texture
        // coordinates 1, colour 2.
        EXPECT_EQ(p->attributeLocation("a_position"), 0);
        EXPECT_EQ(p->attributeLocation("a_texCoord"), 1);
        EXPECT_EQ(p->attributeLocation("a_color"), 2);
        EXPECT_EQ(ShaderControl(key), p) << key;
        EXPECT_EQ(ShaderControl(static_cast<ShaderKey>(i)), p) << key;
        seen.insert(p.get());
    }
    // A set drops duplicates, so 34 entries show that no two keys share an object.
    EXPECT_EQ(seen.size(), 34u);
    // A few pairs that differ from their neighbours' pattern.
    EXPECT_EQ(ShaderControl("MB_Green")->fragmentFile(), "src/effect3D/PS_LD_GS_MBN_LL.fx");
    EXPECT_EQ(ShaderControl("XGS")->vertexFile(), "src/effect3D/VS_LD_XGS_LL.fx");
    EXPECT_EQ(ShaderControl("CD_NORMAL")->vertexFile(), "src/effect3D/VS_CLOSE_LL.fx");
    EXPECT_EQ(ShaderControl("GH")->vertexFile(), "src/effect3D/VS_LD_LL.fx");
    // A key that is not in the list gives an empty pointer.
    EXPECT_FALSE(ShaderControl("close"));
    EXPECT_FALSE(ShaderControl(""));
}

// Kind 3 and no kind both fall back to the plain fragment file, yet they are kept apart: the pair
// asked for decides, not the files it leads to. The same holds for one kind with two periods.
TEST_F(ShaderRegistry, CooldownProgramsAreKeptPerKindAndPeriod) {
    struct Case {
        std::optional<int> kind;
        double period;
        const char* fragment;
    };
    const Case cases[] = {{1, 30, "PS_CD_LL_G.fx"},
                          {2, 300, "PS_CD_LL_HD.fx"},
                          {std::nullopt, 30, "PS_CD_LL.fx"},
                          {3, 30, "PS_CD_LL.fx"}};
    for (const Case& c : cases) {
        ShaderProgramPtr p = ShaderCD_CONTROL(c.kind, c.period);
        EXPECT_EQ(p->vertexFile(), "src/effect3D/VS_LD_LL.fx");
        EXPECT_EQ(p->fragmentFile(), std::string("src/effect3D/") + c.fragment);
        EXPECT_EQ(ShaderCD_CONTROL(c.kind, c.period), p);
    }
    EXPECT_NE(ShaderCD_CONTROL(2, 300), ShaderCD_CONTROL(2, 30));
    EXPECT_NE(ShaderCD_CONTROL(std::nullopt, 30), ShaderCD_CONTROL(3, 30));
    // Built twice from the same files, the programs are still two objects, as this call does not
    // go through the registry.
    EXPECT_NE(buildLookProgram("VS_CLOSE_LL.fx", "PS_WT_LL.fx"),
              buildLookProgram("VS_CLOSE_LL.fx", "PS_WT_LL.fx"));
}

TEST_F(ShaderRegistry, ASpriteIsItsOwnTargetAndAWidgetLendsItsRenderSprite) {
    engine::Ref<engine::Sprite> sprite = engine::Sprite::create();
    engine::Ref<engine::ImageView> image = engine::ImageView::create();
    engine::Ref<engine::Text> label = engine::Text::create();
    engine::Ref<engine::Node> plain = engine::Node::create();
    EXPECT_EQ(lookTarget(sprite.get()), sprite.get());
    EXPECT_EQ(lookTarget(image.get()), image->getVirtualRenderer());
    // With the second argument true the widget itself is the target and not its render sprite.
    EXPECT_EQ(lookTarget(image.get(), true), image.get());
    EXPECT_EQ(lookTarget(label.get()), label.get());
    EXPECT_EQ(lookTarget(plain.get()), nullptr);
    EXPECT_EQ(lookTarget(nullptr), nullptr);
    // A render sprite counts as attached and running while its widget is.
    std::optional<LookTarget> t = LookTarget::of(image.get());
    ASSERT_TRUE(t);
    EXPECT_FALSE(t->inRunningScene());
    scene->addChild(image.get());
    EXPECT_TRUE(t->attached());
    EXPECT_TRUE(t->inRunningScene());
    // The test still holds the image, so it stays attached though it is off the scene; only the
    // reset below destroys it. The target keeps no reference of its own, or it would still be
    // attached then.
    image->removeFromParent();
    EXPECT_TRUE(t->attached());
    EXPECT_FALSE(t->inRunningScene());
    image.reset();
    EXPECT_FALSE(t->attached());
    EXPECT_EQ(t->get(), nullptr);
}

// The phase gains 4 per second, 0.4 for a frame of 0.1 s, and the pulse is (sin(phase) + 1) / 2,
// between 0 and 1. A cycle therefore takes pi / 2 seconds.
TEST_F(ShaderRegistry, ThePulseStartsOnceAndBreathesOneCycleEveryQuarterTurnOfPi) {
    EXPECT_EQ(Shader_Pulse, -1);
    auto& scheduler = engine::Director::instance().scheduler();
    const size_t entries = scheduler.entryCount();
    FUN_Shader_Admin_Init();
    EXPECT_EQ(Shader_Pulse, 0);
    EXPECT_EQ(scheduler.entryCount(), entries + 1);
    frames(1, 0.1f);
    EXPECT_NEAR(Shader_Pulse, (std::sin(0.4) + 1) / 2, 1e-6);
    // A second start adds no scheduler entry and leaves the phase where it is: the next frame goes
    // on to 0.8.
    FUN_Shader_Admin_Init();
    EXPECT_EQ(scheduler.entryCount(), entries + 1);
    frames(1, 0.1f);
    EXPECT_NEAR(Shader_Pulse, (std::sin(0.8) + 1) / 2, 1e-6);
    // The phase starts again at 100 pi, near the middle value and without a jump.
    frames(784, 0.1f);
    // With the two frames before, this is frame 786, the first past 100 pi: 786 * 0.4 = 314.4
    // against 314.16. The next frame then shows the phase 0.4 again, about 0.69; without the
    // restart it would be near 0.80.
    const double before = Shader_Pulse;
    frames(1, 0.1f);
    EXPECT_NEAR(Shader_Pulse, (std::sin(0.4) + 1) / 2, 1e-6);
    EXPECT_NEAR(before, 0.5, 0.25);
}

}  // namespace
