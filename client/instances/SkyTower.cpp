#include "client/instances/SkyTower.h"

namespace client {
namespace {

bool g_displayNpc = false;

}  // namespace

bool getTTT_DisplayNpc() { return g_displayNpc; }

void setTTT_DisplayNpc(bool flag) { g_displayNpc = flag; }

}  // namespace client
