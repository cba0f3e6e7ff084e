// The walk to a place that a map-position link asks for.
#pragma once

#include <optional>
#include <string>

namespace client {

// System messages of the walk: the place is the player's own (a call for help of one's own),
// the map allows no auto-walk.
inline constexpr int kWaySearchOwnPlaceMsg = 380164;
inline constexpr int kWaySearchNoPathMsg = 380165;

// Walks the main role to cell (x, y) of map, or, with a kind, first asks whether to teleport
// there. map, x and y arrive as texts and are read as numbers (a text that does not read is
// logged and nothing happens). A name equal to the main role's own name shows 380164; a
// target or current map whose Pathfinding is 0 shows 380165. The level check, the walk itself
// and the teleport question belong to the world scene, which this client does not build yet
// (the actor record carries no level): without a main role nothing happens, otherwise the
// request is logged.
// Least form: no level check, no walk and no teleport question yet.
void Map_WaySearch(const std::optional<std::string>& map, const std::optional<std::string>& x,
                   const std::optional<std::string>& y,
                   const std::optional<std::string>& name = std::nullopt,
                   const std::optional<std::string>& kind = std::nullopt,
                   const std::optional<std::string>& extra = std::nullopt);

}  // namespace client
