/*
 * Builds shader programs on demand and shares them by key, decides which node of a widget wears a
 * look, and runs the scheduler entries that animate looks. An effect typically resolves its node
 * through LookTarget::of, puts a program on it and steps it with startLookTicker until the step
 * returns false. Programs, ticker ids and the pulse's phase live in one registry, which
 * resetShaderRegistry empties after unscheduling what still runs.
 */
#include "client/effects/ShaderRegistry.h"

#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <set>

#include "engine/core/Director.h"
#include "engine/ui/Widget.h"

namespace client {

double Shader_Pulse = -1;

namespace {

constexpr double kPhaseReset = 314.1592653;
constexpr double kPhasePerSecond = 4;

struct KeyFiles {
    std::string_view key, vertex, fragment;
};

// The row order must match the ShaderKey enumerators: one overload of ShaderControl uses the enum
// value as the row index, the other turns a row index back into the enum. A new look needs its row
// and its enumerator at the same position.
constexpr std::array<KeyFiles, kShaderKeyCount> kKeys = {{
    {"Close", "VS_CLOSE_LL.fx", "PS_CLOSE_LL.fx"},
    {"HD", "VS_CLOSE_LL.fx", "PS_HD_LL.fx"},
    {"EPT", "VS_CLOSE_LL.fx", "PS_EPT_LL.fx"},
    {"Cut_Cir", "VS_CLOSE_LL.fx", "PS_CutCir_LL.fx"},
    {"FS", "VS_CLOSE_LL.fx", "PS_FS_LL.fx"},
    {"Shadow", "VS_CLOSE_LL.fx", "PS_Shadow_LL.fx"},
    {"CD_NORMAL", "VS_CLOSE_LL.fx", "PS_CD_LL.fx"},
    {"Point", "VS_CLOSE_LL.fx", "PS_Point_LL.fx"},
    {"PointR", "VS_CLOSE_LL.fx", "PS_PointR_LL.fx"},
    {"PointG", "VS_CLOSE_LL.fx", "PS_PointG_LL.fx"},
    {"PointB", "VS_CLOSE_LL.fx", "PS_PointB_LL.fx"},
    {"PointY", "VS_CLOSE_LL.fx", "PS_PointY_LL.fx"},
    {"LD", "VS_LD_LL.fx", "PS_LD_LL.fx"},
    {"XGS", "VS_LD_XGS_LL.fx", "PS_LD_XGS_LL.fx"},
    {"MB", "VS_LD_LL.fx", "PS_LD_GS_MB_LL.fx"},
    {"MB_Red", "VS_LD_LL.fx", "PS_LD_GS_MBR_LL.fx"},
    {"MB_Green", "VS_LD_LL.fx", "PS_LD_GS_MBN_LL.fx"},
    {"MB_Blue", "VS_LD_LL.fx", "PS_LD_GS_MBB_LL.fx"},
    {"MB_Dark", "VS_LD_LL.fx", "PS_LD_GS_MBD_LL.fx"},
    {"MB_Gold", "VS_LD_LL.fx", "PS_LD_GS_MBG_LL.fx"},
    {"MB_Font", "VS_LD_LL.fx", "PS_LD_GS_FONT_LL.fx"},
    {"TEST", "VS_TEST_LL.fx", "PS_TEST_LL.fx"},
    {"MIZI", "VS_LD_LL.fx", "PS_MIZI_LL.fx"},
    {"BLOOM1", "VS_LD_LL.fx", "PS_bloom1_LL.fx"},
    {"BLOOM2", "VS_LD_LL.fx", "PS_bloom2_LL.fx"},
    {"BLOOM3", "VS_LD_LL.fx", "PS_bloom3_LL.fx"},
    {"BLOOM4", "VS_LD_LL.fx", "PS_bloom4_LL.fx"},
    {"GODRAY", "VS_LD_LL.fx", "PS_godray_LL.fx"},
    {"Y", "VS_LD_LL.fx", "PS_Y_LL.fx"},
    {"XW", "VS_LD_LL.fx", "PS_XW_LL.fx"},
    {"FIX", "VS_LD_LL.fx", "PS_FIX_LL.fx"},
    {"Cir", "VS_LD_LL.fx", "PS_Cir_LL.fx"},
    {"CutY", "VS_LD_LL.fx", "PS_CutY_LL.fx"},
    {"GH", "VS_LD_LL.fx", "PS_GH_LL.fx"},
}};

// Catches a row or enumerator added on one side only; two rows swapped would still pass.
static_assert(static_cast<size_t>(ShaderKey::GH) + 1 == kKeys.size());

constexpr std::string_view kCooldownVertex = "VS_LD_LL.fx";
constexpr std::string_view kCooldownPlain = "PS_CD_LL.fx";
constexpr std::string_view kCooldownG = "PS_CD_LL_G.fx";
constexpr std::string_view kCooldownGrey = "PS_CD_LL_HD.fx";

struct Registry {
    std::array<ShaderProgramPtr, kKeys.size()> slots;
    // Keyed by kind and period. The period does not reach the build, but it gives cooldowns of
    // different lengths program objects of their own, and so uniforms of their own.
    std::map<std::pair<std::optional<int>, double>, ShaderProgramPtr> cooldowns;
    double phase = 0;
    engine::ScheduleId pulseEntry = 0;
    // The looks' tickers still scheduled: a reset ends them with the nodes they follow.
    std::set<engine::ScheduleId> lookTickers;
};

Registry& registry() {
    static Registry r;
    return r;
}

}  // namespace

ShaderProgramPtr buildLookProgram(std::string_view vertexFile, std::string_view fragmentFile) {
    // The program object binds the three attributes to 0, 1 and 2; the backend links it and
    // resolves the standard uniforms when a node wearing it is first drawn.
    return engine::ShaderProgram::create("src/effect3D/" + std::string(vertexFile),
                                         "src/effect3D/" + std::string(fragmentFile));
}

// Returns a reference to the registry's slot, not a copy: it stays valid for the run, but reads
// null after resetShaderRegistry until the key is asked for again.
const ShaderProgramPtr& ShaderControl(ShaderKey key) {
    const auto i = static_cast<size_t>(key);
    ShaderProgramPtr& slot = registry().slots[i];
    if (!slot) slot = buildLookProgram(kKeys[i].vertex, kKeys[i].fragment);
    return slot;
}

// Exact, case-sensitive match; an unknown key gives null and builds nothing.
ShaderProgramPtr ShaderControl(std::string_view key) {
    for (size_t i = 0; i < kKeys.size(); ++i) {
        if (kKeys[i].key == key) return ShaderControl(static_cast<ShaderKey>(i));
    }
    return nullptr;
}

ShaderProgramPtr ShaderCD_CONTROL(std::optional<int> kind, double period) {
    // The period is compared exactly as a double, so 0.3 and 0.1 + 0.2 make two entries. An absent
    // kind and kind 0 are also separate entries, though both use the plain fragment file.
    ShaderProgramPtr& slot = registry().cooldowns[{kind, period}];
    if (!slot) {
        // An empty optional equals no number, so an absent kind falls through to the plain file,
        // as does any kind but 1 and 2.
        const std::string_view fragment = kind == 1   ? kCooldownG
                                          : kind == 2 ? kCooldownGrey
                                                      : kCooldownPlain;
        slot = buildLookProgram(kCooldownVertex, fragment);
    }
    return slot;
}

const std::vector<std::string_view>& shaderKeys() {
    static const std::vector<std::string_view> keys = [] {
        std::vector<std::string_view> out;
        for (const KeyFiles& k : kKeys) out.push_back(k.key);
        return out;
    }();
    return keys;
}

std::optional<std::pair<std::string_view, std::string_view>> shaderFiles(std::string_view key) {
    for (const KeyFiles& k : kKeys) {
        if (k.key == key) return std::pair{k.vertex, k.fragment};
    }
    return std::nullopt;
}

void FUN_Shader_TimerShake() {
    if (Shader_Pulse >= 0) return;
    Registry& r = registry();
    Shader_Pulse = 0;
    r.phase = 0;
    r.pulseEntry = engine::Director::instance().scheduler().schedule(
        [](float dt) {
            Registry& reg = registry();
            reg.phase += kPhasePerSecond * static_cast<double>(dt);
            // Phase 0 gives 0.5, pi/2 gives 1 and 3 pi/2 gives 0. The value is taken before the
            // phase wraps, so the wrapping frame still shows its own phase.
            Shader_Pulse = (std::sin(reg.phase) + 1) / 2;
            if (reg.phase >= kPhaseReset) reg.phase = 0;
        },
        0);
}

void FUN_Shader_Admin_Init() { FUN_Shader_TimerShake(); }

// The type name is tested first, so a node with "Sprite" in it is its own target whatever direct
// says. A widget yields its virtual renderer, or itself when direct is set or it has no renderer;
// any other node yields null.
engine::Node* lookTarget(engine::Node* node, bool direct) {
    if (!node) return nullptr;
    if (std::string_view(node->typeName()).find("Sprite") != std::string_view::npos) return node;
    auto* widget = dynamic_cast<engine::Widget*>(node);
    if (!widget) return nullptr;
    engine::Node* renderer = direct ? nullptr : widget->getVirtualRenderer();
    return renderer ? renderer : widget;
}

std::optional<LookTarget> LookTarget::of(engine::Node* node, bool direct) {
    engine::Node* target = lookTarget(node, direct);
    if (!target) return std::nullopt;
    LookTarget t;
    t.target_ = engine::NodeHandle(target);
    // Set only when the look sits on a renderer inside the widget. The other methods take a
    // widget_ id of 0 to mean that the node wears the look itself.
    if (target != node) t.widget_ = engine::NodeHandle(node);
    return t;
}

engine::Node* LookTarget::get() const {
    // A renderer whose widget is gone counts as gone too, even if something still keeps it alive.
    if (widget_.id() != 0 && !widget_.alive()) return nullptr;
    return target_.get();
}

bool LookTarget::wears(const ShaderProgramPtr& program) const {
    engine::Node* t = get();
    return t && t->getShaderProgram() == program;
}

void LookTarget::put(const ShaderProgramPtr& program) const {
    if (engine::Node* t = get()) t->setShaderProgram(program);
}

// A renderer is judged by its widget and itself being alive, without asking for a parent; a node
// wearing the look itself must have one.
bool LookTarget::attached() const {
    if (widget_.id() != 0) return widget_.alive() && target_.alive();
    return target_.hasParent();
}

// For a renderer the widget's running state decides, and the renderer need only be alive.
bool LookTarget::inRunningScene() const {
    engine::Node* n = widget_.id() != 0 ? widget_.get() : target_.get();
    return n && n->isRunning() && target_.alive();
}

void LookTarget::removeFromParent() const {
    // A renderer is part of its widget, so it is left in place; only a node that is its own target
    // is taken out.
    if (widget_.id() != 0) return;
    if (engine::Node* t = target_.get()) t->removeFromParent();
}

// Calls step at the given interval until it returns false, then drops the id from the registry and
// unschedules itself. The returned id can be used to unschedule it earlier.
engine::ScheduleId startLookTicker(float interval, std::function<bool(float dt)> step) {
    // The entry needs its own id to end itself, but schedule returns that id only after the lambda
    // is made. The shared cell is filled in afterwards, which relies on the first call coming
    // after schedule returns.
    auto id = std::make_shared<engine::ScheduleId>(0);
    // The scheduler calls a copy of its entry: the step and its state are shared by them all.
    auto shared = std::make_shared<std::function<bool(float)>>(std::move(step));
    *id = engine::Director::instance().scheduler().schedule(
        [id, shared](float dt) {
            if ((*shared)(dt)) return;
            registry().lookTickers.erase(*id);
            engine::Director::instance().scheduler().unschedule(*id);
        },
        interval);
    registry().lookTickers.insert(*id);
    return *id;
}

void resetShaderPulse() {
    Registry& r = registry();
    if (r.pulseEntry != 0) engine::Director::instance().scheduler().unschedule(r.pulseEntry);
    r.pulseEntry = 0;
    r.phase = 0;
    // Back below 0, so the next FUN_Shader_TimerShake schedules a new entry instead of returning
    // early.
    Shader_Pulse = -1;
}

void resetShaderRegistry() {
    resetShaderPulse();
    Registry& r = registry();
    // Unscheduled from outside, the tickers never reach their own erase, so the set is cleared
    // after the loop.
    for (const engine::ScheduleId id : r.lookTickers) {
        engine::Director::instance().scheduler().unschedule(id);
    }
    r.lookTickers.clear();
    // Later requests build new objects, so a node still wearing a program from before the reset no
    // longer matches in LookTarget::wears.
    for (ShaderProgramPtr& slot : r.slots) slot.reset();
    r.cooldowns.clear();
}

}  // namespace client
