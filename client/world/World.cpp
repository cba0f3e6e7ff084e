#include "client/world/World.h"

#include "client/effects/ShaderRegistry.h"
#include "client/frame/DebugLog.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/Storage.h"
#include "client/frame/Timer.h"
#include "client/world/ActorPass.h"
#include "client/world/ControlPin.h"
#include "client/world/GameScene.h"
#include "client/world/HudHooks.h"
#include "client/world/MainRolePos.h"
#include "client/world/TapInput.h"
#include "client/world/WorldHooks.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Layout.h"

namespace client {
namespace {

constexpr const char* kTag = "world";

struct WorldState {
    // The world layer, built in code.
    ScreenSlot layer;
    // The world's endless timers: the pick-up of drops in reach and the recount of the clan
    // collection quests' items.
    int pickupTimer = 0;
    int clanItemsTimer = 0;
};

WorldState& world() {
    static WorldState w;
    return w;
}

// The tap layer: a full-screen layout under everything of the world, whose single-touch
// listener gets the touches no screen above takes.
void addTapLayer(engine::Node* layer, engine::Size size) {
    engine::Ref<engine::Layout> tap = engine::Layout::create(size);
    tap->setName("tap");
    auto listener = std::make_shared<engine::TouchListener>();
    listener->onBegan = GameScene_TouchBegan;
    engine::input().addTouchListener(tap.get(), listener);
    layer->addChild(tap.get(), kTapLayerZOrder);
}

}  // namespace

engine::Node* createWorld(int mapId, int x, int y, const ActorKey& roleKey) {
    // A map that cannot be loaded builds nothing, so that a later entry builds the world once.
    if (!GameScene_PrepareMap(mapId)) return nullptr;
    WorldState& w = world();
    if (Load_Local_Data(0, "Cheat") == "True") Is_Debug_Mode = true;
    w.layer.close();
    const engine::Size size = engine::visibleSize();
    engine::Ref<engine::Layout> layer = engine::Layout::create(size);
    layer->setName("world");
    w.layer.hold(layer.get());
    addTapLayer(layer.get(), size);
    GameScene_SetMap(mapId, true);
    // Sex 1 until the appearance fills in the real one.
    Player_Create(roleKey, 1);
    Player_SetMainRole(roleKey);
    Player_SetPos(roleKey, x, y);
    FUN_Shader_Admin_Init();
    GameScene_Render();
    WorldHudHooks& hud = worldHudHooks();
    PushUI(hud.playerHead());
    worldCreationHooks().offerStageReward();
    if (w.pickupTimer == 0) {
        w.pickupTimer = Timer_Create([] { collectAward(1); }, 0.5, std::nullopt,
                                     std::string("捡东西"));
    }
    if (w.clanItemsTimer == 0) {
        w.clanItemsTimer =
            Timer_Create([] { worldCreationHooks().recountClanItems(); }, 2.0, std::nullopt,
                         std::string("检测家族搜集任务的物品个数"));
    }
    hud.autoAddBM();
    engine::logDebug(kTag, "world created on map ", mapId, " with ", roleKey, " at ", x, ",", y);
    return layer.get();
}

engine::Node* worldLayer() { return world().layer.root(); }

void resetWorld() {
    WorldState& w = world();
    w.layer.close();
    Timer_Delete(w.pickupTimer);
    Timer_Delete(w.clanItemsTimer);
    w.pickupTimer = 0;
    w.clanItemsTimer = 0;
    resetControlPin();
    resetTapInput();
    resetMainRolePos();
    Player_RemoveAll();
    resetGameScene();
}

}  // namespace client
