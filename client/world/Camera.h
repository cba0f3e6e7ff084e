// The camera: which part of the map the screen shows. It has no node of its own; each frame
// the frame loop turns the main role's position and the camera state into the map offset (the
// screen position of the map's top-left corner, y downward, whole pixels) and the map node's y,
// then, after everything else of the frame, trails the role at half speed and eases the offset
// towards its target. Near the map's edges (and a cut at the right edge) the map is held
// against the screen border, and the camera offset pointing beyond an edge is given up.
//
// The camera offset c displaces the view in map pixels: with no edge near, the screen centre
// shows map point P - c, P being the main role's position.
#pragma once

#include "engine/math/Geometry.h"

namespace client {

struct Map_Info_Data;

// The map values one camera step reads.
struct CameraBounds {
    double width = 0;       // the current map's Width, in cells
    double height = 0;      // its Height, in cells
    double widthLimit = 0;  // cells the camera leaves out at the right edge (0 without)
    double mapHeight = 0;   // the tile-set owner's height in pixels
    double visibleWidth = 0;
    double visibleHeight = 0;
};
// The bounds of a header on the visible size; mapHeight as given.
CameraBounds cameraBoundsOf(const Map_Info_Data& header, double mapHeight);

// What a camera step gives: the map offset and the map node's y (engine coordinates, y up; it
// keeps its fraction).
struct CameraView {
    engine::Vec2 mapOffset;
    float mapNodeY = 0;
};

// The camera step of a frame for the main role at map pixel p: offset, edge rules (which run
// also while the camera is locked and write the camera offset), whole pixels.
CameraView Camera_Step(engine::Vec2 p, const CameraBounds& bounds);
// The follow lag and easing at the end of a frame; the first call only notes p.
void Camera_Follow(engine::Vec2 p);

// A new record holding the camera offset.
engine::Vec2 Camera_GetPos();
void Camera_SetPos(double x, double y);
// The target offset the camera eases towards.
void Camera_SetMoothPos(double x, double y);
engine::Vec2 Camera_GetMoothPos();
// The share of the remaining distance to the target covered per frame (0.05 at start).
void Camera_SetChangeRange(double factor);
// While locked, follow lag, easing and shake leave the offset alone.
void Camera_Lock(bool locked);
bool Camera_IsLocked();
// While false, no easing towards the target (story scripts that drive the offset themselves).
extern bool Camera_Smooth;

// Shakes the view for frames - 1 frames by offsets drawn from the engine's random source,
// whole numbers from 1 - a/2 to a/2 (a = 0: the offset is 0). A call while a shake runs only
// sets the frames left; the running shake keeps its amplitude and base.
void GameScene_Shake(int amplitude = 10, int frames = 20);
// The same around the camera offset at the call.
void GameScene_ShakeWithCameraPos(int amplitude = 10, int frames = 20);
// Whether a shake runs.
bool GameScene_IsShaking();

inline constexpr double kCameraDefaultEasing = 0.05;
inline constexpr const char* kShakeTimerComment = " 震动屏幕";

// The camera as at start: offsets 0, factor 0.05, unlocked, smooth, no previous position, no
// shake (the shake's timer is deleted).
void resetCamera();

}  // namespace client
