// The walk to a place that a map-position link (or a go-to button) asks for, with the
// instant-teleport question of a clan member's call for help, and the teleport's reply.
#pragma once

#include <optional>
#include <string>

namespace netData {
class stClanHelpMove;
}

namespace client {

// The place is the main role's own; the map asks a higher level; auto-walk is forbidden on the
// target or the current map; too few yuanbao for the teleport (the walk runs instead).
inline constexpr int kWaySearchOwnPlaceMsg = 380164;
inline constexpr int kWaySearchNoPathMsg = 380165;
inline constexpr int kWaySearchNoYuanbaoMsg = 380166;
inline constexpr int kWaySearchLevelMsg = 380167;
// A refused teleport shows this plus the server's code.
inline constexpr int kClanHelpMoveErrorBase = 100000;
inline constexpr int kClanHelpMoveCost = 20;
inline constexpr const char* kHelpMode = "help";
inline constexpr const char* kHelpQuestion =
    "</F0,20,255-255-255-255,noneF/>\n战友遇到危险，是否立即前往解救？"
    "</F0,20,255-0-0-255,noneF/>\n（使用瞬间传送消耗20元宝）";

// Walks the main role to cell (x, y) of the map, or, with a mode, first asks whether to
// teleport there (the text of "help", empty for another mode). name is whoever published the
// place (its own name shows 380164); extra is not read. A map must read as a whole number with
// a row of mydb_mapinfo_tbl; x and y may be absent (a walk to the map only), and when present
// must read as whole numbers inside the map's header. Otherwise a log line and nothing. Then:
// a recommended grade above the main role's level shows 380167, a target or current map
// without auto-walk 380165. The teleport sends 2-105, or with fewer than 20 yuanbao walks and
// shows 380166.
void Map_WaySearch(const std::optional<std::string>& map, const std::optional<std::string>& x,
                   const std::optional<std::string>& y,
                   const std::optional<std::string>& name = std::nullopt,
                   const std::optional<std::string>& mode = std::nullopt,
                   const std::optional<std::string>& extra = std::nullopt);

// 2-105 stClanHelpMove: a code other than 0 shows system message 100000 + the code.
void CallBack_2_105(const netData::stClanHelpMove& reply);

// The map module ("src/Main/Map"): loading it registers CallBack_2_105.
inline constexpr const char* kMapModule = "src/Main/Map";
void defineMapModule();

}  // namespace client
