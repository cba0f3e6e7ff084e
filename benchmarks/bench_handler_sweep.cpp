// The handler sweep's lists and bursts (benchmarks/HandlerSweep.h): every bound handler's long
// lists, lists inside entries and parts, and bursts of copies, with no screen open.
#include "benchmarks/HandlerSweep.h"

namespace {

void BM_HandlerSweep(benchmark::State& state) { handlersweep::run(state, {"bench_handler_sweep", handlersweep::Part::Lists}); }
// One run whatever ./bench asks of the others: the sweep is its own repetition.
BENCHMARK(BM_HandlerSweep)->Iterations(1)->Repetitions(1)->Unit(benchmark::kSecond);

}  // namespace
