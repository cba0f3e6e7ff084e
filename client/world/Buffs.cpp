#include "client/world/Buffs.h"

#include <string>

#include "client/frame/Timer.h"

namespace client {
namespace {

constexpr double kCleanerPeriod = 1.0;
int g_cleaner = 0;

}  // namespace

void Buff_StartCleaner() {
    if (g_cleaner != 0) return;
    g_cleaner = Timer_Create([] {}, kCleanerPeriod, std::nullopt, std::string("buff自动清理管理器"));
}

bool buffCleanerRuns() { return g_cleaner != 0; }

void resetBuffCleaner() {
    Timer_Delete(g_cleaner);
    g_cleaner = 0;
}

}  // namespace client
