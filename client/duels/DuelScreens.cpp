#include "client/duels/DuelScreens.h"

namespace client {

// Not built yet: never open, nothing to switch.
void CloseUI_WCZB_FightRank() {}
void CloseUI_WCZB_Fighting() {}
void SpanServiceCloseAllFunction() {}
void SpanServiceOpenAllFunction() {}
bool SpanService() { return false; }
engine::Node* UI_Tournaments_MainUI() { return nullptr; }
void CloseUI_Tournaments_MainUI() {}

}  // namespace client
