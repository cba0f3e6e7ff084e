/*
 * Holds a small settings record and the pair of potion lines in memory for the HUD, and opens or
 * closes the potion-line tip through one slot.
 */
#include "client/hud/AutoFightSettings.h"

#include "client/frame/ScreenSlot.h"
#include "engine/core/Log.h"

namespace client {
namespace {

constexpr int kDefaultLine = 50;

AutoFightSettings g_settings;
std::pair<int, int> g_lines{kDefaultLine, kDefaultLine};

ScreenSlot& tipSlot() {
    static ScreenSlot slot(kPotionTipLayout, {.logTag = "hud"});
    return slot;
}

}  // namespace

AutoFightSettings& AutoFight_DataGet() { return g_settings; }

std::pair<int, int> GetAutoFight_BMLine() { return g_lines; }

void setAutoFight_BMLine(int hp, int mp) { g_lines = {hp, mp}; }

engine::Node* UI_AutoFight_BMTips() {
    // An open tip is closed first, so a repeated call gives a fresh root.
    tipSlot().close();
    return tipSlot().open("no potion-line tip");
}

void CloseUI_AutoFight_BMTips() { tipSlot().close(); }

engine::Node* UI_SystemSet2(int tab) {
    engine::logDebug("hud", "UI_SystemSet2 ", tab);
    return nullptr;
}

// Both lines return to 50 and the record to its defaults.
void resetAutoFightSettings() {
    g_settings = {};
    g_lines = {kDefaultLine, kDefaultLine};
}

}  // namespace client
