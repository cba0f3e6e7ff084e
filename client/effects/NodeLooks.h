// The node looks: the state marks that screens and the world put on sprites and widgets. A
// node wears one look at a time; the latest replaces the one before, and a running look ends
// at its next tick once it finds another program on its target. Every look goes on the
// node's look target (ShaderRegistry.h) and leaves a node without a target alone. A look
// that is already on costs one program comparison and changes nothing, so screens may
// re-apply their looks on every refresh.
//
// Static looks (plain, grey, inactive, static outline, cut-out, circular progress, cut-off)
// last until the next look. Running looks (pulsing outline, shine, glows, water, whirl) run on
// a ticker of their own until one of their end conditions; a look that has ended leaves its
// program and last uniform values on the target. Uniform values belong to the program, so
// every node wearing one program shows the same values.
#pragma once

#include <functional>
#include <optional>

#include "engine/node/Node.h"

namespace client {

// The plain look back ("Close").
void FUN_Shader_Close(engine::Node* node);
// Grey, for what is locked ("HD"); direct puts it on a widget itself.
void FUN_Shader_HD(engine::Node* node, bool direct = false);
// The second inactive look, for unselected tabs and some disabled buttons ("GH").
void FUN_Shader_Paint(engine::Node* node);

// An outline: no colour "MB"; 1 red, 2 green, 3 blue, 4 dark, 5 gold, -1 the glyph outline;
// any other colour puts red again, static. For the six colours, staticLook rests "time" at
// 0.5; otherwise "time" follows the shared pulse every 0.01 s while the target wears it and
// has a parent (the target is held meanwhile).
void FUN_Shader_MiaoBian(engine::Node* node, std::optional<int> colour = std::nullopt,
                         bool staticLook = false);

// A brightness pulse ("LD") on what invites a tap: "time" 1, then after the delay (counted
// down by 0.01 a frame) 1 + (sin v + 1) / 2 with v falling by step each frame from amount,
// and 1 once v reaches 0. amount 6000, step 0.03, delay 0 when absent. It ends when the node
// passed has no parent or its target wears another look; the node is held meanwhile.
void FUN_Shader_Shine(engine::Node* node, std::optional<double> amount = std::nullopt,
                      std::optional<double> step = std::nullopt,
                      std::optional<double> delay = std::nullopt);

// Glows, white, red, green, blue and yellow: "time" 1, then 1 + 2 x the pulse every 0.01 s
// while the target wears the glow and has a parent (held meanwhile).
void FUN_Shader_Point_W(engine::Node* node);
void FUN_Shader_Point_R(engine::Node* node);
void FUN_Shader_Point_G(engine::Node* node);
void FUN_Shader_Point_B(engine::Node* node);
void FUN_Shader_Point_Y(engine::Node* node);

// The image cut to a circle; put on again every call.
void FUN_Shader_Cut_Cir(engine::Node* node);
// Circular progress: the angle in degrees filled ("time" = the unfilled angle in radians);
// nothing for an angle below 0 or at 360 and above. Unless direct, the look goes on the target
// of the node's child with tag 1.
void FUN_Shader_Cir(engine::Node* node, double angle, bool direct = false);
// The image cut off along its vertical axis at percent; nothing outside 0 to 100.
void FUN_Shader_CutY(engine::Node* node, double percent);
// A ripple on a program of its own: "time" from 0 down by 0.001 every 0.01 s, back to 1 at -1.
// When the target leaves the running scene or wears another look, the ripple ends and takes
// the target off its parent.
void FUN_Shader_Water(engine::Node* node);

// A whirl ("XW") over the node: progress p from 0 forward (direction absent or 1) or from top
// backward, p += seconds x direction each frame; "time" = p and "LenthA" = length x (1 - p),
// not below 0.13. onEnd once a forward whirl reaches top or a backward one passes 0; another
// look ends it without the call, and so does the node going away. framsA and framsB 0.5,
// length 0.15, top 1 when absent.
void FUN_Shader_XuanWo(engine::Node* node, std::optional<double> direction = std::nullopt,
                       std::function<void()> onEnd = nullptr,
                       std::optional<double> framsA = std::nullopt,
                       std::optional<double> framsB = std::nullopt,
                       std::optional<double> length = std::nullopt,
                       std::optional<double> top = std::nullopt);

// The font look of a label in a styled font run; it leaves the label as it is.
void FUN_Shader_Font(engine::Node* label);

// The ring of the head icon: on adds the endless animation "Effect_Action/round_01" as child
// 99 at (46, 46), and with withMark the image "res/img/FB_02.png" as child 98 at (70, 70),
// unless a child 99 is there already; off removes both.
void FUN_Shader_Shine_WithAni(engine::Node* node, bool on, bool withMark = false);

inline constexpr int kShineRingTag = 99;
inline constexpr int kShineMarkTag = 98;

// The red dot that marks a button with something to see: its picture, and its child tag on
// the button.
inline constexpr const char* kRedDotImage = "res/img/FB_02.png";
inline constexpr int kRedDotTag = 1;

}  // namespace client
