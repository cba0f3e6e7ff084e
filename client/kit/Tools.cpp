/*
 * Helpers for screens: directions and angles, opacity over a node tree, re-anchoring, a straight
 * flight of one widget to another, bit and text conversions, and the floating tip. Two pieces of
 * state are shared: opacityCache, which lets setOpacity skip trees already at the wanted value,
 * and tipsShown, from which each floating tip works out how far it must rise. The flight and the
 * tip outlive the call that starts them: their timer callbacks share one record that holds the
 * node until the motion ends. resetKitTools clears the shared state but stops no running motion.
 */
#include "client/kit/Tools.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <unordered_map>

#include "client/frame/ImageCache.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/Timer.h"
#include "client/kit/Keyboard.h"
#include "client/kit/RichText.h"
#include "engine/core/Director.h"
#include "engine/node/Node.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widget.h"

namespace client {
namespace {

constexpr const char* kTag = "kit";
constexpr const char* kModule = "src/tools/SystemTools";

// Node id -> the opacity setOpacity last gave it. Ids are never reused, so an entry of a node
// that is gone can never be mistaken for a new node's.
std::unordered_map<uint64_t, int> opacityCache;

// Tips shown since the last reset, which is also the number of the newest one. It does not go down
// when a tip leaves the screen.
int tipsShown = 0;

void setOpacityTree(engine::Node* node, int opacity, std::optional<int> skipTag, bool force) {
    auto cached = opacityCache.find(node->id());
    const bool same = cached != opacityCache.end() && cached->second == opacity;
    // A node already at this value ends the walk here, so a child added under it later is not
    // reached unless force is set.
    if (same && !force) return;
    if (!same) {
        opacityCache[node->id()] = opacity;
        // The cache entry is written even for the skipped node, whose own opacity stays as it was;
        // its children are still visited.
        if (!skipTag || node->getTag() != *skipTag) node->setOpacity(opacity);
    }
    // Copy the children first: a node may change its children when its opacity changes.
    const std::vector<engine::Ref<engine::Node>> children = node->getChildren();
    // force is not passed on: it opens the top node only, and a child whose cached value matches
    // stops its own branch.
    for (const auto& child : children) setOpacityTree(child.get(), opacity, skipTag, false);
}

engine::Vec2 worldPosition(const engine::Node* node) {
    const engine::Node* parent = node->getParent();
    return parent ? parent->convertToWorldSpace(node->getPosition()) : node->getPosition();
}

// The tangent-sector rules of returnTheWayByPoint, in y-up terms.
int sector(double dx, double dy) {
    // dy grows downward, so it is turned round first. Sectors run clockwise from 0 for up, with 2
    // right, 4 down and 6 left. For dx = 1, dy = -1, up and r are both 1, which lies between the
    // two tangents and gives 1, up and right.
    const double up = -dy;
    if (dx >= 0) {
        // A zero vector also ends here and counts as right.
        if (up == 0) return 2;
        const double r = dx / up;
        if (up > 0) return r < kTan30 ? 0 : r < kTan60 ? 1 : 2;
        return r < -kTan60 ? 2 : r < -kTan30 ? 3 : 4;
    }
    if (up == 0) return 6;
    const double r = dx / up;
    if (up > 0) return r > -kTan30 ? 0 : r > -kTan60 ? 7 : 6;
    return r > kTan60 ? 6 : r > kTan30 ? 5 : 4;
}

// One floating tip: its root, its number, where it rose from, and its fade.
struct FloatingTip {
    engine::Ref<engine::Node> root;
    int number = 0;
    float base = 0;
    double opacity = 0;
    double hold = kFloatingTipHold;
    engine::ScheduleId rising = 0;
    engine::ScheduleId life = 0;
    engine::ScheduleId fade = 0;
};

// The value is kept as a double so that steps smaller than one add up over several frames. The
// clamp lets the fade end on exactly 0.
void applyTipOpacity(FloatingTip& tip) {
    tip.opacity = std::clamp(tip.opacity, 0.0, 255.0);
    setOpacity(tip.root.get(), static_cast<int>(std::lround(tip.opacity)));
}

}  // namespace

int returnTheWayByPoint(double dx, double dy) { return sector(dx, dy); }

engine::Vec2 returnTheWayByPoint_V_8(double dx, double dy) {
    // The axis of each direction, y upward.
    static constexpr double kAxis[8][2] = {{0, 1},  {1, 1},   {1, 0},  {1, -1},
                                           {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}};
    const int d = sector(dx, dy);
    // The axes have y upward and returnTheWayByPoint_V negates y, so the result has the same y
    // direction as the input: dx = 3, dy = -3 gives sector 1, axis (1, 1) and about (0.71, -0.71).
    return returnTheWayByPoint_V(kAxis[d][0], kAxis[d][1]);
}

engine::Vec2 returnTheWayByPoint_V(double x, double y) {
    const double length = std::sqrt(x * x + y * y);
    // Avoids a division by zero; a vector without length has no direction.
    if (length == 0) return {0, 0};
    return {static_cast<float>(x / length), static_cast<float>(-y / length)};
}

// Degrees counted from the positive x axis towards positive y, worked out per quadrant so that
// atan never divides by zero. (-1, 1) gives atan(1) = 45, plus 90 = 135; (1, -1) gives 360 - 45 =
// 315. The zero vector gives 0.
double Math_GetLineDgr(engine::Vec2 vector) {
    const double x = vector.x, y = vector.y;
    const double toDegrees = 180 / kToolsPi;
    if (y > 0) {
        if (x > 0) return std::atan(y / x) * toDegrees;
        if (x < 0) return std::atan(-x / y) * toDegrees + 90;
        return 90;
    }
    if (y < 0) {
        if (x > 0) return 360 - std::atan(-y / x) * toDegrees;
        if (x < 0) return std::atan(y / x) * toDegrees + 180;
        return 270;
    }
    return x < 0 ? 180 : 0;
}

double Tools_getLenth(double x1, double y1, double x2, double y2) {
    return std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2));
}

// The sum of the distances along both axes, not the straight line: from (0, 0) to (3, 4) it is 7,
// where Tools_getLenth gives 5.
double Tools_getLenth_Abs(double x1, double y1, double x2, double y2) {
    return std::fabs(x1 - x2) + std::fabs(y1 - y2);
}

double Tools_Absolute(double v) { return std::fabs(v); }

bool setOpacity(engine::Node* node, int opacity, std::optional<int> skipTag, bool force) {
    if (!node) return false;
    setOpacityTree(node, opacity, skipTag, force);
    return true;
}

// The value last asked for through setOpacity, which may differ from the node's own opacity if the
// node was skipped by tag or changed directly.
std::optional<int> cachedOpacity(const engine::Node* node) {
    if (!node) return std::nullopt;
    auto it = opacityCache.find(node->id());
    if (it == opacityCache.end()) return std::nullopt;
    return it->second;
}

void SetAnchor(engine::Node* node, float ax, float ay) {
    if (!node) return;
    const engine::Size size = node->getContentSize();
    const engine::Vec2 old = node->getAnchorPoint();
    const engine::Vec2 pos = node->getPosition();
    // The corner at anchor (0, 0) is the fixed point. A node of 100 x 40 at (10, 10) with anchor
    // (0, 0) moves to (60, 30) for anchor (0.5, 0.5) and covers the same area.
    const engine::Vec2 corner{pos.x - size.width * old.x, pos.y - size.height * old.y};
    node->setAnchorPoint({ax, ay});
    node->setPosition(corner.x + size.width * ax, corner.y + size.height * ay);
}

engine::Node* FindMainNode(engine::Node* widget) {
    if (!widget) return nullptr;
    // Starts at the parent, so the widget's own tag does not count; the nearest ancestor with tag
    // 1 wins.
    for (engine::Node* n = widget->getParent(); n; n = n->getParent()) {
        if (n->getTag() == 1) return n;
    }
    return nullptr;
}

void Tools_MoveWidToWid(engine::Node* widget, engine::Node* target, std::function<void()> done) {
    if (!widget || !target) {
        engine::logWarn(kTag, "Tools_MoveWidToWid: no ", widget ? "target" : "widget");
        return;
    }
    // Both positions are read once, here: a target that moves later is not followed.
    const engine::Vec2 start = worldPosition(widget);
    engine::Vec2 goal = worldPosition(target);
    goal.x -= kFlightGoalOffsetX;
    const engine::Vec2 line = goal - start;
    const float length = line.length();
    // Must come before the step is computed, which divides by length. The widget is already there,
    // so done runs at once, before this call returns.
    if (length == 0) {
        if (done) done();
        return;
    }
    struct Flight {
        engine::Ref<engine::Node> widget;
        engine::Vec2 at;
        engine::Vec2 step;
        float goalY;
        std::function<void()> done;
    };
    auto flight = std::make_shared<Flight>(
        Flight{widget, start, line * (kFlightStep / length), goal.y, std::move(done)});
    Timer_Create(
        [flight]() -> bool {
            flight->at = flight->at + flight->step;
            flight->widget->setPosition(flight->at);
            // Only the height decides the end: the flight stops on the first tick that brings the
            // widget to goalY or below, and the widget stays where that step put it.
            if (flight->at.y > flight->goalY) return true;
            // done is moved out and the widget let go before the call, so the flight no longer
            // holds the widget while the callback runs.
            auto finish = std::move(flight->done);
            flight->widget.reset();
            if (finish) finish();
            return false;
        },
        "显示新功能UI");
}

std::vector<int64_t> Get_Bin(int64_t value, int n) {
    std::vector<int64_t> bits;
    if (n < 1) return bits;
    bits.resize(static_cast<size_t>(n));
    const int topWeight = n - 1;  // element n has weight 2^(n-1)
    // The top element is floor(value / 2^(n-1)); below it lie the bits of what remains, which
    // are the two's-complement bits of value (all ones above bit 63 for a negative value).
    if (topWeight < 63) {
        const int64_t weight = int64_t{1} << topWeight;
        int64_t top = value / weight;
        // Division rounds towards zero, so a negative value with a remainder needs one less to
        // give the floor. For -3 and n = 3 the top is 0, then -1, and the result {1, 0, -1} adds
        // up to 1 - 4 = -3. For 13 it is {1, 0, 3}.
        if (value % weight != 0 && value < 0) --top;
        bits[static_cast<size_t>(topWeight)] = top;
    } else {
        // 2^63 and above do not fit in int64_t; the floor of the quotient can then only be -1 or
        // 0.
        bits[static_cast<size_t>(topWeight)] = value < 0 ? -1 : 0;
    }
    const uint64_t pattern = static_cast<uint64_t>(value);
    for (int i = 0; i < topWeight; ++i) {
        // Shifting a 64-bit value by 64 or more is undefined, so the higher places take the sign
        // instead.
        const bool bit = i < 64 ? ((pattern >> i) & 1) != 0 : value < 0;
        bits[static_cast<size_t>(i)] = bit ? 1 : 0;
    }
    return bits;
}

std::string Tools_Cut(std::string_view text, int n, bool ellipsis) {
    const std::vector<std::string> chars = Tools_String(text);
    const size_t keep = n < 0 ? 0 : static_cast<size_t>(n);
    if (chars.size() <= keep) return std::string(text);
    std::string out;
    for (size_t i = 0; i < keep; ++i) out += chars[i];
    // The dots come on top of the n characters kept, so a cut text is longer than n.
    if (ellipsis) out += "...";
    return out;
}

std::string Tools_Return_PINYIN(std::string_view text) {
    const InputWordsTable& words = InputWords();
    std::string key;
    for (const std::string& c : Tools_String(text)) {
        const std::string* syllable = nullptr;
        for (const InputWordsEntry& entry : words) {
            if (entry.empty()) continue;
            // The first element of an entry is the syllable and the others its characters, hence
            // the search from the second. The first entry that lists a character wins; a character
            // found nowhere goes into the key unchanged.
            if (std::find(entry.begin() + 1, entry.end(), c) != entry.end()) {
                syllable = &entry.front();
                break;
            }
        }
        key += syllable ? *syllable : c;
    }
    return key;
}

void FUN_System_Trips(const std::string& text) {
    engine::Ref<engine::Layout> root = LoadUI(kFloatingTipLayout);
    if (!root) {
        engine::logError(kTag, "floating tip: layout \"", kFloatingTipLayout, "\" is missing");
        return;
    }
    root->setLocalZOrder(2);
    root->setTouchEnabled(false);
    if (auto* label = FindWidByTag<engine::Widget>(root.get(), kFloatingTipTextTag)) {
        label->setTouchEnabled(false);
        MMR_EditRichText_Plus(label, text, "居中", std::nullopt, std::nullopt, kFloatingTipWrap);
    } else {
        engine::logError(kTag, "floating tip: layout \"", kFloatingTipLayout, "\" has no widget ",
                         kFloatingTipTextTag);
    }
    auto tip = std::make_shared<FloatingTip>();
    tip->root = root;
    tip->number = ++tipsShown;
    tip->base = visibleSize.height / 2 + kFloatingTipRaise;
    root->setAnchorPoint({0.5f, 0.5f});
    root->setPosition(visibleSize.width / 2, tip->base);
    // Set before the tip is pushed, so that it fades in from nothing.
    setOpacity(root.get(), 0);
    PushUI(root.get());

    engine::Scheduler& scheduler = engine::Director::instance().scheduler();
    tip->rising = scheduler.schedule(
        [tip](float dt) {
            // Each newer tip lifts this one by one more spacing: with number 1 and three tips
            // shown the goal is base plus two spacings. The newest has base as its goal and stays
            // still.
            const float goal =
                tip->base + kFloatingTipSpacing * static_cast<float>(tipsShown - tip->number);
            engine::Node* root = tip->root.get();
            if (root->getPositionY() < goal) {
                root->setPositionY(root->getPositionY() + dt * kFloatingTipRiseSpeed);
            }
        },
        0);
    tip->life = scheduler.schedule(
        [tip](float dt) {
            tip->hold -= dt;
            if (tip->opacity < 255) {
                tip->opacity += dt * kFloatingTipFadeSpeed;
                applyTipOpacity(*tip);
            }
            // hold runs from the start and so includes the fade-in. Once it is used up, this
            // callback is unscheduled and the fade starts from the opacity reached so far.
            if (tip->hold > 0) return;
            engine::Scheduler& scheduler = engine::Director::instance().scheduler();
            scheduler.unschedule(tip->life);
            tip->fade = scheduler.schedule(
                [tip](float dt) {
                    tip->opacity -= dt * kFloatingTipFadeSpeed;
                    applyTipOpacity(*tip);
                    if (tip->opacity > 0) return;
                    engine::Scheduler& scheduler = engine::Director::instance().scheduler();
                    // The rising callback uses root without a null check, so it has to be stopped
                    // before root is released below.
                    scheduler.unschedule(tip->rising);
                    scheduler.unschedule(tip->fade);
                    tip->root->removeFromParent();
                    tip->root.reset();
                },
                0);
        },
        0);
}

int floatingTipCount() { return tipsShown; }

// Has nothing to load; it gives the module a loader, and richTextLoaded asks only whether the
// module is loaded.
void loadSystemTools() {}

void defineSystemToolsModule() {
    ModuleDefiner definer("kit");
    defineModule(kModule, loadSystemTools);
}

bool richTextLoaded() { return isModuleLoaded(kModule); }

void resetKitTools() {
    // Without entries, the next setOpacity on any node walks its children again.
    opacityCache.clear();
    tipsShown = 0;
}

// Hands each run of neighbours with the same parent to one removeChildren call: A and B under P, C
// under Q, D under P make three calls. Null entries and nodes without a parent are passed over.
// Later pointers are read after earlier nodes have left, so the caller must keep the listed nodes
// alive throughout.
void removeFromParents(const std::vector<engine::Node*>& nodes, bool cleanup) {
    size_t i = 0;
    while (i < nodes.size()) {
        engine::Node* parent = nodes[i] ? nodes[i]->getParent() : nullptr;
        if (!parent) {
            ++i;
            continue;
        }
        size_t end = i + 1;
        while (end < nodes.size() && nodes[end] && nodes[end]->getParent() == parent) ++end;
        // Held while its children leave: what they are told may take the parent away too.
        const engine::Ref<engine::Node> held(parent);
        parent->removeChildren({nodes.begin() + static_cast<std::ptrdiff_t>(i),
                                nodes.begin() + static_cast<std::ptrdiff_t>(end)},
                               cleanup);
        i = end;
    }
}

}  // namespace client
