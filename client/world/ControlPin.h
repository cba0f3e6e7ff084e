// The virtual joystick "uicontrol" in the lower left corner: a pad and a knob. Holding it
// sets the main role's running direction (8 ways, sampled every 0.05 s while the finger
// moves), which the per-frame movement follows; the release stops the role and reports its
// cell. The joystick fades to 64 while idle and back to 255 while held.
#pragma once

#include "engine/math/Geometry.h"

namespace engine {
class Node;
}

namespace client {

inline constexpr const char* kControlPinLayout = "uicontrol";
inline constexpr const char* kControlPinPad = "res/UIEditor/varkanshouyou/caozongdi.png";
inline constexpr const char* kControlPinKnob = "res/UIEditor/varkanshouyou/caozong.png";
// A touch-down farther than this from the pad centre is not the joystick's; the knob stops
// at the clamp distance.
inline constexpr float kControlPinReach = 120;
inline constexpr float kControlPinClamp = 80;
inline constexpr int kControlPinIdleOpacity = 64;
inline constexpr int kControlPinHeldOpacity = 255;

// Builds and pushes the joystick (once; later calls return the one there). Null without a
// world.
engine::Node* createControlPin();
// The joystick's root, or null.
engine::Node* controlPin();
// Removes the joystick; a hold ends with it (its pending step dropped, the direction cleared).
void deleteControlPin();
// The pad centre (engine coordinates, y up) and the knob image, for the touches and tests.
engine::Vec2 controlPinCentre();
engine::Node* controlPinKnob();
// The opacity value the fade has reached.
int controlPinOpacity();

// Shows or removes the hint "use the direction keys to move"; nothing without a joystick.
void g_ShowDirectionTips(bool show);
engine::Node* directionTips();

// True while the joystick is held.
bool Get_game_PushBar();
// Turns the joystick's input on or off (on at start).
void setPushBarEnabled(bool enabled);
bool isPushBarEnabled();

// The running direction of a finger at d from the pad centre (y up), in map coordinates
// (y down): up or down within 30 degrees of the vertical, left or right within 30 degrees of
// the horizontal, a diagonal in between; a level finger and the centre give right.
engine::Vec2 joystickDirection(engine::Vec2 d);

// The main role's running direction the joystick sets ((0, 0) when not steering); the joystick
// writes it into the main role's RunDir as well, which the movement reads.
engine::Vec2 mainRoleRunDir();

// No joystick, no hint, input on, opacity 255 (the world's reset and tests).
void resetControlPin();

}  // namespace client
