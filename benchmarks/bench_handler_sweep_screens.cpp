// The handler sweep on screens (benchmarks/HandlerSweep.h): the lists, bursts and distinct
// bursts of every handler on each screen it serves.
#include "benchmarks/HandlerSweep.h"

namespace {

void BM_HandlerSweepScreens(benchmark::State& state) { handlersweep::run(state, {"bench_handler_sweep_screens", handlersweep::Part::Screens}); }
// One run whatever ./bench asks of the others: the sweep is its own repetition.
BENCHMARK(BM_HandlerSweepScreens)->Iterations(1)->Repetitions(1)->Unit(benchmark::kSecond);

}  // namespace
