#include "client/effects/SceneEffects.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <queue>
#include <vector>

#include "client/frame/ScreenBuilder.h"
#include "client/kit/Tools.h"
#include "engine/core/Director.h"

namespace client {

engine::ScheduleId Effect_Static_Timer_1 = 0;

namespace {

constexpr int kHalfTransparent = 128;
constexpr double kTickStep = 0.1;
constexpr double kFadeSeconds = 0.5;

// Slot n is index n - 1; a null entry is a free slot.
std::vector<SceneEffectPtr>& slots() {
    static std::vector<SceneEffectPtr> list;
    return list;
}

// The indices of the null entries below the list's end, lowest on top: a new effect takes the
// lowest free slot without walking the list, so a burst of effects costs its own length.
using FreeSlots = std::priority_queue<size_t, std::vector<size_t>, std::greater<size_t>>;
FreeSlots& freeSlots() {
    static FreeSlots free;
    return free;
}

std::optional<engine::Vec2> actorPos(const ActorKey& key) {
    const SceneEffectHooks& h = sceneEffectHooks();
    return h.actorPointPos ? h.actorPointPos(key) : std::nullopt;
}

// The fixed order of a level; nothing for level 1, whose order follows its y.
std::optional<int> fixedOrder(int level) {
    switch (level) {
        case -1:
            return kSceneEffectBackOrder;
        case 0:
            return kSceneEffectOrder;
        case 1:
            return std::nullopt;
        default:
            return kSceneEffectFrontOrder;
    }
}

int depthOrder(const Scene_Effect_Data& e) {
    // A position far off the map (a server coordinate at its limit) draws at the nearest
    // order an int can hold, never past it.
    const double depth = kSceneEffectDepthBase + static_cast<double>(e.PointPos.y) - 1;
    if (std::isnan(depth)) return static_cast<int>(kSceneEffectDepthBase - 1);
    return static_cast<int>(std::clamp(depth, static_cast<double>(std::numeric_limits<int>::min()),
                                       static_cast<double>(std::numeric_limits<int>::max())));
}

void followActor(Scene_Effect_Data& e) {
    if (!e.BindPlayer) return;
    if (std::optional<engine::Vec2> p = actorPos(*e.BindPlayer)) e.PointPos = *p + e.BasePos;
}

void place(Scene_Effect_Data& e, engine::Vec2 origin) {
    e.Sender->setPosition(origin.x + e.PointPos.x,
                          visibleSize.height - (origin.y + e.PointPos.y));
}

// Node opacity does not pass to children here, so what a caller put into a half-transparent
// container takes the container's 128 itself (setOpacity skips the nodes that have it).
void halfTransparent(Scene_Effect_Data& e) {
    for (const engine::Ref<engine::Node>& child : e.Sender->getChildren()) {
        setOpacity(child.get(), kHalfTransparent);
    }
}

// Ends the effect in slot index i: the container leaves its parent with everything in it.
void endAt(size_t i) {
    SceneEffectPtr& e = slots()[i];
    if (e->Sender) {
        e->Sender->removeFromParent();
        e->Sender = nullptr;
    }
    e = nullptr;
    freeSlots().push(i);
}

void tick() {
    std::vector<SceneEffectPtr>& list = slots();
    for (size_t i = 0; i < list.size(); ++i) {
        Scene_Effect_Data* e = list[i].get();
        if (!e || !e->Sender) continue;
        e->showTimes -= kTickStep;
        if (e->showTimes <= 0) {
            e->showTimes = 0;
            endAt(i);
        } else if (e->autoTrans && e->showTimes <= kFadeSeconds) {
            setOpacity(e->Sender.get(), static_cast<int>(std::floor(
                                            kHalfTransparent * e->showTimes / kFadeSeconds)));
        }
    }
}

size_t takeSlot() {
    std::vector<SceneEffectPtr>& list = slots();
    if (!freeSlots().empty()) {
        const size_t i = freeSlots().top();
        freeSlots().pop();
        return i;
    }
    list.emplace_back();
    return list.size() - 1;
}

}  // namespace

SceneEffectHooks& sceneEffectHooks() {
    static SceneEffectHooks hooks;
    return hooks;
}

SceneEffectPtr Effect_Static_AddScene(engine::Vec2 pos, double showTimes,
                                      std::optional<int> level, OnlyTrue autoTrans,
                                      std::optional<ActorKey> bindPlayer, std::any cinfo) {
    auto e = std::make_shared<Scene_Effect_Data>();
    e->Level = level.value_or(0);
    e->Sender = engine::Layout::create({1, 1});
    const size_t slot = takeSlot();
    e->id = static_cast<int>(slot) + 1;
    e->PointPos = pos;
    e->BasePos = pos;
    e->showTimes = showTimes;
    e->autoTrans = autoTrans.on();
    e->BindPlayer = std::move(bindPlayer);
    e->cinfo = std::move(cinfo);
    slots()[slot] = e;

    if (e->autoTrans) setOpacity(e->Sender.get(), kHalfTransparent);
    followActor(*e);
    place(*e, sceneRenderMap());
    int order = depthOrder(*e);
    if (std::optional<int> fixed = fixedOrder(e->Level)) {
        order = *fixed;
        e->ZOrder = order;
    }
    if (engine::Node* layer = sceneWorldLayer()) {
        layer->addChild(e->Sender.get(), order);
    } else {
        e->Sender->setLocalZOrder(order);
    }

    if (Effect_Static_Timer_1 == 0) {
        Effect_Static_Timer_1 = engine::Director::instance().scheduler().schedule(
            [](float) { tick(); }, kSceneEffectTickSeconds);
    }
    return e;
}

SceneEffectPtr Effect_GetStatic(int id) {
    const std::vector<SceneEffectPtr>& list = slots();
    if (id < 1 || static_cast<size_t>(id) > list.size()) return nullptr;
    return list[static_cast<size_t>(id) - 1];
}

void Effect_Remove(int id) {
    SceneEffectPtr e = Effect_GetStatic(id);
    if (!e || !e->Sender) return;
    endAt(static_cast<size_t>(id) - 1);
}

void Effect_Static_Render(engine::Vec2 origin, int) {
    for (const SceneEffectPtr& p : slots()) {
        Scene_Effect_Data* e = p.get();
        if (!e || !e->Sender) continue;
        followActor(*e);
        place(*e, origin);
        if (e->autoTrans && e->showTimes > kFadeSeconds) halfTransparent(*e);
        if (std::optional<int> fixed = fixedOrder(e->Level)) {
            if (e->ZOrder != *fixed) {
                e->Sender->setLocalZOrder(*fixed);
                e->ZOrder = *fixed;
            }
        } else {
            e->Sender->setLocalZOrder(depthOrder(*e));
        }
    }
}

void Effect_Static_RemoveAll() {
    for (const SceneEffectPtr& e : slots()) {
        if (!e || !e->Sender) continue;
        // A container its caller already took off is only forgotten.
        if (e->Sender->getParent()) e->Sender->removeFromParent();
        e->Sender = nullptr;
    }
    slots().clear();
    freeSlots() = FreeSlots();
}

size_t sceneEffectCount() {
    size_t n = 0;
    for (const SceneEffectPtr& e : slots()) n += e && e->Sender;
    return n;
}

void resetSceneEffects() {
    Effect_Static_RemoveAll();
    if (Effect_Static_Timer_1 != 0) {
        engine::Director::instance().scheduler().unschedule(Effect_Static_Timer_1);
    }
    Effect_Static_Timer_1 = 0;
}

engine::Node* sceneWorldLayer() {
    const SceneEffectHooks& h = sceneEffectHooks();
    return h.layer ? h.layer() : nullptr;
}

engine::Vec2 sceneRenderMap() {
    const SceneEffectHooks& h = sceneEffectHooks();
    return h.renderMap ? h.renderMap() : engine::Vec2{};
}

}  // namespace client
