// The answer to the teleport requests 2-63 and 2-141 (2-68 stQueryFlyMoveRet).
// Code 0 (granted) stops the main role and auto-fight and, unless the map screen asked for the
// teleport, starts the arrival check of the pending touch action (QuestArrival.h). Codes 1 and
// 9 show 380140 and walk instead: to the revive cell of the map screen's selected map, to the
// dig point of a treasure fly, or to the tracker's target of a quest fly. Codes 2 to 5, 7 and 8
// show 4000 + code, code 6 the level message 18007 with the map's name and level; 6 and 7 stay
// quiet for the mission maps 2301 to 2350. Other codes are logged and ignored.
#pragma once

namespace netData {
class stQueryFlyMoveRet;
}

namespace client {

void CallBack_2_68(const netData::stQueryFlyMoveRet& ret);

// Registers the handler under its name (the quest message module's load).
void loadMissionMsgModule();

}  // namespace client
