// The animation frame tables and what the players share of them. Every sprite animation is a
// run of frames cut from one sheet image, "res/NewEffect/" + name + "/ALL.png", described by
// name in one of two tables, Effect_LL_Ani (looked up first) and Effect_LL_Ani2: the size of a
// sheet cell (mw x mh), how many cells a sheet row holds (mwc), and per frame its display time
// in sixtieths of a second and its place in a 512 x 512 design box (lower-left origin, y up).
//
// The tables are res/NewEffect/Effect_LL_Ani_3.json and Effect_LL_Ani_4.json, one JSON object
// each from animation name to
//     { "mw": 48, "mh": 48, "mwc": 4, "mhc": 1,
//       "group": [ { "t": 8, "x": 232, "y": 232, "w": 48, "h": 48 }, ... ] }
// A malformed row is reported with the file and the name, and left out.
//
// A requested name becomes a table entry in one of three ways: directly; mirrored, where a
// missing direction 5, 6 or 7 ("/A5") is drawn from 3, 2 or 1 with the whole root flipped; or,
// where the play asks for it, pointed, where the undirected entry (the name without "/A" and
// the digit) is drawn with its sprite turned toward the direction. Before that, 17 skill
// effects are swapped for an alternative sheet (the name + "_2"), and 7 of those are drawn
// enlarged.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/math/Geometry.h"
#include "engine/node/Node.h"
#include "engine/node/Sprite.h"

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

enum class FrameTable { First, Second };

const EffectAniTable& Effect_LL_Ani();
const EffectAniTable& Effect_LL_Ani2();

// Reads rows from a JSON text into a table (`file` names it in log lines); rows replace those
// of the same name. Returns how many rows it took, -1 when the text is not a JSON object.
int loadEffectAniText(const std::string& text, const std::string& file,
                      FrameTable into = FrameTable::First);
bool loadEffectAniTable(const std::string& path = "res/NewEffect/Effect_LL_Ani_3.json",
                        FrameTable into = FrameTable::First);
// Both tables and the converted-frame cache emptied.
void clearEffectAniTable();

// The entry of the name in the first table, else the second; null when neither has it.
const Effect_Ani_Data* findAnimation(std::string_view name);

// One of the 17 skill effects with an alternative sheet (exact names).
bool RetChangeResourse(std::string_view name);
// Those 17 names.
std::span<const std::string_view> alternativeSheetEffects();
// One of the 7 skill effects drawn enlarged (exact names).
bool RetScaleResource(std::string_view name);
// The name a play uses: with "_2" appended when it has an alternative sheet.
std::string animationSheetName(const std::string& name);

// The design box and the seconds one sixtieth of display time lasts.
inline constexpr float kAnimationBox = 512;
inline constexpr double kAnimationTimeUnit = 0.7 * 0.016667;
// The tag of the frame sprite under an animation's root.
inline constexpr int kAnimationSpriteTag = 1;
// The image a frame sprite shows until its sheet has arrived.
inline constexpr const char* kAnimationPlaceholder = "res/img/ept.png";

enum class AnimationMode { Direct, Mirrored, Pointed };

struct ResolvedAnimation {
    std::string name;  // the entry's name, which is also the sheet's folder
    const Effect_Ani_Data* data = nullptr;
    AnimationMode mode = AnimationMode::Direct;
    int direction = 0;  // the requested direction, for the pointed turn
};

// The entry a name plays. A name that does not resolve gives nothing and one of three debug
// lines: not directed, not found mirrored (pointing not allowed), not found pointed either.
std::optional<ResolvedAnimation> resolveAnimation(const std::string& name, bool allowPointing);

// A frame as the players step through it.
struct AnimationFrame {
    double seconds = 0;  // display time
    float x = 0, y = 0, w = 0, h = 0;
    engine::Rect rect;  // in the sheet, origin at its top-left
};
using AnimationFrames = std::vector<AnimationFrame>;

// The frames of a resolved entry, converted once per name for the run; every call hands out a
// copy of its own.
AnimationFrames animationFrames(const ResolvedAnimation& animation);
// How many names have been converted so far.
size_t animationFrameCacheSize();

// What the players draw with: the frame sprite (tag 1 under root) with the placeholder image,
// given its sheet through the image loader (urgent for the main role's plays), frame 1's
// rectangle and place, additive blending when asked, turned in pointed mode; the root flipped
// in mirrored mode and enlarged for the names drawn enlarged. `offset` is where the anchor
// point of the design box lies in the root's space, less the box origin.
engine::Ref<engine::Sprite> setUpAnimationSprite(engine::Node& root,
                                                 const ResolvedAnimation& animation,
                                                 const AnimationFrame& first, engine::Vec2 offset,
                                                 bool additive, bool urgent);
// Shows a frame: its rectangle of the sheet and its place.
void showAnimationFrame(engine::Sprite& sprite, const AnimationFrame& frame, engine::Vec2 offset);

}  // namespace client
