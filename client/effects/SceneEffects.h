// Scene effects: small timed containers standing at points of the map on the world layer,
// holding whatever animation their caller puts in. The world's frame loop places them once a
// frame; an engine scheduler entry of their own counts their time down every 0.1 s (ten
// steps a second whatever the frame rate) and removes those that ran out; the map switch
// removes them all and numbering starts again at 1.
//
// Each live effect sits in a numbered slot of the effect list; a slot freed by an ended effect
// is taken again by a later one (the lowest free slot first), so an id is a handle only while
// its effect lives.
//
// What the effects need of the world (its layer, the map offset, an actor's position) comes
// through SceneEffectHooks, which the world installs when it registers.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

#include "client/effects/ActorKey.h"
#include "engine/core/Scheduler.h"
#include "engine/math/Geometry.h"
#include "engine/ui/Layout.h"

namespace client {

// Drawing orders among the world layer's children (the map node stands at 11).
inline constexpr int kSceneEffectBackOrder = 19;      // level -1
inline constexpr int kSceneEffectOrder = 1201;        // level 0
inline constexpr int kSceneEffectFrontOrder = 10101;  // any level but -1, 0 and 1
// Level 1 draws at 100 + the map y - 1, recomputed every frame.
inline constexpr int kSceneEffectDepthBase = 100;

// One live scene effect. Callers get the record itself and may read and change it; a caller
// that keeps it past the effect's end finds Sender empty.
struct Scene_Effect_Data {
    // The slot number: the handle for Effect_GetStatic and Effect_Remove.
    int id = 0;
    // The 1 x 1 px container callers add their nodes to; empty once the effect ended.
    engine::Ref<engine::Layout> Sender;
    // Where the effect stands, in map pixels (y downward); an unbound effect moves when a
    // caller writes it.
    engine::Vec2 PointPos;
    // The position given at creation; for a bound effect the offset from its actor.
    engine::Vec2 BasePos;
    // Seconds left, less 0.1 at each tick.
    double showTimes = 0;
    int Level = 0;
    // Half transparent (the container and, from the next placement on, what is put into it),
    // fading out over the last half second.
    bool autoTrans = false;
    // The actor followed, if any.
    std::optional<ActorKey> BindPlayer;
    // The caller's note: kept, never read.
    std::any cinfo;
    // The fixed-level order last given; 0 at first.
    int ZOrder = 0;
    // Room for a caller's own values between its steps.
    std::any extra;
};
using SceneEffectPtr = std::shared_ptr<Scene_Effect_Data>;

// The fade switch of Effect_Static_AddScene: only the value true turns it on. Any other value
// (a number, a text) counts as off, as for a caller that passes 1 meaning "yes".
class OnlyTrue {
public:
    OnlyTrue(bool value) : on_(value) {}
    template <class T>
        requires(!std::is_same_v<std::remove_cvref_t<T>, bool>)
    OnlyTrue(T&&) : on_(false) {}
    bool on() const { return on_; }

private:
    bool on_;
};

// Makes an effect at pos (map pixels, copied) for showTimes seconds at the level (none: 0),
// adds its container to the world layer and returns the record; the tick starts with the
// first effect of the run. A bound actor that exists moves the effect to its position plus
// pos at once. Without a world layer the container stays unattached and the effect still
// counts down.
SceneEffectPtr Effect_Static_AddScene(engine::Vec2 pos, double showTimes,
                                      std::optional<int> level = std::nullopt,
                                      OnlyTrue autoTrans = false,
                                      std::optional<ActorKey> bindPlayer = std::nullopt,
                                      std::any cinfo = {});
// The live record in slot id, or null.
SceneEffectPtr Effect_GetStatic(int id);
// Ends the effect in slot id at once; nothing for an empty slot or a record whose container
// is gone.
void Effect_Remove(int id);

// The frame loop's placement of every live effect; origin is the map offset of this frame (the
// screen position of the map's top-left corner, y downward), cellSize 64 and unused.
void Effect_Static_Render(engine::Vec2 origin, int cellSize);
// Ends every effect; the next one made gets id 1. Called by the map switch.
void Effect_Static_RemoveAll();

// The tick's scheduler entry: 0 until the first effect is added, then for the rest of the run.
extern engine::ScheduleId Effect_Static_Timer_1;
inline constexpr float kSceneEffectTickSeconds = 0.1f;

// How many effects live now (tests, benchmarks).
size_t sceneEffectCount();

// What the effects ask of the world; unset, there is no layer, the offset is (0, 0) and no
// actor is found.
struct SceneEffectHooks {
    // The world layer the containers go on.
    std::function<engine::Node*()> layer;
    // The map offset of this frame (the origin Effect_Static_Render is given).
    std::function<engine::Vec2()> renderMap;
    // An actor's PointPos by its key, when the actor is there.
    std::function<std::optional<engine::Vec2>(const ActorKey&)> actorPointPos;
};
SceneEffectHooks& sceneEffectHooks();
// What the hooks answer now: the world layer (null without one) and the map offset of this
// frame ((0, 0) without a world). The other effects on the world layer read them too.
engine::Node* sceneWorldLayer();
engine::Vec2 sceneRenderMap();

// No effects, no tick (tests, a new run).
void resetSceneEffects();

}  // namespace client
