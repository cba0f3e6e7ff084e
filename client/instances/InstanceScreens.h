// The boss screens of the instances as the login road and the reconnection reach them: each
// close function closes its screen when it is open and does nothing otherwise.
// Least form: no screen is built yet, so nothing is ever open; the flags are only kept.
#pragma once

namespace client {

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
