/*
 * Holds one window for the whole test process and compares what it draws with stored PNG files.
 * SetUp attaches the window to the director after clearing what an earlier test left in its
 * renderer, and TearDown detaches it before the engine fixture goes down. In between, a test
 * advances the clock through frames, which lets pending image loads land before each step, then
 * renders a scene into an Image and hands it to expectPicture. The resource root has to be set
 * before the window is first opened or its shaders are rebuilt.
 */
#include "render/RenderFixture.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/Director.h"
#include "engine/core/MainQueue.h"
#include "engine/input/Input.h"
#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"
#include "engine/texture/TextureCache.h"

namespace rendertest {
namespace {

namespace fs = std::filesystem;

// The window stays open until the process ends. Closing it would unload Mesa's driver, whose
// own allocations LeakSanitizer then reports without being able to name the library they
// came from.
engine::sdl::SdlBackend* openWindow() {
    engine::sdl::WindowSettings settings;
    settings.title = "render tests";
    settings.hidden = true;
    settings.paceFrames = false;
    return engine::sdl::SdlBackend::open(settings).release();
}

// Removes the scratch folder after the last test.
class ScratchEnvironment : public ::testing::Environment {
public:
    void TearDown() override {
        // The error_code overload does not throw, so a folder that cannot be removed does not fail
        // the run.
        std::error_code ec;
        fs::remove_all(scratchFolder(), ec);
    }
};

// Only the side effect of the initialiser matters: the environment is registered before main runs,
// and googletest owns and deletes it.
[[maybe_unused]] const auto* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new ScratchEnvironment);

}  // namespace

engine::sdl::SdlBackend* window() {
    // The result of the first call is kept, null included, so a failed open is not tried again for
    // later tests.
    static engine::sdl::SdlBackend* const open = openWindow();
    return open;
}

std::string scratchFolder() {
    static const std::string folder = [] {
        // The process id keeps test programs running at the same time out of each other's folders.
        fs::path p = fs::temp_directory_path() / ("render-tests-" + std::to_string(getpid()));
        fs::create_directories(p);
        return p.string();
    }();
    return folder;
}

std::string saveAsset(const std::string& name, const Image& image) {
    std::string path = (fs::path(scratchFolder()) / name).string();
    // A failed write is recorded but the path is still returned, so the caller carries on.
    EXPECT_TRUE(engine::sdl::savePng(image, path)) << path;
    return path;
}

Image solid(int width, int height, engine::Color4B color) {
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) image.set(x, y, color);
    }
    return image;
}

void tapCentre(const engine::Node* widget) {
    ASSERT_NE(widget, nullptr);
    const engine::Rect box = widget->worldBoundingBox();
    engine::input().tap({box.minX() + box.size.width / 2, box.minY() + box.size.height / 2});
}

void expectPicture(const std::string& name, const Image& actual) {
    const fs::path stored = fs::path(CLIENT_SOURCE_DIR) / "tests/render/expected" / (name + ".png");
    // An empty UPDATE_PICTURES counts as unset, and the comparison goes ahead.
    if (const char* update = std::getenv("UPDATE_PICTURES"); update && *update) {
        ASSERT_TRUE(engine::sdl::savePng(actual, stored.string()));
        return;
    }
    std::optional<Image> expected = engine::sdl::loadImage(stored.string());
    ASSERT_TRUE(expected) << "no stored picture " << stored << "; run tools/update-pictures";
    // The loop below reads both pictures at the same coordinates, so unequal sizes must stop here.
    ASSERT_EQ(expected->width, actual.width);
    ASSERT_EQ(expected->height, actual.height);

    constexpr int kChannelSlack = 24;
    Image diff(actual.width, actual.height);
    int different = 0;
    for (int y = 0; y < actual.height; ++y) {
        for (int x = 0; x < actual.width; ++x) {
            engine::Color4B a = actual.at(x, y), e = expected->at(x, y);
            // The largest single channel difference decides, not the sum: 20 off in all four
            // channels still passes, 25 off in one does not.
            int worst = std::max({std::abs(a.r - e.r), std::abs(a.g - e.g), std::abs(a.b - e.b),
                                  std::abs(a.a - e.a)});
            bool off = worst > kChannelSlack;
            different += off;
            diff.set(x, y, off ? engine::Color4B{255, 0, 255, 255} : engine::Color4B{0, 0, 0, 255});
        }
    }
    // Integer division rounds down: 700 by 200 gives 280 pixels, and a picture under 500 pixels
    // allows none.
    const int allowed = actual.width * actual.height / 500;  // 0.2 %
    if (different > allowed) {
        fs::path out = fs::current_path() / "render-failures";
        fs::create_directories(out);
        engine::sdl::savePng(actual, (out / (name + ".actual.png")).string());
        engine::sdl::savePng(diff, (out / (name + ".diff.png")).string());
        ADD_FAILURE() << name << ": " << different << " pixels differ (at most " << allowed
                      << " may); this run's picture and the differences are in " << out;
    }
}

void RenderFixture::SetUp() {
    EngineFixture::SetUp();
    // The window's renderer reads its default program from the shipped resources.
    engine::files().setResourceRoot(CLIENT_SOURCE_DIR "/res");
    engine::files().setUpdateFolder("");
    backend = window();
    ASSERT_NE(backend, nullptr) << "no window: the render tests need a display (Xvfb)";
    // The window outlives the tests: the programs it built for one (from the resource folder
    // that test had, a pair that did not build there among them) are not the next test's. The
    // default program is built again from the shipped resources, as when the window opened.
    ASSERT_NE(backend->renderer().shaders().forget(), nullptr);
    // Likewise its glyph atlas: a test's glyphs sit where they sit when it runs alone.
    backend->renderer().glyphs().forget();
    engine::Director::instance().setBackend(backend);
}

void RenderFixture::TearDown() {
    // The window outlives the test, so the director lets go of it before the base fixture is torn
    // down.
    engine::Director::instance().setBackend(nullptr);
    engine::setVisibleSize({960, 640});
    engine::files().setResourceRoot("");
    engine::files().setUpdateFolder("");
    EngineFixture::TearDown();
}

Image RenderFixture::render(int width, int height) {
    return backend->renderer().renderImage(
        scene.get(), {0, 0, static_cast<float>(width), static_cast<float>(height)}, width, height);
}

Image RenderFixture::renderRunning(int width, int height) {
    return backend->renderer().renderImage(
        engine::Director::instance().runningScene(),
        {0, 0, static_cast<float>(width), static_cast<float>(height)}, width, height);
}

Image RenderFixture::renderRunningVisible() {
    const engine::Size size = engine::visibleSize();
    return backend->renderer().renderImage(
        engine::Director::instance().runningScene(), {0, 0, size.width, size.height},
        static_cast<int>(size.width), static_cast<int>(size.height));
}

void RenderFixture::frames(int n, float dt) {
    for (int i = 0; i < n; ++i) {
        // Waiting comes first so that the drain finds the main-thread half of every load that has
        // finished.
        engine::textureCache().waitIdle();
        engine::mainQueue().drain();
        // The qualified name calls the base version; a plain frames here would call itself without
        // end.
        EngineFixture::frames(1, dt);
    }
}

void RenderFixture::settle(const std::function<void()>& eachFrame) {
    for (int i = 0; i < 3; ++i) {
        engine::textureCache().waitIdle();
        engine::mainQueue().drain();
        if (eachFrame) eachFrame();
        // This waits and drains again, so loads that eachFrame has just asked for also arrive
        // before the frame runs.
        frames(1);
    }
}

void RenderFixture::expectScreen(const std::string& name, int framesAfter) {
    engine::textureCache().waitIdle();
    frames(framesAfter);
    expectPicture(name, renderRunning());
}

}  // namespace rendertest
