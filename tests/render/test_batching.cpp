// Draw batching in the window backend: small pictures share an atlas page, so sprites of
// different pictures draw together; plain and additive images draw together; what overlaps
// keeps the tree's order across draws that cannot join; what lies outside the design area
// is not drawn; a sprite fills only the part of its frame that holds anything.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/node/Sprite.h"
#include "engine/platform/Files.h"
#include "engine/sdl/Coverage.h"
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

TEST_F(render_batching, ADrawGivenInPiecesShowsWhatItShowsWhole) {
    // 40 translucent squares of one draw, each over the one before: the order shows.
    for (int i = 0; i < 40; ++i) {
        square(2.5f * i, static_cast<float>(i % 3) * 10,
               {static_cast<uint8_t>(i * 6), static_cast<uint8_t>(255 - i * 6),
                static_cast<uint8_t>(i % 2 ? 200 : 40), 160});
    }
    // Mesa's software renderer, which the picture tests draw on, is given pieces of 16 quads.
    EXPECT_EQ(backend->renderer().drawPiece(), 96u);
    const Image pieces = render(128, 64);
    EXPECT_EQ(backend->renderer().drawCalls(), 1);
    EXPECT_EQ(backend->renderer().glDrawCalls(), 3) << "240 indices in pieces of 96";
    backend->renderer().setDrawPiece(0);
    const Image whole = render(128, 64);
    backend->renderer().setDrawPiece(96);
    EXPECT_EQ(backend->renderer().drawCalls(), 1);
    EXPECT_EQ(backend->renderer().glDrawCalls(), 1);
    ASSERT_EQ(pieces.rgba.size(), whole.rgba.size());
    EXPECT_TRUE(pieces.rgba == whole.rgba);
    EXPECT_NE(at(pieces, 50, 10), (Color4B{0, 0, 0, 255})) << "the squares show";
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

namespace {

// A 32 x 24 picture, all zero but for a soft-edged patch off its middle: an opaque 3 x 2 core
// with half-transparent texels round it.
Image patchPicture() {
    Image p(32, 24);
    for (int y = 5; y <= 9; ++y) {
        for (int x = 19; x <= 23; ++x) {
            const bool core = y >= 6 && y <= 7 && x >= 20 && x <= 22;
            p.set(x, y, core ? Color4B{200, 40, 90, 255} : Color4B{30, 160, 220, 100});
        }
    }
    return p;
}

}  // namespace

TEST(render_coverage, MarksTheBlocksWithAnythingToDrawGrownByOnePixel) {
    const Image p = patchPicture();
    const sdl::Coverage map(p.width, p.height, p.rgba.data());
    EXPECT_FALSE(map.full());
    struct Case {
        Rect asked;
        std::optional<Rect> answer;
    };
    // Texels 19..23 x 5..9, grown by one to 18..24 x 4..10: blocks 16..28 x 4..12.
    const Case cases[] = {
        {{0, 0, 32, 24}, Rect{16, 4, 12, 8}},
        {{20, 6, 2, 2}, Rect{20, 6, 2, 2}},        // inside the patch: all of it
        {{0, 0, 16, 24}, std::nullopt},            // left of it: nothing to draw
        {{0, 12, 32, 12}, std::nullopt},           // below it
        {{17, 0, 15, 24}, Rect{17, 4, 11, 8}},     // trimmed to the asked edge
        {{-4, 0, 20, 24}, Rect{-4, 0, 20, 24}},    // past the picture: its edge repeats there
        {{0, 0, 40, 24}, Rect{0, 0, 40, 24}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(map.visibleIn(c.asked), c.answer)
            << c.asked.minX() << "," << c.asked.minY() << " " << c.asked.size.width << "x"
            << c.asked.size.height;
        EXPECT_EQ(map.visibleIn(c.asked), c.answer) << "asked again";
    }
    const Image opaque = rendertest::solid(8, 8, {1, 2, 3, 255});
    const sdl::Coverage whole(opaque.width, opaque.height, opaque.rgba.data());
    EXPECT_TRUE(whole.full());
    EXPECT_EQ(whole.visibleIn({2, 2, 4, 4}), (Rect{2, 2, 4, 4}));
}

// Frames trimmed to what they hold draw the picture exactly as the whole frame does: the
// same sprites under a program of their own (which is never trimmed) give the same pixels,
// flipped, scaled up, rotated and in a frame that is part of the picture.
TEST_F(render_batching, TrimmedFramesDrawWhatTheWholeFrameDraws) {
    std::ofstream(root_ / "src/effect3D/PS_TEST_SAME.fx") << R"(
precision mediump float;
uniform sampler2D u_texture;
varying vec2 v_texCoord;
varying vec4 v_color;
void main() { gl_FragColor = texture2D(u_texture, v_texCoord) * v_color; }
)";
    const std::string file = rendertest::saveAsset("patch.png", patchPicture());
    auto draw = [&](bool ownProgram) {
        scene->removeAllChildren();
        Ref<Sprite> ground = Sprite::create(rendertest::saveAsset(
            "ground.png", rendertest::solid(128, 64, {90, 90, 40, 255})));
        ground->setAnchorPoint({0, 0});
        scene->addChild(ground.get());
        struct Placed {
            float x, y, scale, rotation;
            bool flipX, flipY;
            bool part;
        };
        const Placed placed[] = {{0, 0, 1, 0, false, false, false},
                                 {30, 0, 1, 0, true, false, false},
                                 {60, 0, 1, 0, false, true, true},
                                 {90, 0, 1, 30, true, true, false},
                                 {-40, 0, 2.5f, 0, false, false, false},
                                 {20, 10, 1.5f, 0, false, false, true}};
        for (const Placed& p : placed) {
            Ref<Sprite> s = Sprite::create(file);
            if (p.part) s->setTextureRect({16, 3, 12, 10});
            s->setAnchorPoint({0, 0});
            s->setPosition(p.x, p.y);
            s->setScale(p.scale);
            s->setRotation(p.rotation);
            s->setFlippedX(p.flipX);
            s->setFlippedY(p.flipY);
            s->setOpacity(220);
            if (ownProgram) {
                s->setShaderProgram(ShaderProgram::create("src/effect3D/VS_CLOSE_LL.fx",
                                                          "src/effect3D/PS_TEST_SAME.fx"));
            }
            scene->addChild(s.get());
        }
        return render(128, 64);
    };
    const Image trimmed = draw(false);
    const Image whole = draw(true);
    int differing = 0, patchPixels = 0;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 128; ++x) {
            const Color4B a = trimmed.at(x, y), b = whole.at(x, y);
            if (b != Color4B{90, 90, 40, 255}) ++patchPixels;
            const int d = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
            if (d > 2) ++differing;
        }
    }
    EXPECT_GT(patchPixels, 60) << "the patches are drawn";
    EXPECT_EQ(differing, 0);
}

TEST_F(render_batching, AFrameAfterAChangeDrawsTheChangeAndWhatStoodStill) {
    // Drawn, then changed in ways a sprite's quad depends on (its parent moved, its own
    // colour, part of the picture and flip), then drawn again: the frame shows what a
    // renderer drawing the scene for the first time shows.
    Ref<Node> group = Node::create();
    scene->addChild(group.get());
    const std::string file = rendertest::saveAsset("reuse-halves.png", [] {
        Image halves = rendertest::solid(16, 16, {255, 0, 0, 255});
        for (int y = 0; y < 16; ++y) {
            for (int x = 8; x < 16; ++x) halves.set(x, y, {0, 0, 255, 255});
        }
        return halves;
    }());
    Ref<Sprite> moved = Sprite::create(file);
    moved->setAnchorPoint({0, 0});
    group->addChild(moved.get());
    square(60, 30, {0, 255, 0, 255});  // stands still
    Ref<Sprite> tinted = square(90, 30, {255, 255, 255, 255});
    Ref<Sprite> cut = Sprite::create(file);
    cut->setAnchorPoint({0, 0});
    cut->setPosition(100, 0);
    scene->addChild(cut.get());
    render(128, 64);
    const Image first = render(128, 64);
    EXPECT_EQ(first.at(2, 56), (Color4B{255, 0, 0, 255}));
    EXPECT_EQ(at(first, 60, 30), (Color4B{0, 255, 0, 255}));

    group->setPosition(20, 10);
    tinted->setColor({255, 0, 0});
    cut->setTextureRect({8, 0, 8, 16});
    moved->setFlippedX(true);
    const Image second = render(128, 64);
    EXPECT_EQ(at(second, 0, 0), (Color4B{0, 0, 0, 255})) << "nothing left where it was";
    EXPECT_EQ(second.at(22, 46), (Color4B{0, 0, 255, 255})) << "moved with its parent, flipped";
    EXPECT_EQ(at(second, 60, 30), (Color4B{0, 255, 0, 255})) << "what stood still";
    EXPECT_EQ(at(second, 90, 30), (Color4B{255, 0, 0, 255})) << "its new colour";
    EXPECT_EQ(second.at(102, 56), (Color4B{0, 0, 255, 255})) << "its new part of the picture";

    // A renderer that never drew the scene draws the same picture.
    sdl::Renderer fresh;
    EXPECT_TRUE(fresh.renderImage(scene.get(), {0, 0, 128, 64}, 128, 64).rgba == second.rgba);
}

TEST_F(render_batching, ChildrenDrawnTogetherShowWhatTheyShowDrawnOneByOne) {
    // A node of particles: overlapping plain and additive sprites of two pictures, turned,
    // scaled, flipped and faded, one hidden, one off the design area, one below the node's
    // own content, and among them children that are not plain sprites (one with a look of
    // its own, one with a child), which break the run; a sprite outside the node is drawn
    // over all of it. Drawn together and one by one, the pictures are the same.
    const std::string a = rendertest::saveAsset("together-a.png", patchPicture());
    const std::string b = rendertest::saveAsset(
        "together-b.png", rendertest::solid(12, 12, {40, 200, 255, 200}));
    // On grey, so that added and blended pictures differ.
    Ref<Sprite> backdrop = Sprite::create(
        rendertest::saveAsset("together-grey.png", rendertest::solid(128, 64, {70, 70, 70, 255})));
    backdrop->setAnchorPoint({0, 0});
    scene->addChild(backdrop.get());
    Ref<Node> particles = Node::create();
    particles->setPosition(10, 6);
    particles->setRotation(8);
    scene->addChild(particles.get());
    struct Placed {
        const std::string* file;
        float x, y, scale, rotation;
        bool additive, flip, hidden;
        int z, opacity;
    };
    const Placed placed[] = {
        {&a, 0, 0, 1, 0, false, false, false, 0, 255},
        {&b, 6, 4, 1.5f, 20, true, false, false, 0, 180},
        {&a, 10, 2, 0.8f, -35, false, true, false, 0, 120},
        {&b, 14, 6, 1, 0, false, false, true, 0, 255},
        {&a, 300, 0, 1, 0, false, false, false, 0, 255},
        {&b, 4, 8, 2, 45, true, true, false, -1, 90},
        {&a, 20, 0, 1.2f, 10, false, false, false, 0, 255},
        {&b, 24, 3, 1, 0, true, false, false, 0, 255},
        {&a, 28, 5, 1, 0, false, false, false, 0, 200},
        // Sprites of one picture one after another, each differing from the one before only
        // in its flip, its blending, or (below) its part of the picture.
        {&a, 40, 10, 1, 0, false, false, false, 0, 255},
        {&a, 46, 12, 1, 0, false, true, false, 0, 255},
        {&a, 52, 14, 1, 0, true, true, false, 0, 255},
        {&a, 58, 16, 1, 0, true, true, false, 0, 255},
    };
    std::vector<Ref<Sprite>> made;
    for (const Placed& p : placed) {
        Ref<Sprite> s = Sprite::create(*p.file);
        s->setAnchorPoint({0, 0});
        s->setPosition(p.x, p.y);
        s->setScale(p.scale);
        s->setRotation(p.rotation);
        s->setFlippedX(p.flip);
        s->setVisible(!p.hidden);
        s->setOpacity(p.opacity);
        s->setColor({255, 220, 200});
        if (p.additive) s->setBlendFunc(BlendFunc::additive());
        particles->addChild(s.get(), p.z);
        made.push_back(s);
    }
    made[2]->setShaderProgram(
        ShaderProgram::create("src/effect3D/VS_CLOSE_LL.fx", "src/effect3D/PS_TEST_NEIGHBOUR.fx"));
    made[12]->setTextureRect({16, 3, 12, 10});
    Ref<Sprite> carried = Sprite::create(b);
    carried->setPosition(3, 3);
    made[6]->addChild(carried.get());
    Ref<Sprite> over = Sprite::create(a);
    over->setAnchorPoint({0, 0});
    over->setPosition(26, 8);
    scene->addChild(over.get());

    const Image oneByOne = render(128, 64);
    particles->setBatchedChildren(true);
    const Image together = render(128, 64);
    int drawn = 0;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 128; ++x) drawn += together.at(x, y) != Color4B{70, 70, 70, 255};
    }
    EXPECT_GT(drawn, 400) << "the particles are drawn";
    EXPECT_TRUE(together.rgba == oneByOne.rgba);
    // A change to one particle shows in the next frame drawn together.
    made[0]->setPosition(60, 30);
    particles->setBatchedChildren(false);
    const Image movedOneByOne = render(128, 64);
    particles->setBatchedChildren(true);
    EXPECT_TRUE(render(128, 64).rgba == movedOneByOne.rgba);
    EXPECT_FALSE(movedOneByOne.rgba == oneByOne.rgba);
}

TEST_F(render_batching, ParticlesAtOpacityZeroDrawNoQuadUnlessTheirBlendingShowsThem) {
    // Faded-out particles, blended and added, change no pixel: drawn together they make no
    // quad, so nothing is drawn for them. One whose blending adds its colour whatever its
    // alpha still shows, drawn together as one by one. The backdrop is too wide for an atlas
    // page: a texture of its own, drawn apart from the particles.
    Ref<Sprite> backdrop = Sprite::create(
        rendertest::saveAsset("faded-grey.png", rendertest::solid(1100, 64, {70, 70, 70, 255})));
    backdrop->setAnchorPoint({0, 0});
    scene->addChild(backdrop.get());
    const std::string picture =
        rendertest::saveAsset("faded.png", rendertest::solid(12, 12, {200, 120, 40, 255}));
    Ref<Node> particles = Node::create();
    scene->addChild(particles.get());
    std::vector<Ref<Sprite>> made;
    for (int i = 0; i < 6; ++i) {
        Ref<Sprite> s = Sprite::create(picture);
        s->setAnchorPoint({0, 0});
        s->setPosition(10.0f + 16 * i, 20);
        s->setOpacity(0);
        if (i % 2) s->setBlendFunc(BlendFunc::additive());
        particles->addChild(s.get());
        made.push_back(s);
    }
    const Image oneByOne = render(128, 64);
    EXPECT_EQ(backend->renderer().drawCalls(), 2) << "the backdrop, then the faded sprites";
    particles->setBatchedChildren(true);
    EXPECT_TRUE(render(128, 64).rgba == oneByOne.rgba);
    EXPECT_EQ(backend->renderer().drawCalls(), 1) << "the backdrop alone";

    made[2]->setBlendFunc({BlendFactor::One, BlendFactor::One});
    particles->setBatchedChildren(false);
    const Image addedOneByOne = render(128, 64);
    EXPECT_NE(at(addedOneByOne, 45, 14), (Color4B{70, 70, 70, 255})) << "its colour is added";
    particles->setBatchedChildren(true);
    EXPECT_TRUE(render(128, 64).rgba == addedOneByOne.rgba);
    EXPECT_EQ(backend->renderer().drawCalls(), 2);
}
