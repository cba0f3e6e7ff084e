// Equipment growth's services to the world's value messages: the strengthening, martial-soul
// and enchant red dots, and the fight value shown on the HUD.
// Least form: no red dot is drawn; each recount only logs a line. The fight value keeps the
// last score shown and counts the updates.
#pragma once

#include <cstdint>

namespace client {

void UpdateIntensify_RedPoint();
void UpdateRoleEquip_RedPoint();
void UpdateEchant_RedPoint();
// FightValManager.updateFightPower: the new score on the HUD.
void FightValManager_updateFightPower(int64_t score);
int64_t shownFightPower();
int fightPowerUpdates();
void resetRedPoints();

}  // namespace client
