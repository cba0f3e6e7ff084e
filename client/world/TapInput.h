// The world's tap layer: the touches that no screen above takes reach it, and its touch-down
// handler turns them into walking and selection. Also the short pause of auto-fight that the
// joystick, the taps and the skill bar ask for, and the force-move switch.
#pragma once

#include <vector>

#include "client/effects/ActorKey.h"
#include "engine/input/Input.h"
#include "engine/math/Geometry.h"

namespace client {

// The touch-down handler of the tap layer. It never takes the touch (the listener does not
// swallow), so it answers false.
bool GameScene_TouchBegan(const engine::Touch& touch);

// Force move: a tap on the selected target walks to it as well (on at start).
void game_SetForceMove(bool on);
bool game_GetForceMove();

// Pauses auto-fight for 2 s; every call restarts the wait, and a joystick held at its end
// keeps auto-fight paused until the next call.
void setUnFightMode();

// The tap's screen and cell arithmetic (touch in engine coordinates, y up; offset the map
// offset of the frame): the cell under the point 32 px below the finger, and the tap point in
// map pixels with the tap offset added.
struct TapPlace {
    int64_t cx = 0;
    int64_t cy = 0;
    engine::Vec2 point;
};
TapPlace tapPlace(engine::Vec2 touch, engine::Vec2 offset, float visH);

// The tap marker animation and its two levels (sorted with the actors, above them).
inline constexpr const char* kTapMarkerAnimation = "Effect_Action/44009_bomb";
inline constexpr int kTapMarkerSortedLevel = 1;
inline constexpr int kTapMarkerTopLevel = 2;

// The input's state back to its start (the world's reset and tests).
void resetTapInput();

}  // namespace client
