// The handler sweep on filled stores (benchmarks/HandlerSweep.h), for the handlers of families
// 28 on: distinct bursts after a list command has filled its store.
#include "benchmarks/HandlerSweep.h"

namespace {

void BM_HandlerSweepPairs_d(benchmark::State& state) {
    handlersweep::run(state, {"bench_handler_sweep_pairs_d", handlersweep::Part::Pairs, 28, 255});
}
// One run whatever ./bench asks of the others: the sweep is its own repetition.
BENCHMARK(BM_HandlerSweepPairs_d)->Iterations(1)->Repetitions(1)->Unit(benchmark::kSecond);

}  // namespace
