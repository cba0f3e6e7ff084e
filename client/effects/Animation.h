// Sprite animations for screens. Every animation is a run of frames cut from one sheet image,
// "res/NewEffect/" + name + "/ALL.png", described by the frame table Effect_LL_Ani: the size of
// a sheet cell, how many cells a sheet row holds, and per frame its display time, its size and
// its place in a 512 x 512 design box (lower-left origin, y up).
//
// The table is res/NewEffect/Effect_LL_Ani_3.json, one JSON object from animation name to
//     { "mw": 48, "mh": 48, "mwc": 4, "mhc": 1,
//       "group": [ { "t": 8, "x": 232, "y": 232, "w": 48, "h": 48 }, ... ] }
// with t in sixtieths of a second. A malformed row is reported with the file and the name, and
// left out.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/node/Ref.h"
#include "engine/ui/Layout.h"

namespace client {

struct Effect_Ani_Frame {
    double t = 0;  // display time in sixtieths of a second
    float x = 0, y = 0, w = 0, h = 0;
};

struct Effect_Ani_Data {
    float mw = 0, mh = 0;  // sheet cell
    int mwc = 1;           // cells per sheet row
    int mhc = 1;
    std::vector<Effect_Ani_Frame> group;  // at least one
};

using EffectAniTable = std::unordered_map<std::string, Effect_Ani_Data>;

const EffectAniTable& Effect_LL_Ani();
// Reads rows from a JSON text (`file` names it in log lines); rows replace those of the same
// name. Returns how many rows it took, -1 when the text is not a JSON object.
int loadEffectAniText(const std::string& text, const std::string& file);
bool loadEffectAniTable(const std::string& path = "res/NewEffect/Effect_LL_Ani_3.json");
void clearEffectAniTable();

// The design box and the seconds one sixtieth of display time lasts.
inline constexpr float kAnimationBox = 512;
inline constexpr double kAnimationTimeUnit = 0.7 * 0.016667;
// The tag of the frame sprite under an animation's root.
inline constexpr int kAnimationSpriteTag = 1;

// Plays the named animation in a 512 x 512 box anchored at (ax, ay) of its size, touch off;
// its child tagged 1 is the frame sprite, anchored at its centre at the frame's place and sized
// by the frame. The frames change on a frame timer; loops is the number of passes after the
// first (negative: without end in practice); holdLast stays on the last frame after the last
// pass, otherwise the box leaves its parent then. The play ends as soon as its box has no
// parent, so the caller adds it before the next frame. ownerTag groups plays (1 for screens).
// Null, with a debug-log line, for a name the table lacks.
engine::Ref<engine::Layout> loadAnimation_Plus(const std::string& name, float ax, float ay,
                                               int loops, bool holdLast, int ownerTag);

}  // namespace client
