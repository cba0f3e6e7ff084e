/*
 * Works out one flag from the formations and the two free draws and gives it to both HUD hooks, so
 * they agree.
 */
#include "client/treasure/TreasureRefresh.h"

#include "client/lottery/LotteryScreens.h"
#include "client/treasure/DeployInfo.h"

namespace client {

void g_tipIsVisible(bool) {
    bool on = false;
    if (DeployInfoManage) on = DeployInfoManage->anyHaveUpdateItem();
    on = on || g_isFreeLottery("Gold") || g_isFreeLottery("Bronze");
    deployHudHooks().setTipsBar(kDeployMenuDot, on);
    deployHudHooks().functionTipsShow(kDeployHudButton, on);
}

}  // namespace client
