// Sprites, nine-slice sprites and render targets.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/node/RenderTexture.h"
#include "engine/node/Scale9Sprite.h"
#include "engine/node/Sprite.h"
#include "engine/platform/Files.h"
#include "engine/texture/TextureCache.h"
#include "support/EngineFixture.h"
#include "support/ImageHeaders.h"
#include "support/LogCapture.h"

namespace fs = std::filesystem;
using namespace engine;

namespace {

using testsupport::pngHeader;

// Gives each sprite test a temporary resource folder with two small images, 48x32 and 30x30, so
// that expected sizes and slices can be worked out by hand. The tests load these through the
// shared texture cache, then check sizes, texture rectangles, slices, placeholders and captures.
// Set-up runs the engine fixture first and then redirects the global resource root; tear-down
// undoes this in reverse order. Tests of absent images take a fresh name from the fixture, since
// the cache logs a path once per process.
class SpriteTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The process id and test name together keep test processes running side by side out of
        // each other's folders.
        dir_ = fs::temp_directory_path() /
               ("sprite-test-" + std::to_string(getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_ / "ui");
        std::ofstream(dir_ / "ui/icon.png", std::ios::binary) << pngHeader(48, 32);
        std::ofstream(dir_ / "ui/panel.png", std::ios::binary) << pngHeader(30, 30);
        // The root is global to the process, so the old value is saved before the switch for
        // TearDown to put back.
        previousRoot_ = files().resourceRoot();
        files().setResourceRoot(dir_.string());
    }
    void TearDown() override {
        files().setResourceRoot(previousRoot_);
        fs::remove_all(dir_);
        EngineFixture::TearDown();
    }
    // A file name not used before in this process, so the cache's once-per-path log is fresh.
    std::string missing(const std::string& what) const {
        // Static, so the number goes on rising across tests although each test gets a new fixture
        // object.
        static int serial = 0;
        return "ui/missing-" + what + "-" + std::to_string(++serial) + ".png";
    }

    fs::path dir_;
    std::string previousRoot_;
};

TEST_F(SpriteTest, FromFileTakesTheImageSizeAndAMissingFileGivesNothingLoggedOnce) {
    Ref<Sprite> s = Sprite::create("ui/icon.png");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->getContentSize(), Size(48, 32));
    EXPECT_EQ(s->getTextureRect(), Rect(0, 0, 48, 32));
    EXPECT_EQ(s->getFile(), "ui/icon.png");

    testsupport::LogCapture log;
    std::string gone = missing("sprite");
    EXPECT_FALSE(Sprite::create(gone));
    EXPECT_FALSE(Sprite::create(gone, Rect(0, 0, 4, 4)));
    // Both overloads of create failed on the same path, yet one line is logged; the setTexture
    // call below adds none either.
    EXPECT_EQ(log.count(gone), 1);

    // A sprite told to show a missing file shows nothing but keeps its place.
    EXPECT_FALSE(s->setTexture(gone));
    EXPECT_FALSE(s->getTexture());
    EXPECT_FALSE(s->isPlaceholder());
    EXPECT_EQ(s->getContentSize(), Size(48, 32));
    EXPECT_EQ(log.count(gone), 1);
}

TEST_F(SpriteTest, TextureRectBlendAndFlipAreWhatTheRendererGets) {
    TexturePtr tex = textureCache().addImage("ui/icon.png");
    // The content size comes from the rectangle's 16x10, not from the 48x32 image, and follows it
    // again when setTextureRect changes it to 20x20.
    Ref<Sprite> s = Sprite::createWithTexture(tex, Rect(8, 4, 16, 10));
    EXPECT_EQ(s->getTexture(), tex);
    EXPECT_EQ(s->getContentSize(), Size(16, 10));
    s->setTextureRect(Rect(0, 0, 20, 20));
    EXPECT_EQ(s->getContentSize(), Size(20, 20));
    // A new texture is shown whole.
    s->setTexture(textureCache().addImage("ui/panel.png"));
    EXPECT_EQ(s->getTextureRect(), Rect(0, 0, 30, 30));

    EXPECT_EQ(s->getBlendFunc(), BlendFunc::alpha());
    s->setBlendFunc(BlendFactor::SrcAlpha, BlendFactor::One);
    EXPECT_EQ(s->getBlendFunc(), BlendFunc::additive());
    // The enum values are compared with the GL constant itself, so renumbering BlendFactor would
    // fail here.
    EXPECT_EQ(static_cast<uint32_t>(s->getBlendFunc().src), 0x0302u);  // GL_SRC_ALPHA
    s->setFlippedX(true);

    Ref<Node> copy = s->clone();
    // The clone comes back as a Node; the raw pointer c is valid only while copy holds the object.
    auto* c = static_cast<Sprite*>(copy.get());
    EXPECT_EQ(c->getTexture(), s->getTexture());
    EXPECT_EQ(c->getBlendFunc(), BlendFunc::additive());
    EXPECT_TRUE(c->isFlippedX());
    EXPECT_FALSE(c->isFlippedY());
}

TEST_F(SpriteTest, AShownTextureSurvivesAPurgeOfTheCache) {
    Ref<Sprite> s = Sprite::create("ui/icon.png");
    textureCache().purgeUnused();
    EXPECT_TRUE(textureCache().find("ui/icon.png"));
    // This drops the last hold outside the cache, so the second purge removes the entry that the
    // first one had to leave.
    s.reset();
    textureCache().purgeUnused();
    EXPECT_FALSE(textureCache().find("ui/icon.png"));
}

TEST_F(SpriteTest, NineSliceKeepsCornersAndStretchesTheRest) {
    struct Case {
        const char* name;
        Rect caps;
        Size size;
        // Destinations have their origin at the bottom left, so in a sprite 50 high the top row of
        // 10 starts at y = 40.
        std::vector<Rect> dest;  // top row first, left to right
    };
    // Caps gives the centre part of the 30x30 image, leaving 10 on each side. At 100x50 the centre
    // is 100 - 10 - 10 = 80 wide and 50 - 10 - 10 = 30 high. An empty rectangle cuts 30 into
    // thirds of 10, giving the same borders. At width 10 the two side caps need 20, so each
    // shrinks to 5 and the empty centre column is left out, making six slices instead of nine.
    const Case cases[] = {
        {"caps of 10 on every side",
         Rect(10, 10, 10, 10),
         Size(100, 50),
         {Rect(0, 40, 10, 10), Rect(10, 40, 80, 10), Rect(90, 40, 10, 10), Rect(0, 10, 10, 30),
          Rect(10, 10, 80, 30), Rect(90, 10, 10, 30), Rect(0, 0, 10, 10), Rect(10, 0, 80, 10),
          Rect(90, 0, 10, 10)}},
        {"empty caps cut in thirds",
         Rect(),
         Size(60, 30),
         {Rect(0, 20, 10, 10), Rect(10, 20, 40, 10), Rect(50, 20, 10, 10), Rect(0, 10, 10, 10),
          Rect(10, 10, 40, 10), Rect(50, 10, 10, 10), Rect(0, 0, 10, 10), Rect(10, 0, 40, 10),
          Rect(50, 0, 10, 10)}},
        {"narrower than both caps: the caps shrink, no centre column",
         Rect(10, 10, 10, 10),
         Size(10, 30),
         {Rect(0, 20, 5, 10), Rect(5, 20, 5, 10), Rect(0, 10, 5, 10), Rect(5, 10, 5, 10),
          Rect(0, 0, 5, 10), Rect(5, 0, 5, 10)}},
    };
    for (const auto& c : cases) {
        Ref<Scale9Sprite> s = Scale9Sprite::create("ui/panel.png", c.caps);
        ASSERT_FALSE(s->isPlaceholder());
        EXPECT_EQ(s->getContentSize(), Size(30, 30)) << c.name;
        s->setPreferredSize(c.size);
        std::vector<Rect> dest;
        for (const auto& slice : s->slices()) dest.push_back(slice.dest);
        // Comparing whole vectors checks the number and order of the slices as well as their
        // rectangles.
        EXPECT_EQ(dest, c.dest) << c.name;
    }
    // The sources are cut from the image top-down: the first slice is the top-left corner.
    Ref<Scale9Sprite> s = Scale9Sprite::create("ui/panel.png", Rect(10, 10, 10, 10));
    s->setPreferredSize(Size(100, 50));
    EXPECT_EQ(s->slices().front().source, Rect(0, 0, 10, 10));
    // Sources count y downwards, so the last slice, at the bottom right, starts at 30 - 10 = 20
    // both ways, while its destination has y = 0.
    EXPECT_EQ(s->slices().back().source, Rect(20, 20, 10, 10));
    // Stretched as one piece when nine-slicing is off.
    s->setScale9Enabled(false);
    // An ASSERT, because the lines below index the first slice.
    ASSERT_EQ(s->slices().size(), 1u);
    EXPECT_EQ(s->slices()[0].source, Rect(0, 0, 30, 30));
    EXPECT_EQ(s->slices()[0].dest, Rect(0, 0, 100, 50));
}

TEST_F(SpriteTest, NineSliceFromAMissingFileIsAPlaceholder) {
    testsupport::LogCapture log;
    std::string gone = missing("panel");
    Ref<Scale9Sprite> s = Scale9Sprite::create(gone);
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->isPlaceholder());
    EXPECT_EQ(s->getFile(), gone);
    // With neither an image nor a rectangle to give a size, the placeholder is 64x64 until a
    // preferred size replaces it.
    EXPECT_EQ(s->getContentSize(), Size(64, 64));
    s->setPreferredSize(Size(170, 80));
    EXPECT_EQ(s->getContentSize(), Size(170, 80));
    // A rectangle says how large the image was meant to be.
    EXPECT_EQ(Scale9Sprite::create(gone, Rect(0, 0, 200, 50), Rect())->getContentSize(),
              Size(200, 50));
    EXPECT_EQ(log.count(gone), 1);
}

TEST_F(SpriteTest, RenderTextureRecordsItsCaptureAndIsShownLikeAnImage) {
    // Run before the capture so that its recorded frame number, checked below as 3, is known.
    frames(3);
    Ref<RenderTexture> shot = RenderTexture::create(Size(960, 640));
    EXPECT_FALSE(shot->lastCapture());
    Node* seen = nullptr;
    RenderTexture::setCaptureHandler([&](RenderTexture&, Node& source) { seen = &source; });
    ASSERT_TRUE(shot->captureScene());
    // The handler is static and its lambda refers to the local variable seen, so clearing it keeps
    // later captures from writing to a variable that is gone.
    RenderTexture::setCaptureHandler(nullptr);

    ASSERT_TRUE(shot->lastCapture());
    EXPECT_EQ(shot->lastCapture()->nodeId, scene->id());
    EXPECT_EQ(shot->lastCapture()->frame, 3u);
    EXPECT_EQ(shot->lastCapture()->size, Size(960, 640));
    EXPECT_EQ(seen, scene.get());
    EXPECT_EQ(shot->getTexture()->pixelsWide(), 960);
    EXPECT_EQ(shot->getContentSize(), Size(960, 640));

    // Put on top of the scene it captured, as a snapshot is.
    shot->setAnchorPoint({0.5f, 0.5f});
    shot->setPosition(480, 320);
    shot->setOpacity(128);
    scene->addChild(shot.get());
    // Centred on (480, 320), a 960x640 node starts at 480 - 480 = 0 and 320 - 320 = 0, covering
    // exactly the area it captured.
    EXPECT_EQ(shot->worldBoundingBox(), Rect(0, 0, 960, 640));
    // A null source is refused and leaves the count at the one capture made above.
    EXPECT_FALSE(shot->capture(nullptr));
    EXPECT_EQ(shot->captureCount(), 1);

    Ref<Node> copy = shot->clone();
    // The clone shows the same texture object, not a second copy of the picture.
    EXPECT_EQ(static_cast<RenderTexture*>(copy.get())->getTexture(), shot->getTexture());
}

}  // namespace
