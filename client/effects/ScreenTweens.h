// Screen tweens: screens fade in and pop their parts out past full size, zoom and fade out as
// they close, buff icons pulse. Every tween but UI_ZoomTo steps once per frame by a fixed
// amount on a frame timer, so its duration is counted in frames.
//
// A dimming backdrop (tag 99999) stays half dark and full-screen while its panel animates: the
// fades give it values of 128 and below only (it keeps the last one it got), and the zooms
// leave it alone. A fade or zoom holds its node until it ends, and ends at its next tick,
// without its callback, once the node (the panel, for a zoom) has no parent any more.
//
//     UI_ShowMode_1(panel);                                // fade in and pop in together
//     UI_HideMode_1(panel, [] { CloseUI_Something(); });   // closes when the fade ends
//
// A step of 0 or less would never reach its end: such a fade or zoom finishes at once, its
// end value set and its callback called before the call returns.
#pragma once

#include <functional>

namespace engine {
class Node;
class Widget;
}  // namespace engine

namespace client {

// The opacity of the node's tree from 0 up by step per frame; onDone once the next value would
// reach 255 (that value is never applied: with step 10 the last is 250). The timer's id (for
// Timer_Delete), or 0 when no timer runs (a null node, or a step that finished at once).
int UI_FadeIn(engine::Node* node, int step, std::function<void()> onDone = nullptr);
// From 255 down by step per frame; onDone once the next value would reach 0 (with step 10 the
// values 255 to 5 over 26 frames).
int UI_FadeOut(engine::Node* node, int step, std::function<void()> onDone = nullptr);

// Each child of the panel but the backdrop, anchored at its centre where it stands, grows from
// 0.4 by 1.5 x step per frame until it reaches 1.2, then settles by step per frame to 1, and
// calls onDone as it settles (once per child). False for a null panel.
bool UI_Zoom(engine::Node* panel, double step, std::function<void()> onDone = nullptr);
// The reverse: each child from 1 up by step to 1.2, then down by 1.5 x step to 0.4, where it
// stays; onDone per child.
bool UI_Zoom_Out(engine::Node* panel, double step, std::function<void()> onDone = nullptr);
// A screen opening: UI_FadeIn(panel, 10) and UI_Zoom(panel, 0.05) in the same frame.
void UI_ShowMode_1(engine::Node* panel);
// A screen closing: UI_Zoom_Out(panel, 0.05) and UI_FadeOut(panel, 10, onDone); onDone, in
// which the caller closes its screen, comes with the end of the fade on the 26th frame.
void UI_HideMode_1(engine::Node* panel, std::function<void()> onDone = nullptr);
// Each child but the backdrop shrinks from 1 by step per frame to 0; onDone per child.
bool UI_Min(engine::Node* panel, double step, std::function<void()> onDone = nullptr);

// The scale of the node towards target at |speed| per second of frame time; onDone once it is
// there. A speed of 0 sets the target at once. False for a null node.
bool UI_ZoomTo(engine::Node* node, double speed, double target,
               std::function<void()> onDone = nullptr);

// An endless pulse of the node's own opacity (its children's stay), 127 x (sin p + 1). Every
// pulse advances the one phase p that all pulses share, by 0.05 a frame: pulsing nodes pulse in
// step, and n pulses make each n times as fast. A pulse ends when its node is gone, leaves the
// running scene or is hidden, and does not come back by itself. False for a null node.
bool UI_Shine(engine::Node* node);
// Stops the node's pulse; the node keeps the opacity it has. False for a null node.
bool UI_Shine_Close(engine::Node* node);

// The widget takes no touches for 0.5 s.
void UI_LockBtn(engine::Widget* widget);

// Back to no pulses and the shared phase at 0 (tests, a new run).
void resetScreenTweens();

}  // namespace client
