#include "client/world/World.h"

#include "client/effects/ShaderPulse.h"
#include "client/frame/DebugLog.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/Storage.h"
#include "client/world/ControlPin.h"
#include "client/world/GameScene.h"
#include "engine/core/Log.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widget.h"

namespace client {
namespace {

constexpr const char* kTag = "world";
constexpr int kControlPinZOrder = 100;
constexpr float kControlPinSize = 200;

struct WorldState {
    // The world layer, built in code.
    ScreenSlot layer;
    engine::NodeHandle pin;
};

WorldState& world() {
    static WorldState w;
    return w;
}

}  // namespace

engine::Node* createWorld(int mapId, int x, int y, const ActorKey& roleKey) {
    WorldState& w = world();
    w.layer.close();
    engine::Ref<engine::Layout> layer = engine::Layout::create();
    layer->setName("world");
    w.layer.hold(layer.get());
    w.pin = engine::NodeHandle();
    FUN_Shader_Admin_Init();
    if (Load_Local_Data(0, "Cheat") == "True") Is_Debug_Mode = true;
    GameScene_SetMap(mapId);
    Player_InitAll(false);
    Player_Create(roleKey, 0);
    Player_SetMainRole(roleKey);
    Player_SetPos(roleKey, x, y, true);
    engine::logInfo(kTag, "world created on map ", mapId, " with ", roleKey, " at ", x, ",", y);
    return layer.get();
}

engine::Node* worldLayer() { return world().layer.root(); }

engine::Node* createControlPin() {
    WorldState& w = world();
    if (!w.layer.isOpen()) {
        engine::logWarn(kTag, "no world: no joystick");
        return nullptr;
    }
    if (engine::Node* pin = w.pin.get()) return pin;
    engine::Ref<engine::Widget> pin = engine::Widget::create();
    pin->setName("ControlPin");
    pin->setContentSize({kControlPinSize, kControlPinSize});
    pin->setTouchEnabled(true);
    w.layer.root()->addChild(pin.get(), kControlPinZOrder);
    w.pin = engine::NodeHandle(pin.get());
    setPushBarEnabled(true);
    return pin.get();
}

engine::Node* controlPin() { return world().pin.get(); }

void resetWorld() {
    WorldState& w = world();
    w.layer.close();
    w.pin = engine::NodeHandle();
    Player_RemoveAll();
    GameScene_SetMap(0);
}

}  // namespace client
