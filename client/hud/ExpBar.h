// The experience bar, a thin fill across the screen that shows how far the main role is
// through its level, and the HUD overlay layer above it. The world collects the experience
// changes; about once a second the bar animates to the newest value in ten 0.1 s steps, and
// through the end and on from the start when the level changed. The overlay "测试05" has
// nothing of its own: quest toasts and completion effects are played on it at local Z 1000.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/node/Node.h"

namespace client {

inline constexpr const char* kExpBarLayout = "主界面_经验条";
inline constexpr const char* kExpOverlayLayout = "测试05";
inline constexpr int kExpOverlayZ = 1000;

// The bar: built afresh (an open one is closed first), its root, its close.
engine::Node* UI_Exp();
void InitUI_Exp();
void CloseUI_Exp();
engine::Node* getExpNode();
// The fill's width now (absent without the bar).
std::optional<float> expFillWidth();

// A pending experience change: how much changed and the role's experience after it.
struct ExpChange {
    int64_t changed = 0;
    int64_t finalValue = 0;
};
std::vector<ExpChange>& Exp_LastChange();
// The fraction the next animation starts from (0 at load).
double getExpLastScePer();
void setExpLastScePer(double fraction);
// The level the bar last drew (absent before it drew one).
std::optional<int64_t> Last_Level();
void setLast_Level(int64_t level);
// The fraction last handed to the bar: a start fraction or a width set at once.
std::optional<double> expBarFraction();

// Shows the fill at once at the fraction of the window width; nothing without the bar.
void game_SetFightExp(double fraction);
// Draws the pending changes as one animation and empties the list. A level without a need
// in mydb_exp_tbl draws nothing (one log line).
void Display_Exp_InSec();
using ExpAnimation = void (*)(double target, int64_t total);
// Shows the fill and runs the animation; nothing without the bar.
void setExpBar(ExpAnimation animation, double target, int64_t total);
// Within a level; across a level change, its two passes.
void game_SetFightExp3(double target, int64_t total);
void game_SetFightExp1(double target, int64_t total);
void game_SetFightExp2(double target, int64_t total, double start);
// Whether an animation runs.
bool expAnimationRunning();

// Helpers nothing in the game calls. The fill at once at the main role's fraction of its level
// (nothing without a main role or a need for its level); the fraction the next animation starts
// from, with the fill shown at it at once; the fill's colour; the animation within a level from
// that start fraction to target.
void UpdateUI_Exp();
void set_ExpPer(double fraction);
// Nothing in the client calls it (the bar keeps its layout colour); tests do.
void setExpColor(engine::Color3B colour);
void set_ExpBar_Ani(double target);

// The overlay layer: its root (nothing when it exists already), lookup and the rest of its
// screen functions.
engine::Node* UI_Exp_Test();
engine::Node* getExpTestNode();
void InitUI_Exp_Test();
void UpdateUI_Exp_Test();
void CloseUI_Exp_Test();
void SetVisibleUI_Exp_Test(bool visible);
std::optional<bool> GetVisibleUI_Exp_Test();

void resetExpBar();

}  // namespace client
