// Picture tests on the window backend: one hidden window for the whole test program, a fresh
// headless-style engine per test (virtual clock, running scene), generated test images, and
// comparison with the stored pictures in tests/render/expected/.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/sdl/Image.h"
#include "engine/sdl/SdlBackend.h"
#include "support/EngineFixture.h"

namespace rendertest {

using engine::sdl::Image;

// The window, opened on first use and closed when the test program ends; null when there is
// no display.
engine::sdl::SdlBackend* window();

// A folder of this test program's own, removed when it ends.
std::string scratchFolder();
// Writes a picture into the scratch folder and returns its path.
std::string saveAsset(const std::string& name, const Image& image);
// A picture of one colour.
Image solid(int width, int height, engine::Color4B color);

// A tap at the middle of a widget's box on screen, as the player's finger.
void tapCentre(const engine::Node* widget);

// Compares a picture with the stored one of that name. Pixels whose channels differ by more
// than a little count as different, and a few of them are allowed (software rasterisers round
// edges differently on different processors). With UPDATE_PICTURES set in the environment the
// stored picture is written instead (tools/update-pictures does this).
void expectPicture(const std::string& name, const Image& actual);

class RenderFixture : public testsupport::EngineFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Frames as the engine fixture runs them, each once the image loads asked for so far have
    // arrived: a picture then shows what the virtual time gives, however fast this machine
    // decodes.
    void frames(int n, float dt = 1.0f / 60);

    // The running scene drawn over a design area of the given size, at one pixel per design
    // pixel.
    Image render(int width, int height);
    // The running scene (the director's, a screen's) drawn over its top-left corner of the given
    // size, by default the design size; or over the whole visible size.
    Image renderRunning(int width = 960, int height = 640);
    Image renderRunningVisible();
    // Frames until the pictures asked for have arrived: three rounds of waiting for the image
    // loads, running their main-thread half, then one frame (with eachFrame before it).
    void settle(const std::function<void()>& eachFrame = {});
    // Once the image loads have finished and that many frames have run, the running scene at
    // the design size against the stored picture of that name.
    void expectScreen(const std::string& name, int framesAfter);

    engine::sdl::SdlBackend* backend = nullptr;
};

}  // namespace rendertest

// The suite of every stored picture, shared by the test files that draw them, so that one
// filter (tools/update-pictures) redraws them all. Suites are named "render_..." so that
// `ctest -R render` picks them out.
class render_pictures : public rendertest::RenderFixture {};
