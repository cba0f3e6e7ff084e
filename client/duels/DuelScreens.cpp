#include "client/duels/DuelScreens.h"

namespace client {

// Not built yet: never open; the cross-server mode is only the flag.
void CloseUI_WCZB_FightRank() {}
void CloseUI_WCZB_Fighting() {}
bool SpanService = false;

void SpanServiceCloseAllFunction() { SpanService = true; }
void SpanServiceOpenAllFunction() { SpanService = false; }
engine::Node* UI_Tournaments_MainUI() { return nullptr; }
void CloseUI_Tournaments_MainUI() {}
bool GetUI_LeiTai_Battle_State() { return false; }

}  // namespace client
