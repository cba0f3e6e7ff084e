#include "client/hud/HudValues.h"

#include <map>

#include "client/hud/HudCalls.h"
#include "client/hud/PlayerHead.h"
#include "client/hud/RedDots.h"
#include "client/world/WorldMsgHooks.h"
#include "engine/core/Log.h"

namespace client {
namespace {

constexpr const char* kTag = "hud";
std::optional<double> g_expFraction;
std::optional<int64_t> g_lastLevel;

}  // namespace

void setExpLastScePer(double fraction) { g_expFraction = fraction; }
void game_SetFightExp(double fraction) { g_expFraction = fraction; }
std::optional<double> expBarFraction() { return g_expFraction; }
std::optional<int64_t> Last_Level() { return g_lastLevel; }
void setLast_Level(int64_t level) { g_lastLevel = level; }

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
    h.updateKeyEventTips = UpdateKeyEvent_TipsPanel;
    h.updateWaBaoNum = PlayerHead_UpdateDeleteWaBaoNum;
    h.tournamentsIcon = PlayerHead_TournamentsIconDisplay;
    installIdleExpHooks();
    installGiftCodeHooks();
}

void resetHudValues() {
    g_expFraction.reset();
    g_lastLevel.reset();
}

}  // namespace client
