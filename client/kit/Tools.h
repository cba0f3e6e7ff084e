// The kit's small shared tools: eight-direction and angle maths, opacity of whole node trees
// with a cache, anchor changes that keep a node in place, the search for a screen's root, the
// fly-to animation of newly opened functions, bit arrays of server flag fields, small array
// tools, character-safe cutting of texts, a pinyin sort key for names, and the floating tip
// that rises from the middle of the screen.
//
// Directions are numbered clockwise from up in the map's cell grid, whose y grows downward:
// 0 up, 1 up-right, 2 right, 3 down-right, 4 down, 5 down-left, 6 left, 7 up-left. Up, right,
// down and left cover 60 degrees each, the diagonals 30.
//
// The module "src/tools/SystemTools" holds these tools and the rich text. The script world
// this client replaces changed two things when the module loaded, both built into this code:
// every duration is measured on the one wall clock (engine::clock()), and where code raised an
// error on purpose only to carry on, it carries on.
#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/math/Geometry.h"

namespace engine {
class Node;
}

namespace client {

// The tangents of 30 and 60 degrees that bound the sectors.
inline constexpr double kTan30 = 0.5773502717;
inline constexpr double kTan60 = 1.7320508;
// Pi as the angle maths takes it.
inline constexpr double kToolsPi = 3.1415926;

// The direction index of an offset in the y-down grid. A zero offset gives 2.
int returnTheWayByPoint(double dx, double dy);
// The offset snapped to the same eight sectors, as the unit vector of the chosen direction in
// the y-down form: up (0, -1), up-right (0.707.., -0.707..), right (1, 0), ...
engine::Vec2 returnTheWayByPoint_V_8(double dx, double dy);
// (x / length, -y / length); (0, 0) for the zero vector.
engine::Vec2 returnTheWayByPoint_V(double x, double y);
// The angle of (x, y), y upward, in degrees counter-clockwise from +x, in [0, 360).
double Math_GetLineDgr(engine::Vec2 vector);
double Tools_getLenth(double x1, double y1, double x2, double y2);
// |x1 - x2| + |y1 - y2|.
double Tools_getLenth_Abs(double x1, double y1, double x2, double y2);
double Tools_Absolute(double v);

// Sets the opacity of node and its whole subtree. Unless force is true, a node whose cached
// opacity already equals opacity is skipped with its subtree; otherwise a node whose cached
// value differs (or that has none) takes the value, except that a node tagged skipTag keeps
// its own opacity (its cache entry still changes). Children are visited without force. The
// cache is keyed by node id and never shrinks. False without a node.
bool setOpacity(engine::Node* node, int opacity, std::optional<int> skipTag = std::nullopt,
                bool force = false);
// The opacity setOpacity last gave the node (tests).
std::optional<int> cachedOpacity(const engine::Node* node);

// Changes the anchor point without moving the node: its lower-left corner stays.
void SetAnchor(engine::Node* node, float ax, float ay);
// The nearest ancestor tagged 1 (the root of a screen built from a layout), or null.
engine::Node* FindMainNode(engine::Node* widget);

// Flies widget toward target's world position less 80 across: 25 units a frame along the
// straight line, its position set in world coordinates (its parent is a full-screen layer at
// the origin), on a frame timer "显示新功能UI". On the first frame its y is at or below the
// goal's, done is called and the widget let go (the flights go downward; one that does not ends
// at its first frame). A flight that starts at the goal ends at once. Nothing without a widget
// or a target.
void Tools_MoveWidToWid(engine::Node* widget, engine::Node* target, std::function<void()> done);
inline constexpr float kFlightGoalOffsetX = 80;

// n numbers: element i (from 1) is the bit of weight 2^(i-1) of value, and element n takes
// whatever lies above it (Get_Bin(20, 4) is {0, 0, 1, 2}). Whole 64-bit values; a negative
// value gives a top element of -1 or less over its two's-complement bits. Empty for n < 1.
std::vector<int64_t> Get_Bin(int64_t value, int n);

// True when t is missing or empty.
template <class C>
bool TableIsEmpty(const C* t) {
    return !t || t->empty();
}
template <class C>
bool TableIsEmpty(const C& t) {
    return t.empty();
}

// Groups the elements in order into groups of n, the last one holding what is left. A
// missing array, or n below 1 (logged), gives no groups.
template <class T>
std::vector<std::vector<T>> SplitTable(const std::vector<T>* array, int n) {
    std::vector<std::vector<T>> groups;
    if (!array) return groups;
    if (n < 1) {
        engine::logWarn("kit", "SplitTable: group size ", n, " is below 1");
        return groups;
    }
    for (size_t k = 0; k < array->size(); ++k) {
        if (k % static_cast<size_t>(n) == 0) groups.emplace_back();
        groups.back().push_back((*array)[k]);
    }
    return groups;
}
template <class T>
std::vector<std::vector<T>> SplitTable(const std::vector<T>& array, int n) {
    return SplitTable(&array, n);
}

// The first n characters of text (whole UTF-8 characters); with ellipsis, "..." follows
// when characters were cut off.
std::string Tools_Cut(std::string_view text, int n, bool ellipsis = false);
// The sort key of a name: each character replaced by the syllable of the first entry of the
// pinyin input table that lists it; characters no entry lists stay as they are.
std::string Tools_Return_PINYIN(std::string_view text);

// Takes each of these nodes from its parent, each told as removeFromParent tells it and in
// the order given; those of one parent that come in a row leave it together in one pass
// (engine::Node::removeChildren), so that closing a long list of rows costs one pass over
// the list instead of a search and a shift per row. A node without a parent is passed over.
void removeFromParents(const std::vector<engine::Node*>& nodes, bool cleanup = true);

// Floating tips: the layout built for each, the tag of its text widget, and the timing.
inline constexpr const char* kFloatingTipLayout = "消息提示";
inline constexpr int kFloatingTipTextTag = 1636;
inline constexpr float kFloatingTipWrap = 330;
inline constexpr float kFloatingTipRaise = 50;    // above the middle of the screen
inline constexpr float kFloatingTipSpacing = 30;  // between a tip and the next newer one
inline constexpr float kFloatingTipRiseSpeed = 60;
inline constexpr float kFloatingTipHold = 2.5f;
inline constexpr float kFloatingTipFadeSpeed = 510;  // opacity per second, in and out

// Shows a short rich text floating over everything for about 3 s: it fades in while rising
// from above the middle of the screen, each newer tip pushing the older ones up by 30, holds,
// and fades out. Nothing (a log line) when the layout is missing.
void FUN_System_Trips(const std::string& text);
// The tips shown so far in this run.
int floatingTipCount();

// What the module "src/tools/SystemTools" does when it loads (the tools keep no state to
// prepare), and its definition in the module registry.
void loadSystemTools();
void defineSystemToolsModule();
// True once "src/tools/SystemTools" has loaded: screens that may come up earlier (the start-up
// notice) show plain text until then.
bool richTextLoaded();

// Back to an empty opacity cache and no tips shown (tests).
void resetKitTools();

}  // namespace client
