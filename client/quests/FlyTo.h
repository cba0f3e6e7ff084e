// The quest tracker's teleport and the state the map screens share with the teleport reply:
// the fly flag, the selected map and the list marker.
// Least form: the tracker holds no tracked quests yet, so FlyTo_SendMessage has no target to
// send 2-141 for: it logs that and sends nothing (each call is counted). The fly flag and the
// selected map are kept here, beside the reply that reads them; the map screen's world page
// sets them. The quest route number is only kept: no cross-map quest walk reads it yet.
#pragma once

#include <optional>

namespace client {

// Teleports to the target of the tracked quest at index (1, the first, when none is given).
void FlyTo_SendMessage(std::optional<int> index = std::nullopt);
// How many times FlyTo_SendMessage ran since the last reset.
int flyToRequests();

// The fly flag: -1 at start, 1 once an area flight has been asked.
int getMapFly();
void setMapFly(int value);
// The map the last area flight aimed at (the area's default map); 0 before any.
int getMapSelectedID();
void setMapSelectedID(int mapId);

// The quest route number: the walk a cross-map quest walk belongs to; one in progress ends when
// it changes. 0 at start.
void setMissionListNum(int number);
int getMissionListNum();

// Set by the map screen before a teleport from its lists, so that the granted reply starts no
// quest follow-up; the reply clears it.
extern bool Mission_Change;

// Back to the start: flag -1, no selected map, no marker, route number 0, no requests counted.
void resetFlyTo();

}  // namespace client
