/*
 * Keeps the process-wide clock, which can be swapped at run time, and a count of the swaps.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <cmath>

namespace engine {
namespace {
SystemClock g_system;
const Clock* g_clock = &g_system;
std::atomic<uint64_t> g_generation{0};
}  // namespace

double SystemClock::now() const {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

int64_t SystemClock::epochSeconds() const {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

// floor rather than a bare cast, so times before 1970 round down as well: -0.5 gives -1, not 0.
int64_t VirtualClock::epochSeconds() const { return static_cast<int64_t>(std::floor(now())); }

const Clock& clock() { return *g_clock; }
void setClock(const Clock* clock) {
    g_clock = clock ? clock : &g_system;
    // Counts every call, even one that sets the same clock again.
    g_generation.fetch_add(1, std::memory_order_relaxed);
}
uint64_t clockGeneration() { return g_generation.load(std::memory_order_relaxed); }

}  // namespace engine
