#include "client/instances/InstanceScreens.h"

namespace client {

namespace {
std::optional<bool> g_tttDisplayNpc;
}  // namespace

void setTTT_DisplayNpc(std::optional<bool> display) { g_tttDisplayNpc = display; }
std::optional<bool> getTTT_DisplayNpc() { return g_tttDisplayNpc; }

bool g_ChallengeBossInit = false;
bool g_YZLandInit = false;

void g_ClearChallengeBossInit() { g_ChallengeBossInit = false; }
void g_ClearYZLandInit() { g_YZLandInit = false; }

}  // namespace client
