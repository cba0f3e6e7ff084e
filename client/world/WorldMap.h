// The world map screen (layout "转生05"): the eleven worlds on one page, each labelled with the
// reincarnation level it needs, the locked ones greyed and untouchable, and a bobbing head of
// the player on the world that holds the current map. A tap on an open world closes the screen
// and opens the map screen on that world's page. It sends and receives no message.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "client/frame/DataTables.h"

#include "engine/node/Node.h"

namespace client {

// One world and the tags of its five widgets in the layout.
struct WorldMapWorld {
    int worldId;
    int btnTag;
    int backImgTag;
    int mapNameTag;  // carries the player icon
    int needLevBackTag;
    int needLevTag;
};

inline constexpr std::array<WorldMapWorld, 11> kWorldMapWorlds{{
    {1, 48699, 13177, 59241, 32005, 57145},
    {2, 29080, 2863, 4574, 53260, 5419},
    {3, 52714, 34300, 34300, 57307, 64270},  // picture and name are one widget
    {4, 54967, 57530, 34499, 1750, 63396},
    {5, 61266, 8349, 2889, 27950, 62650},
    {6, 22115, 40705, 40582, 3201, 16350},
    {7, 3641, 31176, 37120, 16609, 46220},
    {8, 52530, 28869, 62887, 10149, 58314},
    {9, 60785, 45171, 21266, 7120, 5338},
    {10, 36715, 27040, 4347, 63926, 49988},
    {11, 56269, 22353, 57345, 34262, 15011},
}};
inline constexpr int kWorldMapCloseTag = 24047;

// The root for PushUI; nothing while the screen is open.
engine::Node* UI_WorldMap();
// Name widget orders, the current world, the need labels and the player icon; nothing while
// the screen is closed.
void InitUI_WorldMap();
// The need labels and locks of the eleven worlds.
void initNeedLev();
// A new player icon on parent, bobbing 10 px up and down until the screen closes.
void initPlayerIcon(engine::Node* parent);
// Closes the screen and opens the map screen on the current world's page.
void openCurrentMap();
// The bobbing timer is left to end at its next tick.
void CloseUI_WorldMap();

engine::Node* worldMapRoot();
// The world that holds the current map as of the last opening (9 until one is found); it
// outlives the screen.
int worldMapCurrentWorld();
engine::Node* worldMapPlayerIcon();

// The ids a data field lists: its one number, or the numbers of a text joined by "|" (pieces
// that are no number left out); none for anything else.
std::vector<int64_t> listedIds(const std::optional<DataValue>& field);
// The world of the first mydb_map_area_tbl row whose GroupID lists the map; nothing when none
// does.
std::optional<int> worldOfMap(int mapId);

// Back to a fresh run: closed, world 9.
void resetWorldMap();

}  // namespace client
