// Tweens on frame timers: a move along a vector with acceleration, a fade toward an opacity, a
// scale toward a value (x, y or both) and a steady spin, one frame timer each. Fades and scales
// close a fixed share of the remaining difference every frame, so they slow down toward the
// end; moves go faster and faster.
//
//     RunAction("TransTo", root, 0, [] { closeScreen(); }, 0, 0.85);   // fade out, then close
//     RunAction("Move", icon, 0.15, nullptr, engine::Vec2{-98, 175}, 0, 9);
//     KillAction(root);                                                 // stop them all
//
// | kind      | p1                         | p2                       | p3                     |
// | "Move"    | vector to travel (pixels)  | start speed, px / frame  | gain, px / frame / s   |
// | "TransTo" | target opacity 0-255       | ratio kept per frame 0-1 |                        |
// | "ScaleX"  | target x scale             | ratio 0-1                |                        |
// | "ScaleY"  | target y scale             | ratio 0-1                |                        |
// | "ScaleTo" | target scale (both axes)   | ratio 0-1                |                        |
// | "Rot"     | degrees per frame          |                          |                        |
//
// A tween of a node runs only while the node is marked: RunAction marks it, KillAction clears
// the marks of a node and all its descendants. Because RunAction first kills and then marks
// again, several tweens run side by side on one node, while the tweens of its descendants stop.
// Every frame a tween ends without its done when its node is unmarked or has no parent.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/math/Geometry.h"

namespace engine {
class Node;
}

namespace client {

// The first parameter of a tween: a vector for "Move", a number for the other kinds. Both
// converting constructors are implicit, so callers pass 0.5 or a Vec2 as they are.
struct TweenParam {
    TweenParam() = default;
    TweenParam(double value) : number(value) {}
    TweenParam(engine::Vec2 value) : vector(value) {}
    std::optional<double> number;
    std::optional<engine::Vec2> vector;
};

// Starts a tween of node after delay seconds (0: at once). done is called without arguments
// when the tween reaches its end, never when it is stopped. p4 and p5 are accepted and not read.
void RunAction(const std::string& kind, engine::Node* node, double delay = 0,
               std::function<void()> done = nullptr, TweenParam p1 = {},
               std::optional<double> p2 = std::nullopt, std::optional<double> p3 = std::nullopt,
               std::optional<double> p4 = std::nullopt, std::optional<double> p5 = std::nullopt);

// Clears the marks of every descendant of node (depth first) and of node itself; their tweens
// end on their next frame without calling done.
void KillAction(engine::Node* node);

// The node is marked (tests).
bool isTweenMarked(const engine::Node* node);
// Forgets every mark (tests).
void resetTweens();

}  // namespace client
