#include "client/world/ControlPin.h"

namespace client {
namespace {

bool g_pushBarEnabled = true;

}  // namespace

void setPushBarEnabled(bool enabled) { g_pushBarEnabled = enabled; }

bool isPushBarEnabled() { return g_pushBarEnabled; }

}  // namespace client
