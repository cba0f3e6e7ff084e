// The effects on the window backend: every shipped look program builds, and the stored
// pictures of the looks on sprites and widgets, the cooldown wipe, the tint codes, the frames
// of animations (direct, mirrored, pointed, an enlarged alternative sheet) and an emitter with
// a fixed seed.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "client/effects/ActorAnimation.h"
#include "client/effects/Animation.h"
#include "client/effects/CooldownWipe.h"
#include "client/effects/Fades.h"
#include "client/effects/NodeLooks.h"
#include "client/effects/Particles.h"
#include "client/effects/ShaderRegistry.h"
#include "client/frame/ImageCache.h"
#include "client/frame/StateReset.h"
#include "client/frame/Timer.h"
#include "engine/core/MainQueue.h"
#include "engine/node/Sprite.h"
#include "engine/shader/ShaderProgram.h"
#include "engine/texture/TextureCache.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "render/RenderFixture.h"
#include "support/LogCapture.h"

using namespace engine;
using rendertest::Image;

namespace {

// The client (the effects layer among it) fresh for a test, and fresh again after it.
class Effects {
public:
    Effects() {
        reset();
        client::loadTimerFacility();
    }
    ~Effects() { reset(); }
    static void reset() { client::resetClientState(); }
};

class render_looks : public rendertest::RenderFixture {
protected:
    Effects effects;
};

TEST_F(render_looks, EveryShippedLookProgramBuilds) {
    std::vector<client::ShaderProgramPtr> programs;
    for (std::string_view key : client::shaderKeys())
        programs.push_back(client::ShaderControl(key));
    for (auto kind : {std::optional<int>(1), std::optional<int>(2), std::optional<int>()}) {
        programs.push_back(client::ShaderCD_CONTROL(kind, 30));
    }
    programs.push_back(client::buildLookProgram("VS_CLOSE_LL.fx", "PS_WT_LL.fx"));
    programs.push_back(client::buildLookProgram("VS_FIX_LL.fx", "PS_FIX_LL.fx"));
    const std::string square =
        rendertest::saveAsset("look-square.png", rendertest::solid(8, 8, {200, 120, 60, 255}));
    float x = 4;
    for (const client::ShaderProgramPtr& p : programs) {
        Ref<Sprite> s = Sprite::create(square);
        s->setPosition(x, 8);
        s->setShaderProgram(p);
        scene->addChild(s.get());
        x += 10;
    }
    testsupport::LogCapture log;
    render(static_cast<int>(x) + 4, 16);
    EXPECT_EQ(log.count("does not build"), 0);
    for (const std::string& line : log.lines()) {
        EXPECT_EQ(line.find("shader"), std::string::npos) << line;
    }
}

// A 48 x 48 icon: a rounded orange square with a white notch at its top-left corner and a
// blue bar at its bottom, inside a transparent margin that outlines and glows can use.
std::string icon() {
    static const std::string path = [] {
        Image image(48, 48);
        for (int y = 0; y < 48; ++y) {
            for (int x = 0; x < 48; ++x) {
                const int dx = std::max({8 - x, x - 39, 0}), dy = std::max({8 - y, y - 39, 0});
                if (dx * dx + dy * dy > 4 || x < 6 || y < 6 || x > 41 || y > 41) continue;
                Color4B c{235, 140, 40, 255};
                if (x < 16 && y < 16) c = {255, 255, 255, 255};
                if (y > 32) c = {40, 90, 220, 255};
                image.set(x, y, c);
            }
        }
        return rendertest::saveAsset("look-icon.png", image);
    }();
    return path;
}

constexpr int kCell = 56;
constexpr int kColumns = 6;

// The centre of cell i of a grid `rows` high, filled row by row from the top.
Vec2 cell(size_t i, int rows) {
    return {
        kCell / 2.0f + static_cast<float>(i % kColumns) * kCell,
        static_cast<float>(rows * kCell) - kCell / 2.0f - static_cast<float>(i / kColumns) * kCell};
}

// Every look of the table, in the order the pictures show them.
const std::vector<std::function<void(Node*)>>& looks() {
    static const std::vector<std::function<void(Node*)>> all = {
        [](Node* n) { client::FUN_Shader_Close(n); },
        [](Node* n) { client::FUN_Shader_HD(n); },
        [](Node* n) { client::FUN_Shader_Paint(n); },
        [](Node* n) { client::FUN_Shader_MiaoBian(n, 1, true); },
        [](Node* n) { client::FUN_Shader_MiaoBian(n, 2, true); },
        [](Node* n) { client::FUN_Shader_MiaoBian(n, 3, true); },
        [](Node* n) { client::FUN_Shader_MiaoBian(n, 4, true); },
        [](Node* n) { client::FUN_Shader_MiaoBian(n, 5, true); },
        // Half way up its pulse after the 24 frames the picture waits: sin v = 0.
        [](Node* n) { client::FUN_Shader_Shine(n, 3.14159265 + 24 * 0.03, 0.03); },
        [](Node* n) { client::FUN_Shader_Point_W(n); },
        [](Node* n) { client::FUN_Shader_Point_R(n); },
        [](Node* n) { client::FUN_Shader_Point_G(n); },
        [](Node* n) { client::FUN_Shader_Point_B(n); },
        [](Node* n) { client::FUN_Shader_Point_Y(n); },
        [](Node* n) { client::FUN_Shader_Cir(n, 90, true); },
        [](Node* n) { client::FUN_Shader_CutY(n, 50); },
        [](Node* n) { client::FUN_Shader_Cut_Cir(n); },
        [](Node* n) { client::FUN_Shader_Water(n); },
    };
    return all;
}

}  // namespace

// Every look on a sprite and on a widget (an image view): plain, grey, inactive, the five
// outline colours, a shine mid-pulse, the five glows, circular progress at 90 degrees, the
// cut-off at 50, the cut-out and water; then a label with the glyph outline.
TEST_F(render_pictures, Looks) {
    Effects effects;
    client::FUN_Shader_Admin_Init();
    for (bool widgets : {false, true}) {
        SCOPED_TRACE(widgets);
        scene->removeAllChildren();
        const int rows = 4;
        size_t i = 0;
        for (const auto& look : looks()) {
            Ref<Node> n;
            if (widgets) {
                n = ImageView::create(icon());
            } else {
                n = Sprite::create(icon());
            }
            n->setAnchorPoint({0.5f, 0.5f});
            n->setPosition(cell(i++, rows));
            scene->addChild(n.get());
            look(n.get());
        }
        // The glyph outline on a label over a light panel, where its dark edge shows.
        Ref<Layout> panel = Layout::create({kCell * 2.0f, kCell - 8.0f});
        panel->setBackGroundColorType(Layout::BackGroundColorType::Solid);
        panel->setBackGroundColor({200, 205, 215});
        panel->setAnchorPoint({0.5f, 0.5f});
        panel->setPosition(cell(i, rows) + Vec2{kCell / 2.0f, 0});
        scene->addChild(panel.get());
        Ref<Text> label = Text::create("描边", Text::kDefaultFont, 26);
        label->setTextColor({255, 230, 160, 255});
        label->setAnchorPoint({0.5f, 0.5f});
        label->setPosition(cell(i, rows) + Vec2{kCell / 2.0f, 0});
        scene->addChild(label.get());
        client::FUN_Shader_MiaoBian(label.get(), -1, true);
        // The pulse near its top, the shine half way up, the water a little rippled.
        frames(24);
        rendertest::expectPicture(widgets ? "looks_widget" : "looks_sprite",
                                  render(kColumns * kCell, rows * kCell));
    }
}

// The cooldown wipe at a quarter, a half and three quarters, and in its flash.
TEST_F(render_pictures, LooksCooldownWipe) {
    Effects effects;
    std::vector<Ref<ImageView>> icons;
    for (int i = 0; i < 4; ++i) {
        Ref<ImageView> v = ImageView::create(icon());
        v->setAnchorPoint({0.5f, 0.5f});
        v->setPosition(cell(static_cast<size_t>(i), 1));
        scene->addChild(v.get());
        icons.push_back(v);
    }
    // The flash a quarter of a second past the end, when it is brightest.
    client::FUN_Shader_CD(icons[3].get(), 0, 43);
    frames(14);
    // Periods of their own, so that each wipe keeps its own angle.
    client::FUN_Shader_CD(icons[0].get(), 10 + 1.0 / 60, 40);
    client::FUN_Shader_CD(icons[1].get(), 20.5 + 1.0 / 60, 41);
    client::FUN_Shader_CD(icons[2].get(), 31.5 + 1.0 / 60, 42);
    frames(1);
    rendertest::expectPicture("looks_wipe", render(4 * kCell, kCell));
}

// The tint codes 0 to 9 on the icon, and 10, which changes nothing.
TEST_F(render_pictures, LooksTints) {
    Effects effects;
    for (int code = 0; code <= 10; ++code) {
        Ref<Sprite> s = Sprite::create(icon());
        s->setAnchorPoint({0.5f, 0.5f});
        s->setPosition(cell(static_cast<size_t>(code), 2));
        scene->addChild(s.get());
        client::FUN_3D_Eff(s.get(), code);
    }
    rendertest::expectPicture("looks_tints", render(kColumns * kCell, 2 * kCell));
}

namespace {

// Frames until every frame sprite under the scene shows its sheet.
void awaitSheets(const std::function<void(int)>& step, Node* scene) {
    for (int i = 0; i < 200; ++i) {
        step(1);
        textureCache().waitIdle();
        mainQueue().drain();
        bool all = true;
        for (const auto& root : scene->getChildren()) {
            auto* s = dynamic_cast<Sprite*>(root->getChildByTag(client::kAnimationSpriteTag));
            all = all && s && s->getTexture() &&
                  s->getTexture()->key().find("NewEffect") != std::string::npos;
        }
        if (all) return;
    }
    ADD_FAILURE() << "the sheets did not arrive";
}

}  // namespace

// A body's run facing right at frames 1, 2 and 3; facing left (drawn from the right-facing
// sheet, mirrored) at frame 2; a skill effect pointed down and up-left from its undirected
// sheet; and an enlarged alternative sheet.
TEST_F(render_pictures, AnimationFrames) {
    Effects effects;
    ASSERT_TRUE(client::loadEffectAniTable("res/NewEffect/Effect_LL_Ani_3.json"));
    ASSERT_TRUE(client::loadEffectAniTable("res/NewEffect/Effect_LL_Ani_4.json",
                                           client::FrameTable::Second));
    struct Play {
        const char* name;
        int frame;
        bool pointed;
        Vec2 at;
    };
    const Play plays[] = {
        {"Role_Action/201002/201002_run/A2", 1, false, {70, 330}},
        {"Role_Action/201002/201002_run/A2", 2, false, {190, 330}},
        {"Role_Action/201002/201002_run/A2", 3, false, {310, 330}},
        {"Role_Action/201002/201002_run/A6", 2, false, {430, 330}},
        {"Skill_Action/43031_bomb/A4", 1, true, {80, 110}},
        {"Skill_Action/43031_bomb/A7", 1, true, {230, 110}},
        {"Skill_Action/43003_bomb", 1, false, {410, 110}},
    };
    // Each play under a tag of its own, held still until the sheets have arrived.
    std::vector<client::AnimationOwner> tags;
    for (size_t i = 0; i < std::size(plays); ++i) {
        const Play& p = plays[i];
        tags.emplace_back("play-" + std::to_string(i));
        client::Animation_Plus_Pause(tags.back());
        // Fixed-period plays of period 0 step once a frame; the others stay on frame 1.
        Ref<Node> root = p.frame == 1
                             ? client::loadAnimation_Plus_s(p.name, 0.5, 0.5, -1, true, tags.back(),
                                                            nullptr, {}, false, p.pointed)
                             : client::loadAnimation(p.name, -1, tags.back(), nullptr, 0);
        ASSERT_TRUE(root) << p.name;
        root->setPosition(p.at);
        scene->addChild(root.get());
    }
    awaitSheets([this](int n) { frames(n); }, scene.get());
    for (size_t i = 0; i < std::size(plays); ++i) {
        if (plays[i].frame == 1) continue;
        client::Animation_Plus_Play(tags[i]);
        frames(plays[i].frame - 1);
        client::Animation_Plus_Pause(tags[i]);
    }
    rendertest::expectPicture("anim_frames", render(520, 440));
}

// The fire emitter with a fixed seed, a second into its run.
TEST_F(render_pictures, AnimationParticles) {
    Effects effects;
    client::seedParticleRandom(5);
    Ref<Node> fire = client::Create_Particle("火焰");
    ASSERT_TRUE(fire);
    fire->setPosition(0, 20);
    scene->addChild(fire.get());
    frames(60);
    rendertest::expectPicture("anim_particles", render(480, 320));
}
