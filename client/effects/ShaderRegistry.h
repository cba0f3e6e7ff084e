// The shader programs of the node looks, and the rules every look follows.
//
// ShaderControl(key) builds the program of a key from its vertex and fragment file under
// "src/effect3D/" on the first request and hands out that same object for the rest of the run;
// ShaderCD_CONTROL(kind, period) does the same per pair for the cooldown wipe. A program's
// uniform values belong to the object, so every node that wears it shows them; a look that
// needs values of its own builds a program of its own (water, tiled) or keys the cache (wipe).
//
// Look target: a sprite is its own target; any other node is taken as a widget, whose look
// goes on the sprite that draws its image (its render sprite), or on the widget itself when it
// draws no image (a label). A running look remembers the program it set and ends, without
// touching the node again, as soon as its target wears another one: applying the next look is
// how the previous one is replaced. Each ticker also keeps a busy mark, raised while an update
// runs, so an update that failed part-way ends the look at its next tick.
//
// The shared pulse Shader_Pulse is one number between 0 and 1 that every pulsing look reads,
// so every outlined node on screen breathes in step: one cycle every pi/2 seconds.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Scheduler.h"
#include "engine/node/Node.h"
#include "engine/shader/ShaderProgram.h"

namespace client {

using engine::ShaderProgramPtr;

// The keys of the table, in its order.
enum class ShaderKey {
    Close,
    HD,
    EPT,
    Cut_Cir,
    FS,
    Shadow,
    CD_NORMAL,
    Point,
    PointR,
    PointG,
    PointB,
    PointY,
    LD,
    XGS,
    MB,
    MB_Red,
    MB_Green,
    MB_Blue,
    MB_Dark,
    MB_Gold,
    MB_Font,
    TEST,
    MIZI,
    BLOOM1,
    BLOOM2,
    BLOOM3,
    BLOOM4,
    GODRAY,
    Y,
    XW,
    FIX,
    Cir,
    CutY,
    GH,
};
inline constexpr size_t kShaderKeyCount = 34;

// The program of a key of the table, built on first request; null for any other key, and
// nothing is built then.
ShaderProgramPtr ShaderControl(std::string_view key);
const ShaderProgramPtr& ShaderControl(ShaderKey key);
// The cooldown program of the pair: kind 1 the "_G" variant, kind 2 the grey "_HD" one, any
// other kind or none the plain one; the period only separates cache entries.
ShaderProgramPtr ShaderCD_CONTROL(std::optional<int> kind, double period);
// A program of its own from two files of "src/effect3D/", not cached (the water and tiled
// looks).
ShaderProgramPtr buildLookProgram(std::string_view vertexFile, std::string_view fragmentFile);

// The key texts, in the table's order.
const std::vector<std::string_view>& shaderKeys();
// The vertex and fragment files of a key, or nothing.
std::optional<std::pair<std::string_view, std::string_view>> shaderFiles(std::string_view key);

// -1 until the pulse started, then between 0 and 1.
extern double Shader_Pulse;
// Starts the shared pulse on an engine scheduler entry; later calls change nothing.
void FUN_Shader_Admin_Init();
void FUN_Shader_TimerShake();

// Where a look on a node goes, and how a running look checks that its node is still there.
// It holds nothing: every check reaches the nodes through their handles.
class LookTarget {
public:
    // The target of the node by the rule above; nothing for null, or a node that is neither a
    // sprite nor a widget. direct: a widget itself, not its render sprite.
    static std::optional<LookTarget> of(engine::Node* node, bool direct = false);

    // The target node; null once it no longer exists.
    engine::Node* get() const;
    // The target exists and wears exactly this program.
    bool wears(const ShaderProgramPtr& program) const;
    void put(const ShaderProgramPtr& program) const;
    // The target still has a parent: for a render sprite, its widget still exists.
    bool attached() const;
    // The target is part of the running scene: for a render sprite, its widget is.
    bool inRunningScene() const;
    // Takes the target off its parent (a render sprite stays with its widget).
    void removeFromParent() const;

private:
    engine::NodeHandle target_;
    engine::NodeHandle widget_;  // set when the target is a widget's render sprite
};

// The target node of a node by the rule above, or null.
engine::Node* lookTarget(engine::Node* node, bool direct = false);

// A running look's busy mark: enter() fails while the previous update has not left.
class TickGuard {
public:
    bool enter() {
        if (busy_) return false;
        busy_ = true;
        return true;
    }
    void leave() { busy_ = false; }

private:
    bool busy_ = false;
};

// A running look's ticker: an engine scheduler entry every `interval` seconds (0: every
// frame) that calls step with the seconds since its last call and stops once step returns
// false.
engine::ScheduleId startLookTicker(float interval, std::function<bool(float dt)> step);
inline constexpr float kLookTickSeconds = 0.01f;

// Empty caches and the pulse not started (tests, a new run).
void resetShaderRegistry();
// The pulse alone back to not started.
void resetShaderPulse();

}  // namespace client
