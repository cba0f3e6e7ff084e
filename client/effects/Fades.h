// Colour tints: they multiply a node's drawing by a colour, the node's own colour, set on the
// node itself (never on a widget's render sprite), at once from a table of tint codes or as a
// fade over frames. The fades that run on reach their node through its handle and stop
// silently once it is gone; a second fade on a node does not stop the first. (The screens'
// opacity fades are screen tweens, ScreenTweens.h.)
#pragma once

#include <optional>

namespace engine {
class Node;
}

namespace client {

// Tint codes: none and 0 white (no tint), 1 and 6 to 9 red, 2 green, 3 cyan, 4 purple,
// 5 gold; any other code leaves the colour as it is.
void FUN_3D_Eff(engine::Node* node, std::optional<int> code = std::nullopt);
// From grey level 255 down by step each frame to 128 (the node held meanwhile); a step above
// 999 sets 128 at once.
void FUN_To_Dark(engine::Node* node, int step);
// From grey level 128 up by step each frame to 255; a step above 999 sets 255 at once.
void FUN_To_Normal(engine::Node* node, int step);
// From white towards night blue (6, 65, 157) over `seconds` of 0.01-s ticks; it stops just
// short of it.
void FUN_3D_ToNight(engine::Node* node, double seconds = 1);
// The same towards the colour of death (200, 30, 10), unless OpenBetterLight is false.
void FUN_3D_ToDie(engine::Node* node, double seconds = 1);
// Swings between white and night blue while amount (1 when absent), less step every 0.01 s,
// stays above 0.
void FUN_3D_ToBlink(engine::Node* node, std::optional<double> amount, double step);
// A cast's darkening: white down to 50, 50, 50 over `down` seconds, held for `hold`, back to
// white over `up` (1, 1 and 0.1 when absent); nothing while OpenBetterLight is false.
void FUN_3D_SkillPlay(engine::Node* node, std::optional<double> down = std::nullopt,
                      std::optional<double> hold = std::nullopt,
                      std::optional<double> up = std::nullopt);
// A weapon's light: the tint of the code, then a shine of amount 6000 and step 0.3.
void FUN_Shader_WeapenLight(engine::Node* node, std::optional<int> code = std::nullopt);

// The better-light switch; nothing sets it, and unset counts as on.
extern std::optional<bool> OpenBetterLight;

// The switch back to unset (tests, a new run).
void resetTints();

}  // namespace client
