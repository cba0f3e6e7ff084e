// Draw batching in the window backend: small pictures share an atlas page, so sprites of
// different pictures draw together; plain and additive images draw together; what overlaps
// keeps the tree's order across draws that cannot join; what lies outside the design area
// is not drawn.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/node/Sprite.h"
#include "engine/platform/Files.h"
#include "engine/shader/ShaderProgram.h"
#include "render/RenderFixture.h"

using namespace engine;
using rendertest::Image;

namespace {

namespace fs = std::filesystem;

// A look that reads a neighbouring texel, so it cannot draw from an atlas page: it shows its
// image's colour with the blue channel full.
const char* const kNeighbourFragment = R"(
precision mediump float;
uniform sampler2D u_texture;
varying vec2 v_texCoord;
varying vec4 v_color;
void main() {
    vec4 c = texture2D(u_texture, v_texCoord + vec2(0.0, 0.0001));
    gl_FragColor = vec4(c.r, c.g, 1.0, c.a) * v_color;
}
)";

class render_batching : public rendertest::RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        root_ = fs::path(rendertest::scratchFolder()) /
                ("batching-" +
                 std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::create_directories(root_ / "src/effect3D");
        fs::copy(fs::path(CLIENT_SOURCE_DIR) / "res/src/effect3D", root_ / "src/effect3D",
                 fs::copy_options::overwrite_existing | fs::copy_options::recursive);
        std::ofstream(root_ / "src/effect3D/PS_TEST_NEIGHBOUR.fx") << kNeighbourFragment;
        files().setResourceRoot(root_.string());
    }
    // A 16 x 16 sprite of one colour with its bottom-left corner at (x, y).
    Ref<Sprite> square(float x, float y, Color4B color) {
        static int serial = 0;
        Ref<Sprite> s = Sprite::create(rendertest::saveAsset(
            "batch-" + std::to_string(++serial) + ".png", rendertest::solid(16, 16, color)));
        s->setAnchorPoint({0, 0});
        s->setPosition(x, y);
        scene->addChild(s.get());
        return s;
    }
    // The colour 8 pixels right of and above a point of the scene (y up), in a picture of
    // the 128 x 64 design area.
    static Color4B at(const Image& image, float x, float y) {
        return image.at(static_cast<int>(x) + 8, 64 - static_cast<int>(y) - 8);
    }

    fs::path root_;
};

}  // namespace

TEST_F(render_batching, SpritesOfDifferentSmallPicturesAndBlendsDrawInOneCall) {
    const Color4B colors[] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}};
    for (int i = 0; i < 6; ++i) square(20.0f * i, 0, colors[i % 3]);
    // An additive half-green square over the first red one, and a plain one beyond.
    Ref<Sprite> glow = square(0, 0, {0, 255, 0, 128});
    glow->setBlendFunc(BlendFunc::additive());
    square(0, 30, {255, 255, 255, 255});
    const Image image = render(128, 64);
    EXPECT_EQ(backend->renderer().drawCalls(), 1);
    EXPECT_EQ(at(image, 20, 0), colors[1]);
    EXPECT_EQ(at(image, 40, 0), colors[2]);
    const Color4B added = at(image, 0, 0);
    EXPECT_EQ(added.r, 255);
    EXPECT_NEAR(added.g, 128, 2) << "half the green added onto the red";
    EXPECT_EQ(added.b, 0);
    EXPECT_EQ(at(image, 0, 30), (Color4B{255, 255, 255, 255}));
}

TEST_F(render_batching, WhatOverlapsKeepsTheTreeOrderAcrossDrawsThatCannotJoin) {
    // Red, then a look over it, then green over both: green ends on top where all three
    // meet, though red and green could share a draw.
    square(0, 0, {255, 0, 0, 255});
    Ref<Sprite> looked = square(4, 0, {0, 0, 0, 255});
    looked->setShaderProgram(
        ShaderProgram::create("src/effect3D/VS_CLOSE_LL.fx", "src/effect3D/PS_TEST_NEIGHBOUR.fx"));
    square(8, 0, {0, 255, 0, 255});
    // Apart from the rest, a red and a green that can join the first two draws.
    square(60, 30, {255, 0, 0, 255});
    square(90, 30, {0, 255, 0, 255});
    const Image image = render(128, 64);
    EXPECT_EQ(backend->renderer().drawCalls(), 3);
    EXPECT_EQ(image.at(2, 56), (Color4B{255, 0, 0, 255})) << "red alone";
    EXPECT_EQ(image.at(6, 56), (Color4B{0, 0, 255, 255})) << "the look over red";
    EXPECT_EQ(image.at(14, 56), (Color4B{0, 255, 0, 255})) << "green over the look";
    EXPECT_EQ(at(image, 60, 30), (Color4B{255, 0, 0, 255}));
    EXPECT_EQ(at(image, 90, 30), (Color4B{0, 255, 0, 255}));
}

TEST_F(render_batching, WhatLiesOutsideTheDesignAreaIsNotDrawn) {
    square(-40, 0, {255, 0, 0, 255});
    square(200, 0, {255, 0, 0, 255});
    render(128, 64);
    EXPECT_EQ(backend->renderer().drawCalls(), 0);
    square(120, 0, {0, 255, 0, 255});  // half inside
    const Image image = render(128, 64);
    EXPECT_EQ(backend->renderer().drawCalls(), 1);
    EXPECT_EQ(image.at(124, 56), (Color4B{0, 255, 0, 255}));
}

TEST_F(render_batching, APartReachingPastItsPictureShowsThePicturesEdgeNotItsNeighbours) {
    // Two pictures packed side by side; the first drawn with a texture rectangle twice its
    // width, as a sheet frame past the sheet's edge would be.
    Ref<Sprite> red = square(0, 0, {255, 0, 0, 255});
    square(0, 40, {0, 255, 0, 255});
    red->setTextureRect({0, 0, 32, 16});
    const Image image = render(128, 64);
    EXPECT_EQ(image.at(4, 56), (Color4B{255, 0, 0, 255}));
    EXPECT_EQ(image.at(26, 56), (Color4B{255, 0, 0, 255})) << "the edge, clamped";
}
