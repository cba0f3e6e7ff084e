// The camera: the step's offset and edge rules (on made-up headers, one with the right-edge
// cut no shipped header has), the lock, the follow lag and easing, and the shake on the
// engine's seeded random source, counted in frames.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "client/mapgrid/MapHeader.h"
#include "client/support/FrameFixture.h"
#include "client/world/Camera.h"
#include "engine/platform/Random.h"

using namespace client;

namespace {

class CameraTest : public testsupport::FrameFixture {
protected:
    // A made-up header on the default 960 × 640 screen; mapH its own height in pixels.
    static CameraBounds bounds(int64_t width, int64_t height, std::optional<int64_t> limit = {}) {
        Map_Info_Data header;
        header.Width = width;
        header.Height = height;
        header.Path = 1;
        header.WidthLimit = limit;
        return cameraBoundsOf(header, static_cast<double>(height * 64));
    }
};

TEST_F(CameraTest, TheStepCentresTheRoleAndHoldsTheMapAgainstItsEdges) {
    struct Case {
        const char* what;
        CameraBounds b;
        engine::Vec2 role;
        engine::Vec2 camera;  // before the step
        engine::Vec2 offset;  // the map offset
        float nodeY;
        engine::Vec2 cameraAfter;
    };
    const CameraBounds large = bounds(114, 82);  // 7296 × 5248
    const Case cases[] = {
        {"middle, fractional role", large, {3650.5f, 2600.25f}, {0, 0},
         {std::floor(480 - 3650.5f), std::floor(320 - 2600.25f)},
         2600.25f - 5248 + 320, {0, 0}},
        {"middle, camera offset", large, {3650, 2600}, {30, -20}, {480 - 3650 + 30, 320 - 2600 - 20},
         2600 - 5248 + 320 + 20, {30, -20}},
        {"left edge gives up a positive offset", large, {400, 2600}, {25, 0}, {0, 320 - 2600},
         2600 - 5248 + 320, {0, 0}},
        {"left edge keeps a negative offset", large, {400, 2600}, {-25, 0}, {-25, 320 - 2600},
         2600 - 5248 + 320, {-25, 0}},
        {"right edge", large, {7200, 2600}, {-40, 0}, {-(7296 - 960), 320 - 2600},
         2600 - 5248 + 320, {0, 0}},
        {"right edge keeps a positive offset", large, {7200, 2600}, {40, 0},
         {-(7296 - 960) + 40, 320 - 2600}, 2600 - 5248 + 320, {40, 0}},
        {"top edge", large, {3650, 100}, {0, 12}, {480 - 3650, 0}, 640 - 5248, {0, 0}},
        {"bottom edge", large, {3650, 5200}, {0, -12}, {480 - 3650, -(5248 - 640)}, 0, {0, 0}},
        {"bottom-right corner", large, {7290, 5240}, {0, 0}, {-(7296 - 960), -(5248 - 640)}, 0,
         {0, 0}},
        // Five columns cut at the right: the view's right edge stays on column 109's left side.
        {"right cut of five columns", bounds(114, 82, 5), {6600, 2600}, {0, 0},
         {-(109 * 64 - 960), 320 - 2600}, 2600 - 5248 + 320, {0, 0}},
        {"no cut, the same role", large, {6600, 2600}, {0, 0}, {480 - 6600, 320 - 2600},
         2600 - 5248 + 320, {0, 0}},
        // 8 rows (512 px) are lower than the screen: the bottom rule runs last and wins.
        {"map lower than the screen", bounds(114, 8), {3650, 300}, {0, 0},
         {480 - 3650, -(512 - 640)}, 0, {0, 0}},
        // 10 columns (640 px) are narrower than the screen: the right rule wins.
        {"map narrower than the screen", bounds(10, 82), {300, 2600}, {0, 0},
         {-(640 - 960), 320 - 2600}, 2600 - 5248 + 320, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Camera_SetPos(c.camera.x, c.camera.y);
        const CameraView view = Camera_Step(c.role, c.b);
        EXPECT_EQ(view.mapOffset.x, c.offset.x);
        EXPECT_EQ(view.mapOffset.y, c.offset.y);
        EXPECT_FLOAT_EQ(view.mapNodeY, c.nodeY);
        EXPECT_EQ(Camera_GetPos().x, c.cameraAfter.x);
        EXPECT_EQ(Camera_GetPos().y, c.cameraAfter.y);
    }
}

TEST_F(CameraTest, TheCameraTrailsASteadyRoleByNineAndAHalfStepsAndEasesBack) {
    const float v = 4;
    engine::Vec2 p{1000, 1000};
    for (int i = 0; i < 400; ++i) {
        p.x += v;
        Camera_Follow(p);
    }
    EXPECT_NEAR(Camera_GetPos().x, 9.5 * v, 1e-3);
    EXPECT_EQ(Camera_GetPos().y, 0);
    const float settled = Camera_GetPos().x;
    // The role stops: the offset shrinks by 5 % a frame.
    Camera_Follow(p);
    EXPECT_NEAR(Camera_GetPos().x, settled * 0.95, 1e-3);
    Camera_Follow(p);
    EXPECT_NEAR(Camera_GetPos().x, settled * 0.95 * 0.95, 1e-3);

    // Easing towards a target at another factor; off while Camera_Smooth is false.
    Camera_SetPos(0, 0);
    Camera_SetMoothPos(100, -100);
    Camera_SetChangeRange(0.1);
    Camera_Follow(p);
    EXPECT_NEAR(Camera_GetPos().x, 10, 1e-4);
    EXPECT_NEAR(Camera_GetPos().y, -10, 1e-4);
    Camera_Smooth = false;
    Camera_Follow(p);
    EXPECT_NEAR(Camera_GetPos().x, 10, 1e-4);
}

TEST_F(CameraTest, ALockedCameraIgnoresLagEasingAndShakeButNotTheEdges) {
    Camera_SetMoothPos(50, 50);
    Camera_Lock(true);
    Camera_Follow({1000, 1000});
    Camera_Follow({1100, 1100});
    EXPECT_EQ(Camera_GetPos().x, 0);
    EXPECT_EQ(Camera_GetPos().y, 0);
    GameScene_Shake(10, 20);
    frames(10);
    EXPECT_EQ(Camera_GetPos().x, 0);
    EXPECT_EQ(Camera_GetPos().y, 0);

    Camera_SetPos(30, 30);
    Camera_Step({100, 100}, bounds(114, 82));
    EXPECT_EQ(Camera_GetPos().x, 0) << "the left rule gives up the view beyond the edge";
    EXPECT_EQ(Camera_GetPos().y, 0) << "and so does the top rule";

    // Unlocked, the lag counts from the position noted while locked.
    Camera_Lock(false);
    Camera_SetMoothPos(0, 0);
    Camera_Follow({1120, 1100});
    EXPECT_NEAR(Camera_GetPos().x, 10 * 0.95, 1e-4);
}

TEST_F(CameraTest, AShakeOfTwentyFramesShakesNineteenAndASecondCallOnlyProlongsIt) {
    engine::randomSource().seed(7);
    Camera_SetChangeRange(0);
    GameScene_Shake();
    std::set<float> values;
    int shaken = 0;
    for (int i = 0; i < 40 && GameScene_IsShaking(); ++i) {
        frames(1);
        if (!GameScene_IsShaking()) break;
        ++shaken;
        const engine::Vec2 c = Camera_GetPos();
        for (float v : {c.x, c.y}) {
            EXPECT_GE(v, -4);
            EXPECT_LE(v, 5);
            EXPECT_EQ(v, std::floor(v));
            values.insert(v);
        }
    }
    EXPECT_EQ(shaken, 19);
    EXPECT_GT(values.size(), 4u) << "the offsets are drawn, not fixed";

    // Around the camera offset at the call; a second, larger call keeps amplitude and base.
    Camera_SetPos(100, -100);
    GameScene_ShakeWithCameraPos(2, 5);
    frames(2);
    Camera_SetPos(0, 0);
    GameScene_ShakeWithCameraPos(40, 10);
    shaken = 0;
    while (GameScene_IsShaking() && shaken < 40) {
        frames(1);
        if (!GameScene_IsShaking()) break;
        ++shaken;
        EXPECT_GE(Camera_GetPos().x, 100) << "amplitude 2 around 100: 100 or 101";
        EXPECT_LE(Camera_GetPos().x, 101);
        EXPECT_GE(Camera_GetPos().y, -100);
        EXPECT_LE(Camera_GetPos().y, -99);
    }
    EXPECT_EQ(shaken, 9) << "the second call set the frames left to 10";

    // Amplitude 0 holds the offset at the base.
    Camera_SetPos(7, 8);
    GameScene_Shake(0, 3);
    Camera_SetPos(9, 9);
    frames(1);
    EXPECT_EQ(Camera_GetPos().x, 0);
    EXPECT_EQ(Camera_GetPos().y, 0);
}

}  // namespace
