#include "client/world/GameScene.h"

#include "client/world/World.h"
#include "engine/ui/Layout.h"

namespace client {
namespace {

int g_nowMapID = 0;
bool g_mapLoaded = false;
engine::NodeHandle g_mapNode;
engine::Vec2 g_renderMap;
float g_renderMapRealY = 0;

}  // namespace

int GameScene_GetNowMapID() { return g_nowMapID; }

void GameScene_SetMap(int mapId) {
    g_nowMapID = mapId;
    g_mapLoaded = false;
    engine::Node* layer = worldLayer();
    if (layer && !g_mapNode.get()) {
        engine::Ref<engine::Layout> mapNode = engine::Layout::create();
        mapNode->setName("map");
        layer->addChild(mapNode.get(), kMapNodeZOrder);
        g_mapNode = engine::NodeHandle(mapNode.get());
    }
}

void GameScene_MapLoaded() { g_mapLoaded = true; }

bool GameScene_IsMapLoaded() { return g_mapLoaded; }

engine::Node* game_MainLayer_Return() { return worldLayer(); }

engine::Node* game_Map_Return() { return g_mapNode.get(); }

engine::Vec2 GameScene_GetRender_Map() { return g_renderMap; }

float GameScene_GetRender_Map_RealY() { return g_renderMapRealY; }

}  // namespace client
