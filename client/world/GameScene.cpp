#include "client/world/GameScene.h"

namespace client {
namespace {

int g_nowMapID = 0;
bool g_mapLoaded = false;

}  // namespace

int GameScene_GetNowMapID() { return g_nowMapID; }

void GameScene_SetMap(int mapId) {
    g_nowMapID = mapId;
    g_mapLoaded = false;
}

void GameScene_MapLoaded() { g_mapLoaded = true; }

bool GameScene_IsMapLoaded() { return g_mapLoaded; }

}  // namespace client
