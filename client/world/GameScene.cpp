#include "client/world/GameScene.h"

namespace client {
namespace {

int g_nowMapID = 0;

}  // namespace

int GameScene_GetNowMapID() { return g_nowMapID; }

void GameScene_SetMap(int mapId) { g_nowMapID = mapId; }

}  // namespace client
