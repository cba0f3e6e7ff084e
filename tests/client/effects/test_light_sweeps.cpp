// Light sweeps and their end callbacks, the static programs, the pulses (on a node and on an
// armature's bone display), the captures, the critical-hit flash, the whirls over captures,
// the grid distortions and the switched-off entries.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "client/effects/EffectsFixture.h"
#include "client/effects/LightSweeps.h"
#include "client/effects/NodeLooks.h"
#include "client/effects/SceneEffects.h"
#include "client/frame/ScreenBuilder.h"
#include "engine/action/Action.h"

using namespace client;

namespace {

// Each test starts with a plain sprite already in the scene, because some looks refuse a node that
// is not on the running scene.
class LightSweeps : public effectstest::EffectsFixture {
protected:
    void SetUp() override {
        EffectsFixture::SetUp();
        node = engine::Sprite::create();
        scene->addChild(node.get());
    }
    static float uniform(ShaderKey key, const char* name) {
        // The value is read from the program shared under the key, not from a node, so it stays
        // after a look has ended and shows whether something still writes to it. A uniform that
        // was not set reads as -99, which no test expects.
        return ShaderControl(key)->uniformFloat(name).value_or(-99);
    }
    // Frames at 60 a second until the counter moves, at most limit; the frame it moved on.
    int framesUntil(const int& counter, int limit) {
        // The counter must be 0 on entry, otherwise the first frame is reported. When the limit
        // runs out the result is -1, so callers check for a positive number.
        for (int i = 1; i <= limit; ++i) {
            frames60(1);
            if (counter) return i;
        }
        return -1;
    }
    static engine::Node* capture(engine::Node* parent) {
        return parent->getChildByTag(kCaptureTag);
    }

    engine::Ref<engine::Sprite> node;
    effectstest::KeptWorldHooks kept;
};

TEST_F(LightSweeps, GodRaySweepsForwardAndBackwardAndCallsItsEndOnce) {
    int ended = 0;
    // With no direction given the sweep runs forward, from 0 up to 1.2.
    FUN_Shader_GodRay(node.get(), std::nullopt, [&] { ++ended; });
    EXPECT_EQ(node->getShaderProgram(), ShaderControl(ShaderKey::GODRAY));
    EXPECT_EQ(uniform(ShaderKey::GODRAY, "time"), 0);
    EXPECT_EQ(uniform(ShaderKey::GODRAY, "framsA"), 0.5f);
    EXPECT_EQ(uniform(ShaderKey::GODRAY, "wtime"), 1);
    // About 1.2 s: the first value at or past 1.2 is sent, and the next frame ends it.
    const int at = framesUntil(ended, 100);
    // At 60 fps, 1.2 s is 72 frames. The callback comes one frame after the value is reached,
    // which gives 73, or 74 when the summed steps fall just short of 1.2 on frame 72.
    EXPECT_GE(at, 73);
    EXPECT_LE(at, 74);
    const float last = uniform(ShaderKey::GODRAY, "time");
    EXPECT_GE(last, 1.2f);
    // Half a second more must neither call the end again nor move the uniform from its last value.
    frames60(30);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(uniform(ShaderKey::GODRAY, "time"), last);

    int back = 0;
    // Direction -1 starts at 1.2 and runs down until the value is below 0. The last argument ends
    // up in framsB.
    FUN_Shader_GodRay(node.get(), -1, [&] { ++back; }, 0.2, 0.3);
    EXPECT_FLOAT_EQ(uniform(ShaderKey::GODRAY, "time"), 1.2f);
    EXPECT_FLOAT_EQ(uniform(ShaderKey::GODRAY, "framsB"), 0.3f);
    ASSERT_GT(framesUntil(back, 100), 0);
    EXPECT_LT(uniform(ShaderKey::GODRAY, "time"), 0);
    // Without a callback the sweep just ends.
    FUN_Shader_GodRay(node.get());
    frames60(100);
    EXPECT_GE(uniform(ShaderKey::GODRAY, "time"), 1.2f);
}

TEST_F(LightSweeps, AnotherLookEndsASweepWithoutItsCallback) {
    int ended = 0;
    FUN_Shader_GodRay(node.get(), 1, [&] { ++ended; });
    // A null node starts no sweep, and its callback is not called either. Both calls share one
    // counter, so the final 0 covers them together.
    FUN_Shader_SKILL(nullptr, [&] { ++ended; });
    frames60(10);
    FUN_Shader_Close(node.get());
    // Read after the look is closed. The program is shared, so a sweep that went on running would
    // still move this value during the next 100 frames.
    const float at = uniform(ShaderKey::GODRAY, "time");
    frames60(100);
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(uniform(ShaderKey::GODRAY, "time"), at);
}

TEST_F(LightSweeps, SkillSweepDecelerates) {
    int ended = 0;
    FUN_Shader_SKILL(node.get(), [&] { ++ended; }, 0.1, 0.2);
    EXPECT_FLOAT_EQ(uniform(ShaderKey::GODRAY, "wtime"), 0.6f);
    // At the steady pace of the other sweep, 27 frames would only reach 0.45. This one starts
    // faster and slows down, so it passes 0.8 on frame 28 and calls its end on frame 29.
    frames60(27);
    EXPECT_LT(uniform(ShaderKey::GODRAY, "time"), 0.8f);
    frames60(1);
    EXPECT_GE(uniform(ShaderKey::GODRAY, "time"), 0.8f);
    EXPECT_EQ(ended, 0);
    frames60(1);
    EXPECT_EQ(ended, 1);

    int back = 0;
    FUN_Shader_SKILL(node.get(), [&] { ++back; }, 0.1, 0.2, -1);
    EXPECT_FLOAT_EQ(uniform(ShaderKey::GODRAY, "time"), 0.8f);
    ASSERT_GT(framesUntil(back, 100), 0);
    // The backward sweep rests at exactly 0, unlike the god ray, which stops at a value below it.
    EXPECT_EQ(uniform(ShaderKey::GODRAY, "time"), 0);
}

TEST_F(LightSweeps, StaticProgramsGoOnAtEveryCall) {
    struct Case {
        void (*put)(engine::Node*);
        ShaderKey key;
    };
    for (const Case& c : {Case{FUN_Shader_Bloom1, ShaderKey::BLOOM1},
                          Case{FUN_Shader_Bloom3, ShaderKey::BLOOM3},
                          Case{FUN_Shader_Y, ShaderKey::Y},
                          Case{FUN_Shader_Shadow, ShaderKey::Shadow}}) {
        c.put(node.get());
        EXPECT_EQ(node->getShaderProgram(), ShaderControl(c.key));
        // Each of these functions must accept a null node and simply return.
        c.put(nullptr);
    }
    FUN_Shader_Free_GodRay(node.get(), 0.7, 0.1, 0.9);
    EXPECT_FLOAT_EQ(uniform(ShaderKey::GODRAY, "time"), 0.7f);
    EXPECT_FLOAT_EQ(uniform(ShaderKey::GODRAY, "framsB"), 0.9f);
    EXPECT_EQ(uniform(ShaderKey::GODRAY, "wtime"), 1);

    // The expected positions equal 720/1440 and 320/640. The sizes are taken over twice those
    // spans, 144/2880 and 64/1280, so both come to 0.05.
    FUN_Shader_Specail_EPT(node.get(), {720, 320}, 144, 64);
    for (const char* name : {"EPTposX", "EPTposY"}) {
        EXPECT_FLOAT_EQ(uniform(ShaderKey::EPT, name), 0.5f) << name;
    }
    for (const char* name : {"W", "H"}) {
        EXPECT_FLOAT_EQ(uniform(ShaderKey::EPT, name), 0.05f) << name;
    }

    // The bloom with a value answers false off the running scene and changes nothing.
    engine::Ref<engine::Sprite> away = engine::Sprite::create();
    EXPECT_FALSE(FUN_Shader_Bloom2(away.get()));
    EXPECT_FALSE(FUN_Shader_Bloom2(nullptr));
    EXPECT_EQ(away->getShaderProgram(), nullptr);
    // The same call on a node in the scene answers true and sends 5 when no value is given.
    EXPECT_TRUE(FUN_Shader_Bloom2(node.get()));
    EXPECT_EQ(uniform(ShaderKey::BLOOM2, "GSMD_Val"), 5);
    EXPECT_TRUE(FUN_Shader_Bloom2(node.get(), 2));
    EXPECT_EQ(uniform(ShaderKey::BLOOM2, "GSMD_Val"), 2);

    // Tiling builds a program of its own each time; a missing image stays unset.
    FUN_Shader_Tiled(node.get(), 1, 2, 3, 4, "res/img/none.png", "../outside.png");
    const ShaderProgramPtr first = node->getShaderProgram();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->fragmentFile(), "src/effect3D/PS_FIX_LL.fx");
    EXPECT_EQ(first->uniformFloat("framsD"), 4);
    EXPECT_EQ(first->uniformTexture("u_texture2"), nullptr);
    FUN_Shader_Tiled(node.get(), 1, 2, 3, 4, "a.png", "b.png");
    // Both calls use the same fragment file, so only the identity of the program tells that a new
    // one was built. Two tiled nodes can therefore hold different numbers and images, which a
    // shared program would not allow.
    EXPECT_NE(node->getShaderProgram(), first);
}

TEST_F(LightSweeps, PulsesRunOutOrEndWithAnotherLook) {
    FUN_Shader_Bloom4(node.get());
    // The start value is sent at once. After ten frames of 0.01 s the pulse has sent (sin(0.5) +
    // 1) / 2, about 0.74.
    EXPECT_FLOAT_EQ(uniform(ShaderKey::BLOOM4, "time"), 0.5f);
    frames(10, 0.01f);
    EXPECT_NEAR(uniform(ShaderKey::BLOOM4, "time"), (std::sin(0.5) + 1) / 2, 1e-5);
    FUN_Shader_Close(node.get());
    frames(10, 0.01f);
    // Closing the look leaves the last value in the shared program, and ten more frames do not
    // change it.
    EXPECT_NEAR(uniform(ShaderKey::BLOOM4, "time"), (std::sin(0.5) + 1) / 2, 1e-5);

    // XGS: the delay first, then amount falls by step; at 0 "time" rests at 1.
    FUN_Shader_ShineWithXGS(node.get(), 0.3, 0.1, 0.02);
    EXPECT_EQ(uniform(ShaderKey::XGS, "time"), 1);
    std::vector<float> seen;
    for (int i = 0; i < 5; ++i) {
        frames(1, 0.01f);
        seen.push_back(uniform(ShaderKey::XGS, "time"));
    }
    ASSERT_EQ(seen.size(), 5u);
    EXPECT_EQ(seen[0], 1);
    // The amount has fallen by one step, from 0.3 to 0.2, before the first value is sent, so this
    // reads about 1.6. The next frame uses 0.1 and reads about 1.55.
    EXPECT_NEAR(seen[1], 1 + (std::sin(0.2) + 1) / 2, 1e-5);
    EXPECT_NEAR(seen[2], 1 + (std::sin(0.1) + 1) / 2, 1e-5);
    // The fourth value is left unchecked, because the amount is then about 0 and rounding could
    // matter. By the fifth it must be at rest.
    EXPECT_EQ(seen[4], 1);
    // Already on: a second call starts nothing.
    FUN_Shader_ShineWithXGS(node.get(), 0.3, 0.1);
    frames(1, 0.01f);
    EXPECT_EQ(uniform(ShaderKey::XGS, "time"), 1);
}

TEST_F(LightSweeps, ArmaturePulsesFollowTheBoneDisplay) {
    // Both looks follow the same rules and differ in their program, so one body tests the two.
    for (bool outline : {false, true}) {
        SCOPED_TRACE(outline);
        const ShaderKey key = outline ? ShaderKey::MB : ShaderKey::LD;
        engine::Ref<engine::Armature> armature = engine::Armature::create();
        scene->addChild(armature.get());
        engine::Ref<engine::Sprite> first = engine::Sprite::create();
        engine::Bone* bone = armature->addBone(kArmatureLookBone, first.get());
        if (outline) {
            FUN_Shader_MiaoBian_Ani(armature.get(), 6000, 0.5);
        } else {
            FUN_Shader_Shine_Ani(armature.get(), 6000, 0.5);
        }
        EXPECT_EQ(first->getShaderProgram(), ShaderControl(key));
        frames(1, 0.01f);
        // There is no delay here: the first frame already uses 6000 - 0.5 = 5999.5. Dividing by 4
        // keeps the value between 1 and 1.5, where the XGS pulse goes up to 2. The large amount
        // makes sure the pulse does not run out during the test.
        EXPECT_NEAR(uniform(key, "time"), 1 + (std::sin(5999.5) + 1) / 4, 1e-3);
        engine::Ref<engine::Sprite> second = engine::Sprite::create();
        // The pulse looks up the bone's display again as it runs, so a display swapped in later
        // gets the program on the next frame.
        bone->changeDisplay(second.get());
        frames(1, 0.01f);
        EXPECT_EQ(second->getShaderProgram(), ShaderControl(key));
        const float at = uniform(key, "time");
        // The look is closed on the display now shown, not on the armature, and that is enough to
        // stop the pulse.
        FUN_Shader_Close(second.get());
        frames(3, 0.01f);
        EXPECT_EQ(uniform(key, "time"), at);
    }
    // No bone of that name, or no armature: nothing.
    engine::Ref<engine::Armature> bare = engine::Armature::create();
    // The fixture's sprite hangs on a bone with another name, so it must stay without a program.
    bare->addBone("Layer2", node.get());
    FUN_Shader_Shine_Ani(bare.get());
    FUN_Shader_Shine_Ani(nullptr);
    EXPECT_EQ(node->getShaderProgram(), nullptr);
}

TEST_F(LightSweeps, CapturesHoldTheNodesBoxAsOnScreen) {
    node->setContentSize({100, 50});
    node->setAnchorPoint({0.5f, 0.5f});
    node->setPosition(300, 200);
    engine::Ref<engine::RenderTexture> fast = RenderToTextrue_Fast(node.get());
    EXPECT_EQ(fast->getContentSize(), (engine::Size{960, 640}));
    // The capture records which node was drawn, which proves that the screen-sized picture was
    // taken from this node.
    EXPECT_EQ(fast->lastCapture()->nodeId, node->id());
    // Two passes: the node at the screen's size, then that picture, centred at (480 - 250,
    // 320 - 175) so that the box's corner (250, 175) lands on the origin, at the box's size.
    struct Pass {
        uint64_t source;
        engine::Vec2 at;
        engine::Size size;
    };
    std::vector<Pass> passes;
    engine::RenderTexture::setCaptureHandler(
        [&](engine::RenderTexture& target, engine::Node& source) {
            // The source's values are copied during the pass, because the intermediate picture no
            // longer exists once the call returns.
            passes.push_back({source.id(), source.getPosition(), target.getContentSize()});
        });
    engine::Ref<engine::RenderTexture> box = RenderToTextrue(node.get());
    // The handler is shared by all render textures and refers to this test's locals, so it has to
    // be cleared before they go out of scope.
    engine::RenderTexture::setCaptureHandler(nullptr);
    EXPECT_EQ(box->getContentSize(), (engine::Size{100, 50}));
    ASSERT_EQ(passes.size(), 2u);
    EXPECT_EQ(passes[0].source, node->id());
    EXPECT_EQ(passes[0].size, (engine::Size{960, 640}));
    EXPECT_EQ(passes[1].at, (engine::Vec2{230, 145}));
    EXPECT_EQ(passes[1].size, (engine::Size{100, 50}));
    // The screen picture is dropped once the box is drawn.
    EXPECT_EQ(engine::findNodeById(passes[1].source), nullptr);
    // A size given by the caller replaces the size of the node's box.
    EXPECT_EQ(RenderToTextrue(node.get(), engine::Size{64, 32})->getContentSize(),
              (engine::Size{64, 32}));
    EXPECT_EQ(RenderToTextrue(nullptr), nullptr);
    EXPECT_EQ(RenderToTextrue_Fast(nullptr), nullptr);
}

TEST_F(LightSweeps, TheCriticalFlashShowsOverTheWorldForAQuarterSecond) {
    engine::Ref<engine::Node> world = engine::Node::create();
    scene->addChild(world.get());
    // The flash asks this hook for the world to draw on, so the hook must be set before the delay
    // runs out.
    sceneEffectHooks().layer = [&] { return world.get(); };
    FUN_Shader_FS(0.45);
    EXPECT_EQ(timers("延迟"), 1);
    // Four frames reach 0.4 s, short of the 0.45 s delay. The fifth reaches 0.5 s and puts the
    // flash up.
    frames(4, 0.1f);
    EXPECT_EQ(capture(world.get()), nullptr);
    frames(1, 0.1f);
    engine::Node* flash = capture(world.get());
    ASSERT_NE(flash, nullptr);
    EXPECT_EQ(flash->getLocalZOrder(), kCaptureOrder);
    EXPECT_EQ(flash->getShaderProgram(), ShaderControl(ShaderKey::FS));
    EXPECT_EQ(flash->getPosition(), (engine::Vec2{480, 320}));
    EXPECT_EQ(timers("暴击瞬间"), 1);
    // After 0.2 s the flash is still up, and after 0.3 s it is past its quarter second and gone.
    frames(2, 0.1f);
    EXPECT_NE(capture(world.get()), nullptr);
    frames(1, 0.1f);
    EXPECT_EQ(capture(world.get()), nullptr);
    EXPECT_EQ(timers("暴击瞬间") + timers("延迟"), 0);
    // Without a world nothing shows.
    sceneEffectHooks().layer = nullptr;
    FUN_Shader_FS();
    frames(5, 0.1f);
}

TEST_F(LightSweeps, WhirlOverCapturesEndsOnItsThirtySecondFrame) {
    engine::Ref<engine::Node> parent = engine::Node::create();
    scene->addChild(parent.get());
    Test_XW(parent.get(), 0.4, 0.6, 0.2, 0.3);
    engine::Node* first = capture(parent.get());
    ASSERT_NE(first, nullptr);
    // The start values are sent by the call itself, before any frame has run.
    EXPECT_FLOAT_EQ(uniform(ShaderKey::XW, "time"), 0.3f);
    EXPECT_FLOAT_EQ(uniform(ShaderKey::XW, "framsA"), 0.4f);
    // Only the id is kept, because the first picture is replaced on the next frame and its pointer
    // must not be used after that.
    const uint64_t firstId = first->id();
    frames60(1);
    engine::Node* second = capture(parent.get());
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second->id(), firstId);
    // The given start time of 0.3 serves only the first picture. From the first frame on, the time
    // follows the whirl's own count.
    EXPECT_FLOAT_EQ(uniform(ShaderKey::XW, "time"), 0.017f);
    EXPECT_FLOAT_EQ(uniform(ShaderKey::XW, "LenthA"), 0.18f);
    frames60(30);
    EXPECT_NE(capture(parent.get()), nullptr);
    // Each new capture replaces the one before it, so the pictures do not pile up on the parent.
    // This is frame 31, the last one that shows a picture.
    EXPECT_EQ(parent->getChildrenCount(), 1u);
    frames60(1);
    EXPECT_EQ(capture(parent.get()), nullptr);
    EXPECT_EQ(timers("超级特效"), 0);
}

TEST_F(LightSweeps, GridDistortionsOfTheFourKinds) {
    struct Case {
        int kind;
        const char* effect;
        int columns, rows;
        float seconds;
        std::map<std::string, float> parameters;
    };
    const Case cases[] = {
        {0, "waves", 5, 5, 50, {{"waves", 15}, {"amplitude", 5}, {"horizontal", 1}, {"vertical", 1}}},
        {1, "twirl", 50, 50, 15, {{"x", 50}, {"y", 50}, {"twirls", 5}, {"amplitude", 0.08f}}},
        {2, "fade out down tiles", 50, 50, 1, {}},
        {3, "split rows", 1, 150, 10, {{"rows", 150}}}};
    for (const Case& c : cases) {
        for (bool forever : {false, true}) {
            // The trace number joins both loops: 21 is kind 2 repeating forever, and 20 is kind 2
            // run once.
            SCOPED_TRACE(c.kind * 10 + forever);
            engine::Ref<engine::Sprite> inner = engine::Sprite::create();
            engine::Ref<engine::GridNode> grid = Create_3D_LL(inner.get(), c.kind, forever);
            EXPECT_EQ(inner->getParent(), grid.get());
            scene->addChild(grid.get());
            // Every frame is a tenth of the effect's duration, so five frames land at half
            // progress, whether the effect lasts 1 s or 50 s.
            frames(5, c.seconds / 10);
            EXPECT_EQ(grid->record().effect, c.effect);
            EXPECT_EQ(grid->record().parameters, c.parameters);
            EXPECT_NEAR(grid->record().progress, 0.5, 1e-3);
            ASSERT_NE(grid->grid(), nullptr);
            EXPECT_EQ(grid->grid()->columns, c.columns);
            EXPECT_EQ(grid->grid()->rows, c.rows);
            frames(7, c.seconds / 10);
            // Twelve tenths have now passed. The single run is over and has no action left, while
            // the repeating one is 0.2 into its second round.
            EXPECT_EQ(engine::numberOfRunningActions(grid.get()), forever ? 1u : 0u);
            if (forever) {
                EXPECT_NEAR(grid->record().progress, 0.2, 1e-3);
            }
            grid->removeFromParent();
        }
    }
    EXPECT_EQ(log.count("error:未知的网格特效:7"), 0);
    // An unknown kind still returns a grid node, so the caller gets a usable node that simply has
    // no action running.
    engine::Ref<engine::GridNode> none = Create_3D_LL(node.get(), 7);
    EXPECT_EQ(engine::numberOfRunningActions(none.get()), 0u);
    EXPECT_EQ(log.count("error:未知的网格特效:7"), 1);
}

TEST_F(LightSweeps, SwitchedOffEntriesDoNothing) {
    FUN_Shader_MIZI(node.get(), 1, 2);
    EXPECT_EQ(log.count("error:MIZI特效已禁用"), 1);
    EXPECT_EQ(node->getShaderProgram(), nullptr);
    ShutDownShader();
    ShutDownShader();
    // The requests are only counted. The exact 2 holds only if the counter was 0 when this test
    // began.
    EXPECT_EQ(Shader_ShutDownRequests, 2);
    FUN_CreateParticle();
    FUN_AddDebugMSG("x", 1);
    EXPECT_EQ(node->getShaderProgram(), nullptr);
}

TEST_F(LightSweeps, GlobeWhirlShowsAnUprightPictureThenGoes) {
    engine::Ref<engine::Node> panel = engine::Node::create();
    scene->addChild(panel.get());
    int done = 0;
    // Two 960 x 640 passes: the panel, then the first picture centred and upright.
    std::vector<uint64_t> passes;
    engine::RenderTexture::setCaptureHandler(
        [&](engine::RenderTexture& target, engine::Node& source) {
            EXPECT_EQ(target.getContentSize(), (engine::Size{960, 640}));
            passes.push_back(source.id());
            if (passes.size() == 2) {
                EXPECT_EQ(source.getPosition(), (engine::Vec2{480, 320}));
                EXPECT_EQ(source.getRotationSkewX(), 0);
            }
        });
    MMR_GLOBE_XUANWO(panel.get(), [&] { ++done; }, 0.25);
    // Both passes happen inside the call, so the handler can be cleared right after it, before the
    // locals it refers to are gone.
    engine::RenderTexture::setCaptureHandler(nullptr);
    ASSERT_EQ(passes.size(), 2u);
    EXPECT_EQ(passes[0], panel->id());
    ASSERT_EQ(panel->getChildrenCount(), 1u);
    auto* shown = dynamic_cast<engine::Sprite*>(panel->getChildren()[0].get());
    ASSERT_NE(shown, nullptr);
    // The picture is added to the panel it was taken from, at the capture order and centred on the
    // 960 by 640 screen.
    EXPECT_EQ(shown->getLocalZOrder(), kCaptureOrder);
    EXPECT_EQ(shown->getPosition(), (engine::Vec2{480, 320}));
    EXPECT_EQ(shown->getShaderProgram(), ShaderControl(ShaderKey::XW));
    // The given 0.25 becomes framsA, while framsB has the default 0.5.
    EXPECT_FLOAT_EQ(uniform(ShaderKey::XW, "framsA"), 0.25f);
    EXPECT_FLOAT_EQ(uniform(ShaderKey::XW, "framsB"), 0.5f);
    ASSERT_TRUE(shown->getTexture());
    EXPECT_EQ(shown->getTexture()->pixelsWide(), 960);
    EXPECT_EQ(shown->getTexture()->pixelsHigh(), 640);
    // The whirl lasts about a second. It is still up after 59 frames, and after 62 the picture is
    // gone and the callback has run once.
    frames60(59);
    EXPECT_EQ(panel->getChildrenCount(), 1u);
    EXPECT_EQ(done, 0);
    frames60(3);
    EXPECT_EQ(panel->getChildrenCount(), 0u);
    EXPECT_EQ(done, 1);
    // Without a panel, and here without a callback, the call must simply return.
    MMR_GLOBE_XUANWO(nullptr);
}

}  // namespace
