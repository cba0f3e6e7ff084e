/*
 * Puts shader programs on the target that a node resolves to and feeds the moving ones their
 * "time" from tickers. Outlines and glows share followPulse, which reads Shader_Pulse, while the
 * shine, ripple and whirl keep a counter of their own in the ticker's closure. A ticker learns
 * that its look was replaced by comparing the target's current program with the one it captured,
 * so the program has to be on the target before the first tick. The head icon ring works with
 * tagged child nodes instead of a program.
 */
#include "client/effects/NodeLooks.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "client/effects/Animation.h"
#include "client/effects/ShaderRegistry.h"
#include "client/frame/StringTools.h"
#include "client/frame/Timer.h"

namespace client {
namespace {

constexpr double kFullTurn = 6.2831852;
constexpr float kRestingOutline = 0.5f;
constexpr double kShineAmount = 6000, kShineStep = 0.03, kShineDelayStep = 0.01;
constexpr double kWaterStep = 0.001;
constexpr double kWhirlFrams = 0.5, kWhirlLength = 0.15, kWhirlTop = 1, kWhirlShortest = 0.13;
constexpr int kCirImageTag = 1;
constexpr const char* kRingAnimation = "Effect_Action/round_01";
constexpr const char* kRingMark = "res/img/FB_02.png";
const engine::Vec2 kRingAt{46, 46};
const engine::Vec2 kMarkAt{70, 70};

// Puts the keyed program on the node's target unless the target wears it already.
void wearStatic(engine::Node* node, ShaderKey key, bool direct = false) {
    engine::Node* target = lookTarget(node, direct);
    if (!target) return;
    const ShaderProgramPtr& program = ShaderControl(key);
    if (target->getShaderProgram() != program) target->setShaderProgram(program);
}

// A look that follows the pulse every 0.01 s while its target wears it and has a parent;
// the target is held until then.
void followPulse(const LookTarget& target, ShaderProgramPtr program, float base, float gain) {
    // The closure owns this reference, so the target stays alive as long as the ticker keeps the
    // closure.
    engine::Ref<engine::Node> hold(target.get());
    auto guard = std::make_shared<TickGuard>();
    startLookTicker(kLookTickSeconds, [target, program, hold, guard, base, gain](float) {
        // A refused enter() ends the look, and leave() is reached only on the path that goes on
        // ticking; a new branch that returns true must call it too.
        if (!guard->enter()) return false;
        if (!target.wears(program) || !target.attached()) return false;
        // At a pulse of 0.25 a glow (base 1, gain 2) gets 1.5 and an outline (base 0, gain 1) gets
        // 0.25.
        program->setUniformFloat("time", base + gain * static_cast<float>(Shader_Pulse));
        guard->leave();
        return true;
    });
}

void glow(engine::Node* node, ShaderKey key) {
    std::optional<LookTarget> target = LookTarget::of(node);
    if (!target) return;
    const ShaderProgramPtr& program = ShaderControl(key);
    // Keeps repeated calls from starting a second ticker. The target needs a parent by the first
    // tick: without one the pulse ends, the program stays on, and a later call returns here.
    if (target->wears(program)) return;
    target->put(program);
    program->setUniformFloat("time", 1);
    followPulse(*target, program, 1, 2);
}

// An empty result makes the caller fall back to red, as for colour 7.
std::optional<ShaderKey> outlineKey(int colour) {
    switch (colour) {
        case 1: return ShaderKey::MB_Red;
        case 2: return ShaderKey::MB_Green;
        case 3: return ShaderKey::MB_Blue;
        case 4: return ShaderKey::MB_Dark;
        case 5: return ShaderKey::MB_Gold;
        case -1: return ShaderKey::MB_Font;
        default: return std::nullopt;
    }
}

}  // namespace

void FUN_Shader_Close(engine::Node* node) { wearStatic(node, ShaderKey::Close); }

void FUN_Shader_HD(engine::Node* node, bool direct) { wearStatic(node, ShaderKey::HD, direct); }

void FUN_Shader_Paint(engine::Node* node) { wearStatic(node, ShaderKey::GH); }

void FUN_Shader_MiaoBian(engine::Node* node, std::optional<int> colour, bool staticLook) {
    std::optional<LookTarget> target = LookTarget::of(node);
    if (!target) return;
    if (!colour) {
        wearStatic(node, ShaderKey::MB);
        return;
    }
    std::optional<ShaderKey> key = outlineKey(*colour);
    if (!key) {
        // Any other colour: red, put on again, without a uniform.
        target->put(ShaderControl(ShaderKey::MB_Red));
        return;
    }
    const ShaderProgramPtr& program = ShaderControl(*key);
    // A target that already wears this colour keeps its present mode, so staticLook has no effect
    // on it.
    if (target->wears(program)) return;
    target->put(program);
    if (staticLook) {
        program->setUniformFloat("time", kRestingOutline);
        return;
    }
    // Written at once, so that the outline does not show the value last left on the program until
    // the first tick.
    program->setUniformFloat("time", static_cast<float>(Shader_Pulse));
    followPulse(*target, program, 0, 1);
}

void FUN_Shader_Shine(engine::Node* node, std::optional<double> amount, std::optional<double> step,
                      std::optional<double> delay) {
    std::optional<LookTarget> target = LookTarget::of(node);
    if (!target) return;
    const ShaderProgramPtr& program = ShaderControl(ShaderKey::LD);
    if (target->wears(program)) return;
    target->put(program);
    program->setUniformFloat("time", 1);
    // The node passed is held, and its parent is what the ticker checks; the program is checked on
    // the target, which may be another node.
    engine::Ref<engine::Node> held(node);
    double v = amount.value_or(kShineAmount);
    const double by = step.value_or(kShineStep);
    double wait = delay.value_or(0);
    Timer_Create(
        [held, target = *target, program, v, by, wait]() mutable -> bool {
            // A delay of 0.025 goes 0.015, 0.005, -0.005, so the third tick is the first to pulse.
            // Until then neither the parent nor the program is checked.
            wait -= kShineDelayStep;
            if (wait > 0) return true;
            // Falls before the test below, so an amount no larger than the step ends on the first
            // active tick. The defaults last about 200000 ticks; a step of 0 or less never runs
            // out.
            v -= by;
            if (!held->getParent() || !target.wears(program)) return false;
            if (v <= 0) {
                // The sine formula would stop near 1.5 as v nears 0, so the resting value is
                // written explicitly.
                program->setUniformFloat("time", 1);
                return false;
            }
            program->setUniformFloat("time", static_cast<float>(1 + (std::sin(v) + 1) / 2));
            return true;
        },
        std::string("着色器Shine"));
}

void FUN_Shader_Point_W(engine::Node* node) { glow(node, ShaderKey::Point); }
void FUN_Shader_Point_R(engine::Node* node) { glow(node, ShaderKey::PointR); }
void FUN_Shader_Point_G(engine::Node* node) { glow(node, ShaderKey::PointG); }
void FUN_Shader_Point_B(engine::Node* node) { glow(node, ShaderKey::PointB); }
void FUN_Shader_Point_Y(engine::Node* node) { glow(node, ShaderKey::PointY); }

void FUN_Shader_Cut_Cir(engine::Node* node) {
    if (engine::Node* target = lookTarget(node)) {
        target->setShaderProgram(ShaderControl(ShaderKey::Cut_Cir));
    }
}

void FUN_Shader_Cir(engine::Node* node, double angle, bool direct) {
    if (!direct) node = node ? node->getChildByTag(kCirImageTag) : nullptr;
    engine::Node* target = lookTarget(node);
    // The negated range also turns away NaN, which would pass a plain test for "below 0 or at
    // least 360".
    if (!target || !(angle >= 0 && angle < 360)) return;
    const ShaderProgramPtr& program = ShaderControl(ShaderKey::Cir);
    target->setShaderProgram(program);
    // An angle of 90 leaves 270 degrees unfilled, about 4.712 radians; 0 gives the full turn.
    program->setUniformFloat("time", static_cast<float>(kFullTurn * (360 - angle) / 360));
}

void FUN_Shader_CutY(engine::Node* node, double percent) {
    engine::Node* target = lookTarget(node);
    // Both ends, 0 and 100, are accepted; NaN is refused.
    if (!target || !(percent >= 0 && percent <= 100)) return;
    const ShaderProgramPtr& program = ShaderControl(ShaderKey::CutY);
    target->setShaderProgram(program);
    program->setUniformFloat("time", static_cast<float>(percent));
}

void FUN_Shader_Water(engine::Node* node) {
    std::optional<LookTarget> target = LookTarget::of(node);
    if (!target) return;
    // With a shared program, two ripples would overwrite each other's "time", since each has its
    // own counter.
    ShaderProgramPtr program = buildLookProgram("VS_CLOSE_LL.fx", "PS_WT_LL.fx");
    target->put(program);
    program->setUniformFloat("time", 1);
    engine::Ref<engine::Node> hold(target->get());
    auto counter = std::make_shared<double>(0);
    startLookTicker(kLookTickSeconds, [target = *target, program, hold, counter](float) mutable {
        // The target must be in the running scene by the first tick, or that tick takes it off its
        // parent.
        if (!target.inRunningScene() || !target.wears(program)) {
            target.removeFromParent();
            // Released only after the removal, because this may be the last reference to the
            // target.
            hold.reset();
            return false;
        }
        *counter -= kWaterStep;
        // The first descent, from 0 to -1, takes about 1000 ticks; each later one starts at 1 and
        // takes about 2000.
        if (*counter <= -1) *counter = 1;
        program->setUniformFloat("time", static_cast<float>(*counter));
        return true;
    });
}

void FUN_Shader_XuanWo(engine::Node* node, std::optional<double> direction,
                       std::function<void()> onEnd, std::optional<double> framsA,
                       std::optional<double> framsB, std::optional<double> length,
                       std::optional<double> top) {
    std::optional<LookTarget> target = LookTarget::of(node);
    if (!target) return;
    const ShaderProgramPtr& program = ShaderControl(ShaderKey::XW);
    target->put(program);
    const double len = length.value_or(kWhirlLength);
    const double end = top.value_or(kWhirlTop);
    const bool forward = !direction || *direction == 1;
    // Direction is also the speed: -1 with top 1 starts at 1 and passes 0 after about one second.
    const double by = direction.value_or(1);
    program->setUniformFloat("time", 0);
    program->setUniformFloat("LenthA", static_cast<float>(len));
    program->setUniformFloat("framsA", static_cast<float>(framsA.value_or(kWhirlFrams)));
    program->setUniformFloat("framsB", static_cast<float>(framsB.value_or(kWhirlFrams)));
    auto guard = std::make_shared<TickGuard>();
    double p = forward ? 0 : end;
    startLookTicker(0, [target = *target, program, guard, onEnd = std::move(onEnd), p, len, end,
                        forward, by](float dt) mutable {
        if (!guard->enter()) return false;
        if (!target.wears(program)) return false;
        // Tested before p moves, so the last value written may overshoot: from 0.99, a frame of
        // 0.016 s writes 1.006, and onEnd comes one tick later.
        if (forward ? p >= end : p < 0) {
            if (onEnd) onEnd();
            return false;
        }
        p += static_cast<double>(dt) * by;
        program->setUniformFloat("time", static_cast<float>(p));
        // With length 0.15 the floor of 0.13 takes over once p exceeds about 0.133.
        program->setUniformFloat("LenthA",
                                 static_cast<float>(std::max(len * (1 - p), kWhirlShortest)));
        guard->leave();
        return true;
    });
}

void FUN_Shader_Font(engine::Node*) {}

void FUN_Shader_Shine_WithAni(engine::Node* node, bool on, bool withMark) {
    if (!node) return;
    if (!on) {
        node->removeChildByTag(kShineRingTag);
        node->removeChildByTag(kShineMarkTag);
        return;
    }
    // The ring stands for the whole state: while it is there, a call with withMark adds no mark,
    // so switch off first to change that.
    if (node->getChildByTag(kShineRingTag)) return;
    if (engine::Ref<engine::Layout> ring =
            loadAnimation_Plus(kRingAnimation, 0.5, 0.5, -1, true, AnimationOwner(1))) {
        ring->setPosition(kRingAt);
        node->addChild(ring.get(), 0, kShineRingTag);
    }
    if (withMark) {
        if (engine::Ref<engine::Sprite> mark = getSprite(kRingMark)) {
            mark->setPosition(kMarkAt);
            node->addChild(mark.get(), 0, kShineMarkTag);
        }
    }
}

}  // namespace client
