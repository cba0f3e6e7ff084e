// The handler sweep on filled stores (benchmarks/HandlerSweep.h), for the handlers of families
// 0 to 5: distinct bursts after a list command has filled its store.
#include "benchmarks/HandlerSweep.h"

namespace {

void BM_HandlerSweepPairs_a(benchmark::State& state) {
    handlersweep::run(state, {"bench_handler_sweep_pairs_a", handlersweep::Part::Pairs, 0, 5});
}
// One run whatever ./bench asks of the others: the sweep is its own repetition.
BENCHMARK(BM_HandlerSweepPairs_a)->Iterations(1)->Repetitions(1)->Unit(benchmark::kSecond);

}  // namespace
