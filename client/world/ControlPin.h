// The virtual joystick as the other subsystems reach it. The joystick itself grows here with
// the world; so far it is the switch of its input, which screens turn off while they are open.
// Least form: only the input switch; no joystick is drawn.
#pragma once

namespace client {

// Turns the joystick's input on or off.
void setPushBarEnabled(bool enabled);
// Whether the joystick takes input (on at start).
bool isPushBarEnabled();

}  // namespace client
