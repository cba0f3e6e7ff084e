/*
 * Puts shader programs on nodes and moves their uniforms over time, and draws nodes into render
 * textures for whole-screen flashes and whirls. An effect finds what to dress with
 * LookTarget::of(), puts a program on it, sets the starting values and, if it moves, starts a
 * ticker that ends once the target no longer wears the program. The pulses share startPulse(), and
 * the picture effects share RenderToTextrue() or RenderToTextrue_Fast() and showCapture(). Timers
 * and pulses that outlast the call reach scene nodes through handles, while the two sweeps hold a
 * reference to theirs.
 */
#include "client/effects/LightSweeps.h"

#include <cmath>
#include <memory>
#include <utility>

#include "client/effects/NodeLooks.h"
#include "client/effects/ResourceNames.h"
#include "client/effects/SceneEffects.h"
#include "client/effects/ShaderRegistry.h"
#include "client/frame/DebugLog.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/Timer.h"
#include "engine/action/GridActions.h"
#include "engine/node/Sprite.h"
#include "engine/texture/TextureCache.h"

namespace client {

int Shader_ShutDownRequests = 0;

namespace {

constexpr double kGodRayEnd = 1.2;
// In shader time, which FUN_Shader_SKILL() moves at up to twice real time.
constexpr double kSkillEnd = 0.8;
constexpr double kSkillWTime = 0.6;
// Applied once per tick, not per second, so the slowing depends on the tick rate.
constexpr double kSkillSpeedKept = 0.99;
constexpr double kDefaultFrams = 0.5;
constexpr double kBloom2Default = 5;
constexpr double kBloom4Step = 0.05;
constexpr const char* kBloom4Image = "res/log/imageA2.jpg";
constexpr double kPulseDelayStep = 0.01;
constexpr double kPulseAmount = 1;
constexpr double kPulseStep = 0.03;
constexpr float kEptWidth = 1440, kEptHeight = 640;
constexpr double kFlashSeconds = 0.25;
// The whirl's time after tick k is 0.001 + 0.016k: 0.497 at tick 31, and past 0.5 at tick 32,
// which ends it.
constexpr double kWhirlStart = 0.001, kWhirlStep = 0.016, kWhirlEnd = 0.5, kWhirlLengthKept = 0.9;

void setFloat(const ShaderProgramPtr& program, const char* name, double value) {
    program->setUniformFloat(name, static_cast<float>(value));
}

// For looks with fixed values: no uniform is set and no ticker runs.
void putStatic(engine::Node* node, ShaderKey key) {
    if (std::optional<LookTarget> t = LookTarget::of(node)) t->put(ShaderControl(key));
}

// The texture of a resource image for a texture uniform, or null with a log line.
engine::TexturePtr uniformImage(const std::string& path) {
    // On null the callers leave the texture uniform unset and carry on with the rest of the look.
    if (!safeResourceName(path, "texture uniform")) return nullptr;
    engine::TexturePtr t = engine::textureCache().addImage(path);
    if (!t) cclog("error:贴图不存在:" + path);
    return t;
}

engine::Size visible() { return visibleSize; }

// Shows a capture centred on the visible screen in its parent at the capture order and tag.
void showCapture(engine::Node* parent, engine::RenderTexture* capture) {
    // Middle on middle, a capture of visible size covers the screen exactly.
    capture->setAnchorPoint({0.5f, 0.5f});
    capture->setPosition(visible().width / 2, visible().height / 2);
    parent->addChild(capture, kCaptureOrder, kCaptureTag);
}

// A countdown pulse: after the delay (counted down by 0.01 a tick) amount falls by step a
// tick and "time" = 1 + (sin amount + 1) x scale; at amount 0 or below "time" rests at 1 and
// the pulse ends. worn says whether the target still wears the program; refresh, before each
// new value, may move the program to a new target (false ends the pulse).
struct Pulse {
    // A delay of 1 is 100 ticks, and a delay of 0 lets the first tick already lower amount. step
    // must be above 0 for amount to run out.
    double amount, step, delay;
    // Half the height of the swing: 0.25 keeps "time" between 1 and 1.5, 0.5 between 1 and 2.
    double scale;
};

// With amount 1, step 0.03 and scale 0.5, the first tick gives 1 + (sin 0.97 + 1) * 0.5, about
// 1.91. Tick 33 still has amount 0.01 and gives about 1.5; tick 34 falls below 0 and sets "time"
// to 1.
void startPulse(const ShaderProgramPtr& program, Pulse p, std::function<bool()> worn,
                std::function<bool()> refresh) {
    program->setUniformFloat("time", 1);
    auto guard = std::make_shared<TickGuard>();
    startLookTicker(kLookTickSeconds, [=](float) mutable {
        // Each path that keeps the ticker running calls leave() first; those that return false end
        // it, so they need not.
        if (!guard->enter()) return false;
        p.delay -= kPulseDelayStep;
        if (p.delay > 0) {
            guard->leave();
            return true;
        }
        p.amount -= p.step;
        // Asked before "time" is written, so a pulse whose target has changed its look ends
        // without touching the program again.
        if (!worn()) return false;
        if (p.amount <= 0) {
            program->setUniformFloat("time", 1);
            return false;
        }
        // refresh may be empty, as it is for the XGS shine, whose target stays the same.
        if (refresh && !refresh()) return false;
        setFloat(program, "time", 1 + (std::sin(p.amount) + 1) * p.scale);
        guard->leave();
        return true;
    });
}

std::optional<LookTarget> boneDisplay(const engine::NodeHandle& armature) {
    // The cast is sound because the handle was made from an Armature in runArmaturePulse(). A gone
    // armature or a missing bone leads to a null render node.
    auto* arm = static_cast<engine::Armature*>(armature.get());
    engine::Bone* bone = arm ? arm->getBone(kArmatureLookBone) : nullptr;
    return LookTarget::of(bone ? bone->getDisplayRenderNode() : nullptr);
}

void runArmaturePulse(engine::Armature* armature, ShaderKey key, std::optional<double> amount,
                      std::optional<double> step, std::optional<double> delay) {
    engine::NodeHandle held(armature);
    std::optional<LookTarget> first = boneDisplay(held);
    if (!first) return;
    const ShaderProgramPtr& program = ShaderControl(key);
    first->put(program);
    // Shared by both callbacks: refresh writes the bone's present display here and worn reads it
    // on the next tick. With a copy each, worn would go on asking the first display.
    auto target = std::make_shared<LookTarget>(*first);
    startPulse(
        program,
        {amount.value_or(kPulseAmount), step.value_or(kPulseStep), delay.value_or(0), 0.25},
        [target, program] { return target->wears(program); },
        [target, program, held] {
            // The bone is asked again each time because its display can change while the armature
            // plays. startPulse() has by then checked the earlier display, so a look put over this
            // one is not overwritten.
            std::optional<LookTarget> now = boneDisplay(held);
            if (!now) return false;
            now->put(program);
            *target = *now;
            return true;
        });
}

// Makes a new action for each call; a kind outside 0 to 3 gives null, which Create_3D_LL()
// reports.
engine::IntervalPtr gridAction(int kind) {
    switch (kind) {
        case 0:
            return engine::Waves(50, {5, 5}, 15, 5, true, true);
        case 1:
            return engine::Twirl(15, {50, 50}, {50, 50}, 5, 0.08f);
        case 2:
            return engine::FadeOutDownTiles(1, {50, 50});
        case 3:
            return engine::SplitRows(10, 150);
        default:
            return nullptr;
    }
}

}  // namespace

void FUN_Shader_GodRay(engine::Node* node, std::optional<int> direction,
                       std::function<void()> onEnd, std::optional<double> framsA,
                       std::optional<double> framsB) {
    std::optional<LookTarget> target = LookTarget::of(node);
    if (!target) return;
    const ShaderProgramPtr& program = ShaderControl(ShaderKey::GODRAY);
    target->put(program);
    // No direction counts as 1, forward; any other number sweeps backward from the end value.
    const bool forward = !direction || *direction == 1;
    const double by = forward ? 1 : -1;
    double time = forward ? 0 : kGodRayEnd;
    setFloat(program, "time", time);
    program->setUniformFloat("wtime", 1);
    setFloat(program, "framsA", framsA.value_or(kDefaultFrams));
    setFloat(program, "framsB", framsB.value_or(kDefaultFrams));
    auto guard = std::make_shared<TickGuard>();
    // Keeps the node alive for as long as the ticker lives, even if its parent lets go of it
    // meanwhile.
    engine::Ref<engine::Node> held(target->get());
    startLookTicker(0, [target = *target, program, guard, held, onEnd = std::move(onEnd), forward,
                        by, time](float dt) mutable {
        if (!guard->enter()) return false;
        // A sweep cut short by another look ends here without calling onEnd.
        if (!target.wears(program)) return false;
        // Tested before the move, so onEnd comes one tick after the last value was shown. As time
        // follows dt, the sweep takes about 1.2 seconds in either direction.
        if (forward ? time >= kGodRayEnd : time < 0) {
            // The reference is dropped before the callback, so onEnd runs without this sweep
            // holding the node.
            held.reset();
            if (onEnd) onEnd();
            return false;
        }
        time += static_cast<double>(dt) * by;
        setFloat(program, "time", time);
        program->setUniformFloat("wtime", 1);
        guard->leave();
        return true;
    });
}

void FUN_Shader_SKILL(engine::Node* node, std::function<void()> onEnd,
                      std::optional<double> framsA, std::optional<double> framsB,
                      std::optional<int> direction) {
    std::optional<LookTarget> target = LookTarget::of(node);
    if (!target) return;
    // The same program key as FUN_Shader_GodRay(); what differs is the wtime of 0.6, the shorter
    // range and the slowing speed.
    const ShaderProgramPtr& program = ShaderControl(ShaderKey::GODRAY);
    target->put(program);
    const bool forward = !direction || *direction == 1;
    double time = forward ? 0 : kSkillEnd;
    setFloat(program, "time", time);
    setFloat(program, "wtime", kSkillWTime);
    setFloat(program, "framsA", framsA.value_or(kDefaultFrams));
    setFloat(program, "framsB", framsB.value_or(kDefaultFrams));
    auto guard = std::make_shared<TickGuard>();
    engine::Ref<engine::Node> held(target->get());
    double speed = 1;
    startLookTicker(0, [target = *target, program, guard, held, onEnd = std::move(onEnd), forward,
                        time, speed](float dt) mutable {
        if (!guard->enter()) return false;
        if (!target.wears(program)) return false;
        if (forward ? time >= kSkillEnd : time <= 0) {
            held.reset();
            if (onEnd) onEnd();
            return false;
        }
        // With ticks of 1/60 s the first move is 0.0333 and each later one 1% smaller, so the 0.8
        // is covered in 28 ticks, just under half a second.
        const double move = static_cast<double>(dt) * 2 * speed;
        // The backward sweep is held at 0, so its last value is exactly 0 and the test above ends
        // it on the next tick.
        time = forward ? time + move : std::max(0.0, time - move);
        speed *= kSkillSpeedKept;
        setFloat(program, "time", time);
        guard->leave();
        return true;
    });
}

// Sets one still moment of the sweep. No ticker runs, so the caller moves it by calling again with
// another time.
void FUN_Shader_Free_GodRay(engine::Node* node, double time, double framsA, double framsB) {
    std::optional<LookTarget> target = LookTarget::of(node);
    if (!target) return;
    const ShaderProgramPtr& program = ShaderControl(ShaderKey::GODRAY);
    target->put(program);
    setFloat(program, "time", time);
    setFloat(program, "framsA", framsA);
    setFloat(program, "framsB", framsB);
    program->setUniformFloat("wtime", 1);
}

void FUN_Shader_Bloom1(engine::Node* node) { putStatic(node, ShaderKey::BLOOM1); }

bool FUN_Shader_Bloom2(engine::Node* node, std::optional<double> value) {
    std::optional<LookTarget> target = LookTarget::of(node);
    // Tested before the program is put on, so false means the node's look is unchanged.
    if (!target || !target->inRunningScene()) return false;
    const ShaderProgramPtr& program = ShaderControl(ShaderKey::BLOOM2);
    target->put(program);
    setFloat(program, "GSMD_Val", value.value_or(kBloom2Default));
    return true;
}

void FUN_Shader_Bloom3(engine::Node* node) { putStatic(node, ShaderKey::BLOOM3); }
void FUN_Shader_Y(engine::Node* node) { putStatic(node, ShaderKey::Y); }
void FUN_Shader_Shadow(engine::Node* node) { putStatic(node, ShaderKey::Shadow); }

void FUN_Shader_Specail_EPT(engine::Node* node, engine::Vec2 pos, double width, double height) {
    std::optional<LookTarget> target = LookTarget::of(node);
    if (!target) return;
    const ShaderProgramPtr& program = ShaderControl(ShaderKey::EPT);
    target->put(program);
    setFloat(program, "EPTposX", pos.x / kEptWidth);
    // Positions become fractions of 1440 x 640 with y counted from the top, and the sizes become
    // half extents. A pos of 720, 160 with size 144 x 64 gives 0.5, 0.75, 0.05 and 0.05.
    setFloat(program, "EPTposY", 1 - pos.y / kEptHeight);
    setFloat(program, "W", width / kEptWidth / 2);
    setFloat(program, "H", height / kEptHeight / 2);
}

void FUN_Shader_Tiled(engine::Node* node, double framsA, double framsB, double framsC,
                      double framsD, const std::string& image2, const std::string& image3) {
    std::optional<LookTarget> target = LookTarget::of(node);
    if (!target) return;
    // Built in each call instead of taken from ShaderControl() by key, and only once a target is
    // known.
    ShaderProgramPtr program = buildLookProgram("VS_FIX_LL.fx", "PS_FIX_LL.fx");
    if (engine::TexturePtr t = uniformImage(image2)) program->setUniformTexture("u_texture2", t);
    if (engine::TexturePtr t = uniformImage(image3)) program->setUniformTexture("u_texture3", t);
    setFloat(program, "framsA", framsA);
    setFloat(program, "framsB", framsB);
    setFloat(program, "framsC", framsC);
    setFloat(program, "framsD", framsD);
    target->put(program);
}

void FUN_Shader_Bloom4(engine::Node* node) {
    std::optional<LookTarget> target = LookTarget::of(node);
    if (!target) return;
    const ShaderProgramPtr& program = ShaderControl(ShaderKey::BLOOM4);
    target->put(program);
    if (engine::TexturePtr t = uniformImage(kBloom4Image)) {
        program->setUniformTexture("u_texture2", t);
    }
    double phase = 0;
    // (sin + 1) / 2 stays within 0 to 1 and starts at 0.5. At 0.05 a tick, one full swing takes
    // about 126 ticks.
    setFloat(program, "time", (std::sin(phase) + 1) / 2);
    auto guard = std::make_shared<TickGuard>();
    startLookTicker(kLookTickSeconds, [target = *target, program, guard, phase](float) mutable {
        if (!guard->enter()) return false;
        // The glow has no end of its own; losing the program is what stops it.
        if (!target.wears(program)) return false;
        phase += kBloom4Step;
        setFloat(program, "time", (std::sin(phase) + 1) / 2);
        guard->leave();
        return true;
    });
}

void FUN_Shader_ShineWithXGS(engine::Node* node, std::optional<double> amount,
                             std::optional<double> step, std::optional<double> delay) {
    std::optional<LookTarget> target = LookTarget::of(node);
    if (!target) return;
    const ShaderProgramPtr& program = ShaderControl(ShaderKey::XGS);
    // A call while the program is still on changes nothing, so a running pulse is neither
    // restarted nor doubled. The pulse's end does not take the program off, so this also holds
    // after it.
    if (target->wears(program)) return;
    target->put(program);
    startPulse(program,
               {amount.value_or(kPulseAmount), step.value_or(kPulseStep), delay.value_or(0), 0.5},
               [target = *target, program] { return target.wears(program); }, nullptr);
}

void FUN_Shader_Shine_Ani(engine::Armature* armature, std::optional<double> amount,
                          std::optional<double> step, std::optional<double> delay) {
    runArmaturePulse(armature, ShaderKey::LD, amount, step, delay);
}

void FUN_Shader_MiaoBian_Ani(engine::Armature* armature, std::optional<double> amount,
                             std::optional<double> step, std::optional<double> delay) {
    runArmaturePulse(armature, ShaderKey::MB, amount, step, delay);
}

engine::Ref<engine::RenderTexture> RenderToTextrue_Fast(engine::Node* node) {
    if (!node) return nullptr;
    engine::Ref<engine::RenderTexture> rt = engine::RenderTexture::create(visible());
    // The texture has the size of the visible screen whatever the node's own size is.
    rt->capture(node);
    return rt;
}

engine::Ref<engine::RenderTexture> RenderToTextrue(engine::Node* node,
                                                   std::optional<engine::Size> size) {
    if (!node) return nullptr;
    const engine::Size box = size.value_or(node->getContentSize());
    const engine::Vec2 world = node->convertToWorldSpaceAR({0, 0});
    const engine::Vec2 anchor = node->getAnchorPoint();
    // The box's lower-left corner on the screen. An anchor point at 700, 300 with a 200 x 100 box
    // anchored at its middle gives 600, 250. The size is taken unscaled.
    const engine::Vec2 corner{world.x - box.width * anchor.x, world.y - box.height * anchor.y};
    engine::Ref<engine::RenderTexture> screen = RenderToTextrue_Fast(node);
    // The screen picture centred at this point puts the box's corner on the second one's
    // origin.
    screen->setAnchorPoint({0.5f, 0.5f});
    // With a 1440 x 640 screen and that corner of 600, 250, the centre goes to 120, 70, so the
    // picture starts at -600, -250.
    screen->setPosition(visible().width / 2 - corner.x, visible().height / 2 - corner.y);
    engine::Ref<engine::RenderTexture> out = engine::RenderTexture::create(box);
    // Drawing into a texture of the box's size cuts away everything outside the box.
    out->capture(screen.get());
    return out;
}

void FUN_Shader_FS(std::optional<double> delay) {
    Timer_Create(
        [] {
            // Asked for when the delay is over, not at the call, so the flash lands on the layer
            // present then; without one nothing happens.
            engine::Node* layer =
                sceneEffectHooks().layer ? sceneEffectHooks().layer() : nullptr;
            if (!layer) return false;
            // Taken before showCapture() adds it to the layer, so the picture does not contain
            // itself.
            engine::Ref<engine::RenderTexture> flash = RenderToTextrue(layer, visible());
            flash->setShaderProgram(ShaderControl(ShaderKey::FS));
            showCapture(layer, flash.get());
            engine::NodeHandle shown(flash.get());
            Timer_Create(
                [shown] {
                    // The layer may have dropped the flash before the 0.25 s are over; the handle
                    // then gives null.
                    if (engine::Node* n = shown.get()) n->removeFromParent();
                    return false;
                },
                kFlashSeconds, 0, std::string("暴击瞬间"));
            return false;
        },
        delay.value_or(0), 0, std::string("延迟"));
}

void Test_XW(engine::Node* parent, double framsA, double framsB, double length, double time) {
    if (!parent) return;
    const ShaderProgramPtr& program = ShaderControl(ShaderKey::XW);
    engine::Ref<engine::RenderTexture> first = RenderToTextrue(parent, visible());
    first->setShaderProgram(program);
    // The caller's time serves the first picture alone; the timer below starts again from
    // kWhirlStart.
    setFloat(program, "time", time);
    setFloat(program, "LenthA", length);
    setFloat(program, "framsA", framsA);
    setFloat(program, "framsB", framsB);
    showCapture(parent, first.get());
    engine::NodeHandle owner(parent);
    engine::NodeHandle shown(first.get());
    time = kWhirlStart;
    Timer_Create(
        [owner, shown, program, time, length]() mutable {
            time += kWhirlStep;
            // length carries on from the caller's value, losing a tenth per tick: 100, 90, 81.
            length *= kWhirlLengthKept;
            // The last picture must go before the next capture, or it would be drawn into it.
            // Coming before the end test, this also clears the final picture.
            if (engine::Node* old = shown.get()) old->removeFromParent();
            engine::Node* p = owner.get();
            if (time >= kWhirlEnd || !p) return false;
            engine::Ref<engine::RenderTexture> next = RenderToTextrue_Fast(p);
            next->setShaderProgram(program);
            setFloat(program, "time", time);
            setFloat(program, "LenthA", length);
            showCapture(p, next.get());
            // Without this the next tick would look for the picture already removed, and the new
            // one would stay on screen.
            shown = engine::NodeHandle(next.get());
            return true;
        },
        std::string("超级特效"));
}

engine::Ref<engine::GridNode> Create_3D_LL(engine::Node* node, int kind, bool forever) {
    engine::Ref<engine::GridNode> grid = engine::GridNode::create();
    if (node) grid->addChild(node);
    engine::IntervalPtr action = gridAction(kind);
    // The grid is returned even for an unknown kind, with the node already inside it, so the node
    // can still be shown without the effect.
    if (!action) {
        cclog("error:未知的网格特效:" + std::to_string(kind));
        return grid;
    }
    if (forever) {
        engine::runAction(grid.get(), engine::RepeatForever(action));
    } else {
        engine::runAction(grid.get(), action);
    }
    return grid;
}

void FUN_Shader_MIZI() { cclog("error:MIZI特效已禁用"); }

void ShutDownShader() { ++Shader_ShutDownRequests; }

void MMR_GLOBE_XUANWO(engine::Node* node, std::function<void()> onDone, std::optional<double> cx,
                      std::optional<double> cy) {
    // Returns without calling onDone, so a caller that waits for it must pass a node.
    if (!node) return;
    const engine::Size size{kGlobeWidth, kGlobeHeight};
    engine::Ref<engine::RenderTexture> picture = engine::RenderTexture::create(size);
    picture->capture(node);
    // Our render targets show their picture upright already, so the copy needs no mirror.
    picture->setAnchorPoint({0.5f, 0.5f});
    picture->setPosition(kGlobeWidth / 2, kGlobeHeight / 2);
    engine::Ref<engine::RenderTexture> upright = engine::RenderTexture::create(size);
    upright->capture(picture.get());
    engine::Ref<engine::Sprite> shown = engine::Sprite::createWithTexture(upright->getTexture());
    shown->setAnchorPoint({0.5f, 0.5f});
    shown->setPosition(kGlobeWidth / 2, kGlobeHeight / 2);
    engine::NodeHandle handle(shown.get());
    // The callback holds a handle, not a reference, so it does not keep the sprite alive. onDone
    // is called even when the sprite is already gone.
    FUN_Shader_XuanWo(
        shown.get(), 1,
        [handle, onDone = std::move(onDone)] {
            if (engine::Node* n = handle.get()) n->removeFromParent();
            if (onDone) onDone();
        },
        cx.value_or(0.5), cy.value_or(0.5), 1);
    // Added to the very node it pictures, which works because both captures were taken before.
    node->addChild(shown.get(), kCaptureOrder);
}

// Resets just the counter; tickers and timers already running go on.
void resetLightSweeps() { Shader_ShutDownRequests = 0; }

}  // namespace client
