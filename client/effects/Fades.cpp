/*
 * Changes node colours, at once or over time. The grey fades step a level on a frame timer and
 * hold their node; the others run on look tickers, reach the node through a handle and stop when
 * it is gone. mixWhite() gives the timed tints their colour, from white at 1 to the target at 0.
 * Fades do not know of each other, so two on one node both write its colour.
 */
#include "client/effects/Fades.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "client/effects/NodeLooks.h"
#include "client/effects/ShaderRegistry.h"
#include "client/frame/Timer.h"
#include "engine/node/Node.h"

namespace client {

// Unset counts as on. It is read when FUN_3D_ToDie or FUN_3D_SkillPlay starts; a fade already
// running does not look at it again.
std::optional<bool> OpenBetterLight;

namespace {

constexpr int kDarkLevel = 128;
constexpr int kWhiteLevel = 255;
constexpr int kAtOnce = 999;
constexpr double kOldFadeTick = 0.01;
constexpr engine::Color3B kNight{6, 65, 157};
constexpr engine::Color3B kDeath{200, 30, 10};
constexpr engine::Color3B kCastShade{50, 50, 50};

void grey(engine::Node& node, int level) {
    const auto v = static_cast<uint8_t>(level);
    node.setColor({v, v, v});
}

// The grey level from `from` by step each frame to `to`, the node held until then.
void greyFade(engine::Node* node, int step, int from, int to, const char* comment) {
    if (!node) return;
    if (step > kAtOnce) {
        grey(*node, to);
        return;
    }
    engine::Ref<engine::Node> held(node);
    int level = from;
    Timer_Create(
        [held, level, step, to]() mutable -> bool {
            level = to < level ? std::max(to, level - step) : std::min(to, level + step);
            grey(*held, level);
            return level != to;
        },
        std::string(comment));
}

// white x r + target x (1 - r), channel by channel.
engine::Color3B mixWhite(double r, engine::Color3B target) {
    auto mix = [r](uint8_t t) {
        // The clamp keeps the cast within a byte for an r outside 0 to 1. With r 0.5 and kNight
        // the result is {130, 160, 206}, fractions cut.
        return static_cast<uint8_t>(std::clamp(255 * r + t * (1 - r), 0.0, 255.0));
    };
    return {mix(target.r), mix(target.g), mix(target.b)};
}

// An older fade: a scheduler entry every 0.01 s under a tick guard, reaching its node through
// the handle; step returns false to stop.
void oldFade(engine::Node* node, std::function<bool(engine::Node&)> step) {
    // The handle does not keep the node alive, unlike the reference in greyFade().
    const engine::NodeHandle handle(node);
    auto guard = std::make_shared<TickGuard>();
    startLookTicker(static_cast<float>(kOldFadeTick), [handle, guard, step](float) {
        engine::Node* n = handle.get();
        if (!n || !guard->enter()) return false;
        // The guard may stay entered here, since returning false ends the entry.
        if (!step(*n)) return false;
        guard->leave();
        return true;
    });
}

void towards(engine::Node* node, double seconds, engine::Color3B target) {
    if (!node) return;
    // Time is counted in calls of 0.01 s each, not measured: 1 second makes about 100 calls.
    auto left = std::make_shared<double>(seconds);
    oldFade(node, [left, seconds, target](engine::Node& n) {
        *left -= kOldFadeTick;
        // Returns before the division, so seconds of 0 or less leave the colour alone. The last
        // mix stays on the node, just short of the target.
        if (*left <= 0) return false;
        n.setColor(mixWhite(*left / seconds, target));
        return true;
    });
}

bool betterLight() { return OpenBetterLight.value_or(true); }

}  // namespace

void FUN_3D_Eff(engine::Node* node, std::optional<int> code) {
    if (!node) return;
    switch (code.value_or(0)) {
        case 0: node->setColor({255, 255, 255}); break;
        case 1:
        case 6:
        case 7:
        case 8:
        case 9: node->setColor({255, 128, 128}); break;
        case 2: node->setColor({128, 255, 128}); break;
        case 3: node->setColor({31, 230, 255}); break;
        case 4: node->setColor({229, 25, 229}); break;
        case 5: node->setColor({255, 221, 100}); break;
        // An unknown code keeps the present colour, while an absent one counts as 0 and gives
        // white.
        default: break;
    }
}

void FUN_To_Dark(engine::Node* node, int step) {
    greyFade(node, step, kWhiteLevel, kDarkLevel, "ToDark");
}

void FUN_To_Normal(engine::Node* node, int step) {
    greyFade(node, step, kDarkLevel, kWhiteLevel, "ToNormal");
}

void FUN_3D_ToNight(engine::Node* node, double seconds) { towards(node, seconds, kNight); }

void FUN_3D_ToDie(engine::Node* node, double seconds) {
    if (betterLight()) towards(node, seconds, kDeath);
}

void FUN_3D_ToBlink(engine::Node* node, std::optional<double> amount, double step) {
    if (!node) return;
    // An angle in radians, not seconds; each call takes step off it, so step must be above 0 for
    // the blink to end.
    auto left = std::make_shared<double>(amount.value_or(1));
    oldFade(node, [left, step](engine::Node& n) {
        *left -= step;
        if (*left <= 0) return false;
        // Brings the sine into 0 to 1. From the default amount 1 the share of white starts near
        // 0.92 and ends near 0.5, where the tint remains.
        n.setColor(mixWhite((std::sin(*left) + 1) / 2, kNight));
        return true;
    });
}

void FUN_3D_SkillPlay(engine::Node* node, std::optional<double> downArg,
                      std::optional<double> holdArg, std::optional<double> upArg) {
    if (!node || !betterLight()) return;
    const double down = downArg.value_or(1), up = upArg.value_or(0.1);
    double downLeft = down, holdLeft = holdArg.value_or(1), upLeft = up;
    const engine::NodeHandle handle(node);
    // The three counters are copied into the callback, which changes its own copies from call to
    // call, so plays do not share them.
    startLookTicker(0, [handle, down, up, downLeft, holdLeft, upLeft](float dt) mutable {
        engine::Node* n = handle.get();
        if (!n) return false;
        downLeft = std::max(0.0, downLeft - dt);
        if (downLeft > 0) {
            // Divides only while downLeft is above 0, which needs a down above 0; a zero phase is
            // skipped. The up phase relies on the same order.
            n->setColor(mixWhite(downLeft / down, kCastShade));
            return true;
        }
        // The tick that ends one phase falls through and takes its whole dt off the next one as
        // well.
        holdLeft -= dt;
        if (holdLeft > 0) {
            n->setColor(kCastShade);
            return true;
        }
        upLeft -= dt;
        if (upLeft > 0) {
            n->setColor(mixWhite(1 - upLeft / up, kCastShade));
            return true;
        }
        // Sets exact white, as the last mix may fall short of it.
        n->setColor({255, 255, 255});
        return false;
    });
}

void FUN_Shader_WeapenLight(engine::Node* node, std::optional<int> code) {
    FUN_3D_Eff(node, code);
    // Called for unknown codes too, which leave the tint as it was.
    FUN_Shader_Shine(node, 6000, 0.3);
}

void resetTints() { OpenBetterLight.reset(); }

}  // namespace client
