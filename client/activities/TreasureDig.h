// The treasure dig as the world reaches it: a step of the main role breaks a running dig; the
// dig screen's walk flags; the dig request.
// Least form: the dig and its progress bar are not built, so no dig ever runs; breaking and the
// requests are only counted.
#pragma once

namespace client {

// Marks a running treasure dig as broken when its progress bar shows; nothing otherwise.
void UI_BreakWaBao();
// How often a break was asked for since the last reset (tests).
int treasureDigBreaks();
// The treasure-hunt walk flag: set by the dig screen before it walks the role, read (and
// cleared) by the walk's move marker.
bool getFindWaBaoRoad();
void setFindWaBaoRoad(bool on);
// Whether the dig walk still has to change maps.
bool getbTransOtherMap();
void setbTransOtherMap(bool on);
// Asks the server to start digging the selected treasure map (28-173); the requests so far.
void SendMessage_28_173();
int digRequests();
// Flags off, no breaks or requests (tests).
void resetTreasureDig();

}  // namespace client
