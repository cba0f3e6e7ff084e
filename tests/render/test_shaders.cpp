// GPU programs: one GL program per file pair shared by the program objects built from it,
// each object's own uniform values, texture uniforms on their own units, pairs that do not
// build, and sources read only from the shipped resources.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/node/Sprite.h"
#include "engine/platform/Files.h"
#include "engine/sdl/Shaders.h"
#include "engine/shader/ShaderProgram.h"
#include "engine/texture/TextureCache.h"
#include "render/RenderFixture.h"
#include "support/LogCapture.h"

using namespace engine;
using rendertest::Image;

namespace {

namespace fs = std::filesystem;

const char* const kVertex = "src/effect3D/VS_CLOSE_LL.fx";

// Draws the red of the "level" uniform, as opaque as the image.
const char* const kLevelFragment = R"(
precision mediump float;
uniform sampler2D u_texture;
uniform float level;
varying vec2 v_texCoord;
void main() { gl_FragColor = vec4(level, 0.0, 0.0, texture2D(u_texture, v_texCoord).a); }
)";

// Half of each extra texture, nothing of the node's own image.
const char* const kTwoTexturesFragment = R"(
precision mediump float;
uniform sampler2D u_texture;
uniform sampler2D u_texture2;
uniform sampler2D u_texture3;
varying vec2 v_texCoord;
void main() {
    vec4 own = texture2D(u_texture, v_texCoord);
    gl_FragColor = vec4((texture2D(u_texture2, v_texCoord) + texture2D(u_texture3, v_texCoord)).rgb * 0.5, own.a);
}
)";

class render_shaders : public rendertest::RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        // A resource folder of this test's own: the shipped programs plus the test's.
        root_ =
            fs::path(rendertest::scratchFolder()) /
            ("res-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::create_directories(root_ / "src/effect3D");
        fs::copy(fs::path(CLIENT_SOURCE_DIR) / "res/src/effect3D", root_ / "src/effect3D",
                 fs::copy_options::overwrite_existing | fs::copy_options::recursive);
        files().setResourceRoot(root_.string());
    }
    void write(const fs::path& file, const std::string& text) {
        fs::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    void ship(const std::string& name, const std::string& text) {
        write(root_ / "src/effect3D" / name, text);
    }
    // A white square sprite at a point of a 64 x 32 scene.
    Ref<Sprite> square(float x, Color4B color = {255, 255, 255, 255}) {
        static int serial = 0;
        Ref<Sprite> s = Sprite::create(rendertest::saveAsset(
            "square-" + std::to_string(++serial) + ".png", rendertest::solid(16, 16, color)));
        s->setPosition(x, 8);
        scene->addChild(s.get());
        return s;
    }
    Image draw() { return render(64, 32); }
    // The colour at the middle of the square placed at x.
    static Color4B middle(const Image& image, float x) {
        return image.at(static_cast<int>(x) + 8, 32 - 16);
    }

    fs::path root_;
};

}  // namespace

TEST_F(render_shaders, ObjectsOfOnePairShareOneGlProgramButKeepTheirOwnValues) {
    ship("PS_LEVEL.fx", kLevelFragment);
    auto dim = ShaderProgram::create(kVertex, "src/effect3D/PS_LEVEL.fx");
    auto bright = ShaderProgram::create(kVertex, "src/effect3D/PS_LEVEL.fx");
    dim->setUniformFloat("level", 0.25f);
    bright->setUniformFloat("level", 1.0f);
    Ref<Sprite> a = square(0), b = square(24), c = square(48);
    a->setShaderProgram(dim);
    b->setShaderProgram(bright);
    c->setShaderProgram(dim);  // shares dim's value

    size_t before = backend->renderer().shaders().pairCount();
    Image image = draw();
    EXPECT_EQ(backend->renderer().shaders().pairCount(), before + 1);
    EXPECT_NEAR(middle(image, 0).r, 64, 2);
    EXPECT_NEAR(middle(image, 24).r, 255, 2);
    EXPECT_NEAR(middle(image, 48).r, 64, 2);

    // A value set through one wearer shows on every node that wears the object.
    c->getShaderProgram()->setUniformFloat("level", 0.5f);
    image = draw();
    EXPECT_NEAR(middle(image, 0).r, 128, 2);
    EXPECT_NEAR(middle(image, 24).r, 255, 2);
}

TEST_F(render_shaders, AnObjectWithoutAValueDoesNotShowWhatAnotherObjectOfThePairSet) {
    ship("PS_LEVEL.fx", kLevelFragment);
    ship("PS_TWO.fx", kTwoTexturesFragment);
    auto bright = ShaderProgram::create(kVertex, "src/effect3D/PS_LEVEL.fx");
    bright->setUniformFloat("level", 1.0f);
    auto unset = ShaderProgram::create(kVertex, "src/effect3D/PS_LEVEL.fx");
    auto textured = ShaderProgram::create(kVertex, "src/effect3D/PS_TWO.fx");
    textured->setUniformTexture("u_texture2",
                                textureCache().addImage(rendertest::saveAsset(
                                    "green-2.png", rendertest::solid(4, 4, {0, 255, 0, 255}))));
    textured->setUniformTexture("u_texture3",
                                textureCache().addImage(rendertest::saveAsset(
                                    "blue-2.png", rendertest::solid(4, 4, {0, 0, 255, 255}))));
    auto plain = ShaderProgram::create(kVertex, "src/effect3D/PS_TWO.fx");
    // Drawn in this order: each object without values right after one with them.
    square(0)->setShaderProgram(bright);
    square(16)->setShaderProgram(unset);
    square(32)->setShaderProgram(textured);
    square(48, {255, 0, 0, 255})->setShaderProgram(plain);

    for (int pass = 0; pass < 2; ++pass) {  // and again, with what the last frame left
        SCOPED_TRACE(pass);
        Image image = draw();
        EXPECT_NEAR(middle(image, 0).r, 255, 2);
        EXPECT_NEAR(middle(image, 16).r, 0, 2);
        EXPECT_NEAR(middle(image, 32).g, 128, 2);
        // Its samplers read unit 0, its own red image, as in a program never given any.
        Color4B own = middle(image, 48);
        EXPECT_NEAR(own.r, 255, 2);
        EXPECT_NEAR(own.g, 0, 2);
        EXPECT_NEAR(own.b, 0, 2);
    }
}

TEST_F(render_shaders, TextureUniformsUseTheirOwnUnits) {
    ship("PS_TWO.fx", kTwoTexturesFragment);
    auto program = ShaderProgram::create(kVertex, "src/effect3D/PS_TWO.fx");
    program->setUniformTexture("u_texture2",
                               textureCache().addImage(rendertest::saveAsset(
                                   "green.png", rendertest::solid(4, 4, {0, 255, 0, 255}))));
    program->setUniformTexture("u_texture3",
                               textureCache().addImage(rendertest::saveAsset(
                                   "blue.png", rendertest::solid(4, 4, {0, 0, 255, 255}))));
    square(24, {255, 0, 0, 255})->setShaderProgram(program);
    Color4B c = middle(draw(), 24);
    EXPECT_NEAR(c.r, 0, 2);  // the node's own red image is not mixed in
    EXPECT_NEAR(c.g, 128, 2);
    EXPECT_NEAR(c.b, 128, 2);
}

TEST_F(render_shaders, APairThatDoesNotBuildIsLoggedOnceAndDrawsWithTheDefault) {
    ship("PS_BROKEN.fx", "void main() { this is not GLSL }");
    auto broken = ShaderProgram::create(kVertex, "src/effect3D/PS_BROKEN.fx");
    auto alsoBroken = ShaderProgram::create(kVertex, "src/effect3D/PS_BROKEN.fx");
    auto missing = ShaderProgram::create(kVertex, "src/effect3D/PS_NOT_SHIPPED.fx");
    Ref<Sprite> a = square(0, {200, 100, 50, 255});
    Ref<Sprite> b = square(24, {200, 100, 50, 255});
    Ref<Sprite> c = square(48, {200, 100, 50, 255});
    a->setShaderProgram(broken);
    b->setShaderProgram(alsoBroken);
    c->setShaderProgram(missing);

    testsupport::LogCapture log;
    Image first = draw();
    Image second = draw();
    EXPECT_EQ(log.count("PS_BROKEN.fx does not build"), 1);
    EXPECT_EQ(log.count("PS_NOT_SHIPPED.fx does not build"), 1);
    for (float x : {0.0f, 24.0f, 48.0f}) {
        EXPECT_EQ(middle(second, x), (Color4B{200, 100, 50, 255})) << x;
    }
    // The nodes still wear their own objects: looks compare them by identity.
    EXPECT_EQ(a->getShaderProgram(), broken);
    EXPECT_EQ(b->getShaderProgram(), alsoBroken);
}

TEST_F(render_shaders, ProgramsNeverComeFromTheUpdateFolder) {
    fs::path update = root_.parent_path() / (root_.filename().string() + "-update");
    // An update that would turn the grey look magenta, and one that brings a new pair.
    write(update / "src/effect3D/PS_HD_LL.fx",
          "precision mediump float; void main() { gl_FragColor = vec4(1.0, 0.0, 1.0, 1.0); }");
    write(update / "src/effect3D/PS_UPDATED.fx", kLevelFragment);
    files().setUpdateFolder(update.string());
    ASSERT_FALSE(files().fullPath("src/effect3D/PS_HD_LL.fx").find("-update") == std::string::npos);

    square(0, {200, 100, 50, 255})
        ->setShaderProgram(ShaderProgram::create(kVertex, "src/effect3D/PS_HD_LL.fx"));
    auto updated = ShaderProgram::create(kVertex, "src/effect3D/PS_UPDATED.fx");
    updated->setUniformFloat("level", 0);
    square(24, {200, 100, 50, 255})->setShaderProgram(updated);
    testsupport::LogCapture log;
    Image image = draw();
    Color4B grey = middle(image, 0);
    EXPECT_EQ(grey.r, grey.g);
    EXPECT_EQ(grey.g, grey.b);
    EXPECT_NEAR(grey.r, 0.299 * 200 + 0.587 * 100 + 0.114 * 50, 2);
    EXPECT_EQ(log.count("PS_UPDATED.fx does not build"), 1);
    EXPECT_EQ(middle(image, 24), (Color4B{200, 100, 50, 255}));
}

// Which pairs may draw a picture from its cell of an atlas page: those that read the image
// only where the pixel's own coordinate points, told from their text.
TEST(ShaderSources, APairReadsItsOwnTexelOnlyWhenItSamplesAtTheCoordinateItWasGiven) {
    const std::string passOn = R"(
attribute vec4 a_position;
attribute vec2 a_texCoord;
uniform mat4 u_MVPMatrix;
varying vec2 v_texCoord;
void main() { gl_Position = u_MVPMatrix * a_position; v_texCoord = a_texCoord; })";
    const std::string plain = R"(
precision mediump float;
uniform sampler2D u_texture;
varying mediump vec2 v_texCoord; // the coordinate v_texCoord
/* texture2D(u_texture, v_texCoord + vec2(0.1)) in a comment */
void main() { gl_FragColor = texture2D( u_texture , v_texCoord ) * 0.5; })";
    const struct {
        const char* what;
        std::string vertex, fragment;
        bool ownTexelOnly;
    } cases[] = {
        {"plain", passOn, plain, true},
        {"grey of the same texel, twice", passOn,
         "uniform sampler2D u_texture; varying vec2 v_texCoord; void main() { vec4 c = "
         "texture2D(u_texture, v_texCoord); gl_FragColor = c * texture2D(u_texture, "
         "v_texCoord).a; }",
         true},
        {"a neighbour's texel", passOn,
         "uniform sampler2D u_texture; varying vec2 v_texCoord; void main() { gl_FragColor = "
         "texture2D(u_texture, v_texCoord + vec2(0.01, 0.0)); }",
         false},
        {"the coordinate as a value", passOn,
         "uniform sampler2D u_texture; varying vec2 v_texCoord; void main() { gl_FragColor = "
         "texture2D(u_texture, v_texCoord) * v_texCoord.y; }",
         false},
        {"the image through another name", passOn,
         "uniform sampler2D u_texture; varying vec2 v_texCoord; void main() { vec2 p = "
         "v_texCoord; gl_FragColor = texture2D(u_texture, p); }",
         false},
        {"a moved coordinate",
         "attribute vec4 a_position; attribute vec2 a_texCoord; varying vec2 v_texCoord; "
         "void main() { gl_Position = a_position; v_texCoord = a_texCoord * 2.0; }",
         plain, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(sdl::Shaders::readsOwnTexelOnly(c.vertex, c.fragment), c.ownTexelOnly) << c.what;
    }
}
