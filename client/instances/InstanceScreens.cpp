#include "client/instances/InstanceScreens.h"

namespace client {

// These screens are not built yet, so none of them is ever open and closing has nothing to
// do; each screen's module takes its close function over when it is built.
void CloseUI_Main_FuBen() {}
void CloseUI_Single_FuBen_Enter() {}
void CloseUI_Single_FuBenTips() {}
void CloseUI_Single_FuBenSweep() {}
void CloseUI_Main_FuBen_Enter() {}
void CloseUI_TTT_ReWard() {}
void CloseUI_TTT_Floor_Reward() {}
void CloseUI_TTT_SDang() {}
void CloseUI_TTT_SDang_ShopTip() {}
void CloseUI_ChallengeBoss() {}
void CloseUI_YZ_Land() {}

bool g_ChallengeBossInit = false;
bool g_YZLandInit = false;

void g_ClearChallengeBossInit() { g_ChallengeBossInit = false; }
void g_ClearYZLandInit() { g_YZLandInit = false; }

}  // namespace client
