// The instance, tower and boss screens as the other subsystems reach them: each close function
// closes its screen when it is open and does nothing otherwise.
#pragma once

namespace client {

// The instance hub.
void CloseUI_Main_FuBen();
// Personal instance entry.
void CloseUI_Single_FuBen_Enter();
// Personal instance tips.
void CloseUI_Single_FuBenTips();
// Personal instance sweep.
void CloseUI_Single_FuBenSweep();
// Instance entry dialog.
void CloseUI_Main_FuBen_Enter();
// Sky tower rewards.
void CloseUI_TTT_ReWard();
// Sky tower floor rewards.
void CloseUI_TTT_Floor_Reward();
// Sky tower sweep.
void CloseUI_TTT_SDang();
// Sky tower sweep shop tip.
void CloseUI_TTT_SDang_ShopTip();
// The boss challenge list.
void CloseUI_ChallengeBoss();
// The wasteland boss field.
void CloseUI_YZ_Land();

// Whether the boss challenge list and the wasteland boss field have had their first
// boss-information reply (2-25, respectively 28-134) since they were last marked as not yet
// informed. While a flag is false, that reply opens its screen; once true, it only refreshes
// the boss alerts.
extern bool g_ChallengeBossInit;
extern bool g_YZLandInit;
// Marks the boss challenge list, respectively the wasteland boss field, as not yet informed.
void g_ClearChallengeBossInit();
void g_ClearYZLandInit();

}  // namespace client
