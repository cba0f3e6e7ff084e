// The auto-fight settings as the HUD's potion button reads them: the switches of the settings
// record, the HP and MP potion lines, the potion-line tip (layout "NEED") and the settings
// screen on a tab.
// Least form: the settings record is kept here with every switch off and lines of 50 until
// something sets them (7-20 is not read yet); the settings screen does not open.
#pragma once

#include <cstdint>
#include <utility>

#include "engine/node/Node.h"

namespace client {

inline constexpr const char* kPotionTipLayout = "NEED";

// The auto-fight settings record. Bit 0 of dwAutoModel: automatic HP potions; bit 2:
// automatic MP potions.
struct AutoFightSettings {
    uint32_t dwAutoModel = 0;
};
AutoFightSettings& AutoFight_DataGet();
// The HP and MP potion lines in percent.
std::pair<int, int> GetAutoFight_BMLine();
void setAutoFight_BMLine(int hp, int mp);

// The potion-line tip: its root (null when the layout is missing), and its close.
engine::Node* UI_AutoFight_BMTips();
void CloseUI_AutoFight_BMTips();
// The settings screen on a tab (2: auto-fight).
engine::Node* UI_SystemSet2(int tab);

void resetAutoFightSettings();

}  // namespace client
