#include "client/instances/FieldBoss.h"

#include "engine/core/Log.h"

namespace client {
namespace {

std::optional<int64_t> g_selection;
int g_checks = 0;

}  // namespace

void g_OpenBossPanel(int64_t bossId) {
    g_selection = bossId;
    engine::logDebug("instances", "g_OpenBossPanel ", bossId);
}
std::optional<int64_t> bossPanelSelection() { return g_selection; }
void Check_FuBen_IS_Able() { ++g_checks; }
int instanceStateChecks() { return g_checks; }
void resetFieldBoss() {
    g_selection.reset();
    g_checks = 0;
}

}  // namespace client
