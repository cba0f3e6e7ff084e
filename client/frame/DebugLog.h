// The debug log and the shared switches of the globals module: cclog, through which every
// module writes its diagnostics (silent outside debug mode), the on-screen overlay that shows
// the logged lines, the ring of twenty stored error reports, and the flags read elsewhere.
#pragma once

#include <cmath>
#include <concepts>
#include <cstdio>
#include <deque>
#include <ranges>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "client/frame/Colors.h"
#include "engine/core/Log.h"
#include "engine/math/Geometry.h"
#include "engine/node/Node.h"

namespace engine {
class Button;
class ListView;
}  // namespace engine

namespace client {

// The build setting "developer features" (on in the desktop build): without it the stored
// debug switch "Cheat" is never honoured.
bool developerFeatures();
// Overrides the build setting (tests).
void setDeveloperFeatures(bool on);

// Debug mode: on when the target platform is Windows, or when the stored key "Cheat" (scope
// 0) reads "True" and developer features are on. Decided once, when the globals module loads.
namespace detail {
extern bool debugMode;
}
// Inline: every received message asks.
inline bool isDebugMode() { return detail::debugMode; }
void decideDebugMode();
// Forces the debug mode (tests).
void setDebugMode(bool on);

// The hidden debug mode: false at start, set when the world is created while the stored key
// "Cheat" (scope 0) is "True"; never cleared.
extern bool Is_Debug_Mode;

// Flag read by the main HUD; true.
extern bool USE_FRESH_BRID_MODE;

// The text of one logged value, as the console shows it.
inline std::string logText(std::string_view s) { return std::string(s); }
inline std::string logText(const char* s) { return s ? std::string(s) : std::string("nil"); }
inline std::string logText(const std::string& s) { return s; }
inline std::string logText(std::nullptr_t) { return "nil"; }
inline std::string logText(bool b) { return b ? "true" : "false"; }
template <std::integral T>
requires(!std::same_as<T, bool>) std::string logText(T n) { return std::to_string(n); }
template <std::floating_point T>
std::string logText(T x) {
    // A whole number prints as its digits ("%.14g" of it is the same text), the common case.
    if (x == std::trunc(x) && std::fabs(x) < 1e14 && !(x == 0 && std::signbit(x))) {
        return std::to_string(static_cast<long long>(x));
    }
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.14g", static_cast<double>(x));
    return buf;
}
template <class T>
requires(!std::is_arithmetic_v<T>) std::string logText(const T& value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

// A table of values (a container that is not text): cclog prints nothing for it.
template <class T>
concept LogTable = std::ranges::range<T> && !std::convertible_to<const T&, std::string_view>;

// The first value given to cclog, taken where the call is written, which is the place its
// console line is logged from: every cclog of the client goes through one function, and each
// of its callers' lines folds apart from the others (engine/core/Log.h).
class CclogFirst {
public:
    template <class T>
    CclogFirst(const T& value, engine::SourceLocation at = engine::SourceLocation::current())
        : place_(engine::LogPlace::of(at)) {
        if (!isDebugMode()) return;
        if constexpr (LogTable<T>) {
            table_ = true;
        } else {
            text_ = logText(value);
        }
    }
    bool table() const { return table_; }
    const std::string& text() const { return text_; }
    engine::LogPlace place() const { return place_; }

private:
    engine::LogPlace place_;
    bool table_ = false;
    std::string text_;
};

// Writes one console line at the debug level (the values' texts joined by tabs), as logged
// from `place`, and hands `first` to addLog.
void cclogLine(const std::string& line, const std::string& first, engine::LogPlace place);

// Outside debug mode nothing at all. In debug mode: a table as first value prints nothing;
// otherwise every value goes on one console line (debug level) and the first one to the overlay.
template <class... Rest>
void cclog(const CclogFirst& first, const Rest&... rest) {
    if (!isDebugMode() || first.table()) return;
    std::string line = first.text();
    ((line += '\t', line += logText(rest)), ...);
    cclogLine(line, first.text(), first.place());
}

// Prints a table: produces nothing.
template <class T>
void print_r(const T&) {}

// The developer entry: requests the module "src/tools/LocalServer" and runs its hook
// Get_Sprite_Reload. Nothing calls it; a developer does.
void printuserdata();

// Stores a report text in the ring of twenty keys "errorCode1" to "errorCode20" (scope 0).
// The write index starts at 0 with every run, so a run writes from number 1 again.
void recordBUG(const std::string& value);

// The on-screen log overlay: a toggle button at the top of the screen, above every screen of
// the game scene, with a list of the logged lines inside it that slides in and out when the
// button is tapped. Without a game scene only the lines and the toggle state are kept.
class DebugOverlay {
public:
    struct Line {
        std::string text;
        engine::Color3B color;
    };
    static constexpr int kMaxLines = 500;  // the 501st line empties the list
    static constexpr float kHiddenY = 2000;
    static constexpr float kShownY = 50;
    static constexpr int kZOrder = 99999999;
    static constexpr engine::Color3B kErrorColor = g_color.Red;
    static constexpr engine::Color3B kDefaultColor{255, 255, 255};
    static constexpr const char* kButtonImage = "res/UIEditor/zerarurezudare/beibao/10207_05.png";
    static constexpr const char* kListImage = "res/UIEditor/GUI/listviewbox.png";

    // Creates the parts that are missing.
    void create();
    bool exists() const { return created_; }
    // Appends one line; nothing while the overlay does not exist.
    void addLog(std::string_view text);
    // A touch of the toggle button; acts on the ended phase (2) only, and not while the
    // button or the list is missing.
    void onButtonTouch(int phase);

    const std::deque<Line>& lines() const { return lines_; }
    int lineCounter() const { return counter_; }
    bool shown() const { return shown_; }
    // Where the list stands inside the button.
    float listY() const { return listY_; }
    // Where the button stands in the game scene (its top-right corner).
    engine::Vec2 buttonPosition() const { return buttonPos_; }
    // The widgets, null when they were not made or are gone.
    engine::Button* button() const;
    engine::ListView* list() const;

    // Back to not created, the widgets removed (tests).
    void reset();

    // Lays the list out with the lines taken since the last frame and scrolls it to the
    // newest; run before each frame is drawn.
    void layOutIfChanged();

private:
    bool created_ = false;
    bool withWidgets_ = false;
    std::deque<Line> lines_;
    int counter_ = 0;
    bool shown_ = false;
    float listY_ = kHiddenY;
    engine::Vec2 buttonPos_;
    engine::NodeHandle button_;
    engine::NodeHandle list_;
    bool layoutPending_ = false;
};

DebugOverlay& debugOverlay();
// Creates the overlay if missing.
void debugInfo();
// Appends a text to the overlay (lines containing "VideoRAM" are left out).
void addLog(std::string_view text);
template <class T>
requires(!std::convertible_to<const T&, std::string_view>) void addLog(const T& value) {
    addLog(std::string_view(logText(value)));
}

// Runs what the globals module does when it loads: clears the offline flag, sets the HUD
// flag, restarts the error ring and decides debug mode. Registered as "src/Global".
void loadGlobals();

}  // namespace client
