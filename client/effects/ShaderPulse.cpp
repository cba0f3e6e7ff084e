/*
 * Steps one shared sine pulse on the engine scheduler, and dresses nodes in one of two shader
 * programs built at first use and kept for the run. Each look is one program object, so comparing
 * pointers tells whether a target wears it, and a uniform set for one wearer holds for all. The
 * brightness look also runs a frame timer per dressed target, which writes that shared "time"
 * uniform until it ends.
 */
#include "client/effects/ShaderPulse.h"

#include <cmath>

#include "client/effects/NodeLooks.h"
#include "client/frame/Timer.h"
#include "engine/core/Director.h"
#include "engine/node/Node.h"
#include "engine/shader/ShaderProgram.h"

namespace client {

double Shader_Pulse = -1;

namespace {

// 100 pi, or 50 whole sine turns, so going back to 0 leaves no visible jump; at 4 per second that
// comes about every 78.5 s.
constexpr double kPhaseReset = 314.1592653;

double g_phase = 0;
engine::ScheduleId g_entry = 0;

std::shared_ptr<engine::ShaderProgram> build(const char* vertex, const char* fragment) {
    return engine::ShaderProgram::create(std::string("src/effect3D/") + vertex,
                                         std::string("src/effect3D/") + fragment);
}

}  // namespace

const std::shared_ptr<engine::ShaderProgram>& greyLookProgram() {
    static const auto program = build("VS_CLOSE_LL.fx", "PS_HD_LL.fx");
    return program;
}

const std::shared_ptr<engine::ShaderProgram>& shineLookProgram() {
    static const auto program = [] {
        auto p = build("VS_LD_LL.fx", "PS_LD_LL.fx");
        p->setUniformFloat("time", 1);
        return p;
    }();
    return program;
}

void FUN_Shader_TimerShake() {
    // A negative value means not started. The tick's result stays within 0 and 1, so this test
    // holds back a second entry until resetShaderPulse.
    if (Shader_Pulse >= 0) return;
    Shader_Pulse = 0;
    g_phase = 0;
    g_entry = engine::Director::instance().scheduler().schedule(
        [](float dt) {
            g_phase += 4 * static_cast<double>(dt);
            Shader_Pulse = (std::sin(g_phase) + 1) / 2;
            if (g_phase >= kPhaseReset) g_phase = 0;
        },
        0);
}

void FUN_Shader_Admin_Init() { FUN_Shader_TimerShake(); }

void Per_loadAnimation_Normal() {}

void FUN_Shader_HD(engine::Node* node) {
    engine::Node* target = lookTarget(node);
    if (!target || target->getShaderProgram() == greyLookProgram()) return;
    target->setShaderProgram(greyLookProgram());
}

void FUN_Shader_Shine(engine::Node* node, std::optional<double> amount, std::optional<double> step,
                      std::optional<double> delay) {
    engine::Node* target = lookTarget(node);
    const auto& program = shineLookProgram();
    // A target already wearing the program gets no second timer, and the new amount, step and
    // delay are dropped.
    if (!target || target->getShaderProgram() == program) return;
    target->setShaderProgram(program);
    program->setUniformFloat("time", 1);
    const engine::NodeHandle held(node);
    const engine::NodeHandle look(target);
    double v = amount.value_or(6000);
    const double by = step.value_or(0.03);
    double wait = delay.value_or(0);
    Timer_Create(
        [held, look, v, by, wait]() mutable -> bool {
            engine::Node* n = held.get();
            engine::Node* t = look.get();
            const auto& p = shineLookProgram();
            if (!n || !n->getParent() || !t || t->getShaderProgram() != p) return false;
            if (wait > 0) {
                // Counts frames, not seconds: a delay of 0.5 waits about 50 frames.
                wait -= 0.01;
                return true;
            }
            // With the defaults, 6000 / 0.03 gives about 200,000 frames before the end.
            v -= by;
            if (v <= 0) {
                p->setUniformFloat("time", 1);
                return false;
            }
            p->setUniformFloat("time", static_cast<float>(1 + (std::sin(v) + 1) / 2));
            return true;
        },
        std::string("着色器Shine"));
}

void resetShaderPulse() {
    if (g_entry != 0) engine::Director::instance().scheduler().unschedule(g_entry);
    g_entry = 0;
    Shader_Pulse = -1;
    g_phase = 0;
}

}  // namespace client
