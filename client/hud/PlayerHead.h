// The main HUD's head panel, the top-left corner of the HUD: the main role's portrait (child
// 100 of 64832, its red dot child 104 of the portrait), name, level, HP and MP bars, VIP
// digits, fight value (touch area child 101 of 62831) and the map name. The bars slide towards
// new values on a per-frame timer, 10 % of the gap per frame, and a change of more than a
// tenth of the bar ends with a one-second flash of the bar's end; the rest is redrawn by
// UpdateUI_Player_Head when its value changed.
//
// The idle-exp markers are IdleExp.h's, the boss-map display rule Settings.h's and the automatic
// potion use AutoPotion.h's; the quest toasts, the guide arrow, the tournament and clan help
// buttons are the HUD strip's, through the headers included below.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "client/hud/ExpBar.h"
#include "client/hud/HudCalls.h"
#include "client/hud/MainHud.h"
#include "client/hud/MainUi.h"
#include "client/hud/QuestCues.h"   // the toast and arrow steps
#include "client/hud/Tournament.h"  // the tournament button and the clan help button
#include "engine/node/Node.h"

namespace client {

// The first drawing at the HUD's build (bar sizes, level label at size 16, map name) and the
// start of the bar smoothing, which runs every frame for the rest of the run.
void UI_PlayerHeader_Init();
// The refresh after a change of the main role's record: first-charge and comment buttons,
// VIP digits, level at size 23, fight value, portrait and name. Nothing without the HUD root.
void UpdateUI_Player_Head();
// Makes the portrait by sex and writes the name without its bracketed server prefix, once
// per HUD build.
void PlayerHead_ChangeHead();
// Forgets the portrait and its dot (the HUD's build makes new ones).
void PlayerHead_ForgetPortrait();
// Shows the portrait's red dot while an achievement, a title or the fashion data can be
// claimed, removes it otherwise; nothing without root or portrait.
void PlayerHead_AddHeadEffect();
// Redraws the map-name label from the current map's row (the argument is not shown; it is
// kept as the last name the map switch gave).
void SetMapName(const std::string& name);
const std::string& GetMapName();
// What the quest tracker calls; nothing to do.
void addEffectFightValue();
void removeEffect();
// Sets the HP bar to 128 × ratio by 16; nothing calls it.
void PlayerHead_SetMainRoleHP(double ratio);

// The per-frame bar smoothing with the frame's elapsed seconds (the timer's step).
void PlayerHead_SmoothBars(double dt);
// The ratio a bar shows: 0 HP, 1 MP.
double playerHeadShownRatio(int bar);

// How often the head was refreshed since the last reset (tests).
int playerHeadUpdates();

// As at start.
void resetPlayerHead();

}  // namespace client
