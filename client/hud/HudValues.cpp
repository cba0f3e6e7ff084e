/*
 * Fills the world's hook table with the HUD's functions, then lets the idle-exp and gift-code
 * modules install theirs, so that world messages reach the HUD through worldMsgHudHooks().
 */
#include "client/hud/HudValues.h"

#include "client/hud/ExpBar.h"
#include "client/hud/HudCalls.h"
#include "client/hud/HudTags.h"
#include "client/hud/PlayerHead.h"
#include "client/hud/RedDots.h"
#include "client/world/WorldMsgHooks.h"
#include "engine/core/Log.h"

namespace client {

void installHudValueHooks() {
    WorldMsgHudHooks& h = worldMsgHudHooks();
    h.expChangesEmpty = [] { return Exp_LastChange().empty(); };
    h.addExpChange = [](int64_t changed, int64_t finalValue) {
        Exp_LastChange().push_back(ExpChange{changed, finalValue});
    };
    h.setExpLastScePer = setExpLastScePer;
    h.setFightExp = game_SetFightExp;
    h.lastLevel = Last_Level;
    h.setLastLevel = setLast_Level;
    h.functionTipsShow = Function_Tips_Show;
    h.dailyActivityDot = [](bool on) { Function_Tips_Show(hudtag::kDaily, on); };
    h.updateKeyEventTips = UpdateKeyEvent_TipsPanel;
    h.updateWaBaoNum = PlayerHead_UpdateDeleteWaBaoNum;
    h.tournamentsIcon = PlayerHead_TournamentsIconDisplay;
    // installIdleExpHooks assigns its own single fields of this same table, none of them set
    // above, instead of replacing the whole table.
    installIdleExpHooks();
    installGiftCodeHooks();
}

void resetHudValues() {}

}  // namespace client
