/*
 * Turns the main role's map position into the map offset and map node height, from one shared
 * state that every function here reaches through cam(). Camera_Step applies the camera offset and
 * the edge rules, and may itself zero parts of that offset; Camera_Follow, meant for the frame's
 * end, then moves the offset for the next step. A running shake overwrites the same offset from a
 * timer, so easing and shake work on one value.
 */
#include "client/world/Camera.h"

#include <cmath>
#include <optional>

#include "client/frame/Timer.h"
#include "client/mapgrid/MapHeader.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Random.h"

namespace client {

bool Camera_Smooth = true;

namespace {

struct Point {
    double x = 0;
    double y = 0;
};

struct Shake {
    int timer = 0;
    int framesLeft = 0;
    int amplitude = 0;
    // The base the shaken offsets are drawn around: the camera offset at the call of the
    // around-the-camera kind, 0 otherwise.
    Point base;
};

struct CameraState {
    Point offset;
    Point target;
    double factor = kCameraDefaultEasing;
    bool locked = false;
    std::optional<Point> previous;
    Shake shake;
};

CameraState& cam() {
    static CameraState c;
    return c;
}

// The count drops before the test, so 20 frames give 19 shaken ticks and the 20th ends the timer.
// A locked camera still uses up the frames. Amplitude 10 draws 1 to 10 and subtracts 5, giving -4
// to 5 around the base.
bool shakeTick() {
    CameraState& c = cam();
    Shake& s = c.shake;
    s.framesLeft -= 1;
    if (s.framesLeft <= 0) {
        s.timer = 0;
        return false;
    }
    if (c.locked) return true;
    if (s.amplitude == 0) {
        c.offset = s.base;
        return true;
    }
    const double half = s.amplitude / 2.0;
    engine::Random& random = engine::randomSource();
    c.offset.x = s.base.x + static_cast<double>(random.uniformInt(1, s.amplitude)) - half;
    c.offset.y = s.base.y + static_cast<double>(random.uniformInt(1, s.amplitude)) - half;
    return true;
}

void startShake(int amplitude, int frames, Point base) {
    Shake& s = cam().shake;
    // Set ahead of the running test, so a second call prolongs the shake without touching its
    // amplitude or base.
    s.framesLeft = frames;
    if (s.timer != 0) return;
    s.amplitude = amplitude < 0 ? 0 : amplitude;
    s.base = base;
    s.timer = Timer_Create(shakeTick, std::string(kShakeTimerComment));
}

}  // namespace

CameraBounds cameraBoundsOf(const Map_Info_Data& header, double mapHeight) {
    const engine::Size vis = engine::visibleSize();
    return {.width = static_cast<double>(header.Width),
            .height = static_cast<double>(header.Height),
            .widthLimit = static_cast<double>(header.widthLimit()),
            .mapHeight = mapHeight,
            .visibleWidth = vis.width,
            .visibleHeight = vis.height};
}

CameraView Camera_Step(engine::Vec2 p, const CameraBounds& b) {
    Point& c = cam().offset;
    const double px = p.x, py = p.y;
    const double halfW = b.visibleWidth / 2, halfH = b.visibleHeight / 2;
    // With half width 480, px 1000 and c.x 10 this gives -510: the screen centre shows map x 990.
    double x = halfW - px + c.x;
    double y = halfH - py + c.y;
    double nodeY = py - b.mapHeight + halfH - c.y;
    if (x > 0) x = 0;
    if (px <= halfW) {
        if (c.x > 0) c.x = 0;
        x = c.x;
    }
    const double right = (b.width - b.widthLimit) * 64;
    // Tested after the left edge, so on a map narrower than the screen, where both can hold, the
    // right edge decides.
    if (px >= right - halfW) {
        if (c.x < 0) c.x = 0;
        x = -(right - b.visibleWidth) + c.x;
    }
    if (py <= halfH) {
        if (c.y > 0) c.y = 0;
        y = c.y;
        nodeY = b.visibleHeight - b.mapHeight - c.y;
    }
    const double bottom = b.height * 64;
    if (py >= bottom - halfH) {
        if (c.y < 0) c.y = 0;
        y = -(bottom - b.visibleHeight) + c.y;
        nodeY = -c.y;
    }
    return {.mapOffset = {static_cast<float>(std::floor(x)), static_cast<float>(std::floor(y))},
            .mapNodeY = static_cast<float>(nodeY)};
}

void Camera_Follow(engine::Vec2 p) {
    CameraState& c = cam();
    const Point now{p.x, p.y};
    if (!c.previous) {
        c.previous = now;
        return;
    }
    if (!c.locked) {
        // Half of the role's step goes into the offset: 10 pixels to the right add 5, so the view
        // centre P - c advances only 5.
        c.offset.x += (now.x - c.previous->x) * 0.5;
        c.offset.y += (now.y - c.previous->y) * 0.5;
    }
    // Noted while locked too, so unlocking doesn't add the whole distance walked meanwhile.
    c.previous = now;
    if (!c.locked && Camera_Smooth) {
        c.offset.x += (c.target.x - c.offset.x) * c.factor;
        c.offset.y += (c.target.y - c.offset.y) * c.factor;
    }
}

engine::Vec2 Camera_GetPos() {
    const Point& c = cam().offset;
    return {static_cast<float>(c.x), static_cast<float>(c.y)};
}

void Camera_SetPos(double x, double y) { cam().offset = {x, y}; }

void Camera_SetMoothPos(double x, double y) { cam().target = {x, y}; }

engine::Vec2 Camera_GetMoothPos() {
    const Point& t = cam().target;
    return {static_cast<float>(t.x), static_cast<float>(t.y)};
}

void Camera_SetChangeRange(double factor) { cam().factor = factor; }

void Camera_Lock(bool locked) { cam().locked = locked; }

bool Camera_IsLocked() { return cam().locked; }

void GameScene_Shake(int amplitude, int frames) { startShake(amplitude, frames, {}); }

void GameScene_ShakeWithCameraPos(int amplitude, int frames) {
    startShake(amplitude, frames, cam().offset);
}

bool GameScene_IsShaking() { return cam().shake.timer != 0; }

void resetCamera() {
    // The timer id lives in the state replaced next, so it must be used first.
    Timer_Delete(cam().shake.timer);
    cam() = CameraState{};
    Camera_Smooth = true;
}

}  // namespace client
