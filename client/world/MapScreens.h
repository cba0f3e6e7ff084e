// The map screen (layout "地图01"): the current-map view, a small picture of the current map
// with the player's arrow, the role's remaining path as dots and a marked, labelled place for
// every NPC, monster and map gate, beside a list of one of the three kinds whose rows teleport
// the player (VIP 1 and above) or walk the main role there; and the world page of one of the
// eleven worlds, whose area buttons ask the server for an area flight (MapScreenWorld.h).
//
// One screen at a time; it is not a full-screen screen, so the world runs on beneath it. Every
// map change closes it, and so does the forced guide's close-all. It sends 2-63 (fly to an
// NPC, a gate or an area) and 2-141 (move to a monster's cell); the reply 2-68 is the quests'.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/node/Node.h"

namespace engine {
class Widget;
}

namespace client {

inline constexpr const char* kMapScreenLayout = "地图01";
inline constexpr const char* kMapRowLayout = "地图02";

// Controls and widgets of "地图01".
inline constexpr int kMapCloseTag = 8691;
inline constexpr int kMapWorldPageTabTag = 29186;
inline constexpr int kMapCurrentTabTag = 11369;
inline constexpr int kMapWorldMapTabTag = 53208;
inline constexpr int kMapWorldMapButtonTag = 15807;
inline constexpr int kMapWorldPageLabelTag = 46616;
inline constexpr int kMapCurrentLabelTag = 28536;
inline constexpr int kMapNpcTabTag = 71;
inline constexpr int kMapMonsterTabTag = 38529;
inline constexpr int kMapGateTabTag = 8988;
inline constexpr int kMapNpcLabelTag = 12796;
inline constexpr int kMapMonsterLabelTag = 60417;
inline constexpr int kMapGateLabelTag = 36037;
inline constexpr int kMapPictureTag = 29230;
inline constexpr int kMapListTag = 45637;
inline constexpr int kMapScrollTrackTag = 54415;
inline constexpr int kMapViewFrameTag = 8149;
inline constexpr int kMapViewFrame2Tag = 10487;
inline constexpr int kMapViewFrame3Tag = 56381;
inline constexpr int kMapWorldBackTag = 56510;
inline constexpr int kMapVipTag = 16773;
inline constexpr int kMapPulseTag = 65285;
inline constexpr int kMapDimmedTag = 18961;
// Of a row of "地图02": its text and its touch area.
inline constexpr int kMapRowTextTag = 52944;
inline constexpr int kMapRowTouchTag = 87;

// The three kinds of the list.
enum class MapListTab { Npc, Monster, Gate };

// What is read of the current map, one entry per marker, in the order the tables were visited.
struct MapNpcEntry {
    int64_t id = 0;  // key in mydb_npcgen_tbl
    int64_t PointX = 0, PointY = 0;
    int MapID = 0;
    std::string name;  // the display name
    engine::Ref<engine::Node> Sprite;
};
struct MapMonsterEntry {
    int64_t ID = 0;  // key in wx2_mydb_monster_tbl
    std::string MonsterName;  // the display name
    int64_t Level = 0;
    int64_t Type = 0;  // 0 boss, 3 elite
    int MapID = 0;
    int64_t PointX = 0, PointY = 0;
    engine::Ref<engine::Node> Sprite;
};
struct MapGateEntry {
    int64_t ID = 0;  // key in mydb_mapgate_tbl
    int DstMapID = 0;
    std::string Name;  // the destination's MapName
    std::string LevelRangeMin, LevelRangeMax;
    int64_t dwEnterLevel = 0;
    int64_t dwEnterRollLifeLv = 0;
    int64_t PointX = 0, PointY = 0;
    engine::Ref<engine::Node> sprite;
};

// Opens the screen and gives its root for PushUI: without a world id on the current-map view
// (the world page being the one of the world that holds the current map), with one on that
// world's page. An open screen is closed and built anew. Null when the layout is missing.
engine::Node* UI_Map_Current(std::optional<int> worldId = std::nullopt);
void InitUI_Map_Current();
void UpdateUI_Map_Current();
void CloseUI_Map_Current();
engine::Node* getMapCurrentMainNode();
// The two views; nothing while the screen is closed.
void showCurrentMap();
void showWorldMap();

// The scale, the arrow, the markers, the entries and the NPC rows of the current map.
void initAllData();
void initMapMonsterData();
void initMapGateData();
void pushMonsterToListView();
void pushMapGateToListView();
void initScrollBar();
void ClearMapData();

// Label placement on the map picture of width W and height H: the label's centre for a marker
// at x (kept inside the picture's left and right edges) and at y (above the marker by 30 for
// the NPC kind, 20 for the monster kind, 10 where that would pass the top edge).
enum class MapLabelKind { Npc, Monster };
float Move_Name_AdaptX(float x, float labelWidth, float markerWidth);
float Move_Name_AdaptY(float y, float labelHeight, MapLabelKind kind);

// What the screen holds, for its tests and the world page.
const std::vector<MapNpcEntry>& mapScreenNpcs();
const std::vector<MapMonsterEntry>& mapScreenMonsters();
const std::vector<MapGateEntry>& mapScreenGates();
MapListTab mapScreenTab();
// The world page id: 9 at start, kept after closing.
int mapScreenWorldPage();
// The world page shows (else the current-map view).
bool mapScreenShowsWorld();
engine::Node* mapScreenArrow();
engine::Node* mapScreenThumb();
engine::Node* mapScreenHighlight();
// The map picture's scale factors, world pixels per picture pixel; nothing when the map
// cannot be scaled.
std::optional<std::pair<double, double>> mapScreenScale();
// One tick of the arrow and path-dot tracker, as its timer runs it (the benchmark's).
void mapScreenTrack();

// Back to a fresh run: closed, world page 9.
void resetMapScreens();

}  // namespace client
