#include "client/equip/RedPoints.h"

#include "engine/core/Log.h"

namespace client {
namespace {

int64_t g_shown = 0;
int g_updates = 0;

}  // namespace

void UpdateIntensify_RedPoint() { engine::logDebug("equip", "UpdateIntensify_RedPoint"); }
void UpdateRoleEquip_RedPoint() { engine::logDebug("equip", "UpdateRoleEquip_RedPoint"); }
void UpdateEchant_RedPoint() { engine::logDebug("equip", "UpdateEchant_RedPoint"); }

void FightValManager_updateFightPower(int64_t score) {
    g_shown = score;
    ++g_updates;
    engine::logDebug("equip", "updateFightPower ", score);
}

int64_t shownFightPower() { return g_shown; }
int fightPowerUpdates() { return g_updates; }
void resetRedPoints() {
    g_shown = 0;
    g_updates = 0;
}

}  // namespace client
