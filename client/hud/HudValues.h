// The HUD's answers to the world's value messages and world messages: the head, the
// experience bar's fraction and level, the activity red dot, the reminder slots, the
// treasure-dig button, the idle-exp markers, the PK button, floating numbers, the offline-gain
// and gift-code dialogs and the function unlock records.
// The experience bar's own functions are those of ExpBar.h.
// Least form: the red dot is only kept, the unlocks read as learned, and the rest only log a
// line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "client/effects/ActorKey.h"
#include "client/hud/PlayerHead.h"

namespace client {

void Function_Tips_Show(int id, bool on);
std::optional<bool> functionTipShown(int id);
void UpdateKeyEvent_TipsPanel();
void PlayerHead_UpdateDeleteWaBaoNum();
void UI_BubblePoint();
void UI_BubblePoint1(int64_t minutes, int64_t expPerMinute);
void UpdateUI_BubblePoint1(int64_t minutes, int64_t expPerMinute);
void UI_OffLineGain(const std::string& text, int64_t exp, int64_t gold);
void UI_Activation_Exchange_Tips(bool ok, int64_t item, const std::string& text);
// The install of these into the world's hooks.
void installHudValueHooks();
void resetHudValues();

}  // namespace client
