#include "client/instances/FieldBoss.h"

#include "engine/core/Log.h"

namespace client {
namespace {

std::optional<int64_t> g_selection;

}  // namespace

void g_OpenBossPanel(int64_t bossId) {
    g_selection = bossId;
    engine::logDebug("instances", "g_OpenBossPanel ", bossId);
}
std::optional<int64_t> bossPanelSelection() { return g_selection; }
void resetFieldBoss() {
    g_selection.reset();
}

}  // namespace client
