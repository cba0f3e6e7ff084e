/*
 * Drives a shader's "time" value and a text label from the seconds left of a cooldown.
 * FUN_Shader_CD puts the program on the node's look target, enters the wipe in running() under the
 * node's id and starts a ticker; tick() then updates both until one of its checks leads to end().
 * The map holds at most one wipe per node, and a wipe that is no longer the one entered there ends
 * itself.
 */
#include "client/effects/CooldownWipe.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>

#include "client/effects/ShaderRegistry.h"
#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

constexpr double kFullTurn = 6.283192;
constexpr double kFlashTurn = 6.2831852;
constexpr double kFlashSeconds = 0.5;
constexpr float kStartTime = 0.5f;
constexpr engine::Color4B kLabelColour{226, 181, 22, 255};

struct Wipe {
    uint64_t nodeId = 0;
    LookTarget target;
    ShaderProgramPtr program;
    double left = 0;
    double period = 0;
    double last = 0;
    TickGuard guard;
    engine::Ref<engine::Text> label;
    engine::ScheduleId entry = 0;
};

// Node id -> the wipe that runs on it.
std::map<uint64_t, std::shared_ptr<Wipe>>& running() {
    static std::map<uint64_t, std::shared_ptr<Wipe>> wipes;
    return wipes;
}

// Compares the pointer, not just the id, so a wipe that was replaced does not take its successor
// for itself or erase its mark in end().
bool registered(const std::shared_ptr<Wipe>& w) {
    auto it = running().find(w->nodeId);
    return it != running().end() && it->second == w;
}

// End of a wipe: the mark goes, the entry stops, the label leaves the icon. The target keeps
// the program it wears.
bool end(const std::shared_ptr<Wipe>& w) {
    if (registered(w)) running().erase(w->nodeId);
    if (w->label) {
        w->label->removeFromParent();
        w->label.reset();
    }
    return false;
}

std::string tenths(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", seconds);
    return text;
}

bool tick(const std::shared_ptr<Wipe>& w) {
    if (!registered(w)) return end(w);
    const double now = engine::nowSeconds();
    // Subtracts real time since the last tick and runs on below zero; the negative part times the
    // flash.
    w->left -= now - w->last;
    w->last = now;
    if (!w->target.inRunningScene()) return end(w);
    // Fails when an earlier tick entered but never reached leave(). The returns below may skip
    // leave() because they end the wipe.
    if (!w->guard.enter()) return end(w);
    if (!w->target.wears(w->program)) return end(w);
    if (w->left <= -kFlashSeconds) {
        w->program->setUniformFloat("time", 0);
        return end(w);
    }
    if (!w->target.attached()) return end(w);
    if (w->left >= 0) {
        if (w->label) w->label->setString(tenths(w->left));
        // With 3 s left of 12 the share is 0.25, so "time" is about 1.571, a quarter turn. A zero
        // period gives 0 instead of a division by zero.
        const double share = w->period != 0 ? w->left / w->period : 0;
        w->program->setUniformFloat("time", static_cast<float>(kFullTurn * share));
    } else {
        // As left goes from 0 to -0.5 the sine falls from 0 to -1 at -0.25 and comes back to 0.
        w->program->setUniformFloat("time", static_cast<float>(std::sin(kFlashTurn * w->left)));
    }
    w->guard.leave();
    return true;
}

engine::Ref<engine::Text> takeLabel(engine::Node& node) {
    // Finds the label a replaced wipe left on the icon, so a restart adds no second one.
    if (auto* existing = dynamic_cast<engine::Text*>(node.getChildByTag(kCooldownLabelTag))) {
        return existing;
    }
    engine::Ref<engine::Text> label =
        engine::Text::create(" ", engine::Text::kDefaultFont, kCooldownLabelSize);
    label->setTextColor(kLabelColour);
    label->setTouchEnabled(false);
    label->setAnchorPoint({0.5f, 0.5f});
    const engine::Size size = node.getContentSize();
    label->setPosition(size.width / 2, size.height / 2);
    node.addChild(label.get(), 0, kCooldownLabelTag);
    return label;
}

}  // namespace

void FUN_Shader_CD(engine::Node* node, double remaining, std::optional<double> period,
                   std::optional<bool> showText, bool once, std::optional<int> kind) {
    std::optional<LookTarget> target = LookTarget::of(node);
    if (!target) return;
    const double full = period.value_or(remaining);
    // Times come from the server: a time that is not a number starts nothing.
    if (!std::isfinite(remaining) || !std::isfinite(full)) return;
    auto& wipes = running();
    if (auto it = wipes.find(node->id()); it != wipes.end()) {
        // The running wipe keeps its own time and label.
        if (once) return;
        // A restart replaces the running wipe; its label passes to the new one.
        std::shared_ptr<Wipe> old = it->second;
        wipes.erase(it);
        engine::Director::instance().scheduler().unschedule(old->entry);
        // Dropping the reference first keeps end() from removing the label, which takeLabel() then
        // finds by its tag. Without text, end() takes it off the icon.
        if (old->label && showText.value_or(true)) old->label.reset();
        end(old);
    }
    auto w = std::make_shared<Wipe>();
    w->nodeId = node->id();
    w->target = *target;
    if (showText.value_or(true)) w->label = takeLabel(*node);
    w->program = ShaderCD_CONTROL(kind, full);
    w->target.put(w->program);
    w->program->setUniformFloat("time", kStartTime);
    w->left = remaining;
    w->period = full;
    w->last = engine::nowSeconds();
    // Entered before the ticker starts, as a tick that does not find its wipe here ends it.
    wipes[w->nodeId] = w;
    w->entry = startLookTicker(0, [w](float) { return tick(w); });
}

// Stays true through the half-second flash, so a call with once does nothing until that is over.
bool Shader_CD_Running(const engine::Node* node) {
    return node && running().count(node->id()) != 0;
}

void resetCooldownWipes() { running().clear(); }

}  // namespace client
