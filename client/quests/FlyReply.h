// The answer to the teleport requests 2-63 and 2-141 (2-68 stQueryFlyMoveRet).
// Least form: code 0 stops the main role and auto-fight and clears the list marker; the quest
// arrival step it would run otherwise is not built yet (logged). Codes 1 and 9 show 380140 and,
// with the fly flag at 1, set it to -1 and walk to the revive cell of the selected map; code 9
// with any other flag would walk to the first main quest's target, which the tracker does not
// hold yet (logged). The other codes show their messages.
#pragma once

namespace netData {
class stQueryFlyMoveRet;
}

namespace client {

void CallBack_2_68(const netData::stQueryFlyMoveRet& ret);

// Registers the handler under its name (the quest message module's load).
void loadMissionMsgModule();

}  // namespace client
