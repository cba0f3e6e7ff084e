// The map table mydb_mapinfo_tbl, keyed by map id: what the rest of the client reads of a map
// before the world loads it.
//
// The table is res/config/mydb_mapinfo_tbl.json: one JSON object from map id to row,
//     { "1001": { "MapName": "岚渊城", "MapFileName": 1001, "Recommendedgrade": 1,
//                 "Pathfinding": 1, "MapType": 0 }, ... }
// A row whose id is not a whole number, or whose field has the wrong type, is reported with
// the file, the row and the field, and left out; an absent field takes its default. A
// MapFileName of the wrong type is reported and the row kept: the map then names no file.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace client {

struct MapInfo_Data {
    int id = 0;
    std::string MapName;       // display name
    int Recommendedgrade = 0;  // the level the auto-walk asks for
    int Pathfinding = 1;       // 0: no auto-walk to or on this map
    int MapType = 0;           // bit 0 set: players may attack players here; 2 a city
    int InstanceType = 0;      // not 0: an instance (the HUD's battle mode)
    int Activitynumber = 0;    // the event kind of the map (ActivityCategory), 0 none
    int nSpecialMark = 0;      // the map's special kind (22 beast hunt, 27 new copy, 36 ...)
    int dwBossRoomMonsterID = 0;  // > 0: a boss room of that monster template
    int Activitymap = 0;          // 1: an event map (the HUD hides its reminders there)
    // The map's revive cell; negative when the row has none.
    int ResurPointX = -1;
    int ResurPointY = -1;
    // The map's music, "res/sound/" + MapMusic + ".mp3"; empty: none.
    std::string MapMusic;
    // The file name of the map's six table modules (res/map/<MapFileName>_Info ...): a positive
    // whole number; absent when the row has none or one of another form.
    std::optional<int64_t> MapFileName;
    // What the row held instead, as JSON text, when MapFileName is not a file name number.
    std::string MapFileNameText;
};

using MapInfoTable = std::map<int, MapInfo_Data>;

const MapInfoTable& mydb_mapinfo_tbl();
// The row of a map id, or null.
const MapInfo_Data* findMapInfo(int mapId);

// Reads rows from a JSON text (`file` names it in log lines); rows replace those of the same
// id. Returns how many rows it took, -1 when the text is not a JSON object.
int loadMapInfoText(const std::string& text, const std::string& file);
bool loadMapInfoTable(const std::string& path = "res/config/mydb_mapinfo_tbl.json");
void clearMapInfoTable();

}  // namespace client
