#include "client/instances/InstanceScreens.h"
#include "engine/core/Log.h"

namespace client {

// These screens are not built yet, so neither is ever open and closing has nothing to do;
// each screen's module takes its close function over when it is built.
void CloseUI_KFFuBen_Fight() {}

void FUN_OpenRewardUI() {}

namespace {
std::optional<bool> g_tttDisplayNpc;
}  // namespace

void setTTT_DisplayNpc(std::optional<bool> display) { g_tttDisplayNpc = display; }
std::optional<bool> getTTT_DisplayNpc() { return g_tttDisplayNpc; }

bool g_ChallengeBossInit = false;
bool g_YZLandInit = false;

void g_ClearChallengeBossInit() { g_ChallengeBossInit = false; }
void g_ClearYZLandInit() { g_YZLandInit = false; }

engine::Node* UI_KF_FuBen_Main() {
    engine::logDebug("instances", "UI_KF_FuBen_Main");
    return nullptr;
}
void FUN_OpenKFIcon() { engine::logDebug("instances", "FUN_OpenKFIcon"); }

}  // namespace client
