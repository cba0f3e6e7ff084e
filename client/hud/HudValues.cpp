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
void UI_BubblePoint() { engine::logDebug(kTag, "UI_BubblePoint"); }
void UI_BubblePoint1(int64_t minutes, int64_t expPerMinute) {
    engine::logDebug(kTag, "UI_BubblePoint1 ", minutes, " ", expPerMinute);
}
void UpdateUI_BubblePoint1(int64_t minutes, int64_t expPerMinute) {
    engine::logDebug(kTag, "UpdateUI_BubblePoint1 ", minutes, " ", expPerMinute);
}
void UI_OffLineGain(const std::string& text, int64_t exp, int64_t gold) {
    engine::logDebug(kTag, "UI_OffLineGain ", exp, " ", gold, " ", text);
}
void UI_Activation_Exchange_Tips(bool ok, int64_t item, const std::string& text) {
    engine::logDebug(kTag, "UI_Activation_Exchange_Tips ", ok ? "ok " : "refused ",
                     ok ? std::to_string(item) : text);
}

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
    h.bubblePoint = UI_BubblePoint;
    h.bubblePoint1 = UI_BubblePoint1;
    h.updateBubblePoint1 = UpdateUI_BubblePoint1;
    h.offLineGain = UI_OffLineGain;
    h.activationTips = UI_Activation_Exchange_Tips;
}

void resetHudValues() {
    g_expFraction.reset();
    g_lastLevel.reset();
}

}  // namespace client
