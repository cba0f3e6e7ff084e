/*
 * Looks up the current map afresh for each question and keeps the display flag in one file-local
 * variable, empty until it is set.
 */
#include "client/world/MapRules.h"

#include "client/world/GameScene.h"
#include "client/world/MapInfo.h"

namespace client {
namespace {

std::optional<bool> g_tttDisplayNpc;

}  // namespace

void setTTT_DisplayNpc(std::optional<bool> display) { g_tttDisplayNpc = display; }
std::optional<bool> getTTT_DisplayNpc() { return g_tttDisplayNpc; }

bool CheckMap_PK() {
    const MapInfo_Data* map = findMapInfo(GameScene_GetNowMapID());
    return map && (map->MapType & kMapTypeFreePk) != 0;
}

}  // namespace client
