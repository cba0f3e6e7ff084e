// Scene effects, light sweeps, blooms, the critical-hit flash and a grid node on the window
// backend: the stored pictures of the four effect levels around a map node with one effect
// fading, a god-ray sweep half way, the four blooms and the flash; and a grid's tiles drawn
// where its action moved them.
#include <gtest/gtest.h>

#include <string>

#include "client/effects/LightSweeps.h"
#include "client/effects/SceneEffects.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/StateReset.h"
#include "client/frame/Timer.h"
#include "engine/action/GridActions.h"
#include "engine/node/GridNode.h"
#include "engine/node/Sprite.h"
#include "engine/ui/Layout.h"
#include "render/RenderFixture.h"

using namespace engine;
using rendertest::Image;

namespace {

constexpr int kWidth = 480, kHeight = 320;

// The client fresh for a test, the effects' world hooks on a layer of the test's own, and the
// visible size of the picture.
class Sweeps {
public:
    explicit Sweeps(Node* scene) {
        client::resetClientState();
        client::loadTimerFacility();
        hooks = client::sceneEffectHooks();
        visible = client::visibleSize;
        client::visibleSize = {kWidth, kHeight};
        layer = Node::create();
        scene->addChild(layer.get());
        client::sceneEffectHooks() = {.layer = [this] { return layer.get(); },
                                      .renderMap = [] { return Vec2{}; },
                                      .actorPointPos = nullptr};
    }
    ~Sweeps() {
        client::sceneEffectHooks() = hooks;
        client::visibleSize = visible;
        client::resetClientState();
    }
    Ref<Node> layer;

private:
    client::SceneEffectHooks hooks;
    Size visible;
};

Ref<Layout> box(Size size, Color3B colour) {
    Ref<Layout> b = Layout::create(size);
    b->setBackGroundColorType(Layout::BackGroundColorType::Solid);
    b->setBackGroundColor(colour);
    b->setAnchorPoint({0.5f, 0.5f});
    return b;
}

// A 64 x 64 picture: a warm square with a light band, for the sweeps and blooms to work on.
std::string picture() {
    static const std::string path = [] {
        Image image(64, 64);
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 64; ++x) {
                if (x < 4 || y < 4 || x > 59 || y > 59) continue;
                Color4B c{200, 110, 50, 255};
                if (y > 26 && y < 38) c = {250, 230, 170, 255};
                image.set(x, y, c);
            }
        }
        return rendertest::saveAsset("sweep-picture.png", image);
    }();
    return path;
}

Ref<Sprite> sprite(Vec2 at) {
    Ref<Sprite> s = Sprite::create(picture());
    s->setAnchorPoint({0.5f, 0.5f});
    s->setPosition(at);
    return s;
}

}  // namespace

// Level -1 under the map node (grey, order 11), level 0 and the depth level over it, the
// front level over all; the front one half way through its fade.
TEST_F(render_pictures, MapSceneEffects) {
    Sweeps sweeps(scene.get());
    Ref<Layout> map = box({300, 200}, {90, 100, 90});
    map->setPosition(kWidth / 2.0f, kHeight / 2.0f);
    sweeps.layer->addChild(map.get(), 11);
    struct Effect {
        int level;
        Vec2 at;
        Color3B colour;
        bool fade;
    };
    const Effect effects[] = {{-1, {110, 100}, {200, 60, 60}, false},
                              {0, {190, 130}, {60, 160, 220}, false},
                              {1, {270, 160}, {230, 200, 60}, false},
                              {1, {300, 190}, {120, 220, 120}, false},
                              {2, {370, 220}, {230, 230, 230}, true}};
    for (const Effect& e : effects) {
        client::SceneEffectPtr made =
            client::Effect_Static_AddScene(e.at, 2, e.level, e.fade);
        made->Sender->addChild(box({70, 70}, e.colour).get());
    }
    client::Effect_Static_Render({}, 64);
    // 17 ticks: the fading one at 76 of 255.
    frames(17, 0.1f);
    rendertest::expectPicture("map_scene_effects", render(kWidth, kHeight));
}

TEST_F(render_pictures, WeatherGodRayHalf) {
    Sweeps sweeps(scene.get());
    Ref<Sprite> s = sprite({kWidth / 2.0f, kHeight / 2.0f});
    s->setScale(3);
    scene->addChild(s.get());
    client::FUN_Shader_GodRay(s.get());
    frames(36, 1.0f / 60);
    rendertest::expectPicture("weather_godray_half", render(kWidth, kHeight));
}

TEST_F(render_pictures, WeatherBloomRow) {
    Sweeps sweeps(scene.get());
    for (int i = 0; i < 4; ++i) {
        Ref<Sprite> s = sprite({60 + 120.0f * static_cast<float>(i), kHeight / 2.0f});
        s->setScale(1.5f);
        scene->addChild(s.get());
        switch (i) {
            case 0:
                client::FUN_Shader_Bloom1(s.get());
                break;
            case 1:
                client::FUN_Shader_Bloom2(s.get());
                break;
            case 2:
                client::FUN_Shader_Bloom3(s.get());
                break;
            default:
                client::FUN_Shader_Bloom4(s.get());
        }
    }
    frames(10, 0.01f);
    rendertest::expectPicture("weather_bloom_row", render(kWidth, kHeight));
}

TEST_F(render_pictures, WeatherCritFlash) {
    Sweeps sweeps(scene.get());
    for (int i = 0; i < 3; ++i) {
        Ref<Sprite> s = sprite({120 + 120.0f * static_cast<float>(i), kHeight / 2.0f});
        sweeps.layer->addChild(s.get());
    }
    client::FUN_Shader_FS();
    frames(1, 1.0f / 60);
    ASSERT_NE(sweeps.layer->getChildByTag(client::kCaptureTag), nullptr);
    rendertest::expectPicture("weather_crit_flash", render(kWidth, kHeight));
}

class render_grid : public rendertest::RenderFixture {};

// A grid node draws its children through its tiles: rows split apart show each half of the
// picture moved sideways, and nothing where they stood.

TEST_F(render_grid, TilesDrawThePictureWhereTheyWereMoved) {
    Ref<GridNode> grid = GridNode::create();
    grid->setGridArea({0, 0, 100, 100});
    Ref<Layout> full = box({100, 100}, {255, 0, 0});
    full->setAnchorPoint({0, 0});
    grid->addChild(full.get());
    scene->addChild(grid.get());
    Image plain = render(200, 100);
    EXPECT_EQ(plain.at(50, 50).r, 255);
    EXPECT_EQ(plain.at(150, 50).r, 0);
    // Two rows each moved by half the width: the bottom one left, the top one right.
    runAction(grid.get(), SplitRows(1, 2));
    frames(5, 0.1f);
    Image split = render(200, 100);
    EXPECT_EQ(split.at(25, 75).r, 255);
    EXPECT_EQ(split.at(75, 75).r, 0);
    EXPECT_EQ(split.at(120, 75).r, 0);
    EXPECT_EQ(split.at(25, 25).r, 0);
    EXPECT_EQ(split.at(75, 25).r, 255);
    EXPECT_EQ(split.at(120, 25).r, 255);
}
