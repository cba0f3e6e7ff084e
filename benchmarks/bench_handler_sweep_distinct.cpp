// The handler sweep's distinct bursts (benchmarks/HandlerSweep.h): every bound handler sent
// 1,000 and 10,000 messages in one read, each naming another entry, with no screen open.
#include "benchmarks/HandlerSweep.h"

namespace {

void BM_HandlerSweepDistinct(benchmark::State& state) { handlersweep::run(state, {"bench_handler_sweep_distinct", handlersweep::Part::Distinct}); }
// One run whatever ./bench asks of the others: the sweep is its own repetition.
BENCHMARK(BM_HandlerSweepDistinct)->Iterations(1)->Repetitions(1)->Unit(benchmark::kSecond);

}  // namespace
