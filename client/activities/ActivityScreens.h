// The activity screens as the world's map switch reaches them: each close function closes its
// screen when it is open and does nothing otherwise; each constructor returns the root for
// PushUI.
// Least form: the beast-hunt panel and the kill-spree carnival panel are not built yet, so they
// never open; the treasure dig keeps its two flags and counts its requests without sending.
#pragma once

#include "engine/node/Node.h"

namespace client {

// The beast-hunt panel with the instance's time in seconds, and its close.
engine::Node* UI_QiShou_Display(int timeLong);
void CloseUI_QiShou_Display();
// Shows or closes the kill-spree carnival panel as the current map asks.
void g_CarnivalKill();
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
// Flags off, no requests (tests).
void resetTreasureDig();

}  // namespace client
