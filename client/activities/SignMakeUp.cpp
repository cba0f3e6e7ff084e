#include "client/activities/SignMakeUp.h"

namespace client {
namespace {
BackSignCounts g_backSign;
}  // namespace

void g_updateBackSign(int64_t used, int64_t max) { g_backSign = {used, max}; }
const BackSignCounts& backSignCounts() { return g_backSign; }
void resetBackSign() { g_backSign = {}; }

}  // namespace client
