#include "client/hud/NextFunction.h"

namespace client {
namespace {

int g_runs = 0;

}  // namespace

bool set_Next_Open_Function() {
    ++g_runs;
    return true;
}

int nextOpenFunctionRuns() { return g_runs; }

}  // namespace client
