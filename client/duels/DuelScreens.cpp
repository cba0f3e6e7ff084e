#include "client/duels/DuelScreens.h"

namespace client {

bool SpanService = false;

// Not built yet: never open; the cross-server mode switches only its flag.
void CloseUI_WCZB_FightRank() {}
void CloseUI_WCZB_Fighting() {}
void SpanServiceCloseAllFunction() { SpanService = true; }
void SpanServiceOpenAllFunction() { SpanService = false; }
engine::Node* UI_Tournaments_MainUI() { return nullptr; }
void CloseUI_Tournaments_MainUI() {}

}  // namespace client
